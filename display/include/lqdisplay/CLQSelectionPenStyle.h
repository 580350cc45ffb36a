#pragma once
// How an object looks while selected: in use or not, style 0 (its own colour at thickness x the line
// weight) or 1 (the selection colour at the plain weight).

#include <gdi/GdiplusColor.h>

class CLQSelectionPenStyle
{
public:
    enum SPStyle : int
    {
        SPS_THICK = 0,
        SPS_COLOR = 1,
    };

    void SetUse(int use) { m_use = use; }
    int IsUse() const { return m_use; }
    void SetStyle(SPStyle style) { m_style = style; }
    SPStyle GetStyle() const { return m_style; }
    void SetColor(const Gdiplus::Color& color) { m_color = color; }
    Gdiplus::Color GetColor() const { return m_color; }
    void SetThickness(float thickness) { m_thickness = thickness; }
    float GetThickness() const { return m_thickness; }

    bool operator==(const CLQSelectionPenStyle& o) const
    {
        return m_use == o.m_use && m_style == o.m_style && m_color == o.m_color &&
               m_thickness == o.m_thickness;
    }

private:
    int m_use = 1;
    SPStyle m_style = SPS_THICK;
    Gdiplus::Color m_color = Gdiplus::Color(0xFFFF0000u);
    float m_thickness = 1.5f;
};
