/*
 * Asks for the datum length and datum angle of an orientation relation and copies both into an
 * option record. The constructor takes the starting length from the measures and the starting
 * angle from the registry. After that, control notifications go through SetDatumLength and
 * SetDatumAngle, which keep the two members in range, and GetOptionData reads those members rather
 * than the controls. Handlers do nothing until OnInitDialog has set m_initialised. Only the angle
 * is stored between sessions.
 */
#include <gaugeengine/CGEOptionRelationOrientationDlg.h>

#include "facade/CGEManageState.h"

#include "support/GEDialogRegistry.h"

#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionDataOrientation.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEPropertyTypes.h>
#include <gaugeengine/GEResources.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQWindowPos.h>

#include <mfcwnd/CDataExchange.h>
#include <mfcwnd/CEdit.h>
#include <mfcwnd/WindowFunctions.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr UINT kCaptions[3] = {18880, 18881, 18882};
// A stored text beyond this is no angle at all and keeps the default.
constexpr double kStoredLimit = 1e9;

// The constructor and destructor both build the path here, so the angle is read from the same key
// it was written to.
CString keyPath()
{
    return LQF_GetGlobalAppInfo().GetRegistryTotalRootKey() + "\\" +
           CGEOptionRelationOrientationDlg::RegistryKeyName();
}

// A NaN would pass through std::clamp unchanged, so SetDatumAngle tests for a finite value first.
double clampAngle(double degrees) { return std::clamp(degrees, 0.0, 180.0); }

} // namespace

CGEOptionRelationOrientationDlg::CGEOptionRelationOrientationDlg(const CLQGUID* relationTool,
                                                                 CGEMeasurePtrArray* measures, CWnd* parent)
    : CLQDialog(kTemplate, parent)
{
    // With a null pointer m_tool keeps its default, and that default then decides the caption and
    // whether the angle can be edited.
    if (relationTool)
        m_tool = *relationTool;
    SetSection(RegistryKeyName());
    CLQRegistry reg;
    if (reg.OpenKey(CLQRegistry::HKeyCurrentUser, keyPath())) {
        GEGetRegistryNumber(reg, "Datum Angle", m_angle, kStoredLimit);
        reg.CloseKey();
    }
    // Only the first two measures count, and a null array or null entry is skipped. Results of
    // 12.5 and 40 raise m_longest to 40 if it started lower; an infinite or NaN distance is
    // ignored so it cannot become the spin range.
    for (INT_PTR i = 0; measures && i < measures->GetSize() && i < 2; ++i)
        if (CGEMeasureBase* measure = measures->GetAt(i)) {
            const double d = measure->GetResultDistance();
            if (std::isfinite(d))
                m_longest = std::max(m_longest, d);
        }
    m_length = m_longest;
    // The stored number may be far outside the angle range, so a saved 270 becomes 180 here.
    m_angle = clampAngle(m_angle);
    OnCommand(IDC_LENGTH_EDIT, EN_CHANGE, [this] { OnLengthChanged(); });
    OnCommand(IDC_ANGLE_EDIT, EN_CHANGE, [this] { OnAngleChanged(); });
    OnNotify(IDC_ANGLE_DMS, LQUXM_DMSEDIT_CHANGED, [this](NMHDR*, LRESULT* result) {
        if (m_initialised) {
            double degrees = 0.0;
            m_dmsEdit.GetValue().GetAngle(degrees);
            SetDatumAngle(degrees);
        }
        if (result)
            *result = 0;
    });
}

// Runs however the dialog was closed, so the last angle set is stored even if the user did not
// confirm it.
CGEOptionRelationOrientationDlg::~CGEOptionRelationOrientationDlg()
{
    CLQRegistry reg;
    if (reg.CreateKey(CLQRegistry::HKeyCurrentUser, keyPath())) {
        GEPutRegistryNumber(reg, "Datum Angle", m_angle);
        reg.CloseKey();
    }
}

int CGEOptionRelationOrientationDlg::IsAngularity() const { return m_tool == GEID_RELATION_ANGULARITY; }

void CGEOptionRelationOrientationDlg::DoDataExchange(CDataExchange* dx)
{
    CLQDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_LENGTH_EDIT, m_lengthEdit);
    DDX_Control(dx, IDC_LENGTH_SPIN, m_lengthSpin);
    DDX_Control(dx, IDC_ANGLE_EDIT, m_angleEdit);
    DDX_Control(dx, IDC_ANGLE_SPIN, m_angleSpin);
}

BOOL CGEOptionRelationOrientationDlg::OnInitDialog()
{
    CLQDialog::OnInitDialog();
    UpdateData(FALSE);
    const GUID tools[3] = {GEID_RELATION_PARALLELISM, GEID_RELATION_PERPENDICULARITY,
                           GEID_RELATION_ANGULARITY};
    CString caption;
    // If the tool matches none of the three relations, the caption stays empty.
    for (int i = 0; i < 3; ++i)
        if (m_tool == tools[i])
            caption = GELoadString(kCaptions[i]);
    ::SetWindowTextA(m_hWnd, caption);

    const int decimals = CGEConfig::ResultProperty.GetDecimalSize();
    const float longest = static_cast<float>(m_longest);
    m_lengthEdit.SetMaxDecimalPoint(decimals);
    m_lengthSpin.SetBuddy(&m_lengthEdit);
    m_lengthSpin.SetRange(0.0f, longest);
    m_lengthSpin.SetPos(static_cast<float>(m_length));
    // One spin step is a tenth of the longest distance: 5 for a longest distance of 50.
    m_lengthSpin.SetDelta(longest * 0.1f);

    const bool angularity = IsAngularity() != 0;
    m_dms = angularity && CGEConfig::AngleProperty.GetAngleOutput() != GEANGLE_OUTPUT_DECIMAL;
    m_angleEdit.SetMaxDecimalPoint(decimals);
    m_angleSpin.SetBuddy(&m_angleEdit);
    m_angleSpin.SetRange(0.0f, 179.9999f);
    // m_angle may be exactly 180, which lies above the spin range, so only the displayed position
    // is capped; the member itself keeps 180.
    m_angleSpin.SetPos(static_cast<float>(std::min(m_angle, 179.9999)));
    m_angleSpin.SetDelta(1.0f);
    if (m_dms) {
        CRect rect;
        m_angleEdit.GetWindowRect(&rect);
        CPoint topLeft = rect.TopLeft();
        // GetWindowRect gives screen coordinates, but a child window is placed in its parent's
        // client coordinates. The DMS control then covers exactly the area of the hidden edit.
        ScreenToClient(&topLeft);
        m_angleEdit.ShowWindow(SW_HIDE);
        m_angleSpin.ShowWindow(SW_HIDE);
        m_dmsEdit.Create(CRect(topLeft.x, topLeft.y, topLeft.x + rect.Width(), topLeft.y + rect.Height()),
                         this, IDC_ANGLE_DMS);
        m_dmsEdit.SetRange(CLQDMS(0, 0, 0), CLQDMS(179, 59, 59));
        m_dmsEdit.SetValue(CLQDMS(m_angle));
    }
    // The other relations show the angle but do not let it be edited; m_angle is still written to
    // the record and the registry.
    if (!angularity)
        for (UINT id : {IDC_ANGLE_GROUP, IDC_ANGLE_LABEL, IDC_ANGLE_EDIT, IDC_ANGLE_SPIN})
            if (CWnd* control = GetDlgItem(static_cast<int>(id)))
                control->setEnabled(false);
    CLQWindowPos placement(this);
    placement.LoadWindowPos(RegistryKeyName());
    // Set last, so that change notifications sent while the controls are being filled cannot
    // overwrite m_length or m_angle.
    m_initialised = 1;
    return TRUE;
}

void CGEOptionRelationOrientationDlg::OnLengthChanged()
{
    if (!m_initialised)
        return;
    UpdateData(TRUE);
    // A value the edit reports as out of range is accepted too, so a length above m_longest can be
    // entered. In any other state the previous length stays.
    if (m_lengthEdit.IsValid() == LQNV_OK || m_lengthEdit.IsValid() == LQNV_RANGE)
        SetDatumLength(m_lengthEdit.GetValue());
}

void CGEOptionRelationOrientationDlg::OnAngleChanged()
{
    if (!m_initialised)
        return;
    SetDatumAngle(m_angleEdit.GetValue());
}

void CGEOptionRelationOrientationDlg::GetOptionData(CGEOptionDataOrientation& option) const
{
    option.SetDatumLength(m_length);
    option.SetDatumAngle(m_angle);
}

void CGEOptionRelationOrientationDlg::SetDatumLength(double length)
{
    // A negative length becomes 0, and so does a non-finite one. SetDatumAngle differs: it ignores
    // a non-finite value and keeps the old angle.
    m_length = std::isfinite(length) ? std::max(length, 0.0) : 0.0;
}

void CGEOptionRelationOrientationDlg::SetDatumAngle(double degrees)
{
    if (std::isfinite(degrees))
        m_angle = clampAngle(degrees);
}

INT_PTR CGEOptionRelationOrientationDlg::DoModal()
{
    // A named local, so it lives until the base DoModal has returned.
    CGEManageState state;
    return CLQDialog::DoModal();
}
