/*
 * Common part of the alignments: a datum, a colour for the coordinate system, and an owned copy of
 * the tool that made it. The graphic object is reached through m_shape, which this code neither
 * creates nor deletes, so ID and drawing calls have to cope with a null one. Drawing takes two
 * steps: PrepareDrawPathHelper fills the axis and name paths, then DrawHelper strokes them.
 */
#include <gaugeengine/CGEAlignBase.h>

#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEArchive.h>

#include <lqdisplay/CLQDisplayWnd.h>
#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>
#include <lqdisplay/CLQGraphicObjectDrawUtil.h>
#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqmath/CLQGeometryObject.h>

#include <gdi/GdiplusGraphics.h>
#include <gdi/GdiplusGraphicsPath.h>
#include <gdi/GdiplusPen.h>

#include <cstring>
#include <random>

namespace {

// Any opaque colour will do; each system gets its own.
COLORREF randomColor()
{
    // Static, so the generator is seeded once and later calls continue its sequence instead of
    // starting a new one.
    static std::mt19937 generator{std::random_device{}()};
    // A COLORREF holds its colour in the low 24 bits; the mask leaves the high byte zero.
    return static_cast<COLORREF>(generator() & 0x00FFFFFFu);
}

// The bold font of the axis names.
LOGFONTA axisNameFont()
{
    LOGFONTA font;
    std::memset(&font, 0, sizeof(font));
    // A negative height asks for the character height, not the height of the whole cell.
    font.lfHeight = -11;
    font.lfWeight = 700;
    std::strcpy(font.lfFaceName, "Tahoma");
    return font;
}

} // namespace

CGEAlignBase::CGEAlignBase() { Initialize(); }

CGEAlignBase::CGEAlignBase(const CGEAlignBase& other) : CGEAlignBase() { *this = other; }

CGEAlignBase::~CGEAlignBase() { RemoveAll(); }

// Sets m_tool to null without deleting it, so on an object that already has a tool RemoveAll must
// come first.
void CGEAlignBase::Initialize()
{
    m_datum.Initialize();
    m_pcsColor = randomColor();
    m_shape = nullptr;
    m_tool = nullptr;
}

void CGEAlignBase::RemoveAll()
{
    delete m_tool;
    m_tool = nullptr;
}

int CGEAlignBase::Process(CGEMeasurePtrArray&) { return 0; }

CLQGraphicObjectBase* CGEAlignBase::GetClone() { return nullptr; }

// m_shape is left alone: the copy stays tied to its own graphic object and does not take over the
// ID of the other.
CGEAlignBase& CGEAlignBase::operator=(const CGEAlignBase& other)
{
    if (this == &other)
        return *this;
    m_datum = other.m_datum;
    if (other.m_tool)
        SetAlignTool(other.m_tool);
    m_pcsColor = other.m_pcsColor;
    return *this;
}

int CGEAlignBase::operator==(const CGEAlignBase& other) const
{
    // Both sides need a tool, so two alignments without one compare as different. Tool names are
    // compared without regard to case; datum and colour must match as well.
    return m_tool && other.m_tool && m_tool->GetName().CompareNoCase(other.m_tool->GetName()) == 0 &&
           m_datum == other.m_datum && m_pcsColor == other.m_pcsColor;
}

int CGEAlignBase::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    ReadArchiveChild(element, "Geometry Datum", m_datum);
    // The tool is read into a local object, which SetAlignTool clones, so nothing points to the
    // local after return.
    CGETool tool;
    ReadArchiveChild(element, "Align Tool", tool);
    SetAlignTool(&tool);
    // The archive stores the colour as an int. Starting from the current colour keeps it when the
    // attribute is absent.
    int color = static_cast<int>(m_pcsColor);
    if (ReadArchiveAttribute(element, "PCS Color", color))
        m_pcsColor = static_cast<COLORREF>(color);
    return 1;
}

int CGEAlignBase::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    WriteArchiveChild(element, "Geometry Datum", m_datum);
    if (m_tool)
        WriteArchiveChild(element, "Align Tool", *m_tool);
    WriteArchiveAttribute(element, "PCS Color", static_cast<int>(m_pcsColor));
    return 1;
}

void CGEAlignBase::SetID(const CLQGUID& id)
{
    if (m_shape)
        m_shape->SetID(id);
}

CLQGUID CGEAlignBase::GetID() const { return m_shape ? m_shape->GetID() : CLQGUID(); }

CLQGUID CGEAlignBase::GetAlignID() const { return m_tool ? m_tool->GetToolID() : CLQGUID(); }

void CGEAlignBase::SetAlignTool(const CGETool* tool)
{
    // Passing the tool already held must not reach the delete below, and pointers to it stay good.
    if (tool == m_tool)
        return;
    // Cloning comes before the delete, so the source can still be read even if it depends on the
    // old tool.
    CGETool* clone = tool ? tool->GetClone() : nullptr;
    delete m_tool;
    m_tool = clone;
}

void CGEAlignBase::SetAlignName(const CString& name)
{
    if (m_tool)
        m_tool->SetName(name);
}

CString CGEAlignBase::GetAlignName() const { return m_tool ? m_tool->GetName() : CString(); }

void CGEAlignBase::SetAlignBitmap(HBITMAP bitmap, int large)
{
    if (m_tool)
        m_tool->SetBitmap(bitmap, large);
}

HBITMAP CGEAlignBase::GetAlignBitmap(int large) const { return m_tool ? m_tool->GetBitmap(large) : nullptr; }

void CGEAlignBase::PrepareDrawPathHelper(Gdiplus::GraphicsPath& axes, Gdiplus::GraphicsPath& names)
{
    axes.Reset();
    names.Reset();
    if (!m_shape)
        return;
    CLQGraphicObjectManager* manager = m_shape->GetGraphicManager();
    CLQDisplayWnd* wnd = manager ? manager->GetDisplayWnd() : nullptr;
    LQPointFArray points;
    // Without a manager or window there is no zoom to ask for, so the points are prepared at scale
    // 1.
    m_shape->PrepareDrawPoints(points, wnd ? wnd->GetScale() : 1.0f);
    // Both axes need two end points each; with fewer than four points the two paths stay empty.
    if (points.GetSize() < 4)
        return;
    CLQGeometryObject::GetLinePath(axes, points[0], points[1], 1.0f);
    CLQGeometryObject::GetLinePath(axes, points[2], points[3], 1.0f);
    LOGFONTA font = axisNameFont();
    // Points 0 and 1 end the X axis, 2 and 3 the Y axis.
    for (int i = 0; i < 4; ++i)
        CLQGraphicObjectDrawUtil::GetAxisNamePath(names, points[i], i < 2 ? 1 : 0, font);
}

void CGEAlignBase::DrawHelper(Gdiplus::Graphics& graphics, Gdiplus::GraphicsPath& axes,
                              Gdiplus::GraphicsPath& names)
{
    if (m_shape && m_shape->GetObjectProperty()) {
        CLQGraphicObjectBaseProperty* property = m_shape->GetObjectProperty();
        if (Gdiplus::Pen* pen = property->GetPen()) {
            graphics.DrawPath(pen, &axes);
            // The pen came from the property, so it is given back there and not deleted directly.
            property->DeletePen(pen);
        }
    }
    // The names have a fixed blue pen and are drawn even when the shape offers no pen for the
    // axes.
    Gdiplus::Pen namePen(Gdiplus::Color(255, 0, 0, 200), 1.0f);
    graphics.DrawPath(&namePen, &names);
}
