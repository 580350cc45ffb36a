/*
 * Creates an overlay shape from its kind id. The id is looked up in a fixed table whose entries
 * hold a function that constructs the matching class with the given manager.
 */
#include "LQGraphicObjectKindFactory.h"

#include <lqdisplay/CLQGraphicObjectLine.h>
#include <lqdisplay/CLQGraphicObjectPoint.h>
#include <lqdisplay/CLQGraphicObjectPolygon.h>
#include <lqdisplay/CLQGraphicObjectPolyline.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

namespace {

using Creator = CLQGraphicObjectBase* (*)(CLQGraphicObjectManager*);

// Gives the shape constructors one common signature, since a table cannot hold pointers to
// constructors.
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
    {LQGUID_GRAPHIC_BOX, nullptr},
    {LQGUID_GRAPHIC_RECTANGLE, nullptr},
    {LQGUID_GRAPHIC_ELLIPSE, nullptr},
    {LQGUID_GRAPHIC_CIRCLE, nullptr},
    {LQGUID_GRAPHIC_CIRCLEEX, nullptr},
    {LQGUID_GRAPHIC_SLOT, nullptr},
    {LQGUID_GRAPHIC_POLYLINE, make<CLQGraphicObjectPolyline>},
    {LQGUID_GRAPHIC_POLYGON, make<CLQGraphicObjectPolygon>},
    {LQGUID_GRAPHIC_ARC, nullptr},
    {LQGUID_GRAPHIC_TEXTBOX, nullptr},
    {LQGUID_GRAPHIC_IMAGE, nullptr},
};

} // namespace

// Returns an object made with new, or null. Null covers both an id not in the table and a listed
// kind without a class, such as LQGUID_GRAPHIC_BOX, so callers must test for it.
CLQGraphicObjectBase* LQF_CreateShapeObject(const CLQGUID& kind, CLQGraphicObjectManager* manager)
{
    for (const ShapeKind& shape : kShapes)
        if (kind == CLQGUID(shape.kind))
            return shape.create ? shape.create(manager) : nullptr;
    return nullptr;
}
