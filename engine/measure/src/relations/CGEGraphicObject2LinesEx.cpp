/*
 * Gives the shared symbol dimension an archive name, a shape id and the distance symbol as
 * default; drawing, hit testing and storage come from its base class.
 */
#include <gaugeengine/CGEGraphicObject2LinesEx.h>

#include <gaugeengine/GEKindIDs.h>

CGEGraphicObject2LinesEx::CGEGraphicObject2LinesEx() : CGEGraphicObject2LinesEx(nullptr) {}

CGEGraphicObject2LinesEx::CGEGraphicObject2LinesEx(CLQGraphicObjectManager* manager)
    : CGEGraphicObjectSymbolDIM(manager, "2Lines Ex", GESYMBOL_DISTANCE)
{
    SetShape(GEID_GRAPHIC_2LINES_EX);
}

CGEGraphicObject2LinesEx::CGEGraphicObject2LinesEx(CGEGraphicObject2LinesEx& other)
    : CGEGraphicObject2LinesEx(nullptr)
{
    *this = other;
}

CGEGraphicObject2LinesEx& CGEGraphicObject2LinesEx::operator=(CGEGraphicObject2LinesEx& other)
{
    CLQGraphicObjectBase::operator=(other);
    // The assignment above bypasses the symbol base class, so the symbol is copied separately.
    SetGeometrySymbol(other.GetGeometrySymbol());
    return *this;
}

CLQGraphicObjectBase* CGEGraphicObject2LinesEx::GetClone() { return CloneAs<CGEGraphicObject2LinesEx>(); }
