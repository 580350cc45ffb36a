#pragma once
// "Setup Outlier Removal", the generic part: a toolbar (include, exclude, zoom, hand), the outlier
// methods "Sigma Ratio (times)" (1..10 times the distances' sigma) and "Distance Ratio (%)" (1..100 % of
// the largest distance), one chosen at a time, the view over an edit-object manager of its own (object 0
// the element's edit, 1..n its points) and a zoom bar of 100..1000 %. Derived dialogs load the objects
// and lay them out.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEEditObjectDisplayWnd.h>
#include <gaugeengine/CGEEditObjectManager.h>

#include <lquiex/CLQBitmapSlider.h>
#include <lquiex/CLQGroupRadioBox.h>
#include <lquiex/CLQResizeDialog.h>
#include <lquiex/CLQToolBarEx.h>
#include <lquiex/CLQUnitEdit.h>

#include <mfcwnd/CSliderCtrl.h>

#include <memory>

class CGEEditBase;

class GAUGEENGINE_EXPORT CGEEditObjectDialog : public CLQResizeDialog
{
public:
    static constexpr UINT kTemplate = 19140;
    enum : UINT
    {
        IDC_SIGMA = 19141,
        IDC_SIGMA_SLIDER = 19142,
        IDC_SIGMA_EDIT = 19143,
        IDC_DISTANCE = 19144,
        IDC_DISTANCE_SLIDER = 19145,
        IDC_DISTANCE_EDIT = 19146,
        IDC_ZOOM_CAPTION = 19147,
        IDC_ZOOM = 19148,
        IDC_ZOOM_LABEL = 19149,
        IDC_VIEW = 19150,
        IDC_RESET = 19151,
        ID_TOOLBAR = 0xE800,
        ID_INCLUDE_ALL = 18050,
        ID_INCLUDE_SELECTION = 18051,
        ID_EXCLUDE_SELECTION = 18052,
        ID_ZOOM_IN = 18053,
        ID_ZOOM_OUT = 18054,
        ID_ZOOM_FIT = 18055,
        ID_HAND_TOOL = 18056,
        ID_CLEAR_SELECTION = 18057,
    };
    static constexpr int kZoomMin = 100, kZoomMax = 1000, kZoomPage = 50;

    explicit CGEEditObjectDialog(CWnd* parent = nullptr);
    ~CGEEditObjectDialog() override;

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Builds the view's objects; nonzero on success. The base has none.
    virtual int LoadObjects() { return 0; }
    // Lays the objects out on the canvas; with redraw the view is drawn again. The base does nothing.
    virtual void UpdateView(int) {}

    // The toolbar's commands and whether each is enabled now.
    void OnToolCommand(UINT id);
    bool IsToolEnabled(UINT id);
    bool IsToolChecked(UINT id);
    // The zoom position p (clamped to 100..1000): label "p%", zoom scale p / 100, the view zoomed.
    void ApplyZoom(int position);
    int GetZoomPosition() const;
    float GetZoomScale() const { return m_zoomScale; }
    // The element's edit (object 0), null when none.
    CGEEditBase* GetElementEdit() const;
    // The point edits (objects 1..n) in order.
    int GetPointCount() const;
    CGEEditBase* GetPointEdit(int index) const;
    // True once LoadObjects succeeded.
    bool IsLoaded() const { return m_loaded; }

    // The outlier methods as their controls drive them: typed text of an edit, a slider position, the
    // choice of a group.
    void OnSigmaTyped();
    void OnDistanceTyped();
    void OnSliderMoved(UINT sliderId, int position);
    void OnMethod(bool sigma);
    void OnReset();

    CGEEditObjectManager& GetEditManager() { return m_manager; }
    CGEEditObjectDisplayWnd& GetView() { return m_view; }
    CLQUnitEdit& GetSigmaEdit() { return m_sigmaEdit; }
    CLQUnitEdit& GetDistanceEdit() { return m_distanceEdit; }
    CLQBitmapSlider& GetSigmaSlider() { return m_sigmaSlider; }
    CLQBitmapSlider& GetDistanceSlider() { return m_distanceSlider; }
    CLQGroupRadioBox& GetSigmaBox() { return m_sigmaBox; }
    CLQGroupRadioBox& GetDistanceBox() { return m_distanceBox; }
    CSliderCtrl& GetZoomBar() { return m_zoom; }
    // Null before the window exists.
    CLQToolBarEx* GetToolBar() { return m_toolbar.get(); }

protected:
    void OnVScroll(UINT code, UINT position, CWnd* scrollBar) override;
    void resizeEvent(QResizeEvent* event) override;
    // Shows the method's value in its slider and edit ("%d" with the unit).
    void ShowSigma(int ratio);
    void ShowDistance(int percent);
    // Applies a ratio or a percentage through the element's SetDistance; false when refused.
    bool ApplySigma(int ratio);
    bool ApplyDistance(int percent);
    void EnableMethods(bool sigma);
    void SetupToolBar();
    void UpdateToolBar();

    std::unique_ptr<CLQToolBarEx> m_toolbar;
    CLQGroupRadioBox m_sigmaBox;
    CLQGroupRadioBox m_distanceBox;
    CLQBitmapSlider m_sigmaSlider;
    CLQBitmapSlider m_distanceSlider;
    CLQUnitEdit m_sigmaEdit;
    CLQUnitEdit m_distanceEdit;
    CSliderCtrl m_zoom;
    CGEEditObjectDisplayWnd m_view;
    CGEEditObjectManager m_manager;
    float m_zoomScale = 3.0f;
    bool m_loaded = false;
};
