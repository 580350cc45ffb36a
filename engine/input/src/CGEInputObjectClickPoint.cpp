/*
 * Places a point under the cursor, converts it to measuring units and draws it as a cross hair.
 * Moves and clicks both lead to Process, which adds the result and may check for an edge at that
 * spot. The outcome is kept in m_edgeOn, which picks the pen in Draw and is archived and copied
 * with the object.
 */
#include <gaugeengine/CGEInputObjectClickPoint.h>

#include "GEInputArchive.h"
#include "GEInputCrossHair.h"

#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGEInputObjectSpotEdgeProperty.h>

#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>
#include <lqstagemanager/CLQStageManager.h>

#include <lqip/CLQEdgeManager.h>
#include <lqip/CLQImageTracker.h>

#include <lqdisplay/CLQDisplayWnd.h>
#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqmath/CLQGeometryObject.h>

#include <mfc/CRect.h>
#include <mfcwnd/Cursor.h>

#include <cmath>

namespace {
constexpr const char* kElement = "Input Object Click Point";
}

CGEInputObjectClickPoint::CGEInputObjectClickPoint() : CGEInputObjectClickPoint(nullptr) {}

CGEInputObjectClickPoint::CGEInputObjectClickPoint(CLQGraphicObjectManager* manager)
    : CGEInputBase(), CLQGraphicObjectPoint(manager)
{
    SetShape(CLQGUID(GEID_INPUT_CLICK_POINT));
    // The object is both the input and its own graphic, so it registers itself with its input
    // side.
    SetGraphicObject(this);
    CGEInputObjectClickPoint::Initialize();
}

CGEInputObjectClickPoint::CGEInputObjectClickPoint(CGEInputObjectClickPoint& other)
    : CGEInputObjectClickPoint(other.GetGraphicManager())
{
    *this = other;
}

int CGEInputObjectClickPoint::Initialize()
{
    SetControlHandleCount(0);
    CGEInputObjectSpotEdgeProperty style;
    SetObjectProperty(&style);
    m_edgeOn = 0;
    // For a derived class this first finds the tool of the plain click point, because the derived
    // shape is not set yet. Derived constructors therefore look up their tool again.
    SetInputTool(GetGEInputToolManager().FindTool(GetShape()));
    return 1;
}

int CGEInputObjectClickPoint::UnitPointOf(const LQPointF& pixel, LQPoint3D& unit) const
{
    // The conversion needs more than the pixel: the cross hair, the device position and the active
    // output format all enter into it.
    const LQPoint3D crossHair = GECrossHairOf(*this);
    const LQPoint3D device = GetGEInputManager().GetDevicePosition();
    unit = LQF_GetCalibrationManager().GetUnitPoint(
        LQPoint3D(static_cast<double>(pixel.X), static_cast<double>(pixel.Y), 0.0), crossHair, device,
        LQF_GetStageManager().GetActiveOutputFormat());
    return 1;
}

int CGEInputObjectClickPoint::Process()
{
    if (!CGEInputBase::Process() || GetPointCount() < 1)
        return 0;
    const LQPointF p = GetPoint(0);
    LQPoint3D unit;
    // Converted before the image is looked at, because the position is delivered with or without
    // an edge check.
    UnitPointOf(p, unit);
    CLQImageTracker& tracker = LQF_GetImageTracker();
    auto* style = dynamic_cast<CGEInputObjectSpotEdgeProperty*>(GetObjectProperty());
    if (!tracker.CheckInitialized()) {
        // With no image there can be no edge, so an earlier hit must not linger.
        m_edgeOn = 0;
    } else if (style && style->IsUseEdge()) {
        const int x = static_cast<int>(std::lround(p.X));
        const int y = static_cast<int>(std::lround(p.Y));
        // The zone reaches two pixels to each side: a point at (100, 50) gives 98 to 102 by 48 to
        // 52. The tracker is updated for it before its edge manager is asked about the centre.
        CRect zone(x - 2, y - 2, x + 2, y + 2);
        tracker.UpdateTracker(&zone, LQITAT_DEFAULT);
        m_edgeOn = tracker.GetEdgeManager().CheckEdge(LQPoint(x, y), style->GetEdgeThreshold(),
                                                      style->IsUseEdgeSensitive());
    }
    AddResultPoint(unit);
    return 1;
}

void CGEInputObjectClickPoint::AddPoint(const LQPointF& point)
{
    // A click without a move before it still places the point where it lands.
    if (GetPointCount() == 0) {
        AddPoint_Manual(point);
        Process();
    }
    // When a move has already placed the point, the click position is not used; the click only
    // finishes the object.
    if (!IsFinished())
        SetFinished(1);
}

void CGEInputObjectClickPoint::MoveControlHandleOffset(int, LQPointF)
{
    CLQGraphicObjectManager* manager = GetGraphicManager();
    CLQDisplayWnd* wnd = manager ? manager->GetDisplayWnd() : nullptr;
    if (!wnd)
        return;
    // The handle and offset arguments are ignored. The position is read afresh from the display
    // window, so no rounding error adds up over many moves.
    const LQPoint cursor = wnd->GetCursorPos(0);
    const LQPointF at(static_cast<float>(cursor.X), static_cast<float>(cursor.Y));
    if (GetPointCount() == 0)
        AddPoint_Manual(at);
    else
        SetPoint(at, 0);
    Process();
    PrepareDrawPath();
}

void CGEInputObjectClickPoint::PrepareDrawPath()
{
    Gdiplus::GraphicsPath& path = ResetFigurePath();
    LQPointFArray points;
    // The point is scaled but the 40 is not, so the cross hair keeps its canvas size at any
    // display scale.
    if (PrepareDrawPoints(points, GetDisplayScale()) > 0)
        CLQGeometryObject::GetCrossHairPath(path, points[0], 40.0f, 1.0f);
}

void CGEInputObjectClickPoint::Draw(Gdiplus::Graphics& g, float scale)
{
    if (!m_figurePath || m_figurePath->GetPointCount() <= 1)
        return;
    auto* style = dynamic_cast<CGEInputObjectSpotEdgeProperty*>(GetObjectProperty());
    // The edge pen needs both the option and a hit, so a value left in m_edgeOn does not matter
    // while the option is off.
    if (style && style->IsUseEdge() && m_edgeOn) {
        Gdiplus::Pen* pen = style->GetEdgePen();
        g.DrawPath(pen, m_figurePath);
        // The pen goes back to the style that supplied it, on the same path that fetched it.
        style->DeletePen(pen);
        return;
    }
    DrawLine(g, scale, *m_figurePath);
}

int CGEInputObjectClickPoint::OnPreCreate()
{
    SetSelectedControlHandle(0);
    // The shared tracker is put into its edge action before any point of this creation is
    // processed.
    LQF_GetImageTracker().SetAction(LQITA_EDGE);
    return 1;
}

int CGEInputObjectClickPoint::OnCreate()
{
    CLQGraphicObjectPoint::OnCreate();
    Process();
    // The style is hidden only after the last Process of the creation.
    if (CLQGraphicObjectBaseProperty* style = GetObjectProperty())
        style->SetShow(0);
    return 1;
}

// A null cursor hides the system pointer, leaving the drawn cross hair to mark the position.
int CGEInputObjectClickPoint::OnSetCursor(const LQPointF&)
{
    ::SetCursor(nullptr);
    return 1;
}

int CGEInputObjectClickPoint::Write(CLQArchiveElement* element)
{
    // The edge state travels along by address; Read passes the same element name and field, so
    // both calls must stay matched.
    return GEWriteInputObject(*this, element, kElement, &m_edgeOn);
}

int CGEInputObjectClickPoint::Read(CLQArchiveElement* element)
{
    return GEReadInputObject(*this, element, kElement, &m_edgeOn);
}

CGEInputObjectClickPoint& CGEInputObjectClickPoint::operator=(CGEInputObjectClickPoint& other)
{
    return GEAssignInputObject(*this, other, [&] { m_edgeOn = other.m_edgeOn; });
}

CGEInputBase& CGEInputObjectClickPoint::operator=(CGEInputBase& other)
{
    // The cast also accepts classes derived from the click point; of those, only the click point
    // part is copied here.
    if (auto* click = dynamic_cast<CGEInputObjectClickPoint*>(&other))
        return *this = *click;
    return CGEInputBase::operator=(other);
}

CLQGraphicObjectBase& CGEInputObjectClickPoint::operator=(CLQGraphicObjectBase& other)
{
    if (auto* click = dynamic_cast<CGEInputObjectClickPoint*>(&other))
        return *this = *click;
    return CLQGraphicObjectBase::operator=(other);
}

CLQGraphicObjectBase* CGEInputObjectClickPoint::GetClone()
{
    // The clone shares the manager but is not kept here, so the caller has to take charge of the
    // returned pointer.
    auto* clone = new CGEInputObjectClickPoint(GetGraphicManager());
    *clone = *this;
    return clone;
}
