/*
 * Buffers drawing in a bitmap and copies it to the target DC when the object is destroyed, so the
 * target has to outlive it. For a printing target, or when the buffer can't be made, the object
 * takes on the target's own handle and drawing goes there at once. The flag m_bMemDC records which
 * of the two applies, and the destructor relies on it.
 */
#include "CLQMemDC.h"

#include <gdi/Bitmap.h>
#include <gdi/DeviceContext.h>
#include <gdi/GdiObject.h>
#include <gdi/Painting.h>

CRect CLQMemDC::ClipBoxOf(CDC* dc)
{
    BITMAP bitmap{};
    if (!dc || !dc->GetSafeHdc() ||
        ::GetObjectA(::GetCurrentObject(dc->GetSafeHdc(), OBJ_BITMAP), sizeof(BITMAP), &bitmap) == 0)
        return CRect();
    // The size comes from the bitmap selected in the DC, then shifts by the viewport origin: a 100
    // x 50 bitmap with origin (10, 20) gives the box (-10, -20) to (90, 30).
    CRect box(0, 0, bitmap.bmWidth, bitmap.bmHeight);
    const CPoint origin = dc->GetViewportOrg();
    box.OffsetRect(-origin.x, -origin.y);
    return box;
}

CLQMemDC::CLQMemDC(CDC* target, const RECT* area, BOOL copyBackground)
    : m_pDC(target), m_rect(area ? CRect(*area) : ClipBoxOf(target)),
      m_bMemDC(target && !target->IsPrinting())
{
    if (!target)
        return;
    if (!m_bMemDC) {
        // Printers get the drawing as it is made.
        Attach(target->GetSafeHdc());
        return;
    }
    const int width = m_rect.Width(), height = m_rect.Height();
    if (width <= 0 || height <= 0 || !CreateCompatibleDC(target) ||
        !m_bitmap.CreateCompatibleBitmap(target, width, height)) {
        // Nothing to draw into: drawing goes straight to the target, as for a printer.
        if (GetSafeHdc())
            ::DeleteDC(Detach());
        // Tells the destructor to let go of the target's handle instead of copying from a buffer
        // that doesn't exist.
        m_bMemDC = FALSE;
        Attach(target->GetSafeHdc());
        return;
    }
    // Kept so that the destructor can put it back.
    m_pOldBitmap = SelectObject(&m_bitmap);
    SetMapMode(target->GetMapMode());
    SIZE extent{1, 1};
    if (::GetViewportExtEx(target->GetSafeHdc(), &extent))
        SetViewportExt(extent);
    // The background is filled in bitmap coordinates, so this comes before the origin is moved.
    // With an area starting at (100, 50) the origin then becomes (-100, -50).
    if (copyBackground)
        BitBlt(0, 0, width, height, target, m_rect.left, m_rect.top, SRCCOPY);
    else
        FillSolidRect(0, 0, width, height, target->GetBkColor());
    // Drawing at the area's top-left lands at the bitmap's origin.
    SetViewportOrg(-m_rect.left, -m_rect.top);
}

CLQMemDC::~CLQMemDC()
{
    if (!m_pDC)
        return;
    if (m_bMemDC) {
        // Back to the bitmap's own coordinates, otherwise (0, 0) as the copy's source would not be
        // its corner.
        SetViewportOrg(0, 0);
        m_pDC->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, 0, 0, SRCCOPY);
        // The buffer bitmap must be out of the DC before the members are destroyed, since GDI
        // doesn't delete a bitmap that is still selected.
        SelectObject(m_pOldBitmap);
    } else {
        // The handle belongs to the target; left attached, the base class would delete it.
        Detach();
    }
}
