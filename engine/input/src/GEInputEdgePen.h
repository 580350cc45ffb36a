#pragma once
// The edge pen of the spot and range edge records: the given colour with the style's line weight and
// dash style; the caller frees it with the style's DeletePen.

#include <lqdisplay/CLQGraphicObjectBaseProperty.h>
#include <lqdisplay/CLQGraphicObjectDrawUtil.h>
#include <lqdisplay/CLQGraphicObjectLineProperty.h>

#include <gdi/GdiplusPen.h>

inline Gdiplus::Pen* GEMakeEdgePen(CLQGraphicObjectLineProperty& style, const Gdiplus::Color& color)
{
    auto* pen = new Gdiplus::Pen(color, CLQGraphicObjectBaseProperty::DrawableWeight(style.GetLineWeight()));
    CLQGraphicObjectDrawUtil::SetDashStyle(*pen, style.GetDashStyle());
    return pen;
}
