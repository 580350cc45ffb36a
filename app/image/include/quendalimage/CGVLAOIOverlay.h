#pragma once
// The frame of an image window's area of interest: a rectangle in image pixels drawn with the program's
// area-of-interest pen over the picture.

#include <mfc/CRect.h>

#include <win32/Types.h>

class CDC;
class CLQDisplayWnd;

class CGVLAOIOverlay
{
public:
    // The pen and the show flag of the program's area-of-interest settings; an empty rectangle.
    CGVLAOIOverlay();

    void SetOwner(CLQDisplayWnd* owner) { m_pOwner = owner; }
    CLQDisplayWnd* GetOwner() const { return m_pOwner; }
    // Image pixels (left, top, right, bottom).
    void SetRect(const CRect& rect) { m_rect = rect; }
    const CRect& GetRect() const { return m_rect; }
    void SetShow(BOOL show) { m_bShow = show; }
    BOOL IsShow() const { return m_bShow; }

    // When shown and owned: the rectangle, hollow, with the overlay's pen; its corners are multiplied by
    // the owner's scale and truncated (the DC draws in canvas pixels).
    void Draw(CDC* dc) const;

    int m_nPenStyle;
    int m_nPenWeight;
    COLORREF m_crPenColor;

private:
    CLQDisplayWnd* m_pOwner = nullptr;
    CRect m_rect;
    BOOL m_bShow;
};
