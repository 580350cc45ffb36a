#pragma once
// The observer pane's guide window: paints the measuring guide of the current measure's kind and turns a
// click on a side of the rectangle or slot picture into a step, sent to the parent as 25032 (wParam the
// step) when the step lies before the current measure's current step.

#include <quendalpanes/CGVLMeasureGuide.h>

#include <mfcwnd/CDialog.h>

class CGVLObserverGuideDlg : public CDialog
{
public:
    static constexpr UINT IDD = 823;
    static constexpr UINT WM_GUIDE_STEP = 25032;

    explicit CGVLObserverGuideDlg(CWnd* parent = nullptr);
    ~CGVLObserverGuideDlg() override;

    // The window as a child of the parent over the rectangle (parent client pixels), shown.
    BOOL CreateGuide(CWnd* parent, const RECT& rect);
    // The object type drawn (GEObjectType); the previous one.
    int SetGuideKind(int kind);
    int GetGuideKind() const { return m_nGuideKind; }
    CGVLMeasureGuide& GetGuide() { return m_guide; }
    // The step of the side under the client point of the last rectangle or slot picture, -1 for none.
    int HitTestStep(int x, int y);

protected:
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnPaint() override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;

private:
    // Repaints the window when the multi-point flag is set.
    class Guide : public CGVLMeasureGuide
    {
    public:
        explicit Guide(CGVLObserverGuideDlg& owner) : m_owner(owner) {}
        void SetMultiMode(BOOL multi) override;

    private:
        CGVLObserverGuideDlg& m_owner;
    };

    Guide m_guide;
    int m_nGuideKind = 0;
};
