/*
 * Measures the scale from circles taken at four device positions: left, right, top and bottom.
 * Each accepted circle stores its image centre and the device position under the current step, and
 * a short timer then calls Guide, which either asks for the next position or lets Compute turn the
 * two pairs into a horizontal and a vertical length. Those go into the wizard's working
 * calibration, while an optional skew is held back for the wizard's OnFinish. m_nStep, m_nAcquired
 * and the two position arrays carry the state between these calls.
 */
#include <lquimanager/CLQCalibrationMagUPPLength4CirclePage.h>

#include <lquimanager/CLQCalibrationCircleAcquisition.h>
#include <lquimanager/CLQCalibrationMUL4CInfoDlg.h>
#include <lquimanager/CLQCalibrationMagUPPDlg.h>
#include <lquimanager/CLQCalibrationManagerUI.h>
#include <lquimanager/CLQCalibrationObjectAOICircle.h>
#include <lquimanager/CLQCalibrationObjectCircle.h>
#include <lquimanager/CLQCalibrationObjectEllipse.h>

#include <lquimanager/CLQUIClock.h>

#include "CalibrationWizardSupport.h"
#include "common/UIResources.h"

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CListCtrl.h>

#include <QFont>

#include <cmath>

namespace {

// The order matches the step numbers, so the index of a button is the step it selects.
constexpr UINT kButtons[4] = {IDC_LQCAL_4C_LEFT, IDC_LQCAL_4C_RIGHT, IDC_LQCAL_4C_TOP, IDC_LQCAL_4C_BOTTOM};

// Guide and Compute test the result for 0, so coincident and unusable positions are turned down by
// the same check.
double Distance(LQPointD a, LQPointD b)
{
    const double d = std::hypot(b.X - a.X, b.Y - a.Y);
    // A position that is not finite gives no usable distance.
    return std::isfinite(d) ? d : 0.0;
}

} // namespace

CLQCalibrationMagUPPLength4CirclePage::CLQCalibrationMagUPPLength4CirclePage(CLQCalibrationMagUPPDlg* wizard)
    : CLQCalibrationWizardPage(IDD_LQCAL_UPP_4CIRCLE, 0, 0), m_pWizard(wizard)
{
    for (int step = 0; step < 4; ++step)
        OnCommand(kButtons[step], BN_CLICKED, [this, step] { SetStep(step); });
    OnCommand(IDC_LQCAL_4C_BACK, BN_CLICKED, [this] { OnBack(); });
    OnCommand(IDC_LQCAL_4C_INITIALIZE, BN_CLICKED, [this] { OnInitialize(); });
    // The box only sets the flag; Compute reads it once all four circles are in.
    OnCommand(IDC_LQCAL_4C_SKEW, BN_CLICKED, [this] {
        if (auto* box = dynamic_cast<CButton*>(GetDlgItem(static_cast<int>(IDC_LQCAL_4C_SKEW))))
            m_bSetSkew = box->GetCheck() ? TRUE : FALSE;
    });
}

void CLQCalibrationMagUPPLength4CirclePage::OnInitializePage() { m_bSetSkew = TRUE; }

BOOL CLQCalibrationMagUPPLength4CirclePage::OnInitDialog()
{
    CLQCalibrationWizardPage::OnInitDialog();
    if (auto* box = dynamic_cast<CButton*>(GetDlgItem(static_cast<int>(IDC_LQCAL_4C_SKEW))))
        box->SetCheck(m_bSetSkew ? 1 : 0);
    lqcalwiz::FillLengths(dynamic_cast<CListCtrl*>(GetDlgItem(static_cast<int>(IDC_LQCAL_4C_LIST))),
                          m_pWizard->GetWorkingCalibration());
    RedrawButtons();
    return TRUE;
}

int CLQCalibrationMagUPPLength4CirclePage::GetRowCount()
{
    auto* list =
        dynamic_cast<CListCtrl*>(GetSafeHwnd() ? GetDlgItem(static_cast<int>(IDC_LQCAL_4C_LIST)) : nullptr);
    return list ? list->GetItemCount() : 0;
}

void CLQCalibrationMagUPPLength4CirclePage::ClearFlags()
{
    for (int& flag : m_nAcquired)
        flag = 0;
}

// Puts off Guide for a moment, so that OnGOCreate can return to its caller before a modal dialog
// opens. A further call moves the start time and so begins the wait again.
void CLQCalibrationMagUPPLength4CirclePage::StartTimer()
{
    m_bTimer = TRUE;
    m_nTimerStart = LQF_GetUIClock().Now();
    if (GetSafeHwnd())
        SetTimer(LQCAL_4C_TIMER, 10, nullptr);
}

double CLQCalibrationMagUPPLength4CirclePage::GetSkewRAD(LQPointD p1, LQPointD p2, LQPointD d1, LQPointD d2)
{
    return lqcalwiz::Skew(p1, p2, d1, d2);
}

UINT CLQCalibrationMagUPPLength4CirclePage::GetButtonBitmap(int step) const
{
    if (step == m_nStep)
        return m_nAcquired[step] ? 14104 : 14106;
    return m_nAcquired[step] ? 14105 : 14103;
}

void CLQCalibrationMagUPPLength4CirclePage::RedrawButtons()
{
    if (!GetSafeHwnd())
        return;
    for (int step = 0; step < 4; ++step)
        if (CWnd* button = GetDlgItem(static_cast<int>(kButtons[step]))) {
            // The current position in bold, an acquired one underlined (the state pictures' part).
            QFont font = button->font();
            font.setWeight(step == m_nStep ? QFont::Bold : QFont::Thin);
            font.setUnderline(m_nAcquired[step] != 0);
            button->setFont(font);
            button->update();
        }
}

// Each entry starts a new measurement: flags, skew and working calibration are cleared, and Next
// is blocked until Compute succeeds. Without a graphic manager there is nothing to draw with, so
// activation is refused.
BOOL CLQCalibrationMagUPPLength4CirclePage::OnSetActive()
{
    if (!LQF_GetCalibrationManagerUI().GetGraphicManager())
        return FALSE;
    ClearFlags();
    m_bSkew = FALSE;
    EnableNext(FALSE);
    m_pWizard->ResetWorkingCalibration();
    lqcalwiz::FillLengths(dynamic_cast<CListCtrl*>(GetDlgItem(static_cast<int>(IDC_LQCAL_4C_LIST))),
                          m_pWizard->GetWorkingCalibration());
    const GUID kind = lqcalwiz::CircleKind();
    if (!lqcalwiz::IsNull(kind))
        lqcalwiz::Arm(kind);
    RedrawButtons();
    StartTimer();
    return TRUE;
}

BOOL CLQCalibrationMagUPPLength4CirclePage::OnKillActive()
{
    lqcalwiz::Disarm();
    ClearFlags();
    return TRUE;
}

LRESULT CLQCalibrationMagUPPLength4CirclePage::OnWizardNext()
{
    if (GetRowCount() > 0)
        return 0;
    lqcalwiz::Message(IDS_LQCAL_LENGTH_NOT_SET);
    return -1;
}

BOOL CLQCalibrationMagUPPLength4CirclePage::OnWizardFinish()
{
    if (m_pWizard->GetWorkingCalibration().GetCalLengthArray().empty()) {
        lqcalwiz::Message(IDS_LQCAL_LENGTH_NOT_SET);
        return FALSE;
    }
    lqcalwiz::Disarm();
    ClearFlags();
    return TRUE;
}

void CLQCalibrationMagUPPLength4CirclePage::OnCancel()
{
    lqcalwiz::Disarm();
    ClearFlags();
    m_nStep = LQ4C_LEFT;
    CLQCalibrationWizardPage::OnCancel();
}

void CLQCalibrationMagUPPLength4CirclePage::SetStep(int step)
{
    if (step < 0 || step > 3)
        return;
    m_nStep = step;
    RedrawButtons();
}

void CLQCalibrationMagUPPLength4CirclePage::OnBack()
{
    if (m_nStep > 0)
        --m_nStep;
    RedrawButtons();
}

void CLQCalibrationMagUPPLength4CirclePage::OnInitialize()
{
    m_pWizard->ResetWorkingCalibration();
    lqcalwiz::FillLengths(dynamic_cast<CListCtrl*>(GetDlgItem(static_cast<int>(IDC_LQCAL_4C_LIST))),
                          m_pWizard->GetWorkingCalibration());
    ClearFlags();
    m_bSkew = FALSE;
    m_nStep = LQ4C_LEFT;
    RedrawButtons();
    StartTimer();
    EnableNext(FALSE);
    EnableFinish(FALSE);
}

// Takes one circle for the current step. An object of another type than the circle method expects
// is answered with 1 and leaves the state alone; a right one without a usable centre gives 0.
int CLQCalibrationMagUPPLength4CirclePage::OnGOCreate(CLQGraphicObjectBase* object)
{
    LQPointF centre;
    switch (LQF_GetCalibrationManager().GetCircleMethod()) {
    case LQCCM_THREE_POINTS: {
        auto* circle = dynamic_cast<CLQCalibrationObjectCircle*>(object);
        if (!circle)
            return 1;
        lqcalwiz::ClearLater(circle);
        float r = 0;
        if (!CLQCalibrationCircleAcquisition::FromCircle(circle, centre, r, 1))
            return 0;
        break;
    }
    // The profile method needs two calls: the ring starts the search, and the ellipse it yields
    // arrives as a second object and supplies the centre. Only that second call gets past the
    // switch and advances the step.
    case LQCCM_PROFILE: {
        if (auto* ring = dynamic_cast<CLQCalibrationObjectAOICircle*>(object)) {
            // The centre comes with the ellipse the search adds.
            CLQCalibrationObjectEllipse* ellipse = CLQCalibrationCircleAcquisition::FromRing(ring, 1);
            lqcalwiz::ClearLater(ring, ellipse);
            return ellipse ? 1 : 0;
        }
        auto* ellipse = dynamic_cast<CLQCalibrationObjectEllipse*>(object);
        if (!ellipse)
            return 1;
        if (!CLQCalibrationCircleAcquisition::FromEllipse(ellipse, centre))
            return 0;
        break;
    }
    default:
        return 1;
    }
    // The device position is read right away, so that it belongs to the same moment as the centre
    // stored under the same index.
    const LQPoint3F device = LQF_GetCalibrationManagerUI().GetDevicePosition();
    m_centres[m_nStep] = LQPointD(centre.X, centre.Y);
    m_devices[m_nStep] = LQPointD(device.X, device.Y);
    m_nAcquired[m_nStep] = 1;
    // After step 3 this gives (3 + 1) % 4 = 0, so Guide then runs with the left step, and further
    // circles overwrite the old ones from there.
    m_nStep = (m_nStep + 1) % 4;
    StartTimer();
    RedrawButtons();
    return 1;
}

void CLQCalibrationMagUPPLength4CirclePage::OnTimer(UINT_PTR id)
{
    if (id != LQCAL_4C_TIMER) {
        CLQCalibrationWizardPage::OnTimer(id);
        return;
    }
    // A start at 1000 lets ticks before 1050 return early; the timer keeps running until one comes
    // at 1050 or later.
    if (m_bTimer && LQF_GetUIClock().Now() - m_nTimerStart < 50)
        return;
    if (GetSafeHwnd())
        KillTimer(LQCAL_4C_TIMER);
    if (!m_bTimer)
        return;
    // Timer and flag are cleared before Guide, whose modal dialog goes on handling messages and
    // would otherwise let further ticks call Guide again.
    m_bTimer = FALSE;
    Guide();
}

void CLQCalibrationMagUPPLength4CirclePage::Guide()
{
    // Checks the horizontal pair as soon as the next step is the top, so that a missing movement
    // shows before two more circles are taken.
    if (m_nStep == LQ4C_TOP && m_nAcquired[LQ4C_LEFT] && m_nAcquired[LQ4C_RIGHT] &&
        (Distance(m_centres[LQ4C_LEFT], m_centres[LQ4C_RIGHT]) == 0 ||
         Distance(m_devices[LQ4C_LEFT], m_devices[LQ4C_RIGHT]) == 0)) {
        lqcalwiz::Message(IDS_LQCAL_4C_HORIZONTAL_ZERO);
        m_nAcquired[LQ4C_LEFT] = m_nAcquired[LQ4C_RIGHT] = 0;
        m_nStep = LQ4C_LEFT;
        RedrawButtons();
        StartTimer();
        return;
    }
    if (m_nStep == LQ4C_LEFT && m_nAcquired[LQ4C_TOP] && m_nAcquired[LQ4C_BOTTOM] &&
        (Distance(m_centres[LQ4C_TOP], m_centres[LQ4C_BOTTOM]) == 0 ||
         Distance(m_devices[LQ4C_TOP], m_devices[LQ4C_BOTTOM]) == 0)) {
        lqcalwiz::Message(IDS_LQCAL_4C_VERTICAL_ZERO);
        m_nAcquired[LQ4C_TOP] = m_nAcquired[LQ4C_BOTTOM] = 0;
        m_nStep = LQ4C_TOP;
        RedrawButtons();
        StartTimer();
        return;
    }
    // If Compute turns a pair down, it has already moved m_nStep back, and the dialog below guides
    // to the position to be repeated.
    if (Compute())
        return;
    CLQCalibrationMUL4CInfoDlg guide(m_nStep, this);
    guide.m_strMessage = UILoadString(IDS_LQCAL_4C_GUIDE + static_cast<UINT>(m_nStep));
    guide.m_nPictureKind = m_nStep + 2;
    if (guide.DoModal() == IDCANCEL) {
        // Cancel goes back one position: at step 2 the flag of step 2 is cleared and step 1
        // becomes current; step 0 stays where it is.
        m_nAcquired[m_nStep] = 0;
        if (m_nStep > 0)
            --m_nStep;
        RedrawButtons();
    }
}

int CLQCalibrationMagUPPLength4CirclePage::Compute()
{
    for (int flag : m_nAcquired)
        if (!flag)
            return 0;
    const double dH = Distance(m_devices[LQ4C_LEFT], m_devices[LQ4C_RIGHT]);
    const double pH = Distance(m_centres[LQ4C_LEFT], m_centres[LQ4C_RIGHT]);
    const double dV = Distance(m_devices[LQ4C_TOP], m_devices[LQ4C_BOTTOM]);
    const double pV = Distance(m_centres[LQ4C_TOP], m_centres[LQ4C_BOTTOM]);
    // Repeats the checks of Guide, because the step buttons let the circles be taken in any order
    // and so bypass its tests on particular steps.
    if (dH == 0 || pH == 0) {
        lqcalwiz::Message(IDS_LQCAL_4C_HORIZONTAL_ZERO);
        m_nAcquired[LQ4C_LEFT] = m_nAcquired[LQ4C_RIGHT] = 0;
        m_nStep = LQ4C_LEFT;
        RedrawButtons();
        return 0;
    }
    if (dV == 0 || pV == 0) {
        lqcalwiz::Message(IDS_LQCAL_4C_VERTICAL_ZERO);
        m_nAcquired[LQ4C_TOP] = m_nAcquired[LQ4C_BOTTOM] = 0;
        m_nStep = LQ4C_TOP;
        RedrawButtons();
        return 0;
    }
    CLQCalibration& calibration = m_pWizard->GetWorkingCalibration();
    // Starting over keeps a run repeated after one circle was redone from adding two more lengths
    // to the old ones.
    calibration.Initialize();
    const LQCalibrationUnit unit = LQF_GetCalibrationManagerUI().GetDeviceUnit();
    // Centres at (100, 50) and (400, 50) with a device travel of 150 record 300 pixels as 150
    // device units.
    calibration.Add(unit, CLQCalLength(m_centres[LQ4C_LEFT], m_centres[LQ4C_RIGHT], dH, unit), 1);
    calibration.Add(unit, CLQCalLength(m_centres[LQ4C_TOP], m_centres[LQ4C_BOTTOM], dV, unit), 1);
    lqcalwiz::FillLengths(dynamic_cast<CListCtrl*>(GetDlgItem(static_cast<int>(IDC_LQCAL_4C_LIST))),
                          calibration);
    m_bSkew = FALSE;
    if (m_bSetSkew) {
        // Kept for Finish: cancelling the wizard leaves the camera as it was.
        const double skew = lqcalwiz::Skew(m_centres[LQ4C_LEFT], m_centres[LQ4C_RIGHT], m_devices[LQ4C_LEFT],
                                           m_devices[LQ4C_RIGHT]);
        if (std::isfinite(skew)) {
            m_dSkew = skew;
            m_bSkew = TRUE;
        }
    }
    // A single page means recalibration, which has no assign page, so this page can finish;
    // otherwise Next leads on.
    if (m_pWizard->GetPageCount() == 1)
        EnableFinish(TRUE);
    else
        EnableNext(TRUE);
    return 1;
}
