/*
 * Variant of the multi-point rectangle preview that turns on the base class's line side, so the
 * first two points of side 0 are drawn as a line. Copying goes through the ordinary constructor,
 * which sets that flag, because the shape assignment does not carry it.
 */
#include <gaugeengine/CGEOptionObjectRectangleLineMultiPoints.h>

#include "GEOptionObjectSupport.h"

#include <gaugeengine/GEOptionObjectKinds.h>

#include <climits>

CGEOptionObjectRectangleLineMultiPoints::CGEOptionObjectRectangleLineMultiPoints(
    CLQGraphicObjectManager* manager)
    : CGEOptionObjectRectangleMultiPoints(manager, GEID_OPTION_RECTANGLE_LINE_MULTI_POINTS, 1)
{
}

CGEOptionObjectRectangleLineMultiPoints::CGEOptionObjectRectangleLineMultiPoints(
    CGEOptionObjectRectangleLineMultiPoints& other)
    : CGEOptionObjectRectangleLineMultiPoints(other.GetGraphicManager())
{
    CGEOptionObjectShape::operator=(other);
}

int CGEOptionObjectRectangleLineMultiPoints::QueryCanConstruct(CGEMeasurePtrArray& selected)
{
    return geoption::OneLineFirst(selected, 5, 4, INT_MAX);
}

CLQGraphicObjectBase* CGEOptionObjectRectangleLineMultiPoints::GetClone()
{
    return new CGEOptionObjectRectangleLineMultiPoints(*this);
}
