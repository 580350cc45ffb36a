/*
 * Common base of the option previews: it fixes the order of reading, writing, copying and
 * calculating, and leaves the kind-specific parts to overrides. A calculation starts with
 * BeginCalculate, adds inputs and results, and ends with Succeed, which alone marks it as done
 * here. Prepare methods then turn the points into paths, and DrawParts paints the parts that are
 * complete. The remaining helpers build boxes and paths, and they skip missing paths instead of
 * failing.
 */
#include <gaugeengine/CGEOptionObjectShape.h>

#include <gaugeengine/CGEOptionObjectBaseProperty.h>

#include <lqmath/CLQGeometryObject.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDataCell.h>

#include <gdi/GdiplusGraphics.h>
#include <gdi/GdiplusGraphicsPath.h>

#include <algorithm>
#include <cmath>

CGEOptionObjectShape::CGEOptionObjectShape(CLQGraphicObjectManager* manager, const CLQGUID& kind)
    : CLQGraphicObjectBase(manager)
{
    SetShape(kind);
    SetGraphicObject(this);
    CGEOptionObjectShape::Initialize();
}

// Takes over only the manager and the kind; points, options and derived fields come through
// operator=.
CGEOptionObjectShape::CGEOptionObjectShape(CGEOptionObjectShape& other)
    : CLQGraphicObjectBase(other.GetGraphicManager()), CGEOptionBase()
{
    SetShape(other.GetShape());
    SetGraphicObject(this);
    CGEOptionObjectShape::Initialize();
}

int CGEOptionObjectShape::Initialize()
{
    SetControlHandleCount(0);
    CGEOptionObjectBaseProperty style;
    SetObjectProperty(&style);
    return 1;
}

// A result alone is not enough: BeginCalculate drops the flag, so a run that stopped halfway does
// not count as complete.
int CGEOptionObjectShape::IsCreatingComplete() { return IsResultComplete() && IsCalculated() ? 1 : 0; }

void CGEOptionObjectShape::PrepareDrawPath() { _PrepareDrawPath(GetDisplayScale()); }

// The scale argument is unused because the paths were already prepared with the display scale.
void CGEOptionObjectShape::Draw(Gdiplus::Graphics& graphics, float) { _Draw(graphics, GetObjectProperty()); }

int CGEOptionObjectShape::GetBoundRect(LQRectF& rect, int) { return _GetBoundRect(rect); }

// The graphic part is read from the element itself, the option part and the kind's own keys from a
// child named by GetArchiveName. ReadKeys comes last, since an override may size things by the
// groups held in the option part. A failure midway keeps what was read before it.
int CGEOptionObjectShape::Read(CLQArchiveElement* element)
{
    if (!element || !CLQGraphicObjectBase::Read(element))
        return 0;
    CLQArchiveElement* child = element->GetChild(GetArchiveName());
    if (!child)
        return 0;
    if (!CGEOptionBase::Read(child))
        return 0;
    return ReadKeys(child);
}

// Mirrors the layout that Read expects, so a change to the nesting must be made in both.
int CGEOptionObjectShape::Write(CLQArchiveElement* element)
{
    if (!element || !CLQGraphicObjectBase::Write(element))
        return 0;
    CLQArchiveElement* child = element->AddChild(GetArchiveName());
    if (!child)
        return 0;
    CGEOptionBase::Write(child);
    WriteKeys(child);
    return 1;
}

// Both bases are assigned before AssignFields, whose overrides may rely on the copied groups.
// Derived copy constructors call this from their body, when the virtual call already reaches their
// own class's AssignFields.
CGEOptionObjectShape& CGEOptionObjectShape::operator=(CGEOptionObjectShape& other)
{
    if (this == &other)
        return *this;
    CLQGraphicObjectBase::operator=(other);
    // Set again after the base assignment, so that the option part refers to this object and not
    // to another.
    SetGraphicObject(this);
    CGEOptionBase::operator=(other);
    AssignFields(other);
    return *this;
}

// Keeps an assignment through a graphic base reference complete: a preview goes to the full
// operator above, anything else copies the graphic part only.
CLQGraphicObjectBase& CGEOptionObjectShape::operator=(CLQGraphicObjectBase& other)
{
    if (auto* preview = dynamic_cast<CGEOptionObjectShape*>(&other))
        return operator=(*preview);
    return CLQGraphicObjectBase::operator=(other);
}

// Copies the option part and the kind's fields but leaves the graphic part alone, unlike the other
// two operators.
CGEOptionBase& CGEOptionObjectShape::operator=(CGEOptionBase& other)
{
    if (auto* preview = dynamic_cast<CGEOptionObjectShape*>(&other)) {
        if (preview != this) {
            CGEOptionBase::operator=(other);
            AssignFields(*preview);
        }
        return *this;
    }
    return CGEOptionBase::operator=(other);
}

int CGEOptionObjectShape::ReadBits(CLQDataCell& value, unsigned long& bits)
{
    int v = 0;
    if (!value.GetData(v))
        return 0;
    // Going through unsigned int prevents sign extension where unsigned long is wider: -1 becomes
    // 0xFFFFFFFF.
    bits = static_cast<unsigned long>(static_cast<unsigned int>(v));
    return 1;
}

int CGEOptionObjectShape::ReadFloat(CLQDataCell& value, float& out)
{
    float v = 0.0f;
    if (!value.GetData(v))
        return 0;
    out = v;
    return 1;
}

// Bit 0x1 is tested first, so one call sets at most one radius. An unreadable cell leaves that
// radius unchanged.
void CGEOptionObjectShape::ReadRadiusInfo(unsigned long id, CLQDataCell& value, float& first, float& second)
{
    if (id & 0x1ul)
        ReadFloat(value, first);
    else if (id & 0x10ul)
        ReadFloat(value, second);
}

// Clears the calculated flag first, so every early return of a Calculate leaves the preview marked
// as not calculated. Only group 0 of inputs and results is emptied; a kind with more groups clears
// the rest itself. Passing 0 keeps the guide points.
void CGEOptionObjectShape::BeginCalculate(int clearGuide)
{
    SetCalculated(0);
    // A preview read from a damaged file may hold no groups.
    if (GetInputIndex() < 1)
        SetInputIndex(1);
    if (GetResultIndex() < 1)
        SetResultIndex(1);
    if (clearGuide)
        GetGuidePoints().RemoveAll();
    GetInputGroup(0)->RemoveAll();
    GetResultGroup(0)->RemoveAll();
}

int CGEOptionObjectShape::Succeed()
{
    SetCalculated(1);
    SetFinished(1);
    return 1;
}

// A radius of 0 is accepted here, so a caller that needs a real circle must test for it. The
// corners are written only on success.
int CGEOptionObjectShape::CircleSquare(const LQPointF& centre, float radius, LQPointF& topLeft,
                                       LQPointF& bottomRight)
{
    if (!std::isfinite(radius) || radius < 0.0f || !std::isfinite(centre.X) || !std::isfinite(centre.Y))
        return 0;
    LQRectF rect;
    CLQGeometryObject::GetCircleRect(rect, centre, radius);
    topLeft = LQPointF(rect.X, rect.Y);
    bottomRight = LQPointF(rect.X + rect.Width, rect.Y + rect.Height);
    return 1;
}

int CGEOptionObjectShape::BoxOf(LQRectF& rect, std::initializer_list<LQPointF> points)
{
    if (points.size() == 0)
        return 0;
    // Starting from the first point, not from zero, keeps the origin out of the box.
    LQPointF min = *points.begin(), max = min;
    for (const LQPointF& p : points)
        _GetBoundPoint(min, max, p);
    rect = LQRectF(min, max);
    return 1;
}

int CGEOptionObjectShape::BoxOf(LQRectF& rect, const LQPointFArray& points, int first, int count)
{
    // The range is cut at the end of the array: with 5 points, first 2 and count 4 cover points 2,
    // 3 and 4. An empty range returns 0 and leaves rect alone.
    const int end = std::min(first + count, static_cast<int>(points.GetSize()));
    if (first < 0 || first >= end)
        return 0;
    LQPointF min = points[first], max = min;
    for (int i = first; i < end; ++i)
        _GetBoundPoint(min, max, points[i]);
    rect = LQRectF(min, max);
    return 1;
}

// Callers start used at 0, which makes the first box replace whatever unite held. After that the
// box grows: (0, 0) to (10, 10) joined with (5, 5) to (25, 25) gives (0, 0) to (25, 25).
void CGEOptionObjectShape::Join(LQRectF& unite, int& used, const LQRectF& rect)
{
    if (used == 0) {
        unite = rect;
    } else {
        LQPointF min(unite.X, unite.Y), max(unite.X + unite.Width, unite.Y + unite.Height);
        _GetBoundPoint(min, max, LQPointF(rect.X, rect.Y));
        _GetBoundPoint(min, max, LQPointF(rect.X + rect.Width, rect.Y + rect.Height));
        unite = LQRectF(min, max);
    }
    ++used;
}

// Gives null for an index outside the set, and the path builders below then do nothing. Paths must
// therefore be created in sufficient number beforehand, or shapes are missing without an error.
Gdiplus::GraphicsPath* CGEOptionObjectShape::PathAt(PathSet& set, int index)
{
    return index >= 0 && index < static_cast<int>(set.size()) ? set[static_cast<std::size_t>(index)]
                                                              : nullptr;
}

void CGEOptionObjectShape::LinePath(PathSet& set, int index, const LQPointF& a, const LQPointF& b)
{
    if (Gdiplus::GraphicsPath* path = PathAt(set, index))
        CLQGeometryObject::GetLinePath(*path, a, b, 1);
}

void CGEOptionObjectShape::CirclePath(PathSet& set, int index, const LQPointF& topLeft,
                                      const LQPointF& bottomRight)
{
    if (Gdiplus::GraphicsPath* path = PathAt(set, index))
        CLQGeometryObject::GetCirclePath(*path, LQRectF(topLeft, bottomRight), 0, 1);
}

void CGEOptionObjectShape::DotPath(PathSet& set, int index, const LQPointF& centre, float radius)
{
    if (Gdiplus::GraphicsPath* path = PathAt(set, index))
        CLQGeometryObject::GetCirclePath(*path, centre, radius, 1);
}

void CGEOptionObjectShape::ArcPath(PathSet& set, int index, const LQPointF& topLeft,
                                   const LQPointF& bottomRight, float start, float sweep)
{
    if (Gdiplus::GraphicsPath* path = PathAt(set, index))
        CLQGeometryObject::GetArcPath(*path, LQRectF(topLeft, bottomRight), start, sweep, 1);
}

void CGEOptionObjectShape::DrawOne(Gdiplus::Graphics& graphics, const Gdiplus::Pen* pen, PathSet& set,
                                   int index)
{
    Gdiplus::GraphicsPath* path = PathAt(set, index);
    if (pen && path)
        graphics.DrawPath(pen, path);
}

void CGEOptionObjectShape::FillOne(Gdiplus::Graphics& graphics, const Gdiplus::Brush* brush, PathSet& set,
                                   int index)
{
    Gdiplus::GraphicsPath* path = PathAt(set, index);
    if (brush && path)
        graphics.FillPath(brush, path);
}

// Points 0 and 1 form the first line, 2 and 3 the second. The reset comes before the count test,
// so too few points leave no old lines behind.
void CGEOptionObjectShape::PrepareLinePairInput(float scale)
{
    ResetInputPath();
    LQPointFArray in;
    if (PrepareInputPoints(in, scale, 0) < 4)
        return;
    LinePath(GetInputPaths(), 0, in[0], in[1]);
    LinePath(GetInputPaths(), 1, in[2], in[3]);
}

void CGEOptionObjectShape::PrepareLinePairResult(float scale, bool first, bool second)
{
    ResetResultPath();
    LQPointFArray res;
    // All four points are required even if only one line is wanted. The second line keeps path 1
    // when the first is switched off.
    if (PrepareResultPoints(res, scale, 0) < 4)
        return;
    if (first)
        LinePath(GetResultPaths(), 0, res[0], res[1]);
    if (second)
        LinePath(GetResultPaths(), 1, res[2], res[3]);
}

int CGEOptionObjectShape::GetLinePairResultBound(LQRectF& rect, bool first, bool second)
{
    // With neither line chosen nothing would be joined and rect would stay unset, so that case
    // returns 0.
    if (!IsResultComplete() || GetResultPointCount(0) < 4 || !(first || second))
        return 0;
    int used = 0;
    if (first)
        Join(rect, used, LQRectF(Res(0), Res(1)));
    if (second)
        Join(rect, used, LQRectF(Res(2), Res(3)));
    return 1;
}

unsigned long CGEOptionObjectShape::AnyOption(std::span<const OptionLine> lines)
{
    unsigned long any = 0;
    for (const OptionLine& line : lines)
        any |= line.bit;
    return any;
}

void CGEOptionObjectShape::PrepareOptionLines(float scale, unsigned long option,
                                              std::span<const OptionLine> lines)
{
    ResetResultPath();
    LQPointFArray res;
    PrepareResultPoints(res, scale, 0);
    const INT_PTR count = res.GetSize();
    // Row k of the table owns path k. If the option has the bits of rows 0 and 2, path 1 stays
    // empty, and rows naming a point beyond the results are skipped.
    for (size_t k = 0; k < lines.size(); ++k)
        if ((option & lines[k].bit) && lines[k].first < count && lines[k].second < count)
            LinePath(GetResultPaths(), static_cast<int>(k), res[lines[k].first], res[lines[k].second]);
}

void CGEOptionObjectShape::DrawOptionLines(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property,
                                           unsigned long option, std::span<const OptionLine> lines)
{
    // The whole set can be drawn, because rows that are not chosen left their paths reset.
    if (property && (option & AnyOption(lines)))
        DrawPath(graphics, property->GetResultPen2(), GetResultPaths());
}

int CGEOptionObjectShape::GetOptionLinesBound(LQRectF& rect, unsigned long option,
                                              std::span<const OptionLine> lines)
{
    // At least one chosen row is needed, as the first Join is what fills rect.
    if (!IsResultComplete() || !(option & AnyOption(lines)))
        return 0;
    int used = 0;
    for (const OptionLine& line : lines)
        if (option & line.bit)
            Join(rect, used, LQRectF(Res(line.first), Res(line.second)));
    return 1;
}

void CGEOptionObjectShape::PrepareCrossHairInput(float scale)
{
    constexpr float kCrossSize = 8.0f;
    ResetInputPath();
    LQPointFArray in;
    PrepareInputPoints(in, scale, 0);
    // All crosses share path 0, which is reset once before the loop. Their size does not follow
    // the scale.
    if (Gdiplus::GraphicsPath* path = PathAt(GetInputPaths(), 0))
        for (INT_PTR i = 0; i < in.GetSize(); ++i)
            CLQGeometryObject::GetCrossHairPath(*path, in[i], kCrossSize, 0);
}

int CGEOptionObjectShape::GetInputPointsBound(LQRectF& rect)
{
    return IsInputComplete() ? BoxOf(rect, *GetInputGroup(0), 0, GetInputPointCount(0)) : 0;
}

// The caller's array needs room for count points. With too few points it is left unwritten and the
// input group stays empty.
int CGEOptionObjectShape::BeginWithInputs(LQPointF* points, int count)
{
    BeginCalculate(1);
    if (GetPointCount() < count)
        return 0;
    for (int i = 0; i < count; ++i) {
        points[i] = ShapePoint(i);
        AddInput(points[i]);
    }
    return 1;
}

// The list order is the painting order, so the last part lies on top. Without a style of the
// expected type nothing is drawn.
void CGEOptionObjectShape::DrawParts(Gdiplus::Graphics& graphics, CLQGraphicObjectBaseProperty* property,
                                     std::initializer_list<Part> parts)
{
    auto* style = dynamic_cast<CGEOptionObjectBaseProperty*>(property);
    if (!style)
        return;
    for (Part part : parts) {
        switch (part) {
        case Part::Guide:
            if (IsGuideComplete())
                DrawGuide(graphics, style);
            break;
        case Part::Input:
            if (IsInputComplete())
                DrawInput(graphics, style);
            break;
        case Part::Result:
            if (IsResultComplete())
                DrawResult(graphics, style);
            break;
        case Part::Selected:
            if (IsSelectedComplete())
                DrawSelected(graphics, style);
            break;
        }
    }
}

// Any index outside the range, such as -1, simply clears the highlight. Both limits apply, since
// there may be fewer inputs than positions.
void CGEOptionObjectShape::SelectInputPoint(int index, int positions)
{
    GetSelectedPoints().RemoveAll();
    if (index >= 0 && index < positions && index < GetInputPointCount(0))
        GetSelectedPoints().Add(In(index));
    ResetSelectedPath();
    if (IsSelectedComplete())
        PrepareSelectedPath(GetDisplayScale());
}

// Only the first positions entries are tested, so a longer list passes, and so do repeated
// numbers. With 5 points {0, 4} is inside and {0, 5} is not; zero positions give 1.
int CGEOptionObjectShape::IsOrderInside(const CLQIntArray& order, int positions) const
{
    if (order.GetSize() < positions)
        return 0;
    for (int k = 0; k < positions; ++k)
        if (order[k] < 0 || order[k] >= GetPointCount())
            return 0;
    return 1;
}
