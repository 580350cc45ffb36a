#pragma once
// "Setup Key Align": the modal dialog of a keyed-in coordinate system. On OK it holds whether the origin
// is a measured point plus an offset, the offset (Z 0), the origin and the X angle in decimal degrees
// within [0, 360); the angle is entered in degrees, minutes and seconds or in decimal degrees as the
// engine's angle output says. The values persist under "AlignInputKey Dialog" of the product's
// registry root and come back the next time.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEAlignInputKeyData.h>

#include <win32/Types.h>

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QSpinBox;

class GAUGEENGINE_EXPORT CGEAlignInputKeyDlg : public QDialog
{
public:
    CGEAlignInputKeyDlg();

    // IDOK or IDCANCEL.
    INT_PTR DoModal();

    int GetOffsetUse() const { return m_values.m_offsetUse; }
    LQPoint3D GetOffset() const { return m_values.m_offset; }
    LQPoint3D GetOrigin() const { return m_values.m_origin; }
    double GetXAngle() const { return m_values.m_xAngle; }
    const CGEAlignInputKeyData& GetData() const { return m_values; }
    // Shows the values in the controls.
    void SetData(const CGEAlignInputKeyData& values);

    // Degrees into [0, 360); anything not finite gives 0.
    static double NormalizeAngle(double degrees);
    static const char* RegistryKeyName() { return "AlignInputKey Dialog"; }

    void accept() override;

private:
    void load();
    void save() const;

    CGEAlignInputKeyData m_values;
    int m_dms = 0;
    QCheckBox* m_offsetUse = nullptr;
    QDoubleSpinBox* m_offset[2] = {};
    QDoubleSpinBox* m_origin[3] = {};
    QDoubleSpinBox* m_angle = nullptr;
    QSpinBox* m_dmsParts[3] = {};
};
