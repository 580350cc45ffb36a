/*
 * Asks for one offset that can be typed either as X, Y, Z or as radius and two angles, and returns
 * it once for each measure. m_offset is the single source for both groups: an edit in one group
 * recalculates it and refreshes the other group. Because refreshing raises change messages too,
 * the handlers do nothing while m_updating is above zero or before m_initialised is set. The
 * chosen group is kept in the registry between uses.
 */
#include <gaugeengine/CGEOptionOffsetDlg.h>

#include "facade/CGEManageState.h"

#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionDataBase.h>
#include <gaugeengine/CGEOptionDataPtrArray.h>
#include <gaugeengine/GEPropertyTypes.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQRegistry.h>
#include <lqbase/CLQWindowPos.h>
#include <lqmath/GeometrySpherical.h>

#include <mfcwnd/CDataExchange.h>
#include <mfcwnd/CEdit.h>

#include <algorithm>

namespace {
constexpr const char* kKey = "ConstructOption\\Offset Dialog";
// The order matters throughout: 0 to 2 are Cartesian, 3 is the radius, 4 and 5 are the angles, and
// m_edits and m_spins use the same indices.
constexpr UINT kEditIds[6] = {CGEOptionOffsetDlg::IDC_X,       CGEOptionOffsetDlg::IDC_Y,
                              CGEOptionOffsetDlg::IDC_Z,       CGEOptionOffsetDlg::IDC_RADIAL,
                              CGEOptionOffsetDlg::IDC_AZIMUTH, CGEOptionOffsetDlg::IDC_COLATITUDE};
constexpr UINT kDmsIds[2] = {CGEOptionOffsetDlg::IDC_AZIMUTH_DMS, CGEOptionOffsetDlg::IDC_COLATITUDE_DMS};

CString keyPath() { return LQF_GetGlobalAppInfo().GetRegistryTotalRootKey() + "\\" + kKey; }
} // namespace

CGEOptionOffsetDlg::CGEOptionOffsetDlg(CGEMeasurePtrArray* measures, CWnd* parent)
    : CLQDialog(kTemplate, parent), m_measures(measures)
{
    SetSection(kKey);
    CLQRegistry reg;
    if (reg.OpenKey(CLQRegistry::HKeyCurrentUser, keyPath())) {
        DWORD option = 0;
        // Whatever is stored other than 1 counts as 0, so m_option can only be one of the two
        // groups.
        if (reg.GetValue("Offset Option", option))
            m_option = option == 1 ? 1 : 0;
        reg.CloseKey();
    }
    for (int i = 0; i < 3; ++i)
        OnCommand(kEditIds[i], EN_CHANGE, [this] { OnCartesianChanged(); });
    for (int i = 3; i < 6; ++i)
        OnCommand(kEditIds[i], EN_CHANGE, [this] { OnSphericalChanged(); });
    for (UINT id : kDmsIds)
        OnNotify(id, LQUXM_DMSEDIT_CHANGED, [this](NMHDR*, LRESULT* result) {
            OnSphericalChanged();
            if (result)
                *result = 0;
        });
}

CGEOptionOffsetDlg::~CGEOptionOffsetDlg()
{
    CLQRegistry reg;
    if (reg.CreateKey(CLQRegistry::HKeyCurrentUser, keyPath())) {
        reg.SetValue("Offset Option", static_cast<DWORD>(m_option));
        reg.CloseKey();
    }
}

INT_PTR CGEOptionOffsetDlg::DoModal()
{
    // The local object lives until the modal loop has returned, so it covers the whole run of the
    // dialog.
    CGEManageState state;
    return CLQDialog::DoModal();
}

CLQNumericEdit& CGEOptionOffsetDlg::GetEdit(UINT id)
{
    for (int i = 0; i < 6; ++i)
        if (kEditIds[i] == id)
            return m_edits[i];
    // An id that is not in the table falls back to the X edit, since a reference has to be
    // returned.
    return m_edits[0];
}

void CGEOptionOffsetDlg::DoDataExchange(CDataExchange* dx)
{
    CLQDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_CARTESIAN, m_cartesian);
    DDX_Control(dx, IDC_SPHERICAL, m_spherical);
    for (int i = 0; i < 6; ++i) {
        DDX_Control(dx, static_cast<int>(kEditIds[i]), m_edits[i]);
        // Each spin control must have the id directly after that of its edit; renumbering the
        // template breaks this pairing.
        DDX_Control(dx, static_cast<int>(kEditIds[i] + 1), m_spins[i]);
    }
}

BOOL CGEOptionOffsetDlg::OnInitDialog()
{
    CLQDialog::OnInitDialog();
    UpdateData(FALSE);
    // Setting ranges and buddies can change the edits, so the change handlers are held off until
    // the matching decrement.
    ++m_updating;
    const int decimals = CGEConfig::ResultProperty.GetDecimalSize();
    for (int i = 0; i < 6; ++i) {
        m_edits[i].SetMaxDecimalPoint(decimals);
        m_spins[i].SetBuddy(&m_edits[i]);
        // Lengths, which are X, Y, Z and the radius, run over ±10000; the two angles stay just
        // below a full turn.
        if (i < 4)
            m_spins[i].SetRange(-10000.0f, 10000.0f);
        else
            m_spins[i].SetRange(0.0f, 359.9999f);
        m_spins[i].SetDelta(0.1f);
    }
    m_dms = CGEConfig::AngleProperty.GetAngleOutput() != GEANGLE_OUTPUT_DECIMAL;
    // When angles are not shown in decimals, both angle edits and their spins are hidden and a
    // degree, minute and second edit takes their place.
    if (m_dms)
        for (int k = 0; k < 2; ++k) {
            CLQNumericEdit& edit = m_edits[4 + k];
            CRect rect;
            edit.GetWindowRect(&rect);
            CPoint topLeft = rect.TopLeft();
            // GetWindowRect returns screen coordinates, while a child window is placed in client
            // coordinates. Only the corner needs converting, as width and height are the same in
            // both.
            ScreenToClient(&topLeft);
            edit.ShowWindow(SW_HIDE);
            m_spins[4 + k].ShowWindow(SW_HIDE);
            m_dmsEdits[k].Create(
                CRect(topLeft.x, topLeft.y, topLeft.x + rect.Width(), topLeft.y + rect.Height()), this,
                kDmsIds[k]);
            m_dmsEdits[k].SetRange(CLQDMS(0, 0, 0), CLQDMS(359, 59, 59));
        }
    m_cartesian.SetGroupID(0);
    m_spherical.SetGroupID(0);
    m_cartesian.SetCheck(m_option == 0 ? BST_CHECKED : BST_UNCHECKED);
    m_spherical.SetCheck(m_option == 1 ? BST_CHECKED : BST_UNCHECKED);
    --m_updating;
    ShowCartesian();
    ShowSpherical();
    CLQWindowPos placement(this);
    placement.LoadWindowPos(kKey);
    // Set last, so that change messages raised during the setup above cannot overwrite m_offset
    // with half-filled fields.
    m_initialised = 1;
    return TRUE;
}

void CGEOptionOffsetDlg::ShowCartesian()
{
    // A counter rather than a flag, so that raising it inside a section that already holds it does
    // not release the handlers too early.
    ++m_updating;
    m_spins[0].SetPos(static_cast<float>(m_offset.X));
    m_spins[1].SetPos(static_cast<float>(m_offset.Y));
    m_spins[2].SetPos(static_cast<float>(m_offset.Z));
    --m_updating;
}

void CGEOptionOffsetDlg::ShowSpherical()
{
    ++m_updating;
    const LQPoint3D s = GetSphericalCoordinate(m_offset);
    // The values go in through the spins, whose buddies are the edits. In the result of
    // GetSphericalCoordinate, X is the radius, and Y and Z are the azimuth and colatitude.
    m_spins[3].SetPos(static_cast<float>(s.X));
    const double angles[2] = {s.Y, s.Z};
    for (int k = 0; k < 2; ++k) {
        // Keeps the value inside the spin's range: 359.99995 is shown as 359.9999.
        m_spins[4 + k].SetPos(static_cast<float>(std::min(angles[k], 359.9999)));
        if (m_dmsEdits[k].GetSafeHwnd())
            m_dmsEdits[k].SetValue(CLQDMS(angles[k]));
    }
    --m_updating;
}

double CGEOptionOffsetDlg::ReadAngle(int field) const
{
    // field is 0 for azimuth and 1 for colatitude. The hidden decimal edit is read only when the
    // DMS edit is not in use.
    if (m_dms && m_dmsEdits[field].GetSafeHwnd()) {
        double degrees = 0.0;
        m_dmsEdits[field].GetValue().GetAngle(degrees);
        return degrees;
    }
    return m_edits[4 + field].GetValue();
}

void CGEOptionOffsetDlg::OnCartesianChanged()
{
    if (!m_initialised || m_updating)
        return;
    m_offset = LQPoint3D(m_edits[0].GetValue(), m_edits[1].GetValue(), m_edits[2].GetValue());
    // The spherical group follows, so either group shows the offset returned.
    ShowSpherical();
}

void CGEOptionOffsetDlg::OnSphericalChanged()
{
    if (!m_initialised || m_updating)
        return;
    // Only the other group is refreshed, so the field being typed in is not rewritten under the
    // cursor.
    m_offset = GetCartesianCoordinate(m_edits[3].GetValue(), ReadAngle(0), ReadAngle(1));
    ShowCartesian();
}

void CGEOptionOffsetDlg::GetOptionDatas(CGEOptionDataPtrArray& records)
{
    // Every measure gets its own record with the same offset; a null m_measures adds none. The
    // records are allocated here and not deleted here.
    for (INT_PTR i = 0; m_measures && i < m_measures->GetSize(); ++i) {
        auto* record = new CGEOptionDataBase;
        record->SetOffset(m_offset);
        records.Add(record);
    }
}
