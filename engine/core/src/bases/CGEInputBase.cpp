/*
 * Keeps the state of an input tied to a drawn shape: its tool, result points, three GDI+ paths,
 * best-fit data and a small on-image menu. Result points go through AddPointMarks, which turns
 * them into zoomed pixel positions and adds crosses to the paths that DrawMarks later strokes. The
 * menu works in the same two stages: PrepareMenuPath lays it out from (0, 0), then DrawMenuPath
 * and HitTestMenu place it through GetMenuOrigin, so the layout must come first. The shape pointer
 * is borrowed and may be null, and the processing defaults other than Process just return 0.
 */
#include <gaugeengine/CGEInputBase.h>

#include <gaugeengine/CGEBestFitInfo.h>
#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGEInputObjectRangeProfileProperty.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEResources.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>
#include <lqstagemanager/CLQStageManager.h>

#include <lqdisplay/CLQDisplayWnd.h>
#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectDrawUtil.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>

#include <lqmath/CLQGeometryObject.h>

#include <lqdata/CLQArchiveElement.h>

#include <gdi/GdiplusBrush.h>
#include <gdi/GdiplusGraphics.h>
#include <gdi/GdiplusGraphicsPath.h>
#include <gdi/GdiplusPen.h>
#include <mfc/CDC.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The control kit's light red and light green, used when a shape has no profile property.
constexpr Gdiplus::ARGB kLightRed = 0xFFFF8080u;
constexpr Gdiplus::ARGB kLightGreen = 0xFF80FF80u;

// The control kit's standard menu font.
LOGFONTA StandardFont()
{
    LOGFONTA font{};
    // In GDI a negative height asks for a character height of 11 units, while a positive one would
    // mean the cell height.
    font.lfHeight = -11;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    // Copying at most size - 1 bytes into a zero-filled struct keeps the face name terminated.
    std::strncpy(font.lfFaceName, "Tahoma", sizeof(font.lfFaceName) - 1);
    return font;
}

// The zoom of the display window showing the shape; 1 without one.
float ZoomScale(const CLQGraphicObjectBase& shape)
{
    const CLQGraphicObjectManager* manager = shape.GetGraphicManager();
    const CLQDisplayWnd* wnd = manager ? manager->GetDisplayWnd() : nullptr;
    const float scale = wnd ? wnd->GetScale() : 1.0f;
    // Positions are multiplied by this value, so a zero, negative or NaN zoom falls back to 1
    // instead of collapsing or corrupting them.
    return std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

// Takes the pointer by reference so that the owner's field is updated along with the object. The
// old path is freed before the clone is made, so the source must not be the path being replaced.
void ReplacePath(Gdiplus::GraphicsPath*& path, const Gdiplus::GraphicsPath* with)
{
    delete path;
    path = with ? with->Clone() : nullptr;
}

} // namespace

CGEInputBase::CGEInputBase() { Initialize(); }

// The delegated constructor nulls the owned pointers first. The assignment starts with RemoveAll,
// which would otherwise delete uninitialised pointers.
CGEInputBase::CGEInputBase(CGEInputBase& other) : CGEInputBase() { operator=(other); }

CGEInputBase::~CGEInputBase()
{
    // The input manager must never point at a destroyed input (stored inputs are made active when read).
    if (GetGEInputManager().GetActiveInput() == this)
        GetGEInputManager().SetActiveInput(nullptr);
    RemoveAll();
}

// Overwrites the owned pointers without freeing them, so it belongs to construction only;
// RemoveAll is the call that empties an input already in use.
void CGEInputBase::Initialize()
{
    m_tool = nullptr;
    m_shape = nullptr;
    m_resultPoints.RemoveAll();
    m_resultStack.RemoveAll();
    m_resultPath = m_includePath = m_excludePath = nullptr;
    m_bestFit = nullptr;
    m_menuIds.RemoveAll();
    m_menuRects.RemoveAll();
    m_menuArea = LQRectF();
    m_menuPosition = LQPointF();
    // -1 means that no menu item is under the pointer; real items count from 0.
    m_inputMenu = -1;
    m_backupMenu = -1;
    m_activeMenu = 0;
}

// Frees what the input owns and leaves each pointer null, so that a second call, or the destructor
// after an explicit call, does no harm. The shape is not owned and stays attached.
void CGEInputBase::RemoveAll()
{
    DeleteInputTool();
    m_resultPoints.RemoveAll();
    m_resultStack.RemoveAll();
    DeleteResultPath();
    DeleteIncludePath();
    DeleteExcludePath();
    DeleteBestFitInfo();
    m_menuIds.RemoveAll();
    m_menuRects.RemoveAll();
}

void CGEInputBase::DeleteInputTool()
{
    delete m_tool;
    m_tool = nullptr;
}

// ---- identity and tool -------------------------------------------------------------------------------

void CGEInputBase::SetID(const CLQGUID& id)
{
    if (m_shape)
        m_shape->SetID(id);
}

// The ID lives in the shape, so an input without a shape has a default ID and ignores SetID.
// GetInputID differs: it gives the ID of the tool.
CLQGUID CGEInputBase::GetID() const { return m_shape ? m_shape->GetID() : CLQGUID(); }

CLQGUID CGEInputBase::GetInputID() const { return m_tool ? m_tool->GetToolID() : CLQGUID(); }

void CGEInputBase::SetInputTool(const CGETool* tool)
{
    DeleteInputTool();
    m_tool = tool ? tool->GetClone() : nullptr;
}

void CGEInputBase::SetInputName(const CString& name)
{
    if (m_tool)
        m_tool->SetName(name);
}

CString CGEInputBase::GetInputName() const { return m_tool ? m_tool->GetName() : CString(); }

void CGEInputBase::SetInputBitmap(HBITMAP bitmap, int large)
{
    if (m_tool)
        m_tool->SetBitmap(bitmap, large);
}

HBITMAP CGEInputBase::GetInputBitmap(int large) const { return m_tool ? m_tool->GetBitmap(large) : nullptr; }

// ---- result points -----------------------------------------------------------------------------------

int CGEInputBase::IsValidResultPoints(int index) const
{
    return index >= 0 && index < m_resultPoints.GetSize();
}

void CGEInputBase::AddResultPoint(CGEDevicePoint& point) { m_resultPoints.Add(point); }

void CGEInputBase::AddResultPoint(LQPoint3D point) { m_resultPoints.Add(CGEDevicePoint(point, 1)); }

// Inserts only in front of an existing point. An index equal to the count is ignored, so appending
// goes through AddResultPoint.
void CGEInputBase::InsertResultPoint(CGEDevicePoint& point, int index)
{
    if (IsValidResultPoints(index))
        m_resultPoints.InsertAt(index, point);
}

void CGEInputBase::SetResultPoint(CGEDevicePoint& point, int index)
{
    if (IsValidResultPoints(index))
        m_resultPoints[index] = point;
}

// Returns a reference in both cases, so a caller can write through it. For a bad index it refers
// to one shared spare point: the write is lost, and the next bad index resets that same object.
CGEDevicePoint& CGEInputBase::GetResultPoint(int index)
{
    if (IsValidResultPoints(index))
        return m_resultPoints[index];
    // A caller may have written to it last time: hand it out fresh.
    m_defaultPoint = CGEDevicePoint();
    return m_defaultPoint;
}

int CGEInputBase::DeleteResultPoint(int index)
{
    if (!IsValidResultPoints(index))
        return 0;
    m_resultPoints.RemoveAt(index);
    return 1;
}

// Empties the paths but keeps the path objects, because the Prepare methods skip a path that is
// null. The result stack is left alone.
void CGEInputBase::ResetResultPoints()
{
    m_resultPoints.RemoveAll();
    for (Gdiplus::GraphicsPath* path : {m_resultPath, m_includePath, m_excludePath})
        if (path)
            path->Reset();
}

int CGEInputBase::GetResultPointCount(int includedOnly)
{
    if (!includedOnly)
        return static_cast<int>(m_resultPoints.GetSize());
    return static_cast<int>(std::count_if(m_resultPoints.begin(), m_resultPoints.end(),
                                          [](const CGEDevicePoint& p) { return p.IsInclude() != 0; }));
}

CGEDevicePointRefArray& CGEInputBase::GetResultPointArray() { return m_resultPoints; }

int CGEInputBase::AddResultStack(LQPoint3D) { return 0; }

int CGEInputBase::GetResultStackCount() { return static_cast<int>(m_resultStack.GetSize()); }

int CGEInputBase::GetResultStackMinCount() { return 1; }

LQPoint3DArray& CGEInputBase::GetResultStackArray() { return m_resultStack; }

// ---- paths -------------------------------------------------------------------------------------------

void CGEInputBase::CreateResultPath()
{
    // Freeing through ReplacePath nulls the field before the allocation, so if new throws the
    // field does not keep a dangling pointer.
    ReplacePath(m_resultPath, nullptr);
    m_resultPath = new Gdiplus::GraphicsPath;
}

void CGEInputBase::CreateIncludePath()
{
    ReplacePath(m_includePath, nullptr);
    m_includePath = new Gdiplus::GraphicsPath;
}

void CGEInputBase::CreateExcludePath()
{
    ReplacePath(m_excludePath, nullptr);
    m_excludePath = new Gdiplus::GraphicsPath;
}

void CGEInputBase::DeleteResultPath() { ReplacePath(m_resultPath, nullptr); }

void CGEInputBase::DeleteIncludePath() { ReplacePath(m_includePath, nullptr); }

void CGEInputBase::DeleteExcludePath() { ReplacePath(m_excludePath, nullptr); }

// Hands out the included points only, each coordinate multiplied by scale, and returns how many
// there are. Old contents of out are dropped, so the indices in out need not match those in
// m_resultPoints.
int CGEInputBase::PrepareResultPoints(LQPoint3DArray& out, double scale)
{
    out.RemoveAll();
    for (const CGEDevicePoint& p : m_resultPoints)
        if (p.IsInclude()) {
            const LQPoint3D q = p.GetPoint();
            out.Add(LQPoint3D(q.X * scale, q.Y * scale, q.Z * scale));
        }
    return static_cast<int>(out.GetSize());
}

void CGEInputBase::PrepareInputPath()
{
    if (m_shape)
        m_shape->PrepareDrawPath();
}

// Adds one cross per result point to the path matching its include flag. A null path means that
// this kind of point is skipped, which is how PrepareResultPath gets included points only. Without
// a shape on a manager nothing is added.
void CGEInputBase::AddPointMarks(Gdiplus::GraphicsPath* include, Gdiplus::GraphicsPath* exclude)
{
    if (!m_shape || !m_shape->GetGraphicManager())
        return;
    // The cross hair, device position and unit are read once before the loop, so that all marks of
    // one pass share the same frame of reference.
    LQPoint3D crossHair;
    GetGEInputObjectManager().GetCrossHairPosition(crossHair, 1);
    const LQPoint3D device = GetGEInputManager().GetDevicePosition();
    const LQCalibrationUnit unit = LQF_GetStageManager().GetActiveOutputFormat();
    const float scale = ZoomScale(*m_shape);
    // Marks grow with the zoom but do not shrink below their base size: at zoom 3 they are 3 *
    // kMarkSize, at zoom 0.5 still kMarkSize.
    const float size = kMarkSize * std::max(scale, 1.0f);
    for (const CGEDevicePoint& p : m_resultPoints) {
        Gdiplus::GraphicsPath* path = p.IsInclude() ? include : exclude;
        if (!path)
            continue;
        const LQPoint3D pixel =
            LQF_GetCalibrationManager().GetPixelPoint(p.GetPoint(), crossHair, device, unit);
        const LQPointF at(static_cast<float>(pixel.X) * scale, static_cast<float>(pixel.Y) * scale);
        CLQGeometryObject::GetCrossHairPath(*path, at, size, 1);
    }
}

void CGEInputBase::PrepareResultPath()
{
    if (!m_resultPath)
        return;
    // Resetting comes before AddPointMarks, which appends; otherwise each call would stack a new
    // set of crosses on the old one.
    m_resultPath->Reset();
    AddPointMarks(m_resultPath, nullptr);
}

void CGEInputBase::PrepareProfilePath()
{
    if (m_includePath)
        m_includePath->Reset();
    if (m_excludePath)
        m_excludePath->Reset();
    if (!m_includePath && !m_excludePath)
        return;
    AddPointMarks(m_includePath, m_excludePath);
}

// Strokes the path as separate segments instead of handing it to GDI+ as a whole. This relies on
// the marks being stored as pairs of end points.
void CGEInputBase::DrawMarks(CDC& dc, const Gdiplus::GraphicsPath* path, int include)
{
    if (!path || path->GetPointCount() < 2)
        return;
    Gdiplus::Color color(include ? kLightRed : kLightGreen);
    // A dynamic_cast of a null pointer gives null, so a missing shape, a missing property and a
    // property of another class all end with the default colours.
    if (auto* profile = dynamic_cast<CGEInputObjectRangeProfileProperty*>(
            m_shape ? m_shape->GetObjectProperty() : nullptr))
        color = include ? profile->GetIncludeColor() : profile->GetExcludeColor();
    std::vector<Gdiplus::PointF> points(static_cast<std::size_t>(path->GetPointCount()));
    path->GetPathPoints(points.data(), static_cast<INT>(points.size()));
    Gdiplus::Graphics graphics(dc.GetSafeHdc());
    const Gdiplus::Pen pen(color, 1.0f);
    // Stepping by two joins 0-1 and 2-3 but not 1-2, so neighbouring crosses are not connected.
    // The k + 1 test drops an unpaired last point.
    for (std::size_t k = 0; k + 1 < points.size(); k += 2)
        graphics.DrawLine(&pen, points[k], points[k + 1]);
}

void CGEInputBase::DrawIncludePath(CDC& dc) { DrawMarks(dc, m_includePath, 1); }

void CGEInputBase::DrawExcludePath(CDC& dc) { DrawMarks(dc, m_excludePath, 0); }

// ---- on-image menu -----------------------------------------------------------------------------------

void CGEInputBase::PrepareMenuPath(Gdiplus::GraphicsPath* path)
{
    // Lays the items out in a column from (0, 0) in unscaled pixels, filling the path with their
    // text and m_menuRects with their hit areas. Position and zoom are applied later, so moving
    // the menu needs no new layout.
    if (!path || !m_shape)
        return;
    path->Reset();
    m_menuRects.RemoveAll();
    CLQGraphicObjectTextBoxProperty style;
    LOGFONTA font = StandardFont();
    style.SetLogFont(font);
    style.SetAlignStyle(static_cast<LQAlignStyle>(LQALIGN_LEFT | LQALIGN_VCENTER));
    float y = 0.0f;
    float widest = 0.0f;
    for (INT_PTR i = 0; i < m_menuIds.GetSize(); ++i) {
        const CString text = GELoadString(m_menuIds[i]);
        const LQSizeF extent = CLQGraphicObjectDrawUtil::GetStringBound(text, font);
        // For example, texts of 60 x 14 and 80 x 14 give items of 105 x 20 at y = 0 and 125 x 20
        // at y = 20. The menu area becomes 125 x 40.
        const LQRectF item(0.0f, y, extent.Width + 45.0f, extent.Height + 6.0f);
        CLQGraphicObjectDrawUtil::GetStringPath(*path, text, item, &style, 1.0f, 0.0f, LQPointF());
        // The hit area is inset by 2 pixels on each side. Exactly one rectangle is added per ID,
        // so that a rectangle's index is also the index into m_menuIds.
        m_menuRects.Add(LQRectF(item.X + 2.0f, item.Y + 2.0f, item.Width - 4.0f, item.Height - 4.0f));
        widest = std::max(widest, item.Width);
        y += item.Height;
    }
    m_menuArea = LQRectF(0.0f, 0.0f, widest, y);
    // The widest item is known only after the first loop, so the widths are evened out here. With
    // a widest item of 125 each hit area becomes 121 wide.
    for (INT_PTR i = 0; i < m_menuRects.GetSize(); ++i)
        m_menuRects[i].Width = widest - 4.0f;
    m_activeMenu = 1;
}

// Scales the menu position by the zoom, then shifts it so that the unscaled menu area stays inside
// the client rectangle. With a client 800 wide, a menu 125 wide at x = 700 would end at 825, so it
// moves 25 to the left, to 675. Without a window the scaled position is returned as it is.
LQPointF CGEInputBase::GetMenuOrigin(float scale) const
{
    LQPointF origin(m_menuPosition.X * scale, m_menuPosition.Y * scale);
    CLQGraphicObjectManager* manager = m_shape ? m_shape->GetGraphicManager() : nullptr;
    CLQDisplayWnd* wnd = manager ? manager->GetDisplayWnd() : nullptr;
    if (!wnd)
        return origin;
    RECT client{};
    wnd->GetClientRect(&client);
    const float right = origin.X + m_menuArea.Width, bottom = origin.Y + m_menuArea.Height;
    if (origin.X < static_cast<float>(client.left))
        origin.X += static_cast<float>(client.left) - origin.X;
    else if (right > static_cast<float>(client.right))
        origin.X -= right - static_cast<float>(client.right);
    if (origin.Y < static_cast<float>(client.top))
        origin.Y += static_cast<float>(client.top) - origin.Y;
    else if (bottom > static_cast<float>(client.bottom))
        origin.Y -= bottom - static_cast<float>(client.bottom);
    return origin;
}

void CGEInputBase::DrawMenuPath(Gdiplus::Graphics& graphics, Gdiplus::GraphicsPath* path, float scale)
{
    // Needs a layout from PrepareMenuPath: before that the area is empty and nothing is drawn.
    // SetActiveMenu(0) hides the menu without discarding its layout.
    if (!m_activeMenu || m_menuArea.IsRectEmpty() || !path || path->GetPointCount() == 0)
        return;
    const LQPointF origin = GetMenuOrigin(scale);
    const Gdiplus::RectF box(origin.X, origin.Y, m_menuArea.Width, m_menuArea.Height);
    const Gdiplus::SolidBrush fill(Gdiplus::Color(192, 255, 255, 255));
    const Gdiplus::Pen outline(Gdiplus::Color(Gdiplus::Color::Black), 1.0f);
    graphics.FillRectangle(&fill, box);
    graphics.DrawRectangle(&outline, box);
    // The index is checked against the rectangles because m_inputMenu outlives them: RemoveAll
    // empties the array but leaves the index.
    if (m_inputMenu >= 0 && m_inputMenu < m_menuRects.GetSize()) {
        const LQRectF& item = m_menuRects[m_inputMenu];
        const Gdiplus::SolidBrush highlight(Gdiplus::Color(0, 191, 255));
        graphics.FillRectangle(&highlight,
                               Gdiplus::RectF(origin.X + item.X, origin.Y + item.Y, item.Width, item.Height));
    }
    // Works on a copy because Transform changes the path in place. Moving the caller's path would
    // add the offset again at every redraw.
    Gdiplus::GraphicsPath text(*path);
    const Gdiplus::Matrix move(1.0f, 0.0f, 0.0f, 1.0f, origin.X + 16.0f, origin.Y);
    text.Transform(&move);
    const Gdiplus::SmoothingMode before = graphics.GetSmoothingMode();
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    const Gdiplus::SolidBrush black{Gdiplus::Color(Gdiplus::Color::Black)};
    graphics.FillPath(&black, &text);
    graphics.SetSmoothingMode(before);
}

// Finds the item under an unzoomed point and remembers it for highlighting. It must get the same
// scale as DrawMenuPath, or the hit areas and the drawn items drift apart. With scale 2 and a menu
// position of (10, 10), the origin is (20, 20); point (15, 16) becomes (30, 32) and hits item 0,
// which starts at (22, 22).
int CGEInputBase::HitTestMenu(const LQPointF& point, float scale)
{
    // The previous item is saved before the new search, so a caller can compare GetBackupMenu with
    // GetInputMenu to see whether the highlight changed.
    m_backupMenu = m_inputMenu;
    m_inputMenu = -1;
    if (m_menuIds.IsEmpty())
        return -1;
    const LQPointF p(point.X * scale, point.Y * scale);
    const LQPointF origin = GetMenuOrigin(scale);
    // The insets leave gaps of 4 pixels between items, and a point in a gap gives -1 like a point
    // outside the menu.
    for (INT_PTR i = 0; i < m_menuRects.GetSize(); ++i) {
        LQRectF placed = m_menuRects[i];
        placed.OffsetRect(origin.X, origin.Y);
        if (placed.PtInRect(p)) {
            m_inputMenu = static_cast<int>(i);
            return m_inputMenu;
        }
    }
    return -1;
}

// Any index out of range gives 0, so the -1 of a failed hit test can be passed in directly.
unsigned int CGEInputBase::GetInputMenuID(int index)
{
    return index >= 0 && index < m_menuIds.GetSize() ? m_menuIds[index] : 0u;
}

int CGEInputBase::GetInputMenu() { return m_inputMenu; }

int CGEInputBase::GetBackupMenu() { return m_backupMenu; }

void CGEInputBase::SetActiveMenu(int active) { m_activeMenu = active; }

int CGEInputBase::IsActiveMenu() { return m_activeMenu; }

// ---- processing defaults -----------------------------------------------------------------------------

int CGEInputBase::AutoRange() { return 0; }

int CGEInputBase::PreProcess() { return 0; }

// The default only discards earlier results and reports success; it computes no points.
int CGEInputBase::Process()
{
    ResetResultPoints();
    return 1;
}

int CGEInputBase::UpdateBestFit(int) { return 0; }

int CGEInputBase::UpdateDistance(int) { return 0; }

int CGEInputBase::OutlierRemove(int) { return 0; }

int CGEInputBase::ChangeDirection() { return 0; }

int CGEInputBase::UpdateDisplay() { return 0; }

// ---- best fit ----------------------------------------------------------------------------------------

void CGEInputBase::CreateBestFitInfo()
{
    DeleteBestFitInfo();
    m_bestFit = new CGEBestFitInfo;
}

void CGEInputBase::DeleteBestFitInfo()
{
    delete m_bestFit;
    m_bestFit = nullptr;
}

// Copies the given record instead of taking it over, so the caller keeps ownership. Null removes
// the stored record.
void CGEInputBase::SetBestFitInfo(CGEBestFitInfo* info)
{
    if (!info) {
        DeleteBestFitInfo();
        return;
    }
    // CreateBestFitInfo frees the current record, so being handed that very record must end here,
    // before its source is destroyed.
    if (info == m_bestFit)
        return;
    CreateBestFitInfo();
    *m_bestFit = *info;
}

// ---- archive and copies ------------------------------------------------------------------------------

int CGEInputBase::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    // The tool and the best-fit record are written only when present. Read looks the parts up
    // under the same names, so a name must be changed in both methods.
    if (m_tool)
        WriteArchiveChild(element, "Input Tool", *m_tool);
    WriteArchiveChild(element, "Result Points", m_resultPoints);
    WriteArchiveAttribute(element, "Result Stacks", m_resultStack);
    if (m_bestFit)
        WriteArchiveChild(element, "Best Fit Info Ver. 2", *m_bestFit);
    return 1;
}

// Replaces the whole content. Only a null element makes it fail; a part that cannot be read does
// not change the return value.
int CGEInputBase::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    RemoveAll();
    CGETool tool;
    // The tool is read into a local object first, so an input without a stored tool ends up with a
    // null m_tool rather than a blank one.
    if (ReadArchiveChild(element, "Input Tool", tool))
        m_tool = tool.GetClone();
    ReadArchiveChild(element, "Result Points", m_resultPoints);
    ReadArchiveAttribute(element, "Result Stacks", m_resultStack);
    // Paths are not archived. Empty ones are created because the Prepare methods would otherwise
    // have nothing to fill.
    CreateResultPath();
    CreateIncludePath();
    CreateExcludePath();
    // The record must exist before it can be read into, so after a read m_bestFit is set even if
    // the archive held none.
    CreateBestFitInfo();
    ReadArchiveChild(element, "Best Fit Info Ver. 2", *m_bestFit);
    return 1;
}

// Deep-copies the owned parts. The shape is not taken over, so the copy keeps its own shape, and
// with it its own ID.
CGEInputBase& CGEInputBase::operator=(CGEInputBase& other)
{
    if (this == &other)
        return *this;
    RemoveAll();
    m_tool = other.m_tool ? other.m_tool->GetClone() : nullptr;
    m_resultPoints = other.m_resultPoints;
    m_resultStack = other.m_resultStack;
    ReplacePath(m_resultPath, other.m_resultPath);
    ReplacePath(m_includePath, other.m_includePath);
    ReplacePath(m_excludePath, other.m_excludePath);
    SetBestFitInfo(other.m_bestFit);
    // Only the IDs are copied. The rectangles stay empty until PrepareMenuPath runs for this
    // input.
    m_menuIds = other.m_menuIds;
    return *this;
}

CLQGraphicObjectBase* CGEInputBase::GetClone() { return nullptr; }
