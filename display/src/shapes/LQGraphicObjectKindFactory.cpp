/*
 * Creates a shape object from its kind GUID by means of a constant table that pairs each GUID with
 * a creator function. LQF_CreateShapeObject goes through the rows from the top and calls the
 * creator of the first match, so a new shape class needs its include and one row here.
 */
#include "LQGraphicObjectKindFactory.h"

#include <lqdisplay/CLQGraphicObjectArc.h>
#include <lqdisplay/CLQGraphicObjectBox.h>
#include <lqdisplay/CLQGraphicObjectCircle.h>
#include <lqdisplay/CLQGraphicObjectCircleEx.h>
#include <lqdisplay/CLQGraphicObjectEllipse.h>
#include <lqdisplay/CLQGraphicObjectImage.h>
#include <lqdisplay/CLQGraphicObjectLine.h>
#include <lqdisplay/CLQGraphicObjectPoint.h>
#include <lqdisplay/CLQGraphicObjectPolygon.h>
#include <lqdisplay/CLQGraphicObjectPolyline.h>
#include <lqdisplay/CLQGraphicObjectRectangle.h>
#include <lqdisplay/CLQGraphicObjectSlot.h>
#include <lqdisplay/CLQGraphicObjectTextBox.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

namespace {

using Creator = CLQGraphicObjectBase* (*)(CLQGraphicObjectManager*);

// Each instantiation is an ordinary function with the signature of Creator, which lets one table
// hold them all. The class must derive from CLQGraphicObjectBase and have a constructor that takes
// the manager. Nothing in this function keeps the new object.
template <class Shape> CLQGraphicObjectBase* make(CLQGraphicObjectManager* manager)
{
    return new Shape(manager);
}

struct ShapeKind
{
    GUID kind;
    Creator create; // null while the library has no class of the kind
};

// Compared in this order; the kinds without a class yet keep their place.
const ShapeKind kShapes[] = {
    {LQGUID_GRAPHIC_POINT, make<CLQGraphicObjectPoint>},
    {LQGUID_GRAPHIC_LINE, make<CLQGraphicObjectLine>},
    {LQGUID_GRAPHIC_BOX, make<CLQGraphicObjectBox>},
    {LQGUID_GRAPHIC_RECTANGLE, make<CLQGraphicObjectRectangle>},
    {LQGUID_GRAPHIC_ELLIPSE, make<CLQGraphicObjectEllipse>},
    {LQGUID_GRAPHIC_CIRCLE, make<CLQGraphicObjectCircle>},
    {LQGUID_GRAPHIC_CIRCLEEX, make<CLQGraphicObjectCircleEx>},
    {LQGUID_GRAPHIC_SLOT, make<CLQGraphicObjectSlot>},
    {LQGUID_GRAPHIC_POLYLINE, make<CLQGraphicObjectPolyline>},
    {LQGUID_GRAPHIC_POLYGON, make<CLQGraphicObjectPolygon>},
    {LQGUID_GRAPHIC_ARC, make<CLQGraphicObjectArc>},
    {LQGUID_GRAPHIC_TEXTBOX, make<CLQGraphicObjectTextBox>},
    {LQGUID_GRAPHIC_IMAGE, make<CLQGraphicObjectImage>},
};

} // namespace

CLQGraphicObjectBase* LQF_CreateShapeObject(const CLQGUID& kind, CLQGraphicObjectManager* manager)
{
    // The first row with the GUID decides: a null creator there ends the search with null, and a
    // second row with the same GUID would never be reached.
    for (const ShapeKind& shape : kShapes)
        if (kind == CLQGUID(shape.kind))
            return shape.create ? shape.create(manager) : nullptr;
    return nullptr;
}
