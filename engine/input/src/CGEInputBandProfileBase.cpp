/*
 * Implements a ring-shaped profile probe on top of an arc or circle shape: two edge radii around a
 * centre, with the scan running between them. The shape's points are the control handles, in three
 * groups of m_ends: the position points, then those on the first edge, then those on the second.
 * Handle moves recompute the radii and PlaceBand writes them back into the points, from which
 * Process measures the band again before it scans, fits and prepares the menu. The shape events
 * run the shape's own handler and then the shared profile body, which starts the scans. Derived
 * probes supply the scan, the edge drawing and their own archive keys.
 */
#include <gaugeengine/CGEInputBandProfileBase.h>

#include "GEInputArchive.h"
#include "GEProfileBand.h"

#include <gaugeengine/CGEInputObjectRangeProfileProperty.h>

#include <gaugeengine/CGEInputToolManager.h>

#include <lqip/CLQImageTracker.h>
#include <lqip/CLQProfileManager.h>

#include <lqdisplay/CLQGraphicObjectArc.h>
#include <lqdisplay/CLQGraphicObjectCircle.h>

#include <lqmath/Geometry2D.h>

#include <gdi/GdiplusGraphics.h>
#include <gdi/GdiplusPen.h>

#include <cmath>

namespace {
constexpr float kMinBandWidth = 5.0f;
} // namespace

// edge1 and edge2 are point indices: Process measures the radii at which the scan starts and ends
// from these two points.
template <class Shape>
CGEInputBandProfileBase<Shape>::CGEInputBandProfileBase(CLQGraphicObjectManager* manager, int ends, int edge1,
                                                        int edge2)
    : CGEInputProfileBase(), Shape(manager), m_ends(ends), m_edge1(edge1), m_edge2(edge2)
{
    SetGraphicObject(this);
}

template <class Shape>
void CGEInputBandProfileBase<Shape>::InitializeBand(CLQGraphicObjectBaseProperty& property)
{
    this->SetObjectProperty(&property);
    m_rect1 = m_rect2 = LQRectF();
    m_centre = LQPointF();
    m_radius1 = m_radius2 = m_halfWidth = 0.0f;
    // Each end has one handle on the position curve and one on each edge; with m_ends 2 that makes
    // six, 0-1, 2-3 and 4-5.
    this->SetControlHandleCount(3 * m_ends);
    CreateResultPath();
    CreateIncludePath();
    CreateExcludePath();
    this->CreateTextPath();
    CreateBestFitInfo();
    SetInputTool(GetGEInputToolManager().FindTool(this->GetShape()));
}

// Takes over the geometry only. m_ends and the edge indices stay as constructed, so both probes
// must be of the same kind.
template <class Shape> void CGEInputBandProfileBase<Shape>::CopyBand(const CGEInputBandProfileBase& other)
{
    m_centre = other.m_centre;
    m_radius1 = other.m_radius1;
    m_radius2 = other.m_radius2;
    m_halfWidth = other.m_halfWidth;
}

template <class Shape> void CGEInputBandProfileBase<Shape>::AssignBandShape(CGEInputBandProfileBase& other)
{
    CGEInputBase::operator=(static_cast<CGEInputBase&>(other));
    CLQGraphicObjectBase::operator=(static_cast<CLQGraphicObjectBase&>(other));
    CopyBand(other);
}

// The order of the radii does not matter: 40 and 44 are too narrow, 40 and 45 or 45 and 40 are
// just enough.
template <class Shape> int CGEInputBandProfileBase<Shape>::IsWideEnough(float radius1, float radius2)
{
    return std::fabs(radius2 - radius1) >= kMinBandWidth;
}

// ---- band geometry -----------------------------------------------------------------------------------

template <class Shape> void CGEInputBandProfileBase<Shape>::PlaceBand()
{
    // While the shape is still being created the edge points may not exist yet, and there is
    // nothing to place.
    if (this->GetPointCount() < 3 * m_ends)
        return;
    const float R = GetDistance(m_centre, this->GetPoint(0));
    for (int k = 0; k < m_ends; ++k) {
        const LQPointF p = this->GetPoint(k);
        this->SetPoint(GEPointAtRadius(m_centre, p, m_radius1, R), m_ends + k);
        this->SetPoint(GEPointAtRadius(m_centre, p, m_radius2, R), 2 * m_ends + k);
    }
}

// Moving a position point changes the radius R, so both edge radii are set again from R and the
// stored half width before PlaceBand uses them.
template <class Shape> void CGEInputBandProfileBase<Shape>::MovePositionControlHandle()
{
    float R = 0.0f;
    if (!BandOfPoints(R))
        return;
    GEKeepBand(R, m_halfWidth, m_radius1, m_radius2);
    PlaceBand();
}

template <class Shape>
void CGEInputBandProfileBase<Shape>::MoveSizeControlHandle(int handle, LQPointF position)
{
    float R = 0.0f;
    if (!BandOfPoints(R))
        return;
    const float d = GetDistance(m_centre, position);
    // The dragged edge's radius is passed first and the opposite one second, which is why the two
    // calls swap them. The handle index alone tells the edge: with m_ends 2, handles 2 and 3 drag
    // the first edge, 4 and 5 the second.
    if (handle >= m_ends && handle < 2 * m_ends)
        GEDragBandEdge(R, d, m_radius1, m_radius2, m_halfWidth);
    else if (handle >= 2 * m_ends && handle < 3 * m_ends)
        GEDragBandEdge(R, d, m_radius2, m_radius1, m_halfWidth);
    PlaceBand();
}

template <class Shape>
void CGEInputBandProfileBase<Shape>::MoveControlHandleOffset(int handle, LQPointF offset)
{
    if (handle < 0 || handle >= 3 * m_ends || handle >= this->GetPointCount())
        return;
    const LQPointF at = this->GetPoint(handle);
    const LQPointF position(at.X + offset.X, at.Y + offset.Y);
    if (handle < m_ends) {
        this->SetPoint(position, handle);
        if (this->IsCreatingComplete())
            MovePositionControlHandle();
        else
            MoveEndWhileCreating(handle);
    } else if (handle == 2 * m_ends - 1 && !this->IsFinished()) {
        // Until the input is finished, the last handle of the first edge opens the band instead of
        // dragging one edge; with m_ends 2 this is handle 3. Afterwards the same handle resizes
        // like its neighbours.
        float R = 0.0f;
        if (BandOfPoints(R)) {
            GEOpenBand(R, GetDistance(m_centre, position), m_radius1, m_radius2, m_halfWidth);
            PlaceBand();
        }
    } else {
        MoveSizeControlHandle(handle, position);
    }
    this->OnSetCursor(position);
    // The path is rebuilt last, because the branches above may have moved points.
    this->PrepareDrawPath();
}

template <class Shape> int CGEInputBandProfileBase<Shape>::ChangeDirection()
{
    if (!this->IsCreatingComplete())
        return 0;
    // The edge points and the radii have to change together, since Process takes the scan's start
    // and end from the points, not from m_radius1 and m_radius2.
    GESwapBandEdges(*this, m_ends, m_ends, m_radius1, m_radius2);
    return 1;
}

template <class Shape> void CGEInputBandProfileBase<Shape>::MoveOffset(LQPointF offset)
{
    Shape::MoveOffset(offset);
    // The centre is kept beside the shape's points and has to be shifted with them; a pure move
    // leaves the radii as they are.
    m_centre = LQPointF(m_centre.X + offset.X, m_centre.Y + offset.Y);
}

template <class Shape> int CGEInputBandProfileBase<Shape>::OnSetCursor(const LQPointF& point)
{
    if (!this->IsFinished()) {
        SetCreationCursor(GetCreationCursor());
        return 1;
    }
    // The first handle hit wins, so where handles overlap the lower index sets the cursor, and a
    // position point comes before an edge point.
    for (int i = 0; i < this->GetPointCount() && i < 3 * m_ends; ++i)
        if (GEInHandleSquare(this->GetPoint(i), point))
            return SetHandleCursor(i);
    return this->SetSelectMoveCursor(point);
}

// ---- scan --------------------------------------------------------------------------------------------

template <class Shape> int CGEInputBandProfileBase<Shape>::Process()
{
    CGEInputObjectProfileBaseProperty* style = BeginProfileScan(this->IsCreatingComplete());
    if (!style)
        return 0;
    CLQProfileManagerInfo& info = style->GetProfileManagerInfo();
    CLQProfileManager& profiles = LQF_GetImageTracker().GetProfileManager();
    if (info.GetScanLDUse()) {
        // Fitting may change the radii, so the half width is derived again, for example 10 for
        // radii 40 and 60; later handle moves build on it.
        FitBandToImage(profiles, info);
        m_halfWidth = std::fabs(m_radius2 - m_radius1) * 0.5f;
        this->PrepareDrawPath();
    }
    // The scan follows the band as it is now, whatever an earlier scan left in the derived values.
    float R = 0.0f;
    if (!BandOfPoints(R))
        return 0;
    const float d1 = GetDistance(m_centre, this->GetPoint(m_edge1));
    const float d2 = GetDistance(m_centre, this->GetPoint(m_edge2));
    LQPointFArray found;
    // Equal radii leave no distance to scan. BeginProfileScan has already cleared the old result
    // points, so leaving here does not bring them back.
    if (d1 == d2 || !ScanBand(profiles, info, d1, d2, found))
        return 0;
    // The order matters: the fit works on the device points that this call appends.
    AddProfilePoints(found);
    FitProfilePoints(info);
    PrepareProfileMenu(*style, this->m_textPath);
    return 1;
}

// ---- drawing -----------------------------------------------------------------------------------------

template <class Shape> void CGEInputBandProfileBase<Shape>::Draw(Gdiplus::Graphics& g, float scale)
{
    auto* style = dynamic_cast<CGEInputObjectRangeProfileProperty*>(this->GetObjectProperty());
    if (!style || !this->m_figurePath)
        return;
    LQPointFArray canvas;
    this->PrepareDrawPoints(canvas, scale);
    LQPointFArray radial;
    // Without a complete shape and its radials there is no band to show, so only the plain outline
    // is drawn, without results or menu.
    if (!this->IsCreatingComplete() || !GetBandRadials(canvas, radial)) {
        this->DrawLine(g, scale, *this->m_figurePath);
        return;
    }
    if (style->IsLineXOR()) {
        DrawXORFigure(g, *style, radial, LQPointFArray(), GetBandXORArcs());
    } else {
        Gdiplus::Pen* pen = style->GetPen();
        if (pen)
            DrawBandEdges(g, pen, canvas);
        style->DeletePen(pen);
        Gdiplus::Pen* arrow = style->GetArrowPen();
        // Radials come as pairs of start and end, hence the step of 2; the test on i + 1 keeps an
        // unpaired last point from being read past the end.
        for (INT_PTR i = 0; arrow && i + 1 < radial.GetSize(); i += 2)
            g.DrawLine(arrow, Gdiplus::PointF(radial[i].X, radial[i].Y),
                       Gdiplus::PointF(radial[i + 1].X, radial[i + 1].Y));
        style->DeletePen(arrow);
    }
    Gdiplus::Pen* guide = style->GetGuidePen();
    DrawProfileResult(g, guide);
    style->DeletePen(guide);
    const int ld = style->GetProfileManagerInfo().GetScanLDUse();
    // The anchor is the unscaled image point, not its canvas counterpart, because DrawProfileMenu
    // takes the scale itself.
    DrawProfileMenu(g, this->m_textPath, this->GetPoint(ld ? m_ends - 1 : GetMenuHandle()), scale);
}

// ---- events ------------------------------------------------------------------------------------------

template <class Shape> int CGEInputBandProfileBase<Shape>::OnCreate()
{
    // The shape finishes its own creation first, since the scan started by ProfileCreated reads
    // its points.
    Shape::OnCreate();
    return ProfileCreated();
}

template <class Shape> int CGEInputBandProfileBase<Shape>::OnPrePosChange()
{
    Shape::OnPrePosChange();
    return ProfilePrePosChange();
}

template <class Shape> int CGEInputBandProfileBase<Shape>::OnPosChanged(LQRect bounds)
{
    Shape::OnPosChanged(bounds);
    return ProfilePosChanged();
}

// ---- archive -----------------------------------------------------------------------------------------

template <class Shape> int CGEInputBandProfileBase<Shape>::Write(CLQArchiveElement* element)
{
    // The band values come before the derived probe's own keys, and Read goes through them in the
    // same order; a key added on one side needs its partner on the other.
    return GEWriteShapeInput<Shape>(*this, element, GetBandElement(), [&](CLQArchiveElement* own) {
        GEWriteBand(own, m_centre, m_radius1, m_radius2);
        WriteOwnKeys(own);
    });
}

template <class Shape> int CGEInputBandProfileBase<Shape>::Read(CLQArchiveElement* element)
{
    return GEReadShapeInput<Shape>(*this, element, GetBandElement(), [&](CLQArchiveElement* own) {
        GEReadBand(own, m_centre, m_radius1, m_radius2);
        ReadOwnKeys(own);
    });
}

// The member bodies are visible only in this source file, so a probe on another shape needs its
// own instantiation here or it will not link.
template class CGEInputBandProfileBase<CLQGraphicObjectArc>;
template class CGEInputBandProfileBase<CLQGraphicObjectCircle>;
