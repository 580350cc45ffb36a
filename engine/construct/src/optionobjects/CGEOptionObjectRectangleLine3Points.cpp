/*
 * Specialises the five-point rectangle preview with its own kind, its own selection test and its
 * own clone, and adds no calculation or drawing here. The copy constructor first builds a fresh
 * object on the other's manager, then takes its state through the shape assignment.
 */
#include <gaugeengine/CGEOptionObjectRectangleLine3Points.h>

#include "GEOptionObjectSupport.h"

#include <gaugeengine/GEOptionObjectKinds.h>

CGEOptionObjectRectangleLine3Points::CGEOptionObjectRectangleLine3Points(CLQGraphicObjectManager* manager)
    : CGEOptionObjectRectangle5Points(manager, GEID_OPTION_RECTANGLE_LINE_3POINTS, 1)
{
}

CGEOptionObjectRectangleLine3Points::CGEOptionObjectRectangleLine3Points(
    CGEOptionObjectRectangleLine3Points& other)
    : CGEOptionObjectRectangleLine3Points(other.GetGraphicManager())
{
    CGEOptionObjectShape::operator=(other);
}

int CGEOptionObjectRectangleLine3Points::QueryCanConstruct(CGEMeasurePtrArray& selected)
{
    return geoption::OneLineFirst(selected, 4, 3, 3);
}

CLQGraphicObjectBase* CGEOptionObjectRectangleLine3Points::GetClone()
{
    return new CGEOptionObjectRectangleLine3Points(*this);
}
