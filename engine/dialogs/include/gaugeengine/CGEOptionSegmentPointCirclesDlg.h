#pragma once
// "Setup Construct Segment Point" on circles and arcs: one point at an angle (0x1, 0 to 360 degrees) or
// points every uniform step (0x10, 1 to 180 degrees) round the circle, angles from the active system's
// X axis; one preview per circle or arc. Kept as "SegmentPoint Option", "Segment Angle", "Uniform Angle".

#include <gaugeengine/CGEOptionDisplayDialog.h>

#include <lquiex/CLQGroupRadioBox.h>

#include <memory>

struct GEAngleField;
class CGEOptionDataPtrArray;

class GAUGEENGINE_EXPORT CGEOptionSegmentPointCirclesDlg : public CGEOptionDisplayDialog
{
public:
    static constexpr UINT kTemplate = 19270;
    enum : UINT
    {
        IDC_SEGMENT = 19274,
        IDC_UNIFORM = 19275,
        IDC_SEGMENT_SLIDER = 19276,
        IDC_SEGMENT_DMS = 19277,
        IDC_SEGMENT_EDIT = 19278,
        IDC_SEGMENT_SPIN = 19279,
        IDC_UNIFORM_SLIDER = 19280,
        IDC_UNIFORM_DMS = 19281,
        IDC_UNIFORM_EDIT = 19282,
        IDC_UNIFORM_SPIN = 19283,
    };

    CGEOptionSegmentPointCirclesDlg(CGEMeasurePtrArray* measures, CWnd* parent = nullptr);
    ~CGEOptionSegmentPointCirclesDlg() override;

    // At least one measure, each a circle or an arc.
    int QueryCanConstruct() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // One record, or floor(360 / step + 0.5) records, at the angle plus the system's X angle.
    void GetOptionDatas(CGEOptionDataPtrArray& records);

    // Outside the range: clamped, and 0 (nothing reaches the preview).
    int SetSegmentAngle(double degrees);
    int SetUniformAngle(double degrees);
    double GetSegmentAngle() const { return m_segment; }
    double GetUniformAngle() const { return m_step; }
    unsigned long GetSegmentOption() const { return m_option; }
    void SelectMode(unsigned long option);
    void ChangeSegment(double degrees, bool fromSlider);
    void ChangeUniform(double degrees, bool fromSlider);

protected:
    int CreatePreview();
    void PassFloat(unsigned long option, double value);

    unsigned long m_option = 0x1;
    double m_segment = 180.0;
    double m_step = 90.0;
    int m_initialised = 0;
    CLQGroupRadioBox m_segmentGroup;
    CLQGroupRadioBox m_uniformGroup;
    std::unique_ptr<GEAngleField> m_segmentField;
    std::unique_ptr<GEAngleField> m_uniformField;
};
