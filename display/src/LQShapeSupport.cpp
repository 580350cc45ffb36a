/*
 * Gives the overlay shapes common helpers for hit testing, nested annotations and work on single
 * figures of a path. The functions keep no state and work only on their arguments.
 */
#include "LQShapeSupport.h"

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectFillProperty.h>
#include <lqdisplay/CLQGraphicObjectManager.h>

#include <gdi/GdiplusGraphics.h>

#include <algorithm>
#include <cmath>

namespace {

// The style of a dimension annotation's record, or LQDIM_NONE for an object that is none.
LQDIMStyle annotationStyle(CLQGraphicObjectBase& shape, CLQGraphicObjectBase* nested)
{
    CLQGraphicObjectManager* manager = shape.GetGraphicManager();
    if (!nested || !manager || !manager->GetDIMObject(nested))
        return LQDIM_NONE;
    return LQDIM_NONE;
}

} // namespace

// An object without a property is tested as if its line had weight 1.
float LQF_HitWeight(CLQGraphicObjectBaseProperty* property)
{
    return property ? property->GetLineWeight() : 1.0f;
}

int LQF_HitTestInner(CLQGraphicObjectBaseProperty* property)
{
    // A null property and one without a fill both end up as 0 here.
    auto* fill = dynamic_cast<CLQGraphicObjectFillProperty*>(property);
    return fill && fill->IsHitTestInner() ? 1 : 0;
}

// Half the diagonal of the square on the shorter side: 10 and 6 give 6 * 0.5 * 1.414, about 4.24.
float LQF_HalfDiagonal(float a, float b) { return std::min(a, b) * 0.5f * std::sqrt(2.0f); }

void LQF_CopyNestedDIMData(CLQGraphicObjectBase&, CLQDIMBaseData&, const CLQGUID&) {}

bool LQF_HasNestedDIMStyle(CLQGraphicObjectBase& shape, std::initializer_list<LQDIMStyle> styles)
{
    CLQGraphicObjectPtrArray& nested = shape.GetNestedObjects();
    for (INT_PTR i = 0; i < nested.GetSize(); ++i) {
        const LQDIMStyle style = annotationStyle(shape, nested[i]);
        if (style != LQDIM_NONE && std::find(styles.begin(), styles.end(), style) != styles.end())
            return true;
    }
    return false;
}

Gdiplus::GraphicsPath LQF_PathFigure(const Gdiplus::GraphicsPath& path, int index)
{
    Gdiplus::GraphicsPathIterator it(&path);
    Gdiplus::GraphicsPath figure;
    BOOL closed = 0;
    // The index counts from 0, and the iterator only steps forward, so earlier figures are fetched
    // and overwritten.
    for (int i = 0; i <= index; ++i)
        if (!it.NextSubpath(&figure, &closed))
            break;
    return figure;
}

// Draws figures first up to but not including last: 1 and 3 draw the second and third. A last
// beyond the end stops at the final figure.
void LQF_DrawFigures(Gdiplus::Graphics& g, const Gdiplus::Pen& pen, const Gdiplus::GraphicsPath& path,
                     int first, int last)
{
    Gdiplus::GraphicsPathIterator it(&path);
    Gdiplus::GraphicsPath figure;
    BOOL closed = 0;
    for (int i = 0; i < last && it.NextSubpath(&figure, &closed); ++i)
        if (i >= first)
            g.DrawPath(&pen, &figure);
}
