/*
 * Measures the angle between camera image and stage from one mark seen at two device positions.
 * Each page records the pixel of the mark together with the device position at that moment, and
 * the wizard computes the skew from the two pairs. The calibration method decides whether the
 * point pages or the circle pages are used. The second page depends on the first, since it
 * compares its device position with the one stored there. Finishing first tries the computation
 * and may refuse; OnFinish then computes it again and stores it in the active calibration group.
 */
#include <lquimanager/CLQCalibrationDeviceOrientationDlg.h>

#include <lquimanager/CLQCalibrationManagerUI.h>
#include <lquimanager/LQCalibrationObjectKinds.h>

#include "CalibrationWizardSupport.h"

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <cmath>

namespace {

// Every method other than LQCM_LINE counts as circles.
bool CirclesMethod() { return LQF_GetCalibrationManager().GetCalibrationMethod() != LQCM_LINE; }

} // namespace

// The picture id is derived from the template id: two above it for the first circle page, one
// above it for the other three. Renumbering these resources has to keep that spacing.
CLQCalibrationDeviceOrientationPage::CLQCalibrationDeviceOrientationPage(
    CLQCalibrationDeviceOrientationDlg* wizard, UINT templateId, int pictureKind, BOOL circles, BOOL second)
    : CLQCalibrationMarkPage(templateId, templateId + (circles ? (second ? 1 : 2) : 1), pictureKind,
                             circles ? LQMARK_CIRCLES : LQMARK_POINTS, circles && second),
      m_pWizard(wizard), m_bCircles(circles), m_bSecond(second)
{
}

GUID CLQCalibrationDeviceOrientationPage::ArmedKind() const
{
    return m_bCircles ? lqcalwiz::CircleKind() : LQGUID_CALIBRATION_POINT;
}

BOOL CLQCalibrationDeviceOrientationPage::OnSetActive()
{
    if (!CLQCalibrationMarkPage::OnSetActive())
        return FALSE;
    // Finish is switched off on every activation of the second page, so a mark has to be acquired
    // there before the wizard can end.
    if (m_bSecond)
        EnableFinish(FALSE);
    return TRUE;
}

// Returns 1 for a refused mark too, after showing the message and dropping the acquired state. If
// the first mark was taken at (10, 5), a second at (10, 5) is refused and one at (12, 5) is
// accepted.
int CLQCalibrationDeviceOrientationPage::Acquire(LQPointD pixel)
{
    const LQPoint3F device = LQF_GetCalibrationManagerUI().GetDevicePosition();
    const LQPointD position(device.X, device.Y);
    if (!lqcalwiz::Finite(position) || !lqcalwiz::Finite(pixel) ||
        (m_bSecond && position == m_pWizard->GetFirstPage().GetDevicePosition())) {
        // No travel between the marks (or no device): nothing to measure the angle on.
        lqcalwiz::Message(IDS_LQCAL_SKEW_NO_TRAVEL);
        ClearAcquired();
        EnableFinish(FALSE);
        return 1;
    }
    // Position and pixel are stored before CheckFinish is asked, so that its answer can take this
    // mark into account.
    m_device = position;
    SetAcquired(pixel);
    if (!m_bSecond)
        EnableNext(TRUE);
    EnableFinish(m_pWizard->CheckFinish());
    return 1;
}

void CLQCalibrationDeviceOrientationPage::OnFitFailed()
{
    if (m_bSecond)
        return;
    EnableNext(FALSE);
    EnableFinish(FALSE);
}

BOOL CLQCalibrationDeviceOrientationPage::OnWizardFinish()
{
    // Acquire compares device positions only, so two marks on the same pixel are first caught
    // here. The computed value is dropped; this is just a trial that keeps the wizard open on
    // failure.
    if (m_bSecond && m_pWizard->GetPageIndex(this) >= 0) {
        double skew = 0;
        if (!m_pWizard->ComputeSkew(skew)) {
            lqcalwiz::Message(IDS_LQCAL_SKEW_NO_TRAVEL);
            ClearAcquired();
            EnableFinish(FALSE);
            return FALSE;
        }
    }
    return CLQCalibrationMarkPage::OnWizardFinish();
}

CLQCalibrationDeviceOrientationPoint1Page::CLQCalibrationDeviceOrientationPoint1Page(
    CLQCalibrationDeviceOrientationDlg* wizard)
    : CLQCalibrationDeviceOrientationPage(wizard, IDD_LQCAL_SKEW_POINT1,
                                          CLQCalibrationImageStatic::LQCIS_CROSS_LEFT, FALSE, FALSE)
{
}
CLQCalibrationDeviceOrientationPoint2Page::CLQCalibrationDeviceOrientationPoint2Page(
    CLQCalibrationDeviceOrientationDlg* wizard)
    : CLQCalibrationDeviceOrientationPage(wizard, IDD_LQCAL_SKEW_POINT2,
                                          CLQCalibrationImageStatic::LQCIS_CROSS_RIGHT, FALSE, TRUE)
{
}
CLQCalibrationDeviceOrientationCircle1Page::CLQCalibrationDeviceOrientationCircle1Page(
    CLQCalibrationDeviceOrientationDlg* wizard)
    : CLQCalibrationDeviceOrientationPage(wizard, IDD_LQCAL_SKEW_CIRCLE1,
                                          CLQCalibrationImageStatic::LQCIS_CIRCLE_LEFT, TRUE, FALSE)
{
}
CLQCalibrationDeviceOrientationCircle2Page::CLQCalibrationDeviceOrientationCircle2Page(
    CLQCalibrationDeviceOrientationDlg* wizard)
    : CLQCalibrationDeviceOrientationPage(wizard, IDD_LQCAL_SKEW_CIRCLE2,
                                          CLQCalibrationImageStatic::LQCIS_CIRCLE_RIGHT, TRUE, TRUE)
{
}

CLQCalibrationDeviceOrientationDlg::CLQCalibrationDeviceOrientationDlg(CWnd* parent)
    : CLQCalibrationMarkWizard(kPlacementName, parent), m_point1(this), m_point2(this), m_circle1(this),
      m_circle2(this)
{
}

// All four pages exist as members, but only the pair for the current method is added. GetFirstPage
// and GetSecondPage ask for the method again on each call, so it must not change while the wizard
// is open.
void CLQCalibrationDeviceOrientationDlg::AddPages()
{
    if (CirclesMethod()) {
        m_circle1.SetCaption(14311, 14312);
        m_circle2.SetCaption(14330, 14331);
        AddPage(&m_circle1, IDD_LQCAL_SKEW_CIRCLE1);
        AddPage(&m_circle2, IDD_LQCAL_SKEW_CIRCLE2);
    } else {
        m_point1.SetCaption(14314, 14315);
        m_point2.SetCaption(14333, 14334);
        AddPage(&m_point1, IDD_LQCAL_SKEW_POINT1);
        AddPage(&m_point2, IDD_LQCAL_SKEW_POINT2);
    }
}

BOOL CLQCalibrationDeviceOrientationDlg::OnInitDialog()
{
    CLQCalibrationMarkWizard::OnInitDialog();
    SetTitle(IDS_LQCAL_SKEW_TITLE);
    return FALSE;
}

CLQCalibrationDeviceOrientationPage& CLQCalibrationDeviceOrientationDlg::GetFirstPage()
{
    if (CirclesMethod())
        return m_circle1;
    return m_point1;
}

CLQCalibrationDeviceOrientationPage& CLQCalibrationDeviceOrientationDlg::GetSecondPage()
{
    if (CirclesMethod())
        return m_circle2;
    return m_point2;
}

// Writes skew only on success; a result of 0 leaves the caller's value alone.
int CLQCalibrationDeviceOrientationDlg::ComputeSkew(double& skew)
{
    CLQCalibrationDeviceOrientationPage& first = GetFirstPage();
    CLQCalibrationDeviceOrientationPage& second = GetSecondPage();
    const LQPointD d1 = first.GetDevicePosition(), d2 = second.GetDevicePosition();
    const LQPointD p1 = first.GetPixelPosition(), p2 = second.GetPixelPosition();
    // Without travel (or without a device, where both positions are 0) the angle says nothing.
    if (!first.CheckAcquired() || !second.CheckAcquired() || d1 == d2 || p1 == p2 || !lqcalwiz::Finite(d1) ||
        !lqcalwiz::Finite(d2) || !lqcalwiz::Finite(p1) || !lqcalwiz::Finite(p2))
        return 0;
    const double value = lqcalwiz::Skew(p1, p2, d1, d2);
    if (!std::isfinite(value))
        return 0;
    skew = value;
    return 1;
}

void CLQCalibrationDeviceOrientationDlg::OnFinish()
{
    // Disarming comes before the checks, so it also happens when there is nothing to store. The
    // count test protects the access to the active group.
    lqcalwiz::Disarm();
    CLQCalibrationManager& store = LQF_GetCalibrationManager();
    double skew = 0;
    if (store.GetCount() == 0 || !ComputeSkew(skew))
        return;
    store.GetActiveCalibrationGroup().SetOrientationRAD(skew);
}
