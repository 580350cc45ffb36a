#pragma once
// The orientation dialog of parallelism, perpendicularity and angularity: the datum length (from 0 to
// the longer of the two selected features, which it starts at) and, for angularity, the datum angle in
// degrees (0 to 180). The angle persists as "Datum Angle" under "RelationOption\RelationOrientation
// Dialog V.2" of the product's registry root, written when the dialog goes, also after Cancel.

#include <gaugeengine/gaugeengine_export.h>

#include <lquiex/CLQDMSEdit.h>
#include <lquiex/CLQDialog.h>
#include <lquiex/CLQNumericEdit.h>
#include <lquiex/CLQNumericSpin.h>

#include <lqdata/CLQGUID.h>

class CGEMeasurePtrArray;
class CGEOptionDataOrientation;

class GAUGEENGINE_EXPORT CGEOptionRelationOrientationDlg : public CLQDialog
{
public:
    static constexpr UINT kTemplate = 19390;
    enum : UINT
    {
        IDC_LENGTH_EDIT = 19395,
        IDC_LENGTH_SPIN = 19396,
        IDC_ANGLE_GROUP = 19397,
        IDC_ANGLE_LABEL = 19398,
        IDC_ANGLE_DMS = 19399,
        IDC_ANGLE_EDIT = 19400,
        IDC_ANGLE_SPIN = 19401,
    };

    // tool: the relation tool (copied; null: none); measures: the selected features (not kept).
    CGEOptionRelationOrientationDlg(const CLQGUID* relationTool, CGEMeasurePtrArray* measures,
                                    CWnd* parent = nullptr);
    CGEOptionRelationOrientationDlg(const CLQGUID& relationTool, CGEMeasurePtrArray& measures,
                                    CWnd* parent = nullptr)
        : CGEOptionRelationOrientationDlg(&relationTool, &measures, parent)
    {
    }
    ~CGEOptionRelationOrientationDlg() override;
    // OK and Cancel as the buttons give them.
    void accept() { OnOK(); }
    void reject() { OnCancel(); }

    // Runs with the engine's resources (its templates and texts in the current language).
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // The length, then the angle, into the record.
    void GetOptionData(CGEOptionDataOrientation& option) const;
    // Clamped to 0 ... 180.
    void SetDatumAngle(double degrees);
    // Below 0 becomes 0.
    void SetDatumLength(double length);
    double GetDatumLength() const { return m_length; }
    double GetDatumAngle() const { return m_angle; }
    // The longest feature's length computed at construction.
    double GetLongestLength() const { return m_longest; }
    const CLQGUID& GetTool() const { return m_tool; }
    int IsAngularity() const;
    int IsDMSForm() const { return m_dms; }

    CLQNumericEdit& GetLengthEdit() { return m_lengthEdit; }
    CLQNumericSpin& GetLengthSpin() { return m_lengthSpin; }
    CLQNumericEdit& GetAngleEdit() { return m_angleEdit; }
    CLQDMSEdit& GetAngleDMSEdit() { return m_dmsEdit; }

    static const char* RegistryKeyName() { return "RelationOption\\RelationOrientation Dialog V.2"; }

private:
    void OnLengthChanged();
    void OnAngleChanged();

    CLQGUID m_tool;
    double m_length = 0.0;
    double m_longest = 0.0;
    double m_angle = 0.0;
    int m_initialised = 0;
    int m_dms = 0;
    CLQNumericEdit m_lengthEdit;
    CLQNumericSpin m_lengthSpin;
    CLQNumericEdit m_angleEdit;
    CLQNumericSpin m_angleSpin;
    CLQDMSEdit m_dmsEdit;
};
