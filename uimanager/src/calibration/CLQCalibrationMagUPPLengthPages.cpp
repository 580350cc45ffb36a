/*
 * Implements the line and circle pages, which derive a scale from a drawn object of known length.
 * A subclass turns the object into one or two segments in OnGOCreate and hands them to Take; OnAdd
 * then joins the segments with the typed length and unit and adds them to the wizard's working
 * calibration. Refill shows that calibration in the list, and its rows decide whether Next is
 * allowed. m_nTaken records that segments are waiting, so an object has to be drawn before Add has
 * an effect.
 */
#include <lquimanager/CLQCalibrationMagUPPLengthPages.h>

#include <lquimanager/CLQCalibrationCircleAcquisition.h>
#include <lquimanager/CLQCalibrationMagUPPDlg.h>
#include <lquimanager/CLQCalibrationManagerUI.h>
#include <lquimanager/CLQCalibrationObjectAOICircle.h>
#include <lquimanager/CLQCalibrationObjectCircle.h>
#include <lquimanager/CLQCalibrationObjectEllipse.h>
#include <lquimanager/CLQCalibrationObjectLine.h>
#include <lquimanager/LQCalibrationObjectKinds.h>

#include "CalibrationWizardSupport.h"

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <mfcwnd/CComboBox.h>
#include <mfcwnd/CEdit.h>
#include <mfcwnd/CListCtrl.h>

#include <cmath>
#include <cstdlib>

CLQCalibrationMagUPPLengthPage::CLQCalibrationMagUPPLengthPage(CLQCalibrationMagUPPDlg* wizard,
                                                               UINT templateId, int pictureKind)
    : CLQCalibrationWizardPage(templateId, templateId + 1, pictureKind), m_pWizard(wizard), m_nId(templateId)
{
    OnCommand(AddId(), BN_CLICKED, [this] { OnAdd(); });
    OnCommand(InitializeId(), BN_CLICKED, [this] { OnInitialize(); });
}

BOOL CLQCalibrationMagUPPLengthPage::OnInitDialog()
{
    CLQCalibrationWizardPage::OnInitDialog();
    // Entries are added in code order, so that the selected index can be used as the unit code in
    // OnAdd. This needs codes that begin at 0 and have no gaps.
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(UnitId())))) {
        for (int code = LQCU_PIXEL; code <= LQCU_MILE; ++code)
            combo->AddString(CLQCalibrationManagerUI::GetUnitName(static_cast<LQCalibrationUnit>(code)));
        combo->SetCurSel(LQCU_MM);
    }
    Refill();
    return TRUE;
}

int CLQCalibrationMagUPPLengthPage::GetRowCount()
{
    auto* list = dynamic_cast<CListCtrl*>(GetSafeHwnd() ? GetDlgItem(static_cast<int>(ListId())) : nullptr);
    return list ? list->GetItemCount() : 0;
}

void CLQCalibrationMagUPPLengthPage::Refill()
{
    if (GetSafeHwnd())
        lqcalwiz::FillLengths(dynamic_cast<CListCtrl*>(GetDlgItem(static_cast<int>(ListId()))),
                              m_pWizard->GetWorkingCalibration());
}

// Entering the page discards lengths added earlier, so Next stays blocked until OnAdd has
// succeeded again. A null kind means there is nothing to arm, and the page then opens without a
// drawing tool.
BOOL CLQCalibrationMagUPPLengthPage::OnSetActive()
{
    if (!LQF_GetCalibrationManagerUI().GetGraphicManager())
        return FALSE;
    EnableNext(FALSE);
    m_pWizard->ResetWorkingCalibration();
    Refill();
    const GUID kind = ArmedKind();
    if (lqcalwiz::IsNull(kind))
        return TRUE;
    lqcalwiz::Arm(kind);
    if (ForgetsObject())
        m_nTaken = 0;
    return TRUE;
}

BOOL CLQCalibrationMagUPPLengthPage::OnKillActive()
{
    lqcalwiz::Disarm();
    if (ForgetsObject())
        m_nTaken = 0;
    return TRUE;
}

LRESULT CLQCalibrationMagUPPLengthPage::OnWizardNext()
{
    if (GetRowCount() > 0)
        return 0;
    lqcalwiz::Message(IDS_LQCAL_LENGTH_NOT_SET);
    return -1;
}

BOOL CLQCalibrationMagUPPLengthPage::OnWizardFinish()
{
    if (m_pWizard->GetWorkingCalibration().GetCalLengthArray().empty()) {
        lqcalwiz::Message(IDS_LQCAL_LENGTH_NOT_SET);
        return FALSE;
    }
    lqcalwiz::Disarm();
    if (ForgetsObject())
        m_nTaken = 0;
    return TRUE;
}

void CLQCalibrationMagUPPLengthPage::OnCancel()
{
    lqcalwiz::Disarm();
    CLQCalibrationWizardPage::OnCancel();
}

// Replaces the previous segments and leaves the calibration untouched until OnAdd. Both arrays
// must hold at least count points.
void CLQCalibrationMagUPPLengthPage::Take(const LQPointF* starts, const LQPointF* ends, int count)
{
    m_starts.RemoveAll();
    m_ends.RemoveAll();
    for (int i = 0; i < count; ++i) {
        m_starts.Add(starts[i]);
        m_ends.Add(ends[i]);
    }
    m_nTaken = 1;
}

void CLQCalibrationMagUPPLengthPage::OnAdd()
{
    // atof yields 0 for empty text or text that begins with no number, and the zero test below
    // catches it. The cast to float there also turns down values such as 1e-50, which become 0 in
    // single precision.
    const double value = std::atof(ItemText(LengthId()).GetString());
    if (!m_nTaken) {
        lqcalwiz::Message(IDS_LQCAL_CREATE_OBJECT);
        return;
    }
    // A length that is no finite number is as good as none.
    if (static_cast<float>(value) == 0.0f || !std::isfinite(value)) {
        lqcalwiz::Message(IDS_LQCAL_REAL_LENGTH_EMPTY);
        return;
    }
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(UnitId())));
    // A selection that is no valid unit code, such as -1 for none, falls back to millimetres
    // below.
    const int code = combo ? combo->GetCurSel() : LQCU_MM;
    const LQCalibrationUnit unit =
        LQF_IsCalibrationUnit(code) ? static_cast<LQCalibrationUnit>(code) : LQCU_MM;
    CLQCalibration& calibration = m_pWizard->GetWorkingCalibration();
    // Counts the usable segments. For an ellipse whose minor axis has shrunk to a point the major
    // axis is still added, and the message appears only if none is left.
    int added = 0;
    for (INT_PTR i = 0; i < m_starts.GetSize() && i < m_ends.GetSize(); ++i) {
        const LQPointD start(m_starts[i].X, m_starts[i].Y), end(m_ends[i].X, m_ends[i].Y);
        if (start == end || !lqcalwiz::Finite(start) || !lqcalwiz::Finite(end))
            continue;
        // The length keeps its own unit, which the recomputation converts into the calibration's.
        calibration.Add(unit, CLQCalLength(start, end, value, unit), 1);
        ++added;
    }
    if (!added) {
        lqcalwiz::Message(IDS_LQCAL_SPECIFY_LENGTH);
        return;
    }
    Refill();
    if (m_pWizard->GetPageCount() == 1)
        EnableFinish(TRUE);
    else
        EnableNext(TRUE);
}

// Returns the page to its state before the first Add. m_nTaken is cleared in every case here,
// whereas drawn objects are deleted only if ForgetsObject says so.
void CLQCalibrationMagUPPLengthPage::OnInitialize()
{
    m_pWizard->ResetWorkingCalibration();
    Refill();
    m_nTaken = 0;
    EnableNext(FALSE);
    EnableFinish(FALSE);
    if (ForgetsObject())
        LQF_GetCalibrationManagerUI().DeleteAllGObjects();
}

// ---- line ---------------------------------------------------------------------------------------------

CLQCalibrationMagUPPLengthLinePage::CLQCalibrationMagUPPLengthLinePage(CLQCalibrationMagUPPDlg* wizard)
    : CLQCalibrationMagUPPLengthPage(wizard, IDD_LQCAL_UPP_LINE, CLQCalibrationImageStatic::LQCIS_LENGTHS)
{
}

GUID CLQCalibrationMagUPPLengthLinePage::ArmedKind() const { return LQGUID_CALIBRATION_LINE; }

int CLQCalibrationMagUPPLengthLinePage::OnGOCreate(CLQGraphicObjectBase* object)
{
    auto* line = dynamic_cast<CLQCalibrationObjectLine*>(object);
    if (!line)
        return 1;
    lqcalwiz::ClearLater(line);
    // The second point is read below, so an unfinished line or one with fewer than two points is
    // answered with 0.
    if (!line->IsFinished() || line->GetPointCount() < 2)
        return 0;
    const LQPointF start = line->GetPoint(0), end = line->GetPoint(1);
    Take(&start, &end, 1);
    return 1;
}

// ---- circle -------------------------------------------------------------------------------------------

CLQCalibrationMagUPPLengthCirclePage::CLQCalibrationMagUPPLengthCirclePage(CLQCalibrationMagUPPDlg* wizard)
    : CLQCalibrationMagUPPLengthPage(wizard, IDD_LQCAL_UPP_CIRCLE,
                                     CLQCalibrationImageStatic::LQCIS_CIRCLE_CENTER)
{
}

GUID CLQCalibrationMagUPPLengthCirclePage::ArmedKind() const { return lqcalwiz::CircleKind(); }

int CLQCalibrationMagUPPLengthCirclePage::OnGOCreate(CLQGraphicObjectBase* object)
{
    const LQCalibrationCircleMethod method = LQF_GetCalibrationManager().GetCircleMethod();
    if (auto* circle = dynamic_cast<CLQCalibrationObjectCircle*>(object);
        circle && method == LQCCM_THREE_POINTS) {
        lqcalwiz::ClearLater(circle);
        LQPointF c;
        float r = 0;
        if (!CLQCalibrationCircleAcquisition::FromCircle(circle, c, r, 1))
            return 0;
        // The horizontal diameter.
        const LQPointF start(c.X - r, c.Y), end(c.X + r, c.Y);
        // A centre of (200, 100) and a radius of 50 give the segment from (150, 100) to (250,
        // 100), so the typed length must be the diameter.
        Take(&start, &end, 1);
        return 1;
    }
    // The ring yields no segment itself; FromRing returns the ellipse, which comes back through
    // this method and is measured by the branch below.
    if (auto* ring = dynamic_cast<CLQCalibrationObjectAOICircle*>(object); ring && method == LQCCM_PROFILE) {
        CLQCalibrationObjectEllipse* ellipse = CLQCalibrationCircleAcquisition::FromRing(ring, 1);
        lqcalwiz::ClearLater(ring, ellipse);
        return ellipse ? 1 : 0;
    }
    if (auto* ellipse = dynamic_cast<CLQCalibrationObjectEllipse*>(object);
        ellipse && method == LQCCM_PROFILE) {
        LQPointF c;
        if (!CLQCalibrationCircleAcquisition::FromEllipse(ellipse, c) || ellipse->GetPointCount() < 6)
            return 0;
        // The major axis, then the minor one.
        const LQPointF starts[2] = {ellipse->GetPoint(0), ellipse->GetPoint(2)};
        // Both axes are later paired with the same typed length, the diameter of the round object.
        // Points 0 and 1 end the major axis, 2 and 5 the minor one, hence the minimum of six
        // points above.
        const LQPointF ends[2] = {ellipse->GetPoint(1), ellipse->GetPoint(5)};
        Take(starts, ends, 2);
        return 1;
    }
    return 1;
}
