/*
 * Collects stateless helpers for the shape classes: hit-test values taken from a property,
 * searches among nested dimension annotations, access to single figures of a path, and the setup
 * of a text box inserted by a program. Both annotation searches go through annotationOf, so the
 * manager's rule for what counts as an annotation holds in each of them.
 */
#include "LQShapeSupport.h"

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQDIMObjectBase.h>
#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectFillProperty.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQGraphicObjectTextBox.h>
#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>

#include <gdi/GdiplusGraphics.h>

#include <algorithm>
#include <cmath>

namespace {

// The annotation an object is, by the manager's rule when there is a manager; null for other objects.
CLQDIMObjectBase* annotationOf(CLQGraphicObjectBase& shape, CLQGraphicObjectBase* nested)
{
    if (!nested)
        return nullptr;
    CLQGraphicObjectManager* manager = shape.GetGraphicManager();
    return manager ? manager->GetDIMObject(nested) : dynamic_cast<CLQDIMObjectBase*>(nested);
}

} // namespace

float LQF_HitWeight(CLQGraphicObjectBaseProperty* property)
{
    return property ? property->GetLineWeight() : 1.0f;
}

int LQF_HitTestInner(CLQGraphicObjectBaseProperty* property)
{
    // The cast of a null property gives null, so that case needs no test of its own.
    auto* fill = dynamic_cast<CLQGraphicObjectFillProperty*>(property);
    return fill && fill->IsHitTestInner() ? 1 : 0;
}

// Sides of 30 and 40 give 30 * 0.5 * 1.414, about 21.2; the longer side has no influence.
float LQF_HalfDiagonal(float a, float b) { return std::min(a, b) * 0.5f * std::sqrt(2.0f); }

bool LQF_IsRoundStyle(LQDIMStyle style)
{
    switch (style) {
    case LQDIM_RADIUS:
    case LQDIM_RADIUS_OUTSIDE:
    case LQDIM_RADIUS_LEADER:
    case LQDIM_RADIUS_TO_CENTER:
    case LQDIM_DIAMETER:
    case LQDIM_DIAMETER_LEADER:
    case LQDIM_CIRCULARITY:
    case LQDIM_CIRCULARITY_OUTER:
    case LQDIM_CIRCULARITY_INNER:
        return true;
    // A style added to the enumeration counts as not round until it is listed above.
    default:
        return false;
    }
}

void LQF_CopyNestedDIMData(CLQGraphicObjectBase& shape, CLQDIMBaseData& data, const CLQGUID& dimensionId)
{
    // Without this exit, a nested object whose own ID is null would match.
    if (dimensionId.IsEmpty())
        return;
    CLQGraphicObjectPtrArray& nested = shape.GetNestedObjects();
    // An object with the right ID that is no annotation does not end the search. When nothing is
    // found, data keeps what the caller put in it.
    for (INT_PTR i = 0; i < nested.GetSize(); ++i)
        if (nested[i] && nested[i]->GetID() == dimensionId)
            if (CLQDIMObjectBase* annotation = annotationOf(shape, nested[i])) {
                data = annotation->GetDIMData();
                return;
            }
}

bool LQF_HasNestedDIMStyle(CLQGraphicObjectBase& shape, std::initializer_list<LQDIMStyle> styles)
{
    CLQGraphicObjectPtrArray& nested = shape.GetNestedObjects();
    for (INT_PTR i = 0; i < nested.GetSize(); ++i) {
        // annotationOf also takes a null entry and returns null for it, so the array needs no
        // separate check.
        CLQDIMObjectBase* annotation = annotationOf(shape, nested[i]);
        if (annotation &&
            std::find(styles.begin(), styles.end(), annotation->GetDIMData().GetStyle()) != styles.end())
            return true;
    }
    return false;
}

Gdiplus::GraphicsPath LQF_PathFigure(const Gdiplus::GraphicsPath& path, int index)
{
    Gdiplus::GraphicsPathIterator it(&path);
    Gdiplus::GraphicsPath figure;
    BOOL closed = 0;
    // Each call replaces the figure with the next one, so index 2 takes three calls. A negative
    // index makes no call and returns the empty path.
    for (int i = 0; i <= index; ++i)
        if (!it.NextSubpath(&figure, &closed))
            break;
    return figure;
}

void LQF_DrawFigures(Gdiplus::Graphics& g, const Gdiplus::Pen& pen, const Gdiplus::GraphicsPath& path,
                     int first, int last)
{
    Gdiplus::GraphicsPathIterator it(&path);
    Gdiplus::GraphicsPath figure;
    BOOL closed = 0;
    // Figures before first still have to be read, since the iterator moves forward one at a time.
    // With first 1 and last 3 the second and third are stroked; a last beyond the end stops when
    // no figure is left.
    for (int i = 0; i < last && it.NextSubpath(&figure, &closed); ++i)
        if (i >= first)
            g.DrawPath(&pen, &figure);
}

int LQF_PrepareInsertedTextBox(CLQGraphicObjectBase& object, CLQGraphicObjectBaseProperty* defaultProperty,
                               CString& text)
{
    auto* box = dynamic_cast<CLQGraphicObjectTextBox*>(&object);
    if (!box)
        return 0;
    // Comes before the font size, because a property set afterwards would bring its own size and
    // undo the 22 points.
    if (defaultProperty)
        box->SetObjectProperty(defaultProperty);
    constexpr int kFontPoints = 22;
    if (auto* style = dynamic_cast<CLQGraphicObjectTextBoxProperty*>(box->GetObjectProperty()))
        style->SetFontSize(kFontPoints);
    box->SetText(text);
    // Measured only now, since the bound depends on both the font and the text. A size of 100 by
    // 20 gives corners from (50, 50) to (160, 80), which leaves the box 10 units wider and higher
    // than the text.
    const LQSizeF size = box->GetTextBound();
    box->AddPoint_Manual(LQPointF(50.0f, 50.0f));
    box->AddPoint_Manual(LQPointF(size.Width + 60.0f, 50.0f));
    box->AddPoint_Manual(LQPointF(size.Width + 60.0f, size.Height + 60.0f));
    box->AddPoint_Manual(LQPointF(50.0f, size.Height + 60.0f));
    return 1;
}
