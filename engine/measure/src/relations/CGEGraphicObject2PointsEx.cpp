/*
 * Sets up the shared symbol dimension with its own archive name and shape id and with
 * concentricity as the default symbol, leaving drawing, hit testing and storage to the base class.
 */
#include <gaugeengine/CGEGraphicObject2PointsEx.h>

#include <gaugeengine/GEKindIDs.h>

CGEGraphicObject2PointsEx::CGEGraphicObject2PointsEx() : CGEGraphicObject2PointsEx(nullptr) {}

CGEGraphicObject2PointsEx::CGEGraphicObject2PointsEx(CLQGraphicObjectManager* manager)
    : CGEGraphicObjectSymbolDIM(manager, "2Points Ex", GESYMBOL_CONCENTRICITY)
{
    SetShape(GEID_GRAPHIC_2POINTS_EX);
}

CGEGraphicObject2PointsEx::CGEGraphicObject2PointsEx(CGEGraphicObject2PointsEx& other)
    : CGEGraphicObject2PointsEx(nullptr)
{
    *this = other;
}

CGEGraphicObject2PointsEx& CGEGraphicObject2PointsEx::operator=(CGEGraphicObject2PointsEx& other)
{
    CLQGraphicObjectBase::operator=(other);
    // CLQGraphicObjectBase's assignment is called directly, past the one that copies the symbol,
    // so it is carried over here.
    SetGeometrySymbol(other.GetGeometrySymbol());
    return *this;
}

CLQGraphicObjectBase* CGEGraphicObject2PointsEx::GetClone() { return CloneAs<CGEGraphicObject2PointsEx>(); }
