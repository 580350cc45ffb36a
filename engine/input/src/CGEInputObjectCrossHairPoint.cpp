/*
 * Delivers the cross hair's position as a point input and draws the cross hair over the whole
 * canvas. Process checks for an image edge under the centre and leaves the answer in m_edgeOn,
 * which Draw reads to choose the pen. PrepareDrawPath builds the lines and the caption that Draw
 * later paints, so it has to run again when the canvas, scale or stack count changes. OnPreCreate
 * runs these steps and finishes the object at once, with no mouse drag.
 */
#include <gaugeengine/CGEInputObjectCrossHairPoint.h>

#include "GEInputArchive.h"
#include "GEInputCrossHair.h"

#include <gaugeengine/CGEInputObjectSpotCrossHairProperty.h>

#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqip/CLQEdgeManager.h>
#include <lqip/CLQImageTracker.h>

#include <lqdisplay/CLQDisplayWnd.h>
#include <lqdisplay/CLQGraphicObjectDrawUtil.h>
#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqmath/CLQGeometryObject.h>

#include <mfc/CRect.h>

#include <cmath>

namespace {
// Write and Read hand over this same name and have to stay in step.
constexpr const char* kElement = "Input Object CrossHair Point";
}

CGEInputObjectCrossHairPoint::CGEInputObjectCrossHairPoint() : CGEInputObjectCrossHairPoint(nullptr) {}

CGEInputObjectCrossHairPoint::CGEInputObjectCrossHairPoint(CLQGraphicObjectManager* manager)
    : CGEInputBase(), CLQGraphicObjectPoint(manager)
{
    SetShape(CLQGUID(GEID_INPUT_CROSSHAIR_POINT));
    SetGraphicObject(this);
    // Initialize finds the tool through GetShape, so the shape must be set before this call.
    CGEInputObjectCrossHairPoint::Initialize();
}

CGEInputObjectCrossHairPoint::CGEInputObjectCrossHairPoint(CGEInputObjectCrossHairPoint& other)
    : CGEInputObjectCrossHairPoint(other.GetGraphicManager())
{
    *this = other;
}

int CGEInputObjectCrossHairPoint::Initialize()
{
    CGEInputObjectSpotCrossHairProperty style;
    SetObjectProperty(&style);
    m_edgeOn = 0;
    SetInputTool(GetGEInputToolManager().FindTool(GetShape()));
    return 1;
}

int CGEInputObjectCrossHairPoint::AddResultStack(LQPoint3D position)
{
    // One entry is enough here; derived classes pass their own lambda to combine several entries
    // into one point.
    return StackAndDeliver(position, [](const LQPoint3DArray& stack, LQPoint3D& made) {
        made = stack[0];
        return 1;
    });
}

int CGEInputObjectCrossHairPoint::Process()
{
    // Without a property there is no edge setting to consult, so the scan ends with 0 and m_edgeOn
    // keeps its last value.
    if (!CGEInputBase::Process() || !GetObjectProperty())
        return 0;
    CLQImageTracker& tracker = LQF_GetImageTracker();
    auto* style = dynamic_cast<CGEInputObjectSpotEdgeProperty*>(GetObjectProperty());
    if (!tracker.CheckInitialized()) {
        // With no image to examine, an earlier edge hit must not linger. When edge use is switched
        // off the flag is left alone, since Draw tests IsUseEdge itself.
        m_edgeOn = 0;
    } else if (style && style->IsUseEdge()) {
        const LQPoint3D c = GECrossHairOf(*this);
        // Halves round away from zero, so a centre of (320.5, 240) gives pixel (321, 240) and a
        // zone from (319, 238) to (323, 242). Just this small patch is refreshed before CheckEdge
        // looks at its centre.
        const int x = static_cast<int>(std::lround(static_cast<float>(c.X)));
        const int y = static_cast<int>(std::lround(static_cast<float>(c.Y)));
        CRect zone(x - 2, y - 2, x + 2, y + 2);
        tracker.UpdateTracker(&zone, LQITAT_DEFAULT);
        m_edgeOn = tracker.GetEdgeManager().CheckEdge(LQPoint(x, y), style->GetEdgeThreshold(),
                                                      style->IsUseEdgeSensitive());
    }
    return 1;
}

// Returns 0 and leaves width and height untouched when there is no manager or display window, so
// callers must test the result before using them.
int CGEInputObjectCrossHairPoint::CanvasSize(float& width, float& height) const
{
    CLQGraphicObjectManager* manager = GetGraphicManager();
    if (!manager || !manager->GetDisplayWnd())
        return 0;
    const LQSize size = manager->GetCanvasSize();
    width = static_cast<float>(size.Width);
    height = static_cast<float>(size.Height);
    return 1;
}

void CGEInputObjectCrossHairPoint::AddCrossHairLines(Gdiplus::GraphicsPath& path, const LQPointF& c,
                                                     float width, float height)
{
    CLQGeometryObject::GetLinePath(path, LQPointF(0.0f, c.Y), LQPointF(width, c.Y), 1.0f);
    CLQGeometryObject::GetLinePath(path, LQPointF(c.X, 0.0f), LQPointF(c.X, height), 1.0f);
}

void CGEInputObjectCrossHairPoint::PrepareDrawPath()
{
    Gdiplus::GraphicsPath& path = ResetFigurePath();
    float w = 0.0f, h = 0.0f;
    if (!CanvasSize(w, h))
        return;
    // The cross hair and canvas are in unscaled pixels, the path in display units. On a 640 by 480
    // canvas at scale 0.5, a centre of (320, 240) becomes (160, 120) and the lines run to 320 and
    // 240.
    const float s = GetDisplayScale();
    const LQPoint3D cross = GECrossHairOf(*this);
    const LQPointF c(static_cast<float>(cross.X) * s, static_cast<float>(cross.Y) * s);
    AddCrossHairLines(path, c, w * s, h * s);
    const CLQCrossHairProperty& config = CGEConfig::CrossHairProperty;
    const int angle = config.GetDiagonalAngle();
    if (static_cast<int>(config.GetCrossHairShape()) == 1 && angle > 0) {
        // The second diagonal mirrors the first about the vertical: an angle of 30 gives 30 and
        // 150. An angle of zero or less adds no diagonals.
        const float directions[2] = {static_cast<float>(angle), static_cast<float>(180 - angle)};
        CLQGeometryObject::GetDiagonalPath(path, c, LQRectF(0.0f, 0.0f, w * s, h * s), directions, 2, 1.0f,
                                           0);
    }
    PrepareTextPath();
}

void CGEInputObjectCrossHairPoint::PrepareTextPath()
{
    // Emptied before the checks, so an early return leaves no outdated caption.
    m_caption.Empty();
    auto* style = dynamic_cast<CLQGraphicObjectTextBoxProperty*>(GetObjectProperty());
    float w = 0.0f, h = 0.0f;
    if (!m_textPath || !style || !CanvasSize(w, h))
        return;
    m_textPath->Reset();
    // Shows progress through the stack, such as "Name - 1 / 4" after one of four positions.
    m_caption.Format("%s - %d / %d", static_cast<const char*>(GetInputName()), GetResultStackCount(),
                     GetResultStackMinCount());
    const LQSizeF extent = CLQGraphicObjectDrawUtil::GetStringBound(m_caption, style->GetLogFont());
    // Anchors the text to the bottom left corner: a canvas 480 high and text 20 high put the top
    // at 460. The box is unscaled because the display scale is passed along separately, and the
    // extra 100 leaves room beyond the measured width.
    const LQRectF box(0.0f, h - extent.Height, extent.Width + 100.0f, extent.Height);
    CLQGraphicObjectDrawUtil::GetStringPath(*m_textPath, m_caption, box, style, GetDisplayScale(), 0.0f,
                                            LQPointF());
}

void CGEInputObjectCrossHairPoint::Draw(Gdiplus::Graphics& g, float scale)
{
    CLQGraphicObjectBaseProperty* property = GetObjectProperty();
    // Without a usable figure path the caption is skipped too.
    if (!property || !m_figurePath || m_figurePath->GetPointCount() < 2)
        return;
    auto* spot = dynamic_cast<CGEInputObjectSpotEdgeProperty*>(property);
    if (spot && spot->IsUseEdge() && m_edgeOn) {
        Gdiplus::Pen* pen = spot->GetEdgePen();
        g.DrawPath(pen, m_figurePath);
        // The pen was obtained for this one drawing and goes back through the property that
        // supplied it.
        spot->DeletePen(pen);
    } else {
        DrawLine(g, scale, *m_figurePath);
    }
    if (m_textPath && m_textPath->GetPointCount() > 0)
        DrawText(g, scale, *m_textPath);
}

int CGEInputObjectCrossHairPoint::OnPreCreate()
{
    // The tracker's action is set ahead of Process, which updates the tracker, and Process comes
    // before the path is built and the object is declared finished.
    LQF_GetImageTracker().SetAction(LQITA_EDGE);
    Process();
    PrepareDrawPath();
    SetFinished(1);
    if (CLQGraphicObjectManager* manager = GetGraphicManager()) {
        manager->FinishCreatingObject(this);
        // Finishing selects; the stage, not the mouse, moves these inputs.
        manager->SetState(LQGOM_STATE_NONE);
    }
    return 1;
}

int CGEInputObjectCrossHairPoint::Write(CLQArchiveElement* element)
{
    return GEWriteInputObject(*this, element, kElement, &m_edgeOn);
}

int CGEInputObjectCrossHairPoint::Read(CLQArchiveElement* element)
{
    return GEReadInputObject(*this, element, kElement, &m_edgeOn);
}

CGEInputObjectCrossHairPoint& CGEInputObjectCrossHairPoint::operator=(CGEInputObjectCrossHairPoint& other)
{
    return GEAssignInputObject(*this, other, [&] { m_edgeOn = other.m_edgeOn; });
}

CGEInputBase& CGEInputObjectCrossHairPoint::operator=(CGEInputBase& other)
{
    // Assignment through a base reference still copies the whole object when the source is a cross
    // hair point. The cast pointer selects the overload for this class, so the call does not come
    // back here. Other sources supply just their input part.
    if (auto* cross = dynamic_cast<CGEInputObjectCrossHairPoint*>(&other))
        return *this = *cross;
    return CGEInputBase::operator=(other);
}

CLQGraphicObjectBase& CGEInputObjectCrossHairPoint::operator=(CLQGraphicObjectBase& other)
{
    if (auto* cross = dynamic_cast<CGEInputObjectCrossHairPoint*>(&other))
        return *this = *cross;
    return CLQGraphicObjectBase::operator=(other);
}

CLQGraphicObjectBase* CGEInputObjectCrossHairPoint::GetClone()
{
    // The caller receives a raw pointer and nothing here keeps a second one.
    auto* clone = new CGEInputObjectCrossHairPoint(GetGraphicManager());
    *clone = *this;
    return clone;
}
