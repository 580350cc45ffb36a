#pragma once
// The outlier removal of a line, circle or arc tool input: the input's points (in image pixels) with
// the element fitted through them, each included or excluded by hand or by the threshold. OK writes the
// include flags and the best-fit record into the input and runs its UpdateBestFit(1) and
// OutlierRemove(1); Cancel leaves it untouched. Another kind of input, or one without points, shows an
// empty view and OK changes nothing. "Zoom Scale" is kept under "EditInputObject Dialog" (read clamped
// to 1.0..10.0).

#include <gaugeengine/CGEEditObjectDialog.h>

class CGEInputBase;

class GAUGEENGINE_EXPORT CGEEditInputObjectDlg : public CGEEditObjectDialog
{
public:
    static const char* SectionName() { return "EditInputObject Dialog"; }
    static constexpr float kZoomScaleMin = 1.0f, kZoomScaleMax = 10.0f;

    CGEEditInputObjectDlg(CGEInputBase* input, CWnd* parent = nullptr);
    ~CGEEditInputObjectDlg() override;

    int LoadObjects() override;
    void UpdateView(int redraw) override;
    void OnOK() override;
    void OnDestroy() override;

    CGEInputBase* GetInput() const { return m_input; }

private:
    CGEInputBase* m_input;
    bool m_zoomSaved = false;
};
