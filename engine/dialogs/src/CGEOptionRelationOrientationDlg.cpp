/*
 * Asks for the datum length and datum angle of an orientation relation and hands them to an option
 * record through GetOptionData(). The angle is carried from one dialog to the next through the
 * registry: the constructor reads it and the destructor writes it. The length is not stored, so a
 * caller that wants an initial one sets it with SetDatumLength().
 */
#include <gaugeengine/CGEOptionRelationOrientationDlg.h>

#include "GEDialogRegistry.h"

#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionDataOrientation.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>

#include <mfcwnd/MessageBox.h>

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>

namespace {

constexpr double kMaxLength = 1e6;
constexpr double kMaxAngle = 360.0;

CString keyPath()
{
    return LQF_GetGlobalAppInfo().GetRegistryTotalRootKey() + "\\" +
           CGEOptionRelationOrientationDlg::RegistryKeyName();
}

} // namespace

CGEOptionRelationOrientationDlg::CGEOptionRelationOrientationDlg(const CLQGUID& tool, CGEMeasurePtrArray&,
                                                                 QWidget* parent)
    : QDialog(parent), m_tool(tool)
{
    setModal(true);
    auto* form = new QFormLayout(this);
    m_length = new QDoubleSpinBox(this);
    // Both boxes clamp what they are given, so SetDatumLength(-5) leaves 0, and an angle of 400
    // becomes 360. They also round to six decimals, and the getters return that rounded value.
    m_length->setRange(0.0, kMaxLength);
    m_length->setDecimals(6);
    form->addRow("Datum Length", m_length);
    m_angle = new QDoubleSpinBox(this);
    m_angle->setRange(-kMaxAngle, kMaxAngle);
    m_angle->setDecimals(6);
    form->addRow("Datum Angle", m_angle);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    CLQRegistry reg;
    // Stays 0 when the key cannot be opened.
    double angle = 0.0;
    if (reg.OpenKey(CLQRegistry::HKeyCurrentUser, keyPath()))
        GEGetRegistryNumber(reg, "Datum Angle", angle, kMaxAngle);
    m_angle->setValue(angle);
}

// Runs however the dialog was closed, so the angle last held by the field is stored after Cancel
// as well as after OK. An angle set through SetDatumAngle() is stored the same way.
CGEOptionRelationOrientationDlg::~CGEOptionRelationOrientationDlg()
{
    CLQRegistry reg;
    if (reg.CreateKey(CLQRegistry::HKeyCurrentUser, keyPath()))
        GEPutRegistryNumber(reg, "Datum Angle", m_angle->value());
}

INT_PTR CGEOptionRelationOrientationDlg::DoModal() { return exec() == QDialog::Accepted ? IDOK : IDCANCEL; }

void CGEOptionRelationOrientationDlg::GetOptionData(CGEOptionDataOrientation& option) const
{
    option.SetDatumLength(m_length->value());
    option.SetDatumAngle(m_angle->value());
}

void CGEOptionRelationOrientationDlg::SetDatumLength(double length) { m_length->setValue(length); }

void CGEOptionRelationOrientationDlg::SetDatumAngle(double degrees) { m_angle->setValue(degrees); }

double CGEOptionRelationOrientationDlg::GetDatumLength() const { return m_length->value(); }

double CGEOptionRelationOrientationDlg::GetDatumAngle() const { return m_angle->value(); }
