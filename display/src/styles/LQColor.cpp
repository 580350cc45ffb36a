/*
 * Lets an LQColor be assigned from and compared with GDI+ colours through the packed 32-bit ARGB
 * value, alpha included.
 */
#include <lqdisplay/LQColor.h>

LQColor& LQColor::operator=(const Gdiplus::Color& color)
{
    m_argb = color.GetValue();
    return *this;
}

LQColor& LQColor::operator=(Gdiplus::ARGB argb)
{
    m_argb = argb;
    return *this;
}

int LQColor::operator==(const Gdiplus::Color& color) const { return m_argb == color.GetValue(); }

int LQColor::operator!=(const Gdiplus::Color& color) const { return !(*this == color); }
