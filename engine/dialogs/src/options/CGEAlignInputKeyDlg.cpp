/*
 * Edits an origin, an angle and an X/Y offset, and remembers them in the current user's registry.
 * The constructor loads the stored values into m_values, OnInitDialog shows them, OnOK reads the
 * controls back, and the destructor writes m_values out whichever way the dialog was closed. Six
 * number fields run through the code in one fixed index order, so kEditIds, m_edits, m_spins and
 * the value list in ShowValues must agree. The offset check box decides whether the origin and
 * angle edits or the two offset fields are enabled.
 */
#include <gaugeengine/CGEAlignInputKeyDlg.h>

#include "facade/CGEManageState.h"

#include "support/GEDialogRegistry.h"

#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/GEPropertyTypes.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQRegistry.h>
#include <lqbase/CLQWindowPos.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CDataExchange.h>
#include <mfcwnd/CEdit.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Bound of the coordinate and offset spins in both directions; the angle spin has a range of its
// own.
constexpr double kRange = 10000.0;
// Stored texts beyond this are no coordinate at all and keep the default.
constexpr double kStoredLimit = 1e9;
// The position here is the index into m_edits and m_spins. A spin's control ID is its edit's ID
// plus one, so the template must keep that number for it.
constexpr UINT kEditIds[6] = {CGEAlignInputKeyDlg::IDC_X_ORIGIN, CGEAlignInputKeyDlg::IDC_Y_ORIGIN,
                              CGEAlignInputKeyDlg::IDC_Z_ORIGIN, CGEAlignInputKeyDlg::IDC_ANGLE,
                              CGEAlignInputKeyDlg::IDC_X_OFFSET, CGEAlignInputKeyDlg::IDC_Y_OFFSET};
constexpr int kAngle = 3, kXOffset = 4, kYOffset = 5;

CString keyPath()
{
    return LQF_GetGlobalAppInfo().GetRegistryTotalRootKey() + "\\" + CGEAlignInputKeyDlg::RegistryKeyName();
}

struct NumberField
{
    const char* name;
    double* value;
};

// Ties each stored name to its member, so load and save use the same list. The pointers aim into
// v, which must outlive the returned array.
std::array<NumberField, 6> numberFields(CGEAlignInputKeyData& v)
{
    return {{{"X Origin", &v.m_origin.X},
             {"Y Origin", &v.m_origin.Y},
             {"Z Origin", &v.m_origin.Z},
             {"X Angle", &v.m_xAngle},
             {"X Offset", &v.m_offset.X},
             {"Y Offset", &v.m_offset.Y}}};
}

} // namespace

CGEAlignInputKeyDlg::CGEAlignInputKeyDlg(CWnd* parent) : CLQDialog(kTemplate, parent)
{
    SetSection(RegistryKeyName());
    load();
    OnCommand(IDC_OFFSET_USE, BN_CLICKED, [this] { OnOffsetUse(); });
    OnCommand(IDC_X_OFFSET, EN_SETFOCUS, [this] { OnOffsetFocus(0); });
    OnCommand(IDC_Y_OFFSET, EN_SETFOCUS, [this] { OnOffsetFocus(1); });
}

CGEAlignInputKeyDlg::~CGEAlignInputKeyDlg() { save(); }

// Folds an angle into [0, 360): 725 gives 5 and -90 gives 270. Infinity and NaN give 0.
double CGEAlignInputKeyDlg::NormalizeAngle(double degrees)
{
    if (!std::isfinite(degrees))
        return 0.0;
    double a = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its first argument, so -450 arrives here as -90 and becomes 270.
    if (a < 0.0)
        a += 360.0;
    // A tiny negative input rounds up to 360 itself.
    return a >= 360.0 ? 0.0 : a;
}

// An ID outside kEditIds yields the first edit, X Origin.
CLQNumericEdit& CGEAlignInputKeyDlg::GetEdit(UINT id)
{
    for (int i = 0; i < 6; ++i)
        if (kEditIds[i] == id)
            return m_edits[i];
    return m_edits[0];
}

CLQNumericSpin& CGEAlignInputKeyDlg::GetSpin(UINT editId)
{
    for (int i = 0; i < 6; ++i)
        if (kEditIds[i] == editId)
            return m_spins[i];
    return m_spins[0];
}

void CGEAlignInputKeyDlg::DoDataExchange(CDataExchange* dx)
{
    CLQDialog::DoDataExchange(dx);
    for (int i = 0; i < 6; ++i) {
        DDX_Control(dx, static_cast<int>(kEditIds[i]), m_edits[i]);
        DDX_Control(dx, static_cast<int>(kEditIds[i] + 1), m_spins[i]);
    }
}

// May be called before the window exists: the values are then just stored, and OnInitDialog shows
// them.
void CGEAlignInputKeyDlg::SetData(const CGEAlignInputKeyData& values)
{
    m_values = values;
    m_values.m_xAngle = NormalizeAngle(m_values.m_xAngle);
    if (GetSafeHwnd()) {
        ShowValues();
        EnableParts();
    }
}

BOOL CGEAlignInputKeyDlg::OnInitDialog()
{
    CLQDialog::OnInitDialog();
    UpdateData(FALSE);
    const int decimals = CGEConfig::DROProperty.GetDecimalSize();
    // Any output format but decimal moves the angle to the degree-minute-second edit; ShowValues
    // and OnOK test this flag.
    m_dms = CGEConfig::AngleProperty.GetAngleOutput() != GEANGLE_OUTPUT_DECIMAL;
    for (int i = 0; i < 6; ++i) {
        m_edits[i].SetMaxDecimalPoint(decimals);
        m_spins[i].SetBuddy(&m_edits[i]);
        if (i == kAngle)
            m_spins[i].SetRange(-359.999f, 359.999f);
        else
            m_spins[i].SetRange(static_cast<float>(-kRange), static_cast<float>(kRange));
        m_spins[i].SetDelta(0.1f);
    }
    if (m_dms) {
        // The replacement takes over the hidden edit's rectangle. GetWindowRect answers in screen
        // coordinates, while a child window is placed in its parent's client coordinates.
        CRect rect;
        m_edits[kAngle].GetWindowRect(&rect);
        CPoint topLeft = rect.TopLeft();
        ScreenToClient(&topLeft);
        m_edits[kAngle].ShowWindow(SW_HIDE);
        m_spins[kAngle].ShowWindow(SW_HIDE);
        m_dmsEdit.Create(CRect(topLeft.x, topLeft.y, topLeft.x + rect.Width(), topLeft.y + rect.Height()),
                         this, IDC_ANGLE_DMS);
        m_dmsEdit.SetRange(CLQDMS(-359, -59, -59), CLQDMS(359, 59, 59));
    }
    CGEMeasurePtrArray selected;
    GetGEMeasureObjectManager().GetSelectedMeasures(selected);
    // The offset needs exactly one selected measure. It is switched off in m_values too, because
    // EnableParts below would otherwise enable the offset fields again.
    if (selected.GetSize() != 1) {
        m_values.m_offsetUse = 0;
        for (int i : {kXOffset, kYOffset}) {
            m_edits[i].setEnabled(false);
            m_spins[i].setEnabled(false);
        }
        if (CWnd* check = GetDlgItem(IDC_OFFSET_USE))
            check->setEnabled(false);
    }
    ShowValues();
    EnableParts();
    CLQWindowPos placement(this);
    placement.LoadWindowPos(RegistryKeyName());
    return TRUE;
}

void CGEAlignInputKeyDlg::ShowValues()
{
    const double values[6] = {m_values.m_origin.X, m_values.m_origin.Y, m_values.m_origin.Z,
                              m_values.m_xAngle,   m_values.m_offset.X, m_values.m_offset.Y};
    for (int i = 0; i < 6; ++i)
        if (m_edits[i].GetSafeHwnd()) {
            float minimum = 0.0f, maximum = 0.0f;
            m_edits[i].GetRange(minimum, maximum);
            // A stored number may be as large as 1e9, so the spin gets it clamped to the edit's
            // range. m_values itself keeps the unclamped number until OnOK.
            m_spins[i].SetPos(std::clamp(static_cast<float>(values[i]), minimum, maximum));
        }
    if (m_dms && m_dmsEdit.GetSafeHwnd())
        m_dmsEdit.SetValue(CLQDMS(m_values.m_xAngle));
    if (auto* check = dynamic_cast<CButton*>(GetDlgItem(IDC_OFFSET_USE)))
        check->SetCheck(m_values.m_offsetUse ? BST_CHECKED : BST_UNCHECKED);
}

void CGEAlignInputKeyDlg::EnableParts()
{
    const bool offset = m_values.m_offsetUse != 0;
    for (int i = 0; i < 4; ++i)
        m_edits[i].setEnabled(!offset);
    if (m_dmsEdit.GetSafeHwnd())
        m_dmsEdit.setEnabled(!offset);
    for (int i : {kXOffset, kYOffset}) {
        m_edits[i].setEnabled(offset);
        m_spins[i].setEnabled(offset);
    }
}

void CGEAlignInputKeyDlg::OnOffsetUse()
{
    auto* check = dynamic_cast<CButton*>(GetDlgItem(IDC_OFFSET_USE));
    // A missing check box counts as unticked.
    m_values.m_offsetUse = check && check->GetCheck() == BST_CHECKED ? 1 : 0;
    EnableParts();
}

// Runs on focus, so merely tabbing into X Offset already zeroes Y Offset, and the reverse.
void CGEAlignInputKeyDlg::OnOffsetFocus(int axis)
{
    // At most one offset axis is nonzero: the other is cleared as soon as one is edited.
    m_spins[axis == 0 ? kYOffset : kXOffset].SetPos(0.0f);
}

void CGEAlignInputKeyDlg::OnOK()
{
    auto value = [this](int i) { return static_cast<double>(m_edits[i].GetValue()); };
    m_values.m_origin = LQPoint3D(value(0), value(1), value(2));
    double angle = m_edits[kAngle].GetValue();
    // The decimal edit is hidden in this mode, so its reading is replaced.
    if (m_dms && m_dmsEdit.GetSafeHwnd())
        m_dmsEdit.GetValue().GetAngle(angle);
    m_values.m_xAngle = NormalizeAngle(angle);
    m_values.m_offset = LQPoint3D(value(kXOffset), value(kYOffset), 0.0);
    CLQDialog::OnOK();
}

// Without the key, or for a number that is missing or unusable, the defaults in m_values stay.
void CGEAlignInputKeyDlg::load()
{
    CLQRegistry reg;
    if (!reg.OpenKey(CLQRegistry::HKeyCurrentUser, keyPath()))
        return;
    CString use;
    if (reg.GetValue("Offset Use", use))
        m_values.m_offsetUse = use == "TRUE" ? 1 : 0;
    for (const NumberField& field : numberFields(m_values))
        GEGetRegistryNumber(reg, field.name, *field.value, kStoredLimit);
    // A stored 725 passes the limit check, so the angle is folded here as well.
    m_values.m_xAngle = NormalizeAngle(m_values.m_xAngle);
    reg.CloseKey();
}

void CGEAlignInputKeyDlg::save() const
{
    CLQRegistry reg;
    if (!reg.CreateKey(CLQRegistry::HKeyCurrentUser, keyPath()))
        return;
    reg.SetValue("Offset Use", m_values.m_offsetUse ? "TRUE" : "FALSE");
    // numberFields needs a writable object, which m_values is not in a const method, hence the
    // copy.
    CGEAlignInputKeyData values = m_values;
    for (const NumberField& field : numberFields(values))
        GEPutRegistryNumber(reg, field.name, *field.value);
    reg.CloseKey();
}

INT_PTR CGEAlignInputKeyDlg::DoModal()
{
    // Has to be a named local: it is constructed before the modal loop and destroyed after it.
    CGEManageState state;
    return CLQDialog::DoModal();
}
