/*
 * Keeps the points and GDI+ paths of a preview in four layers, guide, input, result and selected,
 * and draws them. Input and result points lie in groups, guide and selected points in flat lists.
 * _PrepareDrawPath turns points into paths at a given scale and _Draw paints those paths with the
 * property's pens and brush; both pass over a layer that is not complete. The path sets own their
 * objects through raw pointers, so they must be deleted and cloned by hand. The archive holds the
 * points and the number of paths, not the paths themselves.
 */
#include <gaugeengine/CGEOptionBase.h>

#include <gaugeengine/CGEOptionObjectBaseProperty.h>
#include <gaugeengine/GEArchive.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

#include <lqmath/CLQGeometryObject.h>

#include <lqbase/CLQString.h>

#include <lqdata/CLQArchiveAttribute.h>
#include <lqdata/CLQArchiveElement.h>

#include <gdi/GdiplusBrush.h>
#include <gdi/GdiplusGraphics.h>
#include <gdi/GdiplusGraphicsPath.h>
#include <gdi/GdiplusPen.h>

#include <algorithm>

namespace {

// Answers null for an index outside the set, so the public path getters accept any int.
const Gdiplus::GraphicsPath* PathAt(const std::vector<Gdiplus::GraphicsPath*>& paths, int i)
{
    return i >= 0 && i < static_cast<int>(paths.size()) ? paths[static_cast<std::size_t>(i)] : nullptr;
}

int TotalCount(const std::vector<LQPointFArray>& groups)
{
    int total = 0;
    for (const LQPointFArray& g : groups)
        total += static_cast<int>(g.GetSize());
    return total;
}

// Writes one float point-array attribute per group, named by its index.
void WriteGroups(CLQArchiveElement* element, const CString& name, const std::vector<LQPointFArray>& groups)
{
    CLQArchiveElement* child = element->AddChild(name);
    if (!child)
        return;
    for (std::size_t i = 0; i < groups.size(); ++i)
        WriteArchiveAttribute(child, CLQString::IntToString(static_cast<int>(i)), groups[i]);
}

// One group per attribute of the child, filled by position; the groups stay when there is no child.
void ReadGroups(CLQArchiveElement* element, const CString& name, std::vector<LQPointFArray>& groups)
{
    CLQArchiveElement* child = element->GetChild(name);
    if (!child)
        return;
    // The limit matches the one in SetInputIndex and SetResultIndex, so an archive with more
    // attributes cannot grow the groups beyond kMaxGroups.
    const int count = std::min(child->GetAttributeCount(), CGEOptionBase::kMaxGroups);
    // All groups are made before reading, so a missing attribute leaves its own group empty and
    // the later ones keep their positions.
    groups.assign(static_cast<std::size_t>(count), LQPointFArray());
    for (int i = 0; i < count; ++i)
        if (const CLQArchiveAttribute* attribute = child->GetAttribute(i))
            ReadArchiveAttribute(child, attribute->GetName(), groups[static_cast<std::size_t>(i)]);
}

} // namespace

CGEOptionBase::CGEOptionBase() { Initialize(); }

// The default constructor runs first because operator= starts with RemoveAll, which needs members
// in a known state.
CGEOptionBase::CGEOptionBase(CGEOptionBase& other) : CGEOptionBase() { operator=(other); }

// The path sets hold raw pointers, which would leak if the sets were merely destroyed.
CGEOptionBase::~CGEOptionBase() { RemoveAll(); }

// Gives the starting state with one empty input group and one empty result group. It zeroes the
// path counts but frees no paths, so it suits a new object; RemoveAll is the one that clears a
// used object.
void CGEOptionBase::Initialize()
{
    m_guidePathCount = m_inputPathCount = m_resultPathCount = m_selectedPathCount = 0;
    SetInputIndex(1);
    SetResultIndex(1);
    m_guidePoints.RemoveAll();
    m_selectedPoints.RemoveAll();
    m_radius = 0.0f;
    m_calculated = 0;
}

// Leaves no groups at all, unlike Initialize. Group 0 has to be made again by SetInputIndex or
// SetResultIndex, or filled by a read or an assignment, before points can go into it.
void CGEOptionBase::RemoveAll()
{
    DeleteInputIndex();
    DeleteResultIndex();
    m_guidePoints.RemoveAll();
    m_selectedPoints.RemoveAll();
    DeleteGuidePath();
    DeleteInputPath();
    DeleteResultPath();
    DeleteSelectedPath();
    m_guidePathCount = m_inputPathCount = m_resultPathCount = m_selectedPathCount = 0;
    m_radius = 0.0f;
    m_calculated = 0;
}

// ---- groups ------------------------------------------------------------------------------------------

void CGEOptionBase::SetInputIndex(int count)
{
    // Replaces the groups rather than resizing them, so points already stored are lost even when
    // the count stays the same. A count of -3 becomes 0, and one above kMaxGroups becomes
    // kMaxGroups.
    m_inputGroups.assign(static_cast<std::size_t>(std::clamp(count, 0, kMaxGroups)), LQPointFArray());
}

void CGEOptionBase::SetResultIndex(int count)
{
    m_resultGroups.assign(static_cast<std::size_t>(std::clamp(count, 0, kMaxGroups)), LQPointFArray());
}

void CGEOptionBase::DeleteInputIndex() { m_inputGroups.clear(); }

void CGEOptionBase::DeleteResultIndex() { m_resultGroups.clear(); }

// The pointer leads into the group vector itself, so it must not be kept across SetInputIndex,
// DeleteInputIndex, RemoveAll, Read or an assignment to this object.
LQPointFArray* CGEOptionBase::GetInputGroup(int group)
{
    return group >= 0 && group < GetInputIndex() ? &m_inputGroups[static_cast<std::size_t>(group)] : nullptr;
}

LQPointFArray* CGEOptionBase::GetResultGroup(int group)
{
    return group >= 0 && group < GetResultIndex() ? &m_resultGroups[static_cast<std::size_t>(group)]
                                                  : nullptr;
}

// An unknown group counts as having 0 points. GetInputPoint and SetInputPoint rely on this: their
// index test then fails for every index, so they need no group test of their own.
int CGEOptionBase::GetInputPointCount(int group) const
{
    return group >= 0 && group < GetInputIndex()
               ? static_cast<int>(m_inputGroups[static_cast<std::size_t>(group)].GetSize())
               : 0;
}

int CGEOptionBase::GetInputPointCount() const { return TotalCount(m_inputGroups); }

int CGEOptionBase::GetResultPointCount(int group) const
{
    return group >= 0 && group < GetResultIndex()
               ? static_cast<int>(m_resultGroups[static_cast<std::size_t>(group)].GetSize())
               : 0;
}

int CGEOptionBase::GetResultPointCount() const { return TotalCount(m_resultGroups); }

// A bad group or index gives a default point, which the caller cannot tell from a stored point of
// the same value. Check GetInputPointCount first where that matters.
LQPointF CGEOptionBase::GetInputPoint(int group, int index) const
{
    if (index < 0 || index >= GetInputPointCount(group))
        return LQPointF();
    return m_inputGroups[static_cast<std::size_t>(group)][index];
}

LQPointF CGEOptionBase::GetResultPoint(int group, int index) const
{
    if (index < 0 || index >= GetResultPointCount(group))
        return LQPointF();
    return m_resultGroups[static_cast<std::size_t>(group)][index];
}

// Only overwrites a point that exists and never extends the group. With 3 points in the group,
// index 2 is replaced and index 3 is ignored.
void CGEOptionBase::SetInputPoint(const LQPointF& point, int group, int index)
{
    if (index >= 0 && index < GetInputPointCount(group))
        m_inputGroups[static_cast<std::size_t>(group)][index] = point;
}

void CGEOptionBase::SetResultPoint(const LQPointF& point, int group, int index)
{
    if (index >= 0 && index < GetResultPointCount(group))
        m_resultGroups[static_cast<std::size_t>(group)][index] = point;
}

LQPointF CGEOptionBase::GetGuidePoint(int index) const
{
    return index >= 0 && index < m_guidePoints.GetSize() ? m_guidePoints[index] : LQPointF();
}

void CGEOptionBase::SetGuidePoint(const LQPointF& point, int index)
{
    if (index >= 0 && index < m_guidePoints.GetSize())
        m_guidePoints[index] = point;
}

LQPointF CGEOptionBase::GetSelectedPoint(int index) const
{
    return index >= 0 && index < m_selectedPoints.GetSize() ? m_selectedPoints[index] : LQPointF();
}

void CGEOptionBase::SetSelectedPoint(const LQPointF& point, int index)
{
    if (index >= 0 && index < m_selectedPoints.GetSize())
        m_selectedPoints[index] = point;
}

// The point goes straight to the shape; none of the lists here receive it.
void CGEOptionBase::AddDevicePoint(const LQPointF& point)
{
    if (m_shape)
        m_shape->AddPoint_Manual(point);
}

// ---- point preparation -------------------------------------------------------------------------------

int CGEOptionBase::PrepareZoomPoints(const LQPointFArray& in, LQPointFArray& out, float scale)
{
    // The output is emptied before the input is read, so the two must be different arrays. At
    // scale 2 a point (3, 4) comes out as (6, 8); at exactly 1 the points are copied unchanged.
    out.RemoveAll();
    for (INT_PTR i = 0; i < in.GetSize(); ++i)
        out.Add(scale == 1.0f ? in[i] : LQPointF(in[i].X * scale, in[i].Y * scale));
    return static_cast<int>(out.GetSize());
}

int CGEOptionBase::PrepareGuidePoints(LQPointFArray& out, float scale)
{
    return PrepareZoomPoints(m_guidePoints, out, scale);
}

int CGEOptionBase::PrepareInputPoints(LQPointFArray& out, float scale, int group)
{
    // Cleared here as well, so that an unknown group leaves an empty output instead of the points
    // of an earlier call.
    out.RemoveAll();
    const LQPointFArray* points = GetInputGroup(group);
    return points ? PrepareZoomPoints(*points, out, scale) : 0;
}

int CGEOptionBase::PrepareResultPoints(LQPointFArray& out, float scale, int group)
{
    out.RemoveAll();
    const LQPointFArray* points = GetResultGroup(group);
    return points ? PrepareZoomPoints(*points, out, scale) : 0;
}

int CGEOptionBase::PrepareSelectedPoints(LQPointFArray& out, float scale)
{
    return PrepareZoomPoints(m_selectedPoints, out, scale);
}

// ---- paths -------------------------------------------------------------------------------------------

void CGEOptionBase::CreatePaths(PathSet& paths, int& count, int wanted)
{
    // The old paths are freed before the set is refilled, so pointers obtained from the path
    // getters become invalid. The count receives the clamped number and so agrees with the size of
    // the set afterwards.
    DeletePath(paths);
    count = std::clamp(wanted, 0, kMaxGroups);
    for (int i = 0; i < count; ++i)
        paths.push_back(new Gdiplus::GraphicsPath);
}

void CGEOptionBase::CreateGuidePath(int count) { CreatePaths(m_guidePaths, m_guidePathCount, count); }
void CGEOptionBase::CreateInputPath(int count) { CreatePaths(m_inputPaths, m_inputPathCount, count); }
void CGEOptionBase::CreateResultPath(int count) { CreatePaths(m_resultPaths, m_resultPathCount, count); }

void CGEOptionBase::CreateSelectedPath(int count)
{
    CreatePaths(m_selectedPaths, m_selectedPathCount, count);
}

// Empties the paths but keeps the objects, so the set has the same size and can be filled again
// without new allocations.
void CGEOptionBase::ResetPath(PathSet& paths)
{
    for (Gdiplus::GraphicsPath* path : paths)
        if (path)
            path->Reset();
}

void CGEOptionBase::DeletePath(PathSet& paths)
{
    for (Gdiplus::GraphicsPath* path : paths)
        delete path;
    // Dropping the pointers right after the deletes keeps a second call, such as the one from the
    // destructor, from freeing them twice.
    paths.clear();
}

void CGEOptionBase::ResetGuidePath() { ResetPath(m_guidePaths); }
void CGEOptionBase::ResetInputPath() { ResetPath(m_inputPaths); }
void CGEOptionBase::ResetResultPath() { ResetPath(m_resultPaths); }
void CGEOptionBase::ResetSelectedPath() { ResetPath(m_selectedPaths); }
// The count stays: it is the preview's design, which Create and the archive keep.
void CGEOptionBase::DeleteGuidePath() { DeletePath(m_guidePaths); }
void CGEOptionBase::DeleteInputPath() { DeletePath(m_inputPaths); }
void CGEOptionBase::DeleteResultPath() { DeletePath(m_resultPaths); }
void CGEOptionBase::DeleteSelectedPath() { DeletePath(m_selectedPaths); }

const Gdiplus::GraphicsPath* CGEOptionBase::GetGuidePath(int i) const { return PathAt(m_guidePaths, i); }
const Gdiplus::GraphicsPath* CGEOptionBase::GetInputPath(int i) const { return PathAt(m_inputPaths, i); }
const Gdiplus::GraphicsPath* CGEOptionBase::GetResultPath(int i) const { return PathAt(m_resultPaths, i); }

const Gdiplus::GraphicsPath* CGEOptionBase::GetSelectedPath(int i) const
{
    return PathAt(m_selectedPaths, i);
}

void CGEOptionBase::PrepareSelectedPath(float scale)
{
    // Every path is emptied first because the loop below may reach fewer of them than last time.
    // If 3 points shrink to 1, paths 1 and 2 would otherwise keep their old circles.
    ResetSelectedPath();
    LQPointFArray points;
    PrepareSelectedPoints(points, scale);
    // A preview that made fewer paths than it has points gets marks for the first ones only.
    const INT_PTR marks = std::min<INT_PTR>(points.GetSize(), static_cast<INT_PTR>(m_selectedPaths.size()));
    // Only the centres were scaled; the radius is passed as the same constant at every zoom.
    for (INT_PTR i = 0; i < marks; ++i)
        if (Gdiplus::GraphicsPath* path = m_selectedPaths[static_cast<std::size_t>(i)])
            CLQGeometryObject::GetCirclePath(*path, points[i], kSelectedRadius, 1);
}

// A layer that is not complete keeps whatever its paths held before. That does not show, because
// _Draw makes the same checks. It has to run again when points or scale change, since the paths
// hold coordinates that are already scaled.
void CGEOptionBase::_PrepareDrawPath(float scale)
{
    if (IsGuideComplete())
        PrepareGuidePath(scale);
    if (IsInputComplete())
        PrepareInputPath(scale);
    if (IsResultComplete())
        PrepareResultPath(scale);
    if (IsSelectedComplete())
        PrepareSelectedPath(scale);
}

// ---- drawing -----------------------------------------------------------------------------------------

void CGEOptionBase::DrawPath(Gdiplus::Graphics& graphics, const Gdiplus::Pen* pen, const PathSet& paths)
{
    if (!pen)
        return;
    for (const Gdiplus::GraphicsPath* path : paths)
        if (path)
            graphics.DrawPath(pen, path);
}

void CGEOptionBase::FillPath(Gdiplus::Graphics& graphics, const Gdiplus::Brush* brush, const PathSet& paths,
                             const Gdiplus::Pen* outline)
{
    for (const Gdiplus::GraphicsPath* path : paths) {
        if (!path)
            continue;
        // The fill comes before the outline, because painting it afterwards would cover the inner
        // half of the line. Brush and pen are tested separately, so either may be missing.
        if (brush)
            graphics.FillPath(brush, path);
        if (outline)
            graphics.DrawPath(outline, path);
    }
}

void CGEOptionBase::DrawGuide(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property)
{
    if (property)
        DrawPath(graphics, property->GetGuidePen(), m_guidePaths);
}

void CGEOptionBase::DrawInput(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property)
{
    if (property)
        DrawPath(graphics, property->GetInputPen(), m_inputPaths);
}

void CGEOptionBase::DrawResult(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property)
{
    if (property)
        DrawPath(graphics, property->GetResultPen(), m_resultPaths);
}

void CGEOptionBase::DrawSelected(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property)
{
    if (property)
        FillPath(graphics, property->GetSelectedBrush(), m_selectedPaths, property->GetSelectedPen());
}

void CGEOptionBase::_Draw(Gdiplus::Graphics& graphics, CLQGraphicObjectBaseProperty* property)
{
    // The cast also gives null for a null property, so one test covers both a missing property and
    // one of another type; nothing is drawn then.
    auto* style = dynamic_cast<CGEOptionObjectBaseProperty*>(property);
    if (!style)
        return;
    // Later layers paint over earlier ones: the guide lies at the bottom and the selection marks
    // on top.
    if (IsGuideComplete())
        DrawGuide(graphics, style);
    if (IsInputComplete())
        DrawInput(graphics, style);
    if (IsResultComplete())
        DrawResult(graphics, style);
    if (IsSelectedComplete())
        DrawSelected(graphics, style);
}

// ---- bounds ------------------------------------------------------------------------------------------

void CGEOptionBase::_GetBoundPoint(LQPointF& min, LQPointF& max, const LQPointF& p)
{
    min.X = std::min(min.X, p.X);
    min.Y = std::min(min.Y, p.Y);
    max.X = std::max(max.X, p.X);
    max.Y = std::max(max.Y, p.Y);
}

// Unites the rectangles whose flag is not 0. With null arrays or no flag set it returns 0 and
// leaves out untouched.
int CGEOptionBase::_GetBoundRect(LQRectF& out, const LQRectF* rects, const int* flags, int count)
{
    bool any = false;
    LQPointF min, max;
    for (int i = 0; rects && flags && i < count; ++i) {
        if (!flags[i])
            continue;
        // Both corners go through the minimum and maximum, so a rectangle with negative width or
        // height is still covered correctly.
        const LQPointF a(rects[i].X, rects[i].Y),
            b(rects[i].X + rects[i].Width, rects[i].Y + rects[i].Height);
        // The first flagged rectangle seeds the limits; starting from default points could pull
        // the origin into the result. For (10, 10) sized 5 x 5 and (20, 0) sized 10 x 10 the
        // limits end at (10, 0) and (30, 15), so out is (10, 0) sized 20 x 15.
        if (!any) {
            min = a;
            max = a;
            any = true;
        }
        _GetBoundPoint(min, max, a);
        _GetBoundPoint(min, max, b);
    }
    if (!any)
        return 0;
    out = LQRectF(min.X, min.Y, max.X - min.X, max.Y - min.Y);
    return 1;
}

int CGEOptionBase::_GetBoundRect(LQRectF& rect)
{
    // The selected layer is not part of the bounds, so its marks may reach outside the rectangle.
    // The rectangles must be declared before the flags, whose initializers fill them.
    LQRectF rects[3];
    const int flags[3] = {GetGuideBoundRect(rects[0]), GetInputBoundRect(rects[1]),
                          GetResultBoundRect(rects[2])};
    return _GetBoundRect(rect, rects, flags, 3);
}

// ---- copies and archive ------------------------------------------------------------------------------

CGEOptionBase::PathSet CGEOptionBase::ClonePaths(const PathSet& paths)
{
    // Clone returns a new path that the receiving set must delete. Null entries are kept as null
    // so that indexes match the source.
    PathSet clones;
    clones.reserve(paths.size());
    for (const Gdiplus::GraphicsPath* path : paths)
        clones.push_back(path ? path->Clone() : nullptr);
    return clones;
}

CGEOptionBase& CGEOptionBase::operator=(CGEOptionBase& other)
{
    // RemoveAll below would wipe the source if it were this same object.
    if (this == &other)
        return *this;
    RemoveAll();
    m_inputGroups = other.m_inputGroups;
    m_guidePoints = other.m_guidePoints;
    m_resultGroups = other.m_resultGroups;
    m_selectedPoints = other.m_selectedPoints;
    m_guidePathCount = other.m_guidePathCount;
    m_inputPathCount = other.m_inputPathCount;
    m_resultPathCount = other.m_resultPathCount;
    m_selectedPathCount = other.m_selectedPathCount;
    m_radius = other.m_radius;
    m_calculated = other.m_calculated;
    // The paths are cloned instead of copying the pointers; with shared pointers both objects
    // would delete the same paths. m_shape is not assigned here, so the object keeps the shape it
    // had.
    m_guidePaths = ClonePaths(other.m_guidePaths);
    m_inputPaths = ClonePaths(other.m_inputPaths);
    m_resultPaths = ClonePaths(other.m_resultPaths);
    m_selectedPaths = ClonePaths(other.m_selectedPaths);
    return *this;
}

// Stores only how many paths each layer has, not their geometry. The attribute names are the keys
// that Read looks up, so the two methods must change together.
int CGEOptionBase::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    WriteGroups(element, "Input Points", m_inputGroups);
    WriteArchiveAttribute(element, "Guide Points", m_guidePoints);
    WriteGroups(element, "Result Points", m_resultGroups);
    WriteArchiveAttribute(element, "Selected Points", m_selectedPoints);
    WriteArchiveAttribute(element, "Guide Path", m_guidePathCount);
    WriteArchiveAttribute(element, "Input Path", m_inputPathCount);
    WriteArchiveAttribute(element, "Result Path", m_resultPathCount);
    WriteArchiveAttribute(element, "Selected Path", m_selectedPathCount);
    WriteArchiveAttribute(element, "Radius", m_radius);
    WriteArchiveAttribute(element, "Calculated Success", m_calculated);
    return 1;
}

int CGEOptionBase::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    // ReadGroups leaves its groups alone when the child is absent, so without this call old points
    // would survive into the newly read state.
    RemoveAll();
    ReadGroups(element, "Input Points", m_inputGroups);
    ReadArchiveAttribute(element, "Guide Points", m_guidePoints);
    ReadGroups(element, "Result Points", m_resultGroups);
    ReadArchiveAttribute(element, "Selected Points", m_selectedPoints);
    // The counts are read into locals because CreatePaths sets the members itself after clamping;
    // a stored -1 ends up as 0 paths.
    int counts[4] = {0, 0, 0, 0};
    ReadArchiveAttribute(element, "Guide Path", counts[0]);
    ReadArchiveAttribute(element, "Input Path", counts[1]);
    ReadArchiveAttribute(element, "Result Path", counts[2]);
    ReadArchiveAttribute(element, "Selected Path", counts[3]);
    ReadArchiveAttribute(element, "Radius", m_radius);
    ReadArchiveAttribute(element, "Calculated Success", m_calculated);
    // The paths exist as soon as the counts do, so a read preview draws without further setup.
    CreateGuidePath(counts[0]);
    // The new paths are empty and get their geometry from the points when _PrepareDrawPath next
    // runs.
    CreateInputPath(counts[1]);
    CreateResultPath(counts[2]);
    CreateSelectedPath(counts[3]);
    return 1;
}
