/*
 * Takes an offset, an origin and an X angle from the keyboard in a modal dialog and remembers them
 * in the current user's registry. The constructor builds the fields, then load() fills m_values
 * and SetData() shows them; accept() reads the fields back into m_values and calls save(). The
 * angle is kept in degrees from 0 up to but not including 360, whichever way it is displayed.
 */
#include <gaugeengine/CGEAlignInputKeyDlg.h>

#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/GEPropertyTypes.h>

#include "GEDialogRegistry.h"

#include <lqbase/CLQRegistry.h>
#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>

#include <mfcwnd/MessageBox.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QSpinBox>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr double kRange = 10000.0;

// setValue() on such a box clamps to the range and rounds to four decimals, so what accept() reads
// back can differ slightly from a value given to SetData().
QDoubleSpinBox* coordinateBox(QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setRange(-kRange, kRange);
    box->setDecimals(4);
    box->setSingleStep(0.1);
    return box;
}

CString keyPath()
{
    return LQF_GetGlobalAppInfo().GetRegistryTotalRootKey() + "\\" + CGEAlignInputKeyDlg::RegistryKeyName();
}

void putNumber(CLQRegistry& reg, const char* name, double value) { GEPutRegistryNumber(reg, name, value); }

void getNumber(CLQRegistry& reg, const char* name, double& value)
{
    GEGetRegistryNumber(reg, name, value, kRange * 10);
}

struct NumberField
{
    const char* name;
    double* value;
};

// load() and save() both walk this table, so a value is read under the same name it was written
// with. The pointers lead into v, which must outlive the returned array.
std::array<NumberField, 6> numberFields(CGEAlignInputKeyData& v)
{
    return {{{"X Offset", &v.m_offset.X},
             {"Y Offset", &v.m_offset.Y},
             {"Origin X", &v.m_origin.X},
             {"Origin Y", &v.m_origin.Y},
             {"Origin Z", &v.m_origin.Z},
             {"X Angle", &v.m_xAngle}}};
}

} // namespace

CGEAlignInputKeyDlg::CGEAlignInputKeyDlg()
{
    setWindowTitle("Setup Key Align");
    setModal(true);
    // Read once here: it decides whether m_dmsParts or m_angle is created, so SetData() and
    // accept() must branch on m_dms before touching either.
    m_dms = CGEConfig::AngleProperty.GetAngleOutput() == GEANGLE_OUTPUT_DMS;
    auto* form = new QFormLayout(this);
    m_offsetUse = new QCheckBox("Offset Use", this);
    form->addRow(m_offsetUse);
    const char* offsetNames[] = {"X Offset", "Y Offset"};
    for (int i = 0; i < 2; ++i) {
        m_offset[i] = coordinateBox(this);
        form->addRow(offsetNames[i], m_offset[i]);
    }
    const char* originNames[] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        m_origin[i] = coordinateBox(this);
        form->addRow(originNames[i], m_origin[i]);
    }
    if (m_dms) {
        auto* row = new QHBoxLayout;
        const int limits[] = {359, 59, 59};
        for (int i = 0; i < 3; ++i) {
            m_dmsParts[i] = new QSpinBox(this);
            m_dmsParts[i]->setRange(0, limits[i]);
            row->addWidget(m_dmsParts[i]);
        }
        form->addRow("X Angle", row);
    } else {
        m_angle = new QDoubleSpinBox(this);
        m_angle->setRange(-360.0, 360.0);
        m_angle->setDecimals(6);
        form->addRow("X Angle", m_angle);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CGEAlignInputKeyDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CGEAlignInputKeyDlg::reject);
    form->addRow(buttons);
    // load() must come before SetData(), which copies m_values into the fields built above.
    load();
    SetData(m_values);
}

INT_PTR CGEAlignInputKeyDlg::DoModal() { return exec() == QDialog::Accepted ? IDOK : IDCANCEL; }

// Maps any angle into one turn: 725 gives 5, and -90 gives 270, because fmod keeps the sign of its
// input. NaN and infinities become 0.
double CGEAlignInputKeyDlg::NormalizeAngle(double degrees)
{
    if (!std::isfinite(degrees))
        return 0.0;
    double a = std::fmod(degrees, 360.0);
    if (a < 0.0)
        a += 360.0;
    // A tiny negative input rounds up to 360 itself.
    return a >= 360.0 ? 0.0 : a;
}

// Fills the fields only; m_values changes on accept(), so a cancelled dialog keeps its earlier
// values.
void CGEAlignInputKeyDlg::SetData(const CGEAlignInputKeyData& values)
{
    m_offsetUse->setChecked(values.m_offsetUse != 0);
    m_offset[0]->setValue(values.m_offset.X);
    m_offset[1]->setValue(values.m_offset.Y);
    m_origin[0]->setValue(values.m_origin.X);
    m_origin[1]->setValue(values.m_origin.Y);
    m_origin[2]->setValue(values.m_origin.Z);
    const double angle = NormalizeAngle(values.m_xAngle);
    if (m_dms) {
        // Whole seconds, rounded, so that a stored angle shows as it was keyed.
        const int total = static_cast<int>(std::lround(angle * 3600.0)) % (360 * 3600);
        m_dmsParts[0]->setValue(total / 3600);
        m_dmsParts[1]->setValue(total / 60 % 60);
        m_dmsParts[2]->setValue(total % 60);
    } else {
        m_angle->setValue(angle);
    }
}

void CGEAlignInputKeyDlg::accept()
{
    m_values.m_offsetUse = m_offsetUse->isChecked() ? 1 : 0;
    m_values.m_offset = LQPoint3D(m_offset[0]->value(), m_offset[1]->value(), 0.0);
    m_values.m_origin = LQPoint3D(m_origin[0]->value(), m_origin[1]->value(), m_origin[2]->value());
    // The reverse of the split in SetData(): 30, 30 and 45 give 30 + 0.5 + 0.0125 = 30.5125.
    const double angle =
        m_dms ? m_dmsParts[0]->value() + m_dmsParts[1]->value() / 60.0 + m_dmsParts[2]->value() / 3600.0
              : m_angle->value();
    m_values.m_xAngle = NormalizeAngle(angle);
    save();
    QDialog::accept();
}

void CGEAlignInputKeyDlg::load()
{
    // Without a stored key m_values keeps the values it already has.
    CLQRegistry reg;
    if (!reg.OpenKey(CLQRegistry::HKeyCurrentUser, keyPath()))
        return;
    int use = 0;
    if (reg.GetValue("Offset Use", use))
        m_values.m_offsetUse = use ? 1 : 0;
    for (const NumberField& field : numberFields(m_values))
        getNumber(reg, field.name, *field.value);
    m_values.m_xAngle = NormalizeAngle(m_values.m_xAngle);
}

void CGEAlignInputKeyDlg::save() const
{
    CLQRegistry reg;
    if (!reg.CreateKey(CLQRegistry::HKeyCurrentUser, keyPath()))
        return;
    reg.SetValue("Offset Use", m_values.m_offsetUse);
    // numberFields() needs a mutable object, and this method is const, so it works on a copy.
    CGEAlignInputKeyData values = m_values;
    for (const NumberField& field : numberFields(values))
        putNumber(reg, field.name, *field.value);
}
