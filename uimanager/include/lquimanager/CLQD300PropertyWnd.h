#pragma once
// The skinned windows of the V300 cameras: exposure, hue, saturation, gamma and contrast on skinned
// sliders. The V300 window applies each slider on release and the contrast while it is dragged; the
// V300III window applies only with OK, and closing it otherwise puts back the values it opened with.

#include <lquimanager/CLQSkinDialog.h>
#include <lquimanager/CLQSkinSlider.h>

#include <memory>

class CLQAcquisitionDeviceProperty;

constexpr UINT IDD_LQACQ_V300 = 2622;
constexpr UINT IDD_LQACQ_V300III = 2625;
constexpr UINT IDC_LQACQ_V300_CLOSE = 1005;
constexpr UINT IDC_LQACQ_V300_OK = 1006;
constexpr UINT IDC_LQACQ_V300_EXPOSURE_LABEL = 1008;
constexpr UINT IDC_LQACQ_V300_EXPOSURE = 1009;
constexpr UINT IDC_LQACQ_V300_HUE = 1010;
constexpr UINT IDC_LQACQ_V300_SATURATION = 1011;
constexpr UINT IDC_LQACQ_V300_GAMMA = 1012;
constexpr UINT IDC_LQACQ_V300_CONTRAST_LABEL = 1019;
constexpr UINT IDC_LQACQ_V300_CONTRAST = 1020;

class LQUIMANAGER_EXPORT CLQD300PropertyWnd : public CLQSkinDialog
{
public:
    // What sets the models apart.
    struct Model
    {
        UINT templateId;
        UINT skin;
        bool applyOnRelease;      // else only OK applies
        bool contrastWhileMoving; // the contrast reaches the camera while dragged
        bool contrastFixedRange;  // -100 .. 100 instead of the setting's range
        bool restoreOnClose;      // "X" puts back the values of the opening
    };
    static const Model kV300;
    static const Model kV300III;

    explicit CLQD300PropertyWnd(const Model& model = kV300, CWnd* parent = nullptr);
    ~CLQD300PropertyWnd() override;

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnOK() override;
    void OnCancel() override;

    CLQSkinSlider* GetSlider(UINT id);

private:
    void LoadSliders();
    void OnSlider(UINT message, UINT id, int position);
    int* ValueOf(UINT id) const;
    void Apply();

    Model m_model;
    CLQAcquisitionDeviceProperty* m_pProperty = nullptr;
    std::unique_ptr<CLQAcquisitionDeviceProperty> m_opened;
    CLQSkinSlider m_sliders[5];
};

class LQUIMANAGER_EXPORT CLQD300IIIPropertyWnd : public CLQD300PropertyWnd
{
public:
    explicit CLQD300IIIPropertyWnd(CWnd* parent = nullptr) : CLQD300PropertyWnd(kV300III, parent) {}
};
