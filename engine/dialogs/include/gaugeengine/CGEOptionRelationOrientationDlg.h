#pragma once
// The orientation dialog of parallelism, perpendicularity and angularity: the datum length (0: the
// feature's own length) and the datum angle in degrees. The angle persists: the dialog writes it under
// "RelationOption\RelationOrientation Dialog V.2" of the product's registry root when it goes, and the
// next one starts with it.

#include <gaugeengine/gaugeengine_export.h>

#include <lqdata/CLQGUID.h>

#include <win32/Types.h>

#include <QDialog>

class CGEMeasurePtrArray;
class CGEOptionDataOrientation;
class QDoubleSpinBox;

class GAUGEENGINE_EXPORT CGEOptionRelationOrientationDlg : public QDialog
{
public:
    CGEOptionRelationOrientationDlg(const CLQGUID& tool, CGEMeasurePtrArray& measures,
                                    QWidget* parent = nullptr);
    ~CGEOptionRelationOrientationDlg() override;

    // IDOK or IDCANCEL.
    INT_PTR DoModal();
    // The values entered, into the record.
    void GetOptionData(CGEOptionDataOrientation& option) const;
    void SetDatumLength(double length);
    void SetDatumAngle(double degrees);
    double GetDatumLength() const;
    double GetDatumAngle() const;
    const CLQGUID& GetTool() const { return m_tool; }

    static const char* RegistryKeyName() { return "RelationOption\\RelationOrientation Dialog V.2"; }

private:
    CLQGUID m_tool;
    QDoubleSpinBox* m_length = nullptr;
    QDoubleSpinBox* m_angle = nullptr;
};
