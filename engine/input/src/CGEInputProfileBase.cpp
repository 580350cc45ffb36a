/*
 * Provides the common steps for inputs that scan an image profile and fit an element to the points
 * found. BeginProfileScan checks the conditions and records crosshair, device position and unit;
 * AddProfilePoints uses that record to turn pixels into result points. FitProfilePoints then fits,
 * removes outliers and fits again, with FitProfileElement running the fit function of the concrete
 * shape. The remaining methods build the result path and menu, and draw the results and the figure
 * shown in inverted pixels. PixelOf and PixelLengthOf lead back to pixels with the same recorded
 * positions.
 */
#include <gaugeengine/CGEInputProfileBase.h>

#include "GEInputCrossHair.h"

#include <gaugeengine/CGEInputObjectProfileBaseProperty.h>

#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEProgramLogicManager.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>
#include <lqstagemanager/CLQStageManager.h>

#include <lqip/CLQImageTracker.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>
#include <lqdisplay/CLQGraphicObjectDrawUtil.h>

#include <gdi/GdiplusGraphics.h>
#include <gdi/GdiplusGraphicsPath.h>
#include <gdi/GdiplusPen.h>
#include <mfc/CDC.h>
#include <mfc/CPen.h>
#include <mfcwnd/Cursor.h>

#include <cmath>

namespace {

constexpr unsigned int kGetPointMenu = 18885;
constexpr unsigned int kFinishMenu = 18886;
// Arrow heads of the XOR drawing: open, 10 pixels long, 12 wide.
constexpr int kArrowLength = 10;
constexpr int kArrowWidth = 12;

// Rounds to the nearest integer, halves away from zero: 2.5 gives 3 and -2.5 gives -3, where a
// bare cast would cut off to 2 and -2.
int Whole(float v) { return static_cast<int>(std::lround(v)); }

} // namespace

// ---- object events -----------------------------------------------------------------------------------

int CGEInputProfileBase::ProfilePreCreate()
{
    LQF_GetImageTracker().SetAction(LQITA_PROFILE);
    return 1;
}

int CGEInputProfileBase::ProfileCreated()
{
    // The scan runs before the path is prepared, so the path can use the new points.
    Process();
    PrepareInputPath();
    return 1;
}

int CGEInputProfileBase::ProfilePrePosChange()
{
    // The points belong to the old position; ProfilePosChanged calls Process again after the move.
    ResetResultPoints();
    return 1;
}

int CGEInputProfileBase::ProfilePosChanged()
{
    Process();
    PrepareInputPath();
    return 1;
}

// ---- scan --------------------------------------------------------------------------------------------

void CGEInputProfileBase::TakeScanPositions()
{
    // Records all three values together, so that the points of one scan and their way back to
    // pixels share one reference even if the stage moves later. Without a graphic object the
    // crosshair comes from the input object manager.
    const CLQGraphicObjectBase* shape = GetGraphicObject();
    m_crossHair = shape ? GECrossHairOf(*shape) : GetGEInputObjectManager().GetCrossHairPosition(1);
    m_device = GetGEInputManager().GetDevicePosition();
    m_unit = LQF_GetStageManager().GetActiveOutputFormat();
    m_havePositions = 1;
}

// Returns the style to scan with, or nullptr if no scan may run. The base Process is called even
// for an incomplete figure, because it stands first in the condition.
CGEInputObjectProfileBaseProperty* CGEInputProfileBase::BeginProfileScan(int complete)
{
    if (!CGEInputBase::Process() || !complete)
        return nullptr;
    CLQGraphicObjectBase* shape = GetGraphicObject();
    auto* style =
        shape ? dynamic_cast<CGEInputObjectProfileBaseProperty*>(shape->GetObjectProperty()) : nullptr;
    CLQImageTracker& tracker = LQF_GetImageTracker();
    if (!style || !tracker.CheckInitialized())
        return nullptr;
    // The positions are recorded right next to the tracker update, after the checks, so a refused
    // scan leaves the earlier record in place.
    TakeScanPositions();
    tracker.UpdateTracker(nullptr, LQITAT_DEFAULT);
    return style;
}

void CGEInputProfileBase::AddProfilePoints(const LQPointFArray& points)
{
    // Covers points that are added without a preceding BeginProfileScan.
    if (!m_havePositions)
        TakeScanPositions();
    CLQCalibrationManager& calibration = LQF_GetCalibrationManager();
    const auto unit = static_cast<LQCalibrationUnit>(m_unit);
    for (const LQPointF& p : points)
        AddResultPoint(calibration.GetUnitPoint(
            LQPoint3D(static_cast<double>(p.X), static_cast<double>(p.Y), 0.0), m_crossHair, m_device, unit));
}

LQPointF CGEInputProfileBase::PixelOf(const LQPoint3D& device) const
{
    // The record is filled on first need, which is why this const method casts its constness away.
    if (!m_havePositions)
        const_cast<CGEInputProfileBase*>(this)->TakeScanPositions();
    const LQPoint3D pixel = LQF_GetCalibrationManager().GetPixelPoint(device, m_crossHair, m_device,
                                                                      static_cast<LQCalibrationUnit>(m_unit));
    return LQPointF(static_cast<float>(pixel.X), static_cast<float>(pixel.Y));
}

double CGEInputProfileBase::PixelLengthOf(double length) const
{
    if (!m_havePositions)
        const_cast<CGEInputProfileBase*>(this)->TakeScanPositions();
    // A length depends on the unit alone, so crosshair and device position are not passed.
    return LQF_GetCalibrationManager().GetPixelLength(length, static_cast<LQCalibrationUnit>(m_unit));
}

// ---- best fit ----------------------------------------------------------------------------------------

int CGEInputProfileBase::UpdateDistance(int includedOnly)
{
    CGEBestFitInfo* info = GetBestFitInfo();
    if (!info)
        return 0;
    // With includedOnly at 0, points marked as outliers get a distance too.
    LQPoint3DArray points;
    GetResultPointArray().GetDevicePointArray(points, includedOnly);
    return info->UpdateDistance(points, GetBestFitElement());
}

int CGEInputProfileBase::OutlierRemove()
{
    CGEBestFitInfo* info = GetBestFitInfo();
    return info ? info->OutlierRemove(GetResultPointArray(), GetBestFitElement()) : 0;
}

// Runs the whole fit. The outlier settings go into the record first because OutlierRemove works
// from it, and the distances must be up to date before outliers can be judged by them.
void CGEInputProfileBase::FitProfilePoints(const CLQProfileManagerInfo& settings)
{
    if (CGEBestFitInfo* info = GetBestFitInfo())
        info->SetOutlierSettings(settings);
    UpdateBestFit(0);
    UpdateDistance(0);
    // The flags come from the first fit alone; the record then describes the refit.
    if (OutlierRemove()) {
        UpdateBestFit(1);
        UpdateDistance(0);
    }
}

// Runs the given fit with the method chosen in the style and notes in the record whether it
// succeeded. A missing style or record gives 0 without calling the fit.
int CGEInputProfileBase::FitProfileElement(int includedOnly, const ElementFit& fit)
{
    const CLQGraphicObjectBase* shape = GetGraphicObject();
    auto* style =
        shape ? dynamic_cast<CGEInputObjectProfileBaseProperty*>(shape->GetObjectProperty()) : nullptr;
    CGEBestFitInfo* record = GetBestFitInfo();
    if (!style || !record)
        return 0;
    const int method = style->GetProfileManagerInfo().GetOptimumMethod();
    record->SetBestFitMethod(method);
    LQPoint3DArray points;
    GetResultPointArray().GetDevicePointArray(points, includedOnly);
    // Reduces the outcome to 1 or 0: a fit that returns 3 counts as 1, one that returns -1 as 0.
    const int found = fit(points, method, *record) > 0 ? 1 : 0;
    record->SetFound(found);
    return found;
}

Gdiplus::GraphicsPath* CGEInputProfileBase::BeginResultPath(LQPoint3DArray* included)
{
    // Comes before the path is fetched, so that a path set up by this call is the one used.
    PrepareProfilePath();
    auto* result = const_cast<Gdiplus::GraphicsPath*>(GetResultPath());
    if (!result)
        return nullptr;
    // Clears the previous figure, since the caller adds the new one to the same path object. The
    // path stays with this object and is not the caller's to delete.
    result->Reset();
    if (included)
        GetResultPointArray().GetDevicePointArray(*included, 1);
    return result;
}

// ---- menu --------------------------------------------------------------------------------------------

void CGEInputProfileBase::PrepareProfileMenu(CGEInputObjectBaseProperty& property,
                                             Gdiplus::GraphicsPath* path)
{
    CLQUIntArray& ids = GetInputMenuIDs();
    // The menu is rebuilt from nothing, so entries from an earlier state do not pile up.
    ids.RemoveAll();
    CGEExecutionArray& automatic = property.GetExecutionProperty().GetAutoExecutions();
    // A step that runs automatically needs no menu entry. With automatic steps holding just
    // GEEXECUTION_GET_POINT and a measure in multi mode, this entry is left out and the finish
    // entry below is added.
    if (automatic.Find(GEEXECUTION_GET_POINT) < 0)
        ids.Add(kGetPointMenu);
    const CGEMeasureBase* measure = GetGEProgramLogicManager().GetCurrentMeasure();
    if (measure && measure->IsMultiMode(-1) && automatic.Find(GEEXECUTION_FINISH) < 0)
        ids.Add(kFinishMenu);
    PrepareMenuPath(path);
}

void CGEInputProfileBase::DrawProfileResult(Gdiplus::Graphics& g, Gdiplus::Pen* pen)
{
    if (pen && GetResultPath() && GetResultPath()->GetPointCount() > 0)
        g.DrawPath(pen, GetResultPath());
    CDC dc;
    // The path above is drawn through GDI+, but the point marks need a GDI device context; without
    // one they are left out.
    if (!g.GetHDC() || !dc.Attach(g.GetHDC()))
        return;
    DrawIncludePath(dc);
    DrawExcludePath(dc);
    // The context belongs to the graphics object, and a CDC that is still attached would delete it
    // in its destructor.
    dc.Detach();
}

void CGEInputProfileBase::DrawProfileMenu(Gdiplus::Graphics& g, Gdiplus::GraphicsPath* path,
                                          const LQPointF& anchor, float scale)
{
    // An empty ID list also stops the drawing, so a path left from an earlier menu is not shown.
    if (!path || path->GetPointCount() == 0 || GetInputMenuIDs().IsEmpty())
        return;
    SetMenuPosition(anchor);
    DrawMenuPath(g, path, scale);
}

// ---- drawing -----------------------------------------------------------------------------------------

void CGEInputProfileBase::DrawXORFigure(Gdiplus::Graphics& g, CLQGraphicObjectBaseProperty& style,
                                        const LQPointFArray& arrowed, const LQPointFArray& plain,
                                        const std::vector<GEXORArc>& arcs)
{
    CDC dc;
    if (!g.GetHDC() || !dc.Attach(g.GetHDC()))
        return;
    CPen* pen = style.GetXORPen();
    HGDIOBJ oldPen = pen ? dc.SelectObject(pen) : nullptr;
    // R2_NOT inverts the pixels below, so drawing the same figure a second time removes it. The
    // pen's colour has no effect in this mode, but its width and style do.
    const int oldRop = dc.SetROP2(R2_NOT);
    auto segments = [&](const LQPointFArray& points, int arrows) {
        // Points are taken in pairs, 0 with 1, 2 with 3. A single point at the end is skipped:
        // five points give two segments, and an empty array none.
        for (INT_PTR i = 0; i + 1 < points.GetSize(); i += 2) {
            const LQPointF& from = points[i];
            const LQPointF& to = points[i + 1];
            dc.MoveTo(Whole(from.X), Whole(from.Y));
            dc.LineTo(Whole(to.X), Whole(to.Y));
            if (arrows)
                CLQGraphicObjectDrawUtil::DrawArrow(&dc, LQAC_OPEN, from, to, 0, kArrowLength, kArrowWidth);
        }
    };
    segments(arrowed, 1);
    segments(plain, 0);
    for (const GEXORArc& arc : arcs) {
        // GDI draws counter-clockwise; a clockwise arc is the same arc from its other end.
        const LQPointF& a = arc.clockwise ? arc.end : arc.start;
        const LQPointF& b = arc.clockwise ? arc.start : arc.end;
        // The right and bottom edges are added up before rounding: X 10.4 and width 5.4 give 16,
        // where rounding each first would give 15.
        dc.Arc(Whole(arc.box.X), Whole(arc.box.Y), Whole(arc.box.X + arc.box.Width),
               Whole(arc.box.Y + arc.box.Height), Whole(a.X), Whole(a.Y), Whole(b.X), Whole(b.Y));
    }
    // Mode and old pen are put back before the XOR pen is deleted, because GDI objects must not be
    // deleted while selected in a context.
    dc.SetROP2(oldRop);
    if (oldPen)
        dc.SelectObject(oldPen);
    dc.Detach();
    style.DeleteXORPen(pen);
}

void CGEInputProfileBase::SetCreationCursor(unsigned int id)
{
    HCURSOR cursor = ::LoadCursor(nullptr, id);
    // If no cursor can be loaded for the ID, a cross cursor is registered under it and used
    // instead.
    if (!cursor)
        cursor = RegisterCursorResource(id, QCursor(Qt::CrossCursor));
    ::SetCursor(cursor);
}
