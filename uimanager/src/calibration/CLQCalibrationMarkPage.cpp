/*
 * Wizard page that turns an object drawn on the image into one pixel position. OnSetActive arms
 * the drawing tool, OnGOCreate sorts the incoming object by type and by the accepted kinds, and
 * the centre or point found goes to Acquire. A ring takes two steps: its search yields an ellipse,
 * and an ellipse arriving as an object of its own gives the centre. Leaving, finishing and
 * cancelling disarm the tool and forget that ellipse.
 */
#include <lquimanager/CLQCalibrationMarkPage.h>

#include <lquimanager/CLQCalibrationCircleAcquisition.h>
#include <lquimanager/CLQCalibrationManagerUI.h>
#include <lquimanager/CLQCalibrationObjectAOICircle.h>
#include <lquimanager/CLQCalibrationObjectCircle.h>
#include <lquimanager/CLQCalibrationObjectEllipse.h>
#include <lquimanager/CLQCalibrationObjectPoint.h>

#include "CalibrationWizardSupport.h"

#include <lqdisplay/CLQGraphicObjectManager.h>

CLQCalibrationMarkPage::CLQCalibrationMarkPage(UINT templateId, UINT pictureId, int pictureKind, int accepts,
                                               BOOL keepDrawn)
    : CLQCalibrationWizardPage(templateId, pictureId, pictureKind), m_nAccepts(accepts),
      m_bKeepDrawn(keepDrawn)
{
}

BOOL CLQCalibrationMarkPage::OnSetActive()
{
    if (!LQF_GetCalibrationManagerUI().GetGraphicManager())
        return FALSE;
    // A null kind arms nothing, yet the page still opens.
    const GUID kind = ArmedKind();
    if (!lqcalwiz::IsNull(kind))
        lqcalwiz::Arm(kind);
    // A mark from an earlier visit no longer counts, so Next stays off at first.
    m_nAcquired = 0;
    EnableNext(FALSE);
    return TRUE;
}

BOOL CLQCalibrationMarkPage::OnKillActive()
{
    lqcalwiz::Disarm();
    ForgetEllipse();
    return TRUE;
}

BOOL CLQCalibrationMarkPage::OnWizardFinish()
{
    lqcalwiz::Disarm();
    ForgetEllipse();
    return TRUE;
}

void CLQCalibrationMarkPage::OnCancel()
{
    lqcalwiz::Disarm();
    ForgetEllipse();
    CLQCalibrationWizardPage::OnCancel();
}

void CLQCalibrationMarkPage::SetAcquired(LQPointD pixel)
{
    m_pixel = pixel;
    m_nAcquired = 1;
}

int CLQCalibrationMarkPage::OnGOCreate(CLQGraphicObjectBase* object)
{
    if (auto* point = dynamic_cast<CLQCalibrationObjectPoint*>(object);
        point && (m_nAccepts & LQMARK_POINTS)) {
        // Comes before the checks, so a rejected point is cleared too, whatever m_bKeepDrawn says.
        lqcalwiz::ClearLater(point);
        if (!point->IsFinished() || point->GetPointCount() < 1)
            return 0;
        const LQPointF p = point->GetPoint(0);
        return Acquire(LQPointD(p.X, p.Y));
    }
    // A kind this page does not take is passed over with 1; 0 means that an accepted kind gave no
    // result.
    if (!(m_nAccepts & LQMARK_CIRCLES))
        return 1;
    if (auto* circle = dynamic_cast<CLQCalibrationObjectCircle*>(object)) {
        if (!m_bKeepDrawn)
            lqcalwiz::ClearLater(circle);
        LQPointF c;
        float r = 0;
        if (!CLQCalibrationCircleAcquisition::FromCircle(circle, c, r, 1))
            return 0;
        return Acquire(LQPointD(c.X, c.Y));
    }
    if (auto* ring = dynamic_cast<CLQCalibrationObjectAOICircle*>(object)) {
        // The ellipse of the last search goes before the next one comes.
        if (CLQGraphicObjectManager* manager = LQF_GetCalibrationManagerUI().GetGraphicManager())
            for (int i = 0; i < manager->GetObjectCount(1); ++i)
                if (CLQGraphicObjectBase* old = manager->GetObject(i); old && old->GetID() == m_ellipse)
                    lqcalwiz::DeleteLater(old);
        ForgetEllipse();
        CLQCalibrationObjectEllipse* ellipse = CLQCalibrationCircleAcquisition::FromRing(ring, 1);
        if (!m_bKeepDrawn)
            lqcalwiz::ClearLater(ring, ellipse);
        if (!ellipse) {
            OnFitFailed();
            return 0;
        }
        // Kept as an ID, not a pointer: if the ellipse has been deleted meanwhile, the next search
        // just does not find it.
        m_ellipse = ellipse->GetID();
        return 1;
    }
    if (auto* ellipse = dynamic_cast<CLQCalibrationObjectEllipse*>(object)) {
        LQPointF c;
        if (!CLQCalibrationCircleAcquisition::FromEllipse(ellipse, c))
            return 0;
        return Acquire(LQPointD(c.X, c.Y));
    }
    return 1;
}
