#pragma once
// Flicker-free drawing: an off-screen copy of an area of a DC, drawn in the target's coordinates and
// copied to the target in one go when it goes. A printing DC is drawn into directly.

#include <lquimanager/lquimanager_export.h>

#include <mfc/CBitmap.h>
#include <mfc/CDC.h>
#include <mfc/CRect.h>

class LQUIMANAGER_EXPORT CLQMemDC : public CDC
{
public:
    // `area` in the target's logical units, the target's clip box when null. With `copyBackground` the
    // drawing starts from the target's pixels, else from its background colour.
    explicit CLQMemDC(CDC* target, const RECT* area = nullptr, BOOL copyBackground = FALSE);
    ~CLQMemDC() override;
    CLQMemDC(const CLQMemDC&) = delete;
    CLQMemDC& operator=(const CLQMemDC&) = delete;

    BOOL IsOffScreen() const { return m_bMemDC; }
    const CRect& GetArea() const { return m_rect; }

    // The part of a DC that holds pixels (its bitmap), in its logical units; empty for none.
    static CRect ClipBoxOf(CDC* dc);

private:
    CDC* m_pDC;
    CRect m_rect;
    BOOL m_bMemDC;
    CBitmap m_bitmap;
    HGDIOBJ m_pOldBitmap = nullptr;
};
