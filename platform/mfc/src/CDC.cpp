/*
 * Ties a device context handle to an object that may or may not own it: CreateCompatibleDC marks
 * it owned, Attach does not, and the destructor deletes just an owned one. Drawing calls pass
 * m_hDC to the global GDI functions, while the window and viewport extents are merely stored here.
 * Attach and CreateCompatibleDC refuse a second handle, so Detach or DeleteDC has to come first.
 */
#include <mfc/CDC.h>

#include <mfc/CBitmap.h>
#include <mfc/CBrush.h>
#include <mfc/CGdiObject.h>

CDC::~CDC()
{
    if (m_owned)
        DeleteDC();
}

BOOL CDC::Attach(HDC dc)
{
    if (m_hDC || !dc)
        return FALSE;
    m_hDC = dc;
    m_owned = false;
    return TRUE;
}

HDC CDC::Detach()
{
    HDC dc = m_hDC;
    m_hDC = nullptr;
    m_owned = false;
    return dc;
}

BOOL CDC::CreateCompatibleDC(CDC* dc)
{
    if (m_hDC)
        return FALSE;
    m_hDC = ::CreateCompatibleDC(dc ? dc->m_hDC : nullptr);
    m_owned = m_hDC != nullptr;
    return m_owned;
}

// Deletes an attached handle too; m_owned restrains just the destructor.
BOOL CDC::DeleteDC()
{
    if (!m_hDC)
        return FALSE;
    const BOOL ok = ::DeleteDC(m_hDC);
    m_hDC = nullptr;
    m_owned = false;
    return ok;
}

HGDIOBJ CDC::SelectObject(CGdiObject* object) { return object ? SelectObject(object->m_hObject) : nullptr; }

CPoint CDC::SetViewportOrg(int x, int y)
{
    POINT old{0, 0};
    ::SetViewportOrgEx(m_hDC, x, y, &old);
    return old;
}

CPoint CDC::GetViewportOrg() const
{
    POINT p{0, 0};
    ::GetViewportOrgEx(m_hDC, &p);
    return p;
}

// From origin (10, 5), an offset of (3, -2) sets (13, 3) and returns (10, 5).
CPoint CDC::OffsetViewportOrg(int dx, int dy)
{
    const CPoint p = GetViewportOrg();
    return SetViewportOrg(p.x + dx, p.y + dy);
}

CSize CDC::SetWindowExt(SIZE extent)
{
    const CSize old = m_windowExt;
    m_windowExt = extent;
    return old;
}

CSize CDC::SetViewportExt(SIZE extent)
{
    const CSize old = m_viewportExt;
    m_viewportExt = extent;
    return old;
}

void CDC::FillRect(LPCRECT rect, CBrush* brush)
{
    if (brush)
        ::FillRect(m_hDC, rect, static_cast<HBRUSH>(brush->m_hObject));
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    // Right and bottom edges are exclusive: x 10 with cx 5 covers columns 10 to 14.
    const RECT r{x, y, x + cx, y + cy};
    ::FillSolidRect(m_hDC, &r, color);
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop)
{
    return src ? ::BitBlt(m_hDC, x, y, width, height, src->m_hDC, xSrc, ySrc, rop) : FALSE;
}

CPoint CDC::MoveTo(int x, int y)
{
    POINT old{0, 0};
    ::MoveToEx(m_hDC, x, y, &old);
    return old;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    return dc ? Attach(::CreateCompatibleBitmap(dc->m_hDC, width, height)) : FALSE;
}
