/*
 * Finds an edge point along a line the user draws, scanning from its first end to its second.
 * Process runs the scan and stores the hit, PrepareDrawPath builds the line and result paths, and
 * Draw paints them with a menu at the line's end. The event handlers let the line shape react
 * first and then run the profile part of the input. The order of the two points sets the scan
 * direction, and ChangeDirection reverses it.
 */
#include <gaugeengine/CGEInputObjectLineEdgePoint.h>

#include "GEInputArchive.h"

#include <gaugeengine/CGEInputObjectLineProfileProperty.h>

#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqip/CLQImageTracker.h>
#include <lqip/CLQProfileManager.h>

#include <lqdata/CLQArchiveElement.h>

#include <gdi/GdiplusGraphics.h>
#include <gdi/GdiplusGraphicsPath.h>
#include <gdi/GdiplusPen.h>

#include <utility>

namespace {
constexpr const char* kElement = "Input Object Line Edge Point";
// The engine's cursor while a line edge point is drawn.
constexpr unsigned int kCreateCursor = 18410;
} // namespace

CGEInputObjectLineEdgePoint::CGEInputObjectLineEdgePoint() : CGEInputObjectLineEdgePoint(nullptr) {}

CGEInputObjectLineEdgePoint::CGEInputObjectLineEdgePoint(CLQGraphicObjectManager* manager)
    : CLQGraphicObjectLine(manager)
{
    SetShape(CLQGUID(GEID_INPUT_LINE_EDGE_POINT));
    CGEInputObjectLineEdgePoint::Initialize();
}

CGEInputObjectLineEdgePoint::CGEInputObjectLineEdgePoint(CGEInputObjectLineEdgePoint& other)
    : CGEInputObjectLineEdgePoint(other.GetGraphicManager())
{
    *this = other;
}

int CGEInputObjectLineEdgePoint::Initialize()
{
    // The line's own setup goes first, so that the property and paths set below are the ones that
    // remain.
    CLQGraphicObjectLine::Initialize();
    SetGraphicObject(this);
    CGEInputObjectLineProfileProperty style;
    SetObjectProperty(&style);
    CreateResultPath();
    CreateTextPath();
    SetInputTool(GetGEInputToolManager().FindTool(GetShape()));
    return 1;
}

// ---- scan ----------------------------------------------------------------------------------------------

int CGEInputObjectLineEdgePoint::Process()
{
    // The scan is told whether the line is complete; a null style means it cannot go ahead.
    CGEInputObjectProfileBaseProperty* style = BeginProfileScan(IsCreatingComplete());
    if (!style)
        return 0;
    LQPointF found;
    if (LQF_GetImageTracker().GetProfileManager().FindProfileLine(
            found, GetPoint(0), GetPoint(1), &style->GetProfileManagerInfo().GetProfileInfo())) {
        // AddProfilePoints takes an array, so the single hit is wrapped in one. A scan that finds
        // nothing adds no point, yet Process still prepares the menu and returns 1.
        LQPointFArray points;
        points.Add(found);
        AddProfilePoints(points);
    }
    PrepareProfileMenu(*style, m_textPath);
    return 1;
}

int CGEInputObjectLineEdgePoint::ChangeDirection()
{
    if (!IsCreatingComplete())
        return 0;
    // Swapping the ends turns both the scan and the drawn arrow: (10, 5) to (90, 5) becomes (90,
    // 5) to (10, 5). Nothing is rescanned here, so the caller must run Process and rebuild the
    // paths, as CGEInputObjectManager::ChangeDirection does.
    std::swap(GetPointArray()[0], GetPointArray()[1]);
    return 1;
}

// ---- drawing -------------------------------------------------------------------------------------------

void CGEInputObjectLineEdgePoint::PrepareDrawPath()
{
    CLQGraphicObjectLine::PrepareDrawPath();
    PrepareResultPath();
}

void CGEInputObjectLineEdgePoint::Draw(Gdiplus::Graphics& g, float scale)
{
    auto* style = dynamic_cast<CGEInputObjectLineProfileProperty*>(GetObjectProperty());
    if (!style)
        return;
    LQPointFArray line;
    // The order of the tests matters: PrepareDrawPoints fills the array once the figure path is
    // known to exist and hold at least two points.
    if (m_figurePath && m_figurePath->GetPointCount() > 1 && PrepareDrawPoints(line, scale) > 1) {
        line.SetSize(2);
        if (style->IsLineXOR()) {
            DrawXORFigure(g, *style, line, LQPointFArray(), {});
        } else {
            Gdiplus::Pen* arrow = style->GetArrowPen();
            g.DrawLine(arrow, Gdiplus::PointF(line[0].X, line[0].Y), Gdiplus::PointF(line[1].X, line[1].Y));
            style->DeletePen(arrow);
        }
    }
    // Stands outside the line's condition, so a found point is drawn even if the line itself
    // cannot be.
    if (GetResultPointCount(0) > 0) {
        Gdiplus::Pen* result = style->GetResultPen();
        DrawProfileResult(g, result);
        style->DeletePen(result);
    }
    // The menu sits at the line's end whatever the scan-LD option says: the line has no other anchor.
    if (IsCreatingComplete())
        DrawProfileMenu(g, m_textPath, GetPoint(1), scale);
}

int CGEInputObjectLineEdgePoint::OnSetCursor(const LQPointF& point)
{
    // The creation cursor applies until the object is finished; after that the line shape chooses.
    if (IsFinished())
        return CLQGraphicObjectLine::OnSetCursor(point);
    SetCreationCursor(kCreateCursor);
    return 1;
}

// ---- events --------------------------------------------------------------------------------------------

int CGEInputObjectLineEdgePoint::OnPreCreate() { return ProfilePreCreate(); }

int CGEInputObjectLineEdgePoint::OnCreate()
{
    // The shape must take in the event before the profile code works on its points. Its return
    // value is dropped, and the profile part's result is what the caller gets. The two position
    // handlers below follow the same pattern.
    CLQGraphicObjectLine::OnCreate();
    return ProfileCreated();
}

int CGEInputObjectLineEdgePoint::OnPrePosChange()
{
    CLQGraphicObjectLine::OnPrePosChange();
    return ProfilePrePosChange();
}

int CGEInputObjectLineEdgePoint::OnPosChanged(LQRect bounds)
{
    CLQGraphicObjectLine::OnPosChanged(bounds);
    return ProfilePosChanged();
}

// ---- archive and copies --------------------------------------------------------------------------------

int CGEInputObjectLineEdgePoint::Write(CLQArchiveElement* element)
{
    // A null element yields 0 before the helper is reached. The empty callback means that this
    // class adds no fields of its own to those of the line and the input.
    return element
               ? GEWriteShapeInput<CLQGraphicObjectLine>(*this, element, kElement, [](CLQArchiveElement*) {})
               : 0;
}

int CGEInputObjectLineEdgePoint::Read(CLQArchiveElement* element)
{
    return element
               ? GEReadShapeInput<CLQGraphicObjectLine>(*this, element, kElement, [](CLQArchiveElement*) {})
               : 0;
}

CGEInputObjectLineEdgePoint& CGEInputObjectLineEdgePoint::operator=(CGEInputObjectLineEdgePoint& other)
{
    // The qualified base calls below are deliberate in form: going through the virtual overloads
    // would lead back to this operator and recurse without end.
    if (this == &other)
        return *this;
    // The shape first: its assignment runs Initialize, which would replace the input's copied paths.
    CLQGraphicObjectBase::operator=(other);
    CGEInputBase::operator=(other);
    return *this;
}

CGEInputBase& CGEInputObjectLineEdgePoint::operator=(CGEInputBase& other)
{
    // A source of the same class gets the full copy of shape and input; any other gives up just
    // its input part.
    if (auto* line = dynamic_cast<CGEInputObjectLineEdgePoint*>(&other))
        return *this = *line;
    return CGEInputBase::operator=(other);
}

CLQGraphicObjectBase& CGEInputObjectLineEdgePoint::operator=(CLQGraphicObjectBase& other)
{
    if (auto* line = dynamic_cast<CGEInputObjectLineEdgePoint*>(&other))
        return *this = *line;
    return CLQGraphicObjectBase::operator=(other);
}

CLQGraphicObjectBase* CGEInputObjectLineEdgePoint::GetClone()
{
    auto* clone = new CGEInputObjectLineEdgePoint(GetGraphicManager());
    *clone = *this;
    return clone;
}
