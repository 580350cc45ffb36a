#pragma once
// What the round and box shapes share beyond the base: the dimension annotations nested in a shape and
// the drawing of a path figure by figure.

#include <lqdisplay/LQDIMStyle.h>

#include <gdi/GdiplusGraphicsPath.h>

#include <initializer_list>

class CLQDIMBaseData;
class CLQGraphicObjectBase;
class CLQGraphicObjectBaseProperty;
class CLQGUID;
class CString;

namespace Gdiplus {
class Graphics;
class Pen;
} // namespace Gdiplus

// The line weight of the property as the hit tolerance, 1 without a property.
float LQF_HitWeight(CLQGraphicObjectBaseProperty* property);
// The fill property's hit-test inner flag; 0 for another or no property.
int LQF_HitTestInner(CLQGraphicObjectBaseProperty* property);
// The half diagonal of the square on the shorter of two sides: min(a, b) / 2 times the square root of 2.
float LQF_HalfDiagonal(float a, float b);
// The radius, diameter and circularity styles a circle or an arc supports with its centre and radius.
bool LQF_IsRoundStyle(LQDIMStyle style);
// Copies the record of the shape's nested dimension annotation of the ID into data; nothing for the
// null ID or an ID no nested annotation has.
void LQF_CopyNestedDIMData(CLQGraphicObjectBase& shape, CLQDIMBaseData& data, const CLQGUID& dimensionId);
// Whether a nested dimension annotation of the shape has one of the styles.
bool LQF_HasNestedDIMStyle(CLQGraphicObjectBase& shape, std::initializer_list<LQDIMStyle> styles);
// Figure i of the path as a path of its own (empty for an index outside the figures).
Gdiplus::GraphicsPath LQF_PathFigure(const Gdiplus::GraphicsPath& path, int index);
// Strokes the figures first .. last - 1 of the path one by one.
void LQF_DrawFigures(Gdiplus::Graphics& g, const Gdiplus::Pen& pen, const Gdiplus::GraphicsPath& path,
                     int first, int last);
// A text box inserted by a program: the default property when given, 22-point font, the text, and the
// corners (50, 50), (w + 60, 50), (w + 60, h + 60), (50, h + 60) around the text's size (w, h).
// 0 when the object is no text box.
int LQF_PrepareInsertedTextBox(CLQGraphicObjectBase& object, CLQGraphicObjectBaseProperty* defaultProperty,
                               CString& text);
