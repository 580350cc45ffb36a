/*
 * Implements a box input whose scan yields at most one point. The box itself, its creation,
 * drawing and archive handling come from the base class. ProcessBoxEdge is the common scan
 * routine: it takes the search as a pointer to a profile manager member, so that different
 * searches share the same preparation and follow-up. SetKind lets one class serve several shapes,
 * each with its own tool.
 */
#include <gaugeengine/CGEInputObjectBoxEdgePoint.h>

#include "GEInputArchive.h"

#include <gaugeengine/CGEInputObjectLineProfileProperty.h>

#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqip/CLQImageTracker.h>
#include <lqip/CLQProfileManager.h>

namespace {
constexpr const char* kElement = "Input Object Box Edge Point";
// The engine's cursor while a box edge point is drawn.
constexpr unsigned int kCreateCursor = 18411;
} // namespace

CGEInputObjectBoxEdgePoint::CGEInputObjectBoxEdgePoint() : CGEInputObjectBoxEdgePoint(nullptr) {}

CGEInputObjectBoxEdgePoint::CGEInputObjectBoxEdgePoint(CLQGraphicObjectManager* manager)
    : CGEInputBoxBase(manager)
{
    SetShape(CLQGUID(GEID_INPUT_BOX_EDGE_POINT));
    CGEInputObjectBoxEdgePoint::Initialize();
}

CGEInputObjectBoxEdgePoint::CGEInputObjectBoxEdgePoint(CGEInputObjectBoxEdgePoint& other)
    : CGEInputObjectBoxEdgePoint(other.GetGraphicManager())
{
    *this = other;
}

int CGEInputObjectBoxEdgePoint::Initialize()
{
    CGEInputObjectLineProfileProperty style;
    InitializeBox(style);
    return 1;
}

void CGEInputObjectBoxEdgePoint::SetKind(const GUID& kind)
{
    SetShape(CLQGUID(kind));
    // Initialize looked up the tool for the shape given in the constructor, so a change of shape
    // needs a new lookup.
    SetInputTool(GetGEInputToolManager().FindTool(GetShape()));
}

unsigned int CGEInputObjectBoxEdgePoint::GetCreationCursor() const { return kCreateCursor; }

Gdiplus::Pen* CGEInputObjectBoxEdgePoint::GetResultPathPen(CGEInputObjectLineProfileProperty& property)
{
    return property.GetResultPen();
}

// Returns 0 only if the scan could not start, for instance because the box is too narrow. A search
// that finds nothing still returns 1.
int CGEInputObjectBoxEdgePoint::ProcessBoxEdge(BoxFinder find)
{
    CLQProfileManagerInfo* info = BeginBoxScan();
    if (!info)
        return 0;
    LQPointF found;
    // Corners 5 and 4 mark the side where the scan starts, and corner 3 lies across from 4, which
    // gives direction and length.
    if ((LQF_GetImageTracker().GetProfileManager().*find)(found, GetPoint(5), GetPoint(4), GetPoint(3),
                                                          info)) {
        LQPointFArray points;
        points.Add(found);
        AddProfilePoints(points);
    }
    // Prepared whether or not a point was found, after any new point has been added.
    if (CGEInputObjectLineProfileProperty* style = GetLineProfileProperty())
        PrepareProfileMenu(*style, m_textPath);
    return 1;
}

int CGEInputObjectBoxEdgePoint::Write(CLQArchiveElement* element) { return WriteBox(element, kElement); }

int CGEInputObjectBoxEdgePoint::Read(CLQArchiveElement* element) { return ReadBox(element, kElement); }

CGEInputObjectBoxEdgePoint& CGEInputObjectBoxEdgePoint::operator=(CGEInputObjectBoxEdgePoint& other)
{
    AssignBox(other);
    return *this;
}

CGEInputBase& CGEInputObjectBoxEdgePoint::operator=(CGEInputBase& other)
{
    return GEAssignInput(*this, other);
}

CLQGraphicObjectBase& CGEInputObjectBoxEdgePoint::operator=(CLQGraphicObjectBase& other)
{
    // Two boxes go through the overload for this type, which copies shape and input data; another
    // type gets the general graphic assignment only.
    if (auto* box = dynamic_cast<CGEInputObjectBoxEdgePoint*>(&other))
        return *this = *box;
    return CLQGraphicObjectBase::operator=(other);
}

CLQGraphicObjectBase* CGEInputObjectBoxEdgePoint::GetClone()
{
    // Uses the full assignment, so the input data is copied along with the shape. The caller owns
    // the result.
    auto* clone = new CGEInputObjectBoxEdgePoint(GetGraphicManager());
    *clone = *this;
    return clone;
}
