/*
 * Fills a set of thumbnail display options with defaults, both on construction and whenever
 * SetDefault is called again; the system colours are read afresh each time, while the sizes, flags
 * and RGB values are fixed.
 */
#include <lquiex/CLQThumbnailOption.h>

#include <gdi/SysColor.h>

CLQThumbnailOption::CLQThumbnailOption() { SetDefault(); }

void CLQThumbnailOption::SetDefault()
{
    static const COLORREF typeColors[] = {
        RGB(193, 193, 240), RGB(231, 227, 255), RGB(239, 239, 206), RGB(222, 235, 222), RGB(239, 223, 222),
        RGB(198, 199, 239), RGB(239, 231, 231), RGB(231, 255, 255), RGB(231, 255, 255), RGB(255, 255, 231),
        RGB(239, 211, 165), RGB(222, 247, 231), RGB(255, 255, 255), RGB(206, 203, 255), RGB(206, 203, 255),
        RGB(206, 203, 255), RGB(231, 255, 255),
    };
    m_typeColors.assign(std::begin(typeColors), std::end(typeColors));
    m_iconSide = 2;
    m_thumbWidth = 100;
    m_thumbHeight = 100;
    m_borderWidth = 3;
    m_borderHeight = 3;
    m_iconBackColor = GetSysColor(COLOR_BTNFACE);
    m_iconSelectedColor = GetSysColor(COLOR_HIGHLIGHT);
    m_iconKillFocusColor = RGB(100, 150, 250);
    m_textDefaultColor = RGB(0, 0, 0);
    m_textSelectedColor = GetSysColor(COLOR_HIGHLIGHTTEXT);
    m_thumbBackColor = GetSysColor(COLOR_BTNFACE);
    m_displayImageInfo = 1;
    m_displayThumbType = 0;
    // While this is nonzero, CLQThumbnailWnd re-reads the four GetSysColor members above when the
    // system colours change; the RGB ones keep their values.
    m_useSystemColor = 1;
}
