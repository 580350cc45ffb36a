/*
 * Runs the wizard that measures the scale of a lens and stores it as a calibration. The first page
 * depends on the configured method (line, circle or four circles) and fills the working
 * calibration; in LQUPP_NEW_LENS mode the page m_assign follows. Drawn objects reach the measuring
 * page through OnGOCreate. Results stay in the working calibration until OnFinish, which puts them
 * into the active camera or into the one named by m_strCamera.
 */
#include <lquimanager/CLQCalibrationMagUPPDlg.h>

#include "CalibrationWizardSupport.h"

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <cmath>

namespace {

// Puts the calibration into the group in place of the lens at `replaced` (-1: none) as the active lens;
// a replaced base lens stays the base.
void PutLens(CLQCalibrationGroup& group, const CLQCalibration& calibration, int replaced)
{
    // Read before Delete, because afterwards the index no longer stands for the replaced lens. The
    // test for replaced >= 0 keeps -1 from matching a base index of -1.
    const bool base = replaced >= 0 && replaced == group.GetBaseCalibrationIndex();
    if (replaced >= 0)
        group.Delete(replaced);
    // Add is taken to append: with three lenses and replaced 0, Delete leaves two, Add makes
    // three, and a replaced base moves to index 2.
    group.Add(calibration, 1);
    if (base)
        group.SetBaseCalibration(group.GetCount() - 1);
}

bool Usable(const CLQCalibration& calibration)
{
    const CLQUPP& upp = calibration.GetUPP();
    return std::isfinite(upp.X) && std::isfinite(upp.Y) && upp.X > 0 && upp.Y > 0;
}

} // namespace

CLQCalibrationMagUPPDlg::CLQCalibrationMagUPPDlg(CWnd* parent, int mode)
    : CLQCalibrationWizard(kPlacementName, parent), m_nMode(mode), m_line(this), m_circle(this),
      m_fourCircles(this), m_assign(this)
{
}

void CLQCalibrationMagUPPDlg::AddPages()
{
    switch (LQF_GetCalibrationManager().GetCalibrationMethod()) {
    case LQCM_LINE:
        m_line.SetCaption(14404, 14405);
        AddPage(&m_line, IDD_LQCAL_UPP_LINE);
        break;
    case LQCM_CIRCLE:
        m_circle.SetCaption(14406, 14407);
        AddPage(&m_circle, IDD_LQCAL_UPP_CIRCLE);
        break;
    default:
        m_fourCircles.SetCaption(14402, 14403);
        AddPage(&m_fourCircles, IDD_LQCAL_UPP_4CIRCLE);
        break;
    }
    if (m_nMode == LQUPP_NEW_LENS) {
        m_assign.SetCaption(14394, 14395);
        AddPage(&m_assign, IDD_LQCAL_UPP_ASSIGN);
        SetTitle(IDS_LQCAL_UPP_TITLE);
    }
}

void CLQCalibrationMagUPPDlg::InitializePages()
{
    ResetWorkingCalibration();
    CLQCalibrationWizard::InitializePages();
}

int CLQCalibrationMagUPPDlg::OnGOCreate(CLQGraphicObjectBase* object)
{
    // Only the page at index 0 measures; on the assign page a drawn object is answered with 0.
    if (GetActiveIndex() != 0)
        return 0;
    switch (LQF_GetCalibrationManager().GetCalibrationMethod()) {
    case LQCM_LINE:
        return m_line.OnGOCreate(object);
    case LQCM_CIRCLE:
        return m_circle.OnGOCreate(object);
    case LQCM_FOUR_CIRCLES:
        return m_fourCircles.OnGOCreate(object);
    default:
        return 0;
    }
}

void CLQCalibrationMagUPPDlg::OnFinish()
{
    lqcalwiz::Disarm();
    // A scale that is not a finite length never reaches the store.
    if (!Usable(m_calibration))
        return;
    CLQCalibrationManager& store = LQF_GetCalibrationManager();
    CLQCalibrationGroup* target = nullptr;
    if (m_nMode == LQUPP_RECALIBRATE) {
        if (!store.CheckActiveCalibration())
            return;
        CLQCalibrationGroup& group = store.GetActiveCalibrationGroup();
        // Copied before PutLens, which deletes the very lens the name is read from.
        m_calibration.SetMagnification(group.GetActiveCalibration().GetMagnification());
        PutLens(group, m_calibration, group.GetActiveCalibrationIndex());
        target = &group;
    } else {
        m_calibration.SetMagnification(m_strLens);
        const int index = store.FindCalibrationGroupIndex(m_strCamera);
        if (index < 0) {
            CLQCalibrationGroup group;
            group.SetName(m_strCamera);
            group.Add(m_calibration, 1);
            store.AddGroup(group, 1);
            // The group now in the store is fetched, since a skew set on the local variable would
            // not reach it. AddGroup with 1 has to make the new group the active one for this.
            target = &store.GetActiveCalibrationGroup();
        } else {
            CLQCalibrationGroup& group = store.GetCalibrationGroup(index);
            PutLens(group, m_calibration, group.FindCalibrationIndex(m_strLens));
            target = &group;
        }
    }
    // The four-circle skew belongs to the camera just calibrated and is set only now.
    if (LQF_GetCalibrationManager().GetCalibrationMethod() == LQCM_FOUR_CIRCLES &&
        m_fourCircles.CheckSkew() && target)
        target->SetOrientationRAD(m_fourCircles.GetSkew());
}
