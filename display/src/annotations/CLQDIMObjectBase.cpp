/*
 * Gives the dimension figures their shared machinery: the record, the list of drawn parts, text
 * placement, hit test, bounds, archive and copying. A new record goes through ApplyDIMData, which
 * has the points calculated and then the paths prepared. Points, text rectangle and text centre
 * are unscaled, while parts and paths are in display scale, so code that mixes the two must
 * convert. A derived figure adds its parts first and calls the base PrepareDrawPath last to add
 * text and frame.
 */
#include <lqdisplay/CLQDIMObjectBase.h>

#include <lqdisplay/CLQGraphicObjectDrawUtil.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>

#include <lqmath/CLQGeometryHitTest.h>
#include <lqmath/CLQGeometryObject.h>
#include <lqmath/Geometry2D.h>

#include <lqdata/CLQArchiveElement.h>

#include <gdi/GdiplusMatrix.h>

#include <algorithm>
#include <cmath>

namespace {

// Not multiplied by the display scale, so the mark keeps its size when the figure is enlarged.
constexpr float kCrossHairSize = 8.0f;

// Grows r just enough to take in the point: (0,0) sized 10 by 10 with the point (15,-5) becomes
// (0,-5) sized 15 by 15.
void unite(LQRectF& r, float x, float y)
{
    const float x0 = std::min(r.X, x), y0 = std::min(r.Y, y);
    const float x1 = std::max(r.X + r.Width, x), y1 = std::max(r.Y + r.Height, y);
    r = LQRectF(x0, y0, x1 - x0, y1 - y0);
}

// The rectangle's corners in order, turned by angle degrees about centre.
void rotatedCorners(const LQRectF& r, float angle, LQPointF centre, LQPointF corners[4])
{
    corners[0] = LQPointF(r.X, r.Y);
    corners[1] = LQPointF(r.X + r.Width, r.Y);
    corners[2] = LQPointF(r.X + r.Width, r.Y + r.Height);
    corners[3] = LQPointF(r.X, r.Y + r.Height);
    if (angle != 0.0f)
        RotatePoints(corners, 4, centre, angle);
}

LQRectF scaled(const LQRectF& r, float s) { return LQRectF(r.X * s, r.Y * s, r.Width * s, r.Height * s); }

} // namespace

CLQDIMObjectBase::CLQDIMObjectBase() { CLQDIMObjectBase::Initialize(); }

CLQDIMObjectBase::CLQDIMObjectBase(CLQDIMObjectBase& other) : CLQGraphicObjectBase()
{
    CLQDIMObjectBase::Initialize();
    SetShape(other.GetShape());
    CLQDIMObjectBase::operator=(static_cast<CLQGraphicObjectBase&>(other));
}

CLQDIMObjectBase::CLQDIMObjectBase(CLQGraphicObjectManager* manager) : CLQGraphicObjectBase(manager)
{
    CLQDIMObjectBase::Initialize();
}

CLQDIMObjectBase::~CLQDIMObjectBase() { DeleteRectPath(); }

// Declared for this exact type so that no memberwise assignment is generated; that would copy the
// raw m_rectPath pointer and lead to a double delete.
CLQDIMObjectBase& CLQDIMObjectBase::operator=(CLQDIMObjectBase& other)
{
    CLQDIMObjectBase::operator=(static_cast<CLQGraphicObjectBase&>(other));
    return *this;
}

int CLQDIMObjectBase::Initialize()
{
    auto* style = new CLQGraphicObjectTextBoxProperty;
    style->SetLineColor(Gdiplus::Color(255, 169, 169, 169));
    style->SetFontColor(Gdiplus::Color(255, 105, 105, 105));
    // This is a local copy, so the changes take effect through the SetSelectionPenStyle call
    // below.
    CLQSelectionPenStyle selection = style->GetSelectionPenStyle();
    selection.SetUse(1);
    selection.SetColor(Gdiplus::Color(255, 0, 255, 0));
    selection.SetStyle(CLQSelectionPenStyle::SPS_COLOR);
    style->SetSelectionPenStyle(selection);
    AdoptObjectProperty(style);
    CreateTextPath();
    CreateRectPath();
    m_textCenter = LQPointF();
    m_parts.clear();
    return 1;
}

void CLQDIMObjectBase::RemoveAll()
{
    CLQGraphicObjectBase::RemoveAll();
    // The pointer is null afterwards; PrepareDrawPath creates the path again when needed.
    DeleteRectPath();
    m_parts.clear();
}

void CLQDIMObjectBase::CreateRectPath()
{
    // Frees the earlier path first, since Initialize runs more than once while a derived object is
    // constructed.
    DeleteRectPath();
    m_rectPath = new Gdiplus::GraphicsPath;
}

void CLQDIMObjectBase::DeleteRectPath()
{
    delete m_rectPath;
    m_rectPath = nullptr;
}

// ---- record ----------------------------------------------------------------------------------------

void CLQDIMObjectBase::SetDIMData(CLQDIMBaseData& data) { m_data = data; }

// Stores the record in any case, but with fewer than minPivots pivots the existing points and
// paths stay as they are. Otherwise the points must come first, because the paths are built from
// them. The object is marked finished on the first complete record.
void CLQDIMObjectBase::ApplyDIMData(CLQDIMBaseData& data, int minPivots)
{
    m_data = data;
    if (m_data.GetPivotPoints().GetSize() < minPivots)
        return;
    CalculateDIMPos();
    if (!IsFinished())
        SetFinished(1);
    PrepareDrawPath();
}

void CLQDIMObjectBase::ResetNestedPosition()
{
    if (!m_manager)
        return;
    CLQGraphicObjectBase* parent = m_manager->FindObject(GetParentID());
    // An object that is its own parent would be asking itself for pivots.
    if (!parent || parent == this)
        return;
    // The shape supplies fresh pivots; the user's length, angle and texts stay.
    CLQDIMBaseData record(m_data);
    if (parent->GetDIMData(record, GetID()))
        SetDIMData(record);
}

void CLQDIMObjectBase::MoveNestedOffset(LQPointF offset)
{
    CLQGraphicObjectBase::MoveNestedOffset(offset);
    // The reference changes the record in place. Without this shift the next CalculateDIMPos would
    // put the figure back at its old position.
    LQPointFArray& pivots = m_data.GetPivotPoints();
    for (INT_PTR i = 0; i < pivots.GetSize(); ++i)
        pivots[i] = LQPointF(pivots[i].X + offset.X, pivots[i].Y + offset.Y);
}

// ---- figure ----------------------------------------------------------------------------------------

void CLQDIMObjectBase::ResetParts()
{
    // The joined path and the part list are emptied together because AddPathPart adds to both.
    ResetFigurePath();
    m_parts.clear();
}

void CLQDIMObjectBase::AddPathPart(const Gdiplus::GraphicsPath& path, LQArrowStyle caps)
{
    Part part;
    part.path = path;
    part.caps = caps;
    m_parts.push_back(part);
    if (!m_figurePath)
        ResetFigurePath();
    // FALSE keeps the added path a separate figure; TRUE would join it to the previous part with a
    // line.
    m_figurePath->AddPath(&path, FALSE);
}

void CLQDIMObjectBase::AddCirclePart(LQPointF centre, float radius)
{
    Gdiplus::GraphicsPath path;
    CLQGeometryObject::GetCirclePath(path, centre, radius, 1.0f);
    AddPathPart(path);
    // The part was just pushed, so back() is the circle. Its centre and radius are kept because
    // HitTest works from them, not from the path.
    m_parts.back().kind = Part::Circle;
    m_parts.back().centre = centre;
    m_parts.back().radius = radius;
}

void CLQDIMObjectBase::AddArcPart(LQPointF centre, float radius, float start, float sweep, LQArrowStyle caps)
{
    Gdiplus::GraphicsPath path;
    // The arc is given by the square around its circle: centre (100,100) and radius 40 give a
    // square at (60,60) with side 80. The input is already scaled, hence the final 1.0f.
    CLQGeometryObject::GetArcPath(path, LQRectF(centre.X - radius, centre.Y - radius, 2 * radius, 2 * radius),
                                  start, sweep, 1.0f);
    AddPathPart(path, caps);
    Part& part = m_parts.back();
    part.kind = Part::Arc;
    part.centre = centre;
    part.radius = radius;
    part.start = start;
    part.sweep = sweep;
}

void CLQDIMObjectBase::AddLinePart(LQPointF a, LQPointF b, LQArrowStyle caps)
{
    Gdiplus::GraphicsPath path;
    CLQGeometryObject::GetLinePath(path, a, b, 1.0f);
    AddPathPart(path, caps);
}

void CLQDIMObjectBase::AddCrossHairPart(LQPointF point)
{
    Gdiplus::GraphicsPath path;
    CLQGeometryObject::GetCrossHairPath(path, point, kCrossHairSize, 1.0f);
    AddPathPart(path, LQAS_DEFAULT);
}

void CLQDIMObjectBase::SetLastPartCaps(LQArrowStyle caps)
{
    if (!m_parts.empty())
        m_parts.back().caps = caps;
}

// Gives the place a handle would be dragged to, or false if the figure has no such handle. On
// success it also updates the cursor through OnSetCursor, before the caller has decided whether to
// accept the move.
bool CLQDIMObjectBase::MovedHandle(int index, LQPointF offset, LQPointF& moved)
{
    LQPointF handle;
    if (!GetControlHandlePoint(index, handle, nullptr))
        return false;
    moved = LQPointF(handle.X + offset.X, handle.Y + offset.Y);
    OnSetCursor(moved);
    return true;
}

// Fills points in display scale and tells whether there are enough for the fixed indices the
// caller is about to use. It is false after CalculateDIMPos has rejected a record, and the figure
// then gets no parts.
bool CLQDIMObjectBase::ScaledPoints(LQPointFArray& points, int needed)
{
    return PrepareDrawPoints(points, GetDisplayScale()) >= needed;
}

float CLQDIMObjectBase::LineWeight() const { return m_property ? m_property->GetLineWeight() : 1.0f; }

void CLQDIMObjectBase::PrepareDrawPath()
{
    // Both paths are emptied before anything can return, so a figure that no longer has text
    // doesn't keep showing the old one.
    if (m_textPath)
        m_textPath->Reset();
    else
        CreateTextPath();
    if (m_rectPath)
        m_rectPath->Reset();
    else
        CreateRectPath();
    auto* style = dynamic_cast<CLQGraphicObjectTextBoxProperty*>(m_property);
    LQRectF rect;
    float angle = 0.0f;
    if (!style || !CalculateDIMInfo(rect, angle))
        return;
    const float scale = GetDisplayScale();
    CLQGraphicObjectDrawUtil::GetStringPath(*m_textPath, m_data.GetInfoString(), rect, style, scale, angle,
                                            angle != 0.0f ? m_textCenter : LQPointF());
    LQPointF corners[4];
    // The rectangle and the turning point are scaled by the same factor before the turn, which
    // puts the frame in the same units as the text path.
    rotatedCorners(scaled(rect, scale), angle, LQPointF(m_textCenter.X * scale, m_textCenter.Y * scale),
                   corners);
    Gdiplus::PointF frame[4];
    for (int i = 0; i < 4; ++i)
        frame[i] = Gdiplus::PointF(corners[i].X, corners[i].Y);
    m_rectPath->AddPolygon(frame, 4);
}

void CLQDIMObjectBase::Draw(Gdiplus::Graphics& g, float scale)
{
    if (!m_property || !m_property->IsShow())
        return;
    // The parts are stroked one by one, not as m_figurePath, because each has its own arrow caps.
    // Every pen obtained is given back in the same round.
    for (Part& part : m_parts) {
        Gdiplus::Pen* pen = m_property->GetPen();
        if (!pen)
            continue;
        CLQGraphicObjectDrawUtil::SetArrowStyle(*pen, part.caps);
        g.DrawPath(pen, &part.path);
        m_property->DeletePen(pen);
    }
    auto* style = dynamic_cast<CLQGraphicObjectTextBoxProperty*>(m_property);
    if (!style)
        return;
    // The fill comes after the lines and before the text, so it covers lines behind the text but
    // not the text itself.
    if (style->IsFill() && m_rectPath)
        DrawFill(g, scale, *m_rectPath);
    if (m_textPath)
        DrawText(g, scale, *m_textPath);
}

int CLQDIMObjectBase::PrepareBoundPath(Gdiplus::GraphicsPath& path)
{
    if (!m_boundByParts || m_parts.empty())
        return 0;
    for (const Part& part : m_parts)
        path.AddPath(&part.path, FALSE);
    const float scale = GetDisplayScale();
    if (scale > 0.0f && scale != 1.0f) {
        Gdiplus::Matrix unscale;
        // The parts are in display scale but bounds are unscaled: at scale 2 the factor is 0.5 and
        // an X of 160 becomes 80. A scale of zero or less is left out to avoid the division.
        unscale.Scale(1.0f / scale, 1.0f / scale);
        path.Transform(&unscale);
    }
    return 1;
}

// ---- text ------------------------------------------------------------------------------------------

int CLQDIMObjectBase::CalculateDIMInfo(LQRectF&, float&) { return 0; }

int CLQDIMObjectBase::TextSize(bool complete, float& w, float& h)
{
    auto* style = dynamic_cast<CLQGraphicObjectTextBoxProperty*>(m_property);
    if (m_data.GetInfos().GetSize() == 0 || !complete || !style)
        return 0;
    const LQSizeF size =
        CLQGraphicObjectDrawUtil::GetStringBound(m_data.GetInfoString(), style->GetLogFont());
    // Adds a margin around the measured text: 30 by 12 becomes 80 by 22. The same padded size
    // serves drawing, hit test and bounds.
    w = size.Width + 50.0f;
    h = size.Height + 10.0f;
    return 1;
}

// Places the text beyond point t as seen from point r, both given as indices into m_points. The
// range check matters because m_points is empty when the record didn't fit the figure. On 0 the
// outputs are untouched; on 1 the rectangle is unscaled and not yet turned.
int CLQDIMObjectBase::PlaceText(int r, int t, LQRectF& rect, float& angle)
{
    float w = 0.0f, h = 0.0f;
    if (!TextSize(IsCreatingComplete() != 0, w, h) || r < 0 || t < 0 || r >= GetPointCount() ||
        t >= GetPointCount())
        return 0;
    if (m_rotatedText) {
        PlaceRotated(m_points[r], m_points[t], w, h, rect, angle);
    } else {
        angle = 0.0f;
        PlaceLanding(m_points[r], m_points[t], w, h, rect);
    }
    return 1;
}

// Centres the box on t and puts it on the side away from r; the caller then turns it by angle
// about m_textCenter. The two sides use the same turns, as a + 270 and a - 90 differ by a full
// circle, like a + 90 and a - 270. For a of 45 going right and down, the result is 315, the same
// as -45.
void CLQDIMObjectBase::PlaceRotated(LQPointF r, LQPointF t, float w, float h, LQRectF& rect, float& angle)
{
    const float x = t.X - w / 2.0f;
    float top = 0.0f;
    if (r.X == t.X) {
        angle = 0.0f;
        top = r.Y < t.Y ? t.Y : t.Y - h;
    } else {
        const float a = GetLineAngle(r, t);
        if (r.X < t.X) {
            // A level line counts as down here but as up in the other branch. With a of 0 and 180
            // this gives 270 and -90, so level text reads the same way on both sides.
            const bool down = r.Y <= t.Y;
            angle = down ? a + 270.0f : a + 90.0f;
            top = down ? t.Y : t.Y - h;
        } else {
            const bool down = r.Y < t.Y;
            angle = down ? a - 90.0f : a - 270.0f;
            top = down ? t.Y : t.Y - h;
        }
    }
    rect = LQRectF(x, top, w, h);
}

// Sets unturned text against the end of the landing. With r (10,0), t (26,0) and a size of 80 by
// 22 the box starts at (26,-11); if r lies to the right of t, the box's right edge touches t
// instead. Equal X means a vertical landing, with the text centred above or below.
void CLQDIMObjectBase::PlaceLanding(LQPointF r, LQPointF t, float w, float h, LQRectF& rect)
{
    if (r.X == t.X)
        rect = LQRectF(t.X - w / 2.0f, r.Y < t.Y ? t.Y : t.Y - h, w, h);
    else
        rect = LQRectF(r.X < t.X ? t.X : t.X - w, t.Y - h / 2.0f, w, h);
}

bool CLQDIMObjectBase::InsidePivot(LQPointF point)
{
    const LQPointFArray& pivots = m_data.GetPivotPoints();
    // The size check comes first because pivots[0] needs an element. A point exactly at the pivot
    // length counts as outside.
    return pivots.GetSize() > 0 && GetDistance(pivots[0], point) < m_data.GetPivotLength();
}

// ---- hit test and bounds ---------------------------------------------------------------------------

int CLQDIMObjectBase::HitTest(LQRectF rect)
{
    // Takes rect in display scale, like the parts. The figure's lines are tested first and the
    // text box last; without parts the text can't be hit either.
    if (!IsCreatingComplete() || m_parts.empty())
        return 0;
    const float weight = LineWeight();
    for (const Part& part : m_parts) {
        int hit = 0;
        switch (part.kind) {
        case Part::Circle:
            hit = CLQGeometryHitTest::HitTestCircle(rect, part.centre, part.radius, weight, 0);
            break;
        case Part::Arc:
            hit = CLQGeometryHitTest::HitTestArc(rect, part.centre, part.radius, part.start, part.sweep,
                                                 weight);
            break;
        case Part::Lines:
            hit = CLQGeometryHitTest::HitTest(rect, part.path, weight);
            break;
        }
        if (hit)
            return 1;
    }
    LQRectF text;
    float angle = 0.0f;
    if (!CalculateDIMInfo(text, angle))
        return 0;
    const float scale = GetDisplayScale();
    // CalculateDIMInfo works unscaled, so its box must be scaled before it is compared with rect.
    const LQRectF r = scaled(text, scale);
    if (m_rotatedText) {
        LQPointF corners[4];
        rotatedCorners(r, angle, LQPointF(m_textCenter.X * scale, m_textCenter.Y * scale), corners);
        return CLQGeometryHitTest::HitTestRectangle(rect, corners, weight, 1);
    }
    return CLQGeometryHitTest::HitTestRect(rect, r, weight, 1);
}

int CLQDIMObjectBase::GetBoundRect(LQRectF& rect, int nested)
{
    if (!CLQGraphicObjectBase::GetBoundRect(rect, nested))
        return 0;
    LQRectF text;
    float angle = 0.0f;
    // A figure without text keeps the bounds found by the base class.
    if (!CalculateDIMInfo(text, angle))
        return 1;
    const float weight = LineWeight();
    if (weight > 1.0f) {
        // Half of the line weight above 1 is added on each side: a weight of 5 grows the box by 2
        // all round.
        const float grow = (weight - 1.0f) / 2.0f;
        text = LQRectF(text.X - grow, text.Y - grow, text.Width + 2 * grow, text.Height + 2 * grow);
    }
    LQPointF corners[4];
    rotatedCorners(text, m_rotatedText ? angle : 0.0f, m_textCenter, corners);
    for (const LQPointF& c : corners)
        unite(rect, c.X, c.Y);
    return 1;
}

int CLQDIMObjectBase::OnSetCursor(const LQPointF& point)
{
    // An unfinished object leaves the cursor alone, and the result is 1 either way.
    if (IsFinished())
        SetSelectMoveCursor(point);
    return 1;
}

// ---- archive and copies ----------------------------------------------------------------------------

int CLQDIMObjectBase::Read(CLQArchiveElement* element)
{
    if (!CLQGraphicObjectBase::Read(element))
        return 0;
    // The record lies two levels down, in "DIM Data" under "DIM Object Base", as Write puts it. If
    // either is absent the result is 0, though the base class has been read by then.
    CLQArchiveElement* base = element->GetChild("DIM Object Base");
    CLQArchiveElement* data = base ? base->GetChild("DIM Data") : nullptr;
    if (!data)
        return 0;
    return m_data.Read(data);
}

int CLQDIMObjectBase::Write(CLQArchiveElement* element)
{
    if (!CLQGraphicObjectBase::Write(element))
        return 0;
    CLQArchiveElement* base = element->AddChild("DIM Object Base");
    CLQArchiveElement* data = base ? base->AddChild("DIM Data") : nullptr;
    if (!data)
        return 0;
    return m_data.Write(data);
}

CLQGraphicObjectBase& CLQDIMObjectBase::operator=(CLQGraphicObjectBase& other)
{
    // Without this check copyFrom would delete the path it is about to clone and end up with an
    // empty frame.
    if (this == &other)
        return *this;
    CLQGraphicObjectBase::operator=(other);
    // An object of another kind passes on its general part, and the dimension record here stays.
    if (auto* dim = dynamic_cast<CLQDIMObjectBase*>(&other))
        copyFrom(*dim);
    return *this;
}

void CLQDIMObjectBase::copyFrom(CLQDIMObjectBase& other)
{
    m_data = other.m_data;
    DeleteRectPath();
    // The path is cloned because each object deletes its own in the destructor.
    m_rectPath = other.m_rectPath ? other.m_rectPath->Clone() : new Gdiplus::GraphicsPath;
    m_textCenter = other.m_textCenter;
    m_parts = other.m_parts;
    m_rotatedText = other.m_rotatedText;
    m_boundByParts = other.m_boundByParts;
    m_handleCount = other.m_handleCount;
}

CLQGraphicObjectBase* CLQDIMObjectBase::GetClone() { return CloneAs<CLQDIMObjectBase>(); }
