/*
 * Determines how far the image shifts between two lenses by marking the same feature through both.
 * The first page takes the mark with a reference lens chosen from a list, the second with the
 * active lens, and each converts its pixel to millimetres with that lens's own calibration.
 * OnFinish turns the difference of the two unit positions into an offset, stored in the active
 * lens or, if that is the base, in the reference. The reference is passed around as its
 * magnification text and looked up again whenever it is needed.
 */
#include <lquimanager/CLQCalibrationMagOffsetDlg.h>

#include <lquimanager/CLQCalibrationDeviceOrientationDlg.h>
#include <lquimanager/CLQCalibrationManagerUI.h>
#include <lquimanager/LQCalibrationObjectKinds.h>

#include "CalibrationWizardSupport.h"

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <mfcwnd/CComboBox.h>

#include <cmath>

namespace {

bool PointsMethod() { return LQF_GetCalibrationManager().GetCalibrationMethod() == LQCM_LINE; }

LQPointD Flat(const LQPoint3D& p) { return LQPointD(p.X, p.Y); }

} // namespace

CLQCalibrationMagOffsetPage::CLQCalibrationMagOffsetPage(CLQCalibrationMagOffsetDlg* wizard, UINT templateId,
                                                         UINT pictureId, int pictureKind, UINT lensListId,
                                                         BOOL points, BOOL second)
    : CLQCalibrationMarkPage(templateId, pictureId, pictureKind, LQMARK_POINTS | LQMARK_CIRCLES, FALSE),
      m_pWizard(wizard), m_nLensListId(lensListId), m_bPoints(points), m_bSecond(second)
{
    // The second pages pass 0 because they have no lens list, so no handler is registered for
    // them.
    if (lensListId)
        OnCommand(lensListId, CBN_SELCHANGE, [this] { OnReferenceChanged(); });
}

GUID CLQCalibrationMagOffsetPage::ArmedKind() const
{
    return PointsMethod() ? LQGUID_CALIBRATION_POINT : lqcalwiz::CircleKind();
}

// Lists possible reference lenses, never the active one. Once some lens in the group has an
// offset, only lenses with an offset and the base qualify, because the new offset is built on the
// reference's. With base 5x, 10x with an offset, 50x without and 20x active, the list holds 5x and
// 10x; if no lens had an offset, 50x would be listed too.
void CLQCalibrationMagOffsetPage::FillReferences()
{
    auto* list = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(m_nLensListId)));
    CLQCalibrationManager& store = LQF_GetCalibrationManager();
    if (!list || !store.CheckActiveCalibration())
        return;
    list->ResetContent();
    CLQCalibrationGroup& group = store.GetActiveCalibrationGroup();
    // The active lens is counted here as well, although it is never listed.
    int set = 0;
    for (int i = 0; i < group.GetCount(); ++i)
        set += group.GetCalibration(i).CheckOffset() ? 1 : 0;
    const int active = group.GetActiveCalibrationIndex();
    const int base = group.GetBaseCalibrationIndex();
    CString baseLabel;
    bool baseListed = false;
    CString first;
    for (int i = 0; i < group.GetCount(); ++i) {
        if (i == active)
            continue;
        CLQCalibration& lens = group.GetCalibration(i);
        if (!lens.CheckOffset() && i != base && set != 0)
            continue;
        list->AddString(lens.GetMagnification());
        if (first.IsEmpty())
            first = lens.GetMagnification();
        if (i == base) {
            baseListed = true;
            baseLabel = lens.GetMagnification();
        }
    }
    // The base is the preferred preselection; if it is not listed, for instance because it is the
    // active lens, the first entry is taken.
    m_strReference = baseListed ? baseLabel : first;
    for (int i = 0; i < list->GetCount(); ++i) {
        CString entry;
        list->GetLBText(i, entry);
        if (entry == m_strReference)
            list->SetCurSel(i);
    }
}

void CLQCalibrationMagOffsetPage::OnReferenceChanged()
{
    auto* list = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(m_nLensListId)));
    if (list && list->GetCurSel() >= 0)
        list->GetLBText(list->GetCurSel(), m_strReference);
}

BOOL CLQCalibrationMagOffsetPage::OnSetActive()
{
    if (!LQF_GetCalibrationManagerUI().GetGraphicManager())
        return FALSE;
    // Refilling on each activation brings back the default reference, so an earlier choice in the
    // list does not survive leaving the page and returning.
    if (!m_bSecond)
        FillReferences();
    CLQCalibrationMarkPage::OnSetActive();
    if (m_bSecond)
        EnableFinish(FALSE);
    return TRUE;
}

// Returns 0 and keeps the previous mark when there is no active calibration, the lens is not found
// or the converted position is not finite.
int CLQCalibrationMagOffsetPage::Acquire(LQPointD pixel)
{
    CLQCalibrationManager& store = LQF_GetCalibrationManager();
    if (!store.CheckActiveCalibration())
        return 0;
    CLQCalibrationGroup& group = store.GetActiveCalibrationGroup();
    const CString reference = m_pWizard->GetFirstPage().GetReferenceLens();
    const int index = m_bSecond ? group.GetActiveCalibrationIndex() : group.FindCalibrationIndex(reference);
    if (index < 0)
        return 0;
    // Both marks are converted with the base points held by the store, so those must not change
    // between the two pages or the difference would contain that change as well.
    LQPointD pixelBase = Flat(store.GetPixelBasePoint()), unitBase = Flat(store.GetUnitBasePoint());
    const LQPointD unit = group.GetCalibration(index).GetUnitPoint(pixel, pixelBase, unitBase, LQCU_MM);
    if (!lqcalwiz::Finite(unit))
        return 0;
    m_unit = unit;
    SetAcquired(pixel);
    if (!(m_bSecond && m_bPoints))
        EnableNext(TRUE);
    EnableFinish(m_pWizard->CheckFinish());
    return 1;
}

void CLQCalibrationMagOffsetPage::OnFitFailed()
{
    EnableNext(FALSE);
    EnableFinish(FALSE);
}

CLQCalibrationMagOffsetCircle1Page::CLQCalibrationMagOffsetCircle1Page(CLQCalibrationMagOffsetDlg* wizard)
    : CLQCalibrationMagOffsetPage(wizard, IDD_LQCAL_OFFSET_CIRCLE1, 14813,
                                  CLQCalibrationImageStatic::LQCIS_CIRCLE_CENTER,
                                  IDC_LQCAL_OFFSET_CIRCLE_LENSES, FALSE, FALSE)
{
}
CLQCalibrationMagOffsetCircle2Page::CLQCalibrationMagOffsetCircle2Page(CLQCalibrationMagOffsetDlg* wizard)
    : CLQCalibrationMagOffsetPage(wizard, IDD_LQCAL_OFFSET_CIRCLE2, 14821,
                                  CLQCalibrationImageStatic::LQCIS_CIRCLE_CENTER, 0, FALSE, TRUE)
{
}
CLQCalibrationMagOffsetPoint1Page::CLQCalibrationMagOffsetPoint1Page(CLQCalibrationMagOffsetDlg* wizard)
    : CLQCalibrationMagOffsetPage(wizard, IDD_LQCAL_OFFSET_POINT1, 14833,
                                  CLQCalibrationImageStatic::LQCIS_CROSS_CENTER,
                                  IDC_LQCAL_OFFSET_POINT_LENSES, TRUE, FALSE)
{
}
CLQCalibrationMagOffsetPoint2Page::CLQCalibrationMagOffsetPoint2Page(CLQCalibrationMagOffsetDlg* wizard)
    : CLQCalibrationMagOffsetPage(wizard, IDD_LQCAL_OFFSET_POINT2, 14841,
                                  CLQCalibrationImageStatic::LQCIS_CROSS_CENTER, 0, TRUE, TRUE)
{
}

// Uses the placement name of the orientation wizard, so both wizards go by the same key.
CLQCalibrationMagOffsetDlg::CLQCalibrationMagOffsetDlg(CWnd* parent)
    : CLQCalibrationMarkWizard(CLQCalibrationDeviceOrientationDlg::kPlacementName, parent), m_circle1(this),
      m_circle2(this), m_point1(this), m_point2(this)
{
}

void CLQCalibrationMagOffsetDlg::AddPages()
{
    if (PointsMethod()) {
        m_point1.SetCaption(14354, 14355);
        m_point2.SetCaption(14373, 14374);
        AddPage(&m_point1, IDD_LQCAL_OFFSET_POINT1);
        AddPage(&m_point2, IDD_LQCAL_OFFSET_POINT2);
    } else {
        m_circle1.SetCaption(14351, 14352);
        m_circle2.SetCaption(14370, 14371);
        AddPage(&m_circle1, IDD_LQCAL_OFFSET_CIRCLE1);
        AddPage(&m_circle2, IDD_LQCAL_OFFSET_CIRCLE2);
    }
}

BOOL CLQCalibrationMagOffsetDlg::OnInitDialog()
{
    CLQCalibrationMarkWizard::OnInitDialog();
    SetTitle(IDS_LQCAL_OFFSET_TITLE);
    return FALSE;
}

CLQCalibrationMagOffsetPage& CLQCalibrationMagOffsetDlg::GetFirstPage()
{
    if (PointsMethod())
        return m_point1;
    return m_circle1;
}

CLQCalibrationMagOffsetPage& CLQCalibrationMagOffsetDlg::GetSecondPage()
{
    if (PointsMethod())
        return m_point2;
    return m_circle2;
}

void CLQCalibrationMagOffsetDlg::OnFinish()
{
    lqcalwiz::Disarm();
    CLQCalibrationManager& store = LQF_GetCalibrationManager();
    if (!store.CheckActiveCalibration() || !CheckFinish())
        return;
    const LQPointD u1 = GetFirstPage().GetUnitPosition(), u2 = GetSecondPage().GetUnitPosition();
    // Image Y grows downwards, so the offset's Y runs against the unit Y.
    const LQPointD e(u2.X - u1.X, -(u2.Y - u1.Y));
    if (!lqcalwiz::Finite(e))
        return;
    CLQCalibrationGroup& group = store.GetActiveCalibrationGroup();
    // The lens is looked up by name once more; if it is no longer in the group, nothing is stored.
    const int referenceIndex = group.FindCalibrationIndex(GetFirstPage().GetReferenceLens());
    if (referenceIndex < 0)
        return;
    CLQCalibration& active = group.GetActiveCalibration();
    CLQCalibration& base = group.GetBaseCalibration();
    CLQCalibration& reference = group.GetCalibration(referenceIndex);
    // The base lens is the fixed origin, so its own offset is not changed here. With u1 = (1.0,
    // 2.0) and u2 = (1.5, 1.8), e is (0.5, 0.2). A reference offset of (0.1, 0.1) then gives the
    // active lens (0.6, 0.3). If the active lens is the base with offset (0, 0), the reference
    // gets (-0.5, -0.2) instead.
    if (active.GetID() != base.GetID())
        active.SetOffset(LQPointD(reference.GetOffset().X + e.X, reference.GetOffset().Y + e.Y));
    else
        reference.SetOffset(LQPointD(base.GetOffset().X - e.X, base.GetOffset().Y - e.Y));
}
