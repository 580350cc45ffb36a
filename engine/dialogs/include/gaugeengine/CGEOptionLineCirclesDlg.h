#pragma once
// "Setup Construct Line" tangent to circles or arcs at an angle: the tangent angle in degrees (0 to 360)
// by slider or edit, one preview per selected circle or arc; kept as "Tangent Angle".

#include <gaugeengine/CGEOptionDisplayDialog.h>

#include <memory>

struct GEAngleField;
class CGEOptionDataLine;

class GAUGEENGINE_EXPORT CGEOptionLineCirclesDlg : public CGEOptionDisplayDialog
{
public:
    static constexpr UINT kTemplate = 19290;
    static constexpr UINT IDC_SLIDER = 19295, IDC_DMS = 19296, IDC_EDIT = 19297, IDC_SPIN = 19298;

    CGEOptionLineCirclesDlg(CGEMeasurePtrArray* measures, CWnd* parent = nullptr);
    ~CGEOptionLineCirclesDlg() override;

    // At least one measure, each a circle or an arc.
    int QueryCanConstruct() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // Option 0x100 and the angle turned by the active system's X angle.
    void GetOptionData(CGEOptionDataLine& record);
    // Outside 0 ... 360: clamped, and 0 (nothing reaches the preview).
    int SetTangentAngle(double degrees);
    double GetTangentAngle() const { return m_angle; }
    // A new angle from any of the controls: the previews and the other control follow on success.
    void ChangeAngle(double degrees, bool fromSlider);

protected:
    int CreatePreview();

    double m_angle = 0.0;
    int m_initialised = 0;
    std::unique_ptr<GEAngleField> m_field;
};
