#pragma once
// Colours, sizes and flags of a thumbnail control, filled by hosts and handed over by value.

#include <lquiex/lquiex_export.h>

#include <win32/Types.h>

#include <vector>

// The kind of image an item shows; it chooses the item's badge.
enum LQThumbnailType : int
{
    LQTHUMB_STILL = 0,
    LQTHUMB_SEQUENCE = 1,
};

// Theme of a thumbnail window (0 to 3); themes 2 and 3 hatch removed items that are no files.
enum LQThumbnailTheme : int
{
    LQTHUMB_THEME0 = 0,
    LQTHUMB_THEME1 = 1,
    LQTHUMB_THEME2 = 2,
    LQTHUMB_THEME3 = 3,
};

using LQThumbColorList = std::vector<COLORREF>;

class LQUIEX_EXPORT CLQThumbnailOption
{
public:
    CLQThumbnailOption();
    CLQThumbnailOption(const CLQThumbnailOption& other) = default;
    CLQThumbnailOption& operator=(const CLQThumbnailOption& other) = default;

    // The 17 title-band colours and every other field's default.
    void SetDefault();

    // Title-band colours indexed by an item's type index.
    LQThumbColorList m_typeColors;
    // Inset of the title band from each side of the icon column (pixels).
    int m_iconSide = 2;
    int m_thumbWidth = 100;
    int m_thumbHeight = 100;
    int m_borderWidth = 3;
    int m_borderHeight = 3;
    COLORREF m_iconBackColor = 0;
    COLORREF m_iconSelectedColor = 0;
    // Stored and copied; nothing draws with it.
    COLORREF m_iconKillFocusColor = 0;
    COLORREF m_textDefaultColor = 0;
    COLORREF m_textSelectedColor = 0;
    // Behind a label while it is edited.
    COLORREF m_thumbBackColor = 0;
    // 20 pixels under the picture stay free for the info line, which is drawn.
    int m_displayImageInfo = 1;
    int m_displayThumbType = 0;
    // The thumbnail window follows system colour changes.
    int m_useSystemColor = 1;
};
