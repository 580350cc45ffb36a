#pragma once
// The framework's device context, for memory DCs and window DCs alike: a wrapper of an HDC of the GDI
// layer. Primitives follow GDI's rules (a line excludes its end point, no anti-aliasing).

#include <mfc/CObject.h>
#include <mfc/CPoint.h>
#include <mfc/CRect.h>
#include <mfc/CSize.h>
#include <mfc/CString.h>
#include <mfc/mfclayer_export.h>

#include <gdi/DeviceContext.h>
#include <gdi/Painting.h>
#include <gdi/PaintingShapes.h>
#include <gdi/DcState.h>
#include <gdi/PaintingFrames.h>
#include <gdi/Text.h>

struct TRIVERTEX
{
    LONG x;
    LONG y;
    WORD Red;
    WORD Green;
    WORD Blue;
    WORD Alpha;
};
struct GRADIENT_RECT
{
    ULONG UpperLeft;
    ULONG LowerRight;
};
constexpr ULONG GRADIENT_FILL_RECT_H = 0;
constexpr ULONG GRADIENT_FILL_RECT_V = 1;

class CBitmap;
class CBrush;
class CGdiObject;
class CPen;

class MFCLAYER_EXPORT CDC : public CObject
{
public:
    CDC() = default;
    // Deletes a DC it created (CreateCompatibleDC); an attached DC is left to its owner.
    ~CDC() override;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }
    BOOL Attach(HDC dc);
    HDC Detach();

    // A memory DC compatible with dc (null: the screen).
    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();

    // The previously selected object's handle, null on failure.
    HGDIOBJ SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }
    HGDIOBJ SelectObject(CGdiObject* object);

    // Printing DCs do not exist on this platform's screen path.
    virtual BOOL IsPrinting() const { return FALSE; }

    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT p) { return SetViewportOrg(p.x, p.y); }
    CPoint GetViewportOrg() const;
    CPoint OffsetViewportOrg(int dx, int dy);
    int SetMapMode(int mode) { return ::SetMapMode(m_hDC, mode); }
    int GetMapMode() const { return ::GetMapMode(m_hDC); }
    // Kept for the scale-to-fit mapping mode; drawing here stays in pixels.
    CSize SetWindowExt(SIZE extent);
    CSize SetViewportExt(SIZE extent);
    int SetStretchBltMode(int mode) { return ::SetStretchBltMode(m_hDC, mode); }
    int GetStretchBltMode() const { return ::GetStretchBltMode(m_hDC); }

    void FillRect(LPCRECT rect, CBrush* brush);
    void FillSolidRect(LPCRECT rect, COLORREF color) { ::FillSolidRect(m_hDC, rect, color); }
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    BOOL BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop);
    CPoint MoveTo(int x, int y);
    BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
    BOOL LineTo(POINT p) { return ::LineTo(m_hDC, p.x, p.y); }
    CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
    BOOL Polygon(const POINT* points, int count) { return ::Polygon(m_hDC, points, count); }
    COLORREF SetPixel(int x, int y, COLORREF color) { return ::SetPixel(m_hDC, x, y, color); }
    COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }

    // ---- Text, saved states, frames and device capabilities -------------------------------------
    virtual int SaveDC() { return ::SaveDC(m_hDC); }
    virtual BOOL RestoreDC(int level) { return ::RestoreDC(m_hDC, level); }
    virtual int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hDC, index); }
    COLORREF SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }
    COLORREF GetTextColor() const { return ::GetTextColor(m_hDC); }
    COLORREF SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
    COLORREF GetBkColor() const { return ::GetBkColor(m_hDC); }
    int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
    int GetBkMode() const { return ::GetBkMode(m_hDC); }
    // The height of the text; DT_CALCRECT measures into the rectangle instead of drawing.
    int DrawText(LPCTSTR text, int count, LPRECT rect, UINT format)
    {
        return ::DrawTextA(m_hDC, text, count, rect, format);
    }
    int DrawText(const CString& text, LPRECT rect, UINT format)
    {
        return ::DrawTextA(m_hDC, text.GetString(), text.GetLength(), rect, format);
    }
    CSize GetTextExtent(LPCTSTR text, int count) const;
    CSize GetTextExtent(const CString& text) const
    {
        return GetTextExtent(text.GetString(), text.GetLength());
    }
    BOOL GetTextMetrics(LPTEXTMETRIC metrics) const { return ::GetTextMetricsA(m_hDC, metrics); }
    void FrameRect(LPCRECT rect, CBrush* brush);
    BOOL Rectangle(int left, int top, int right, int bottom)
    {
        return ::Rectangle(m_hDC, left, top, right, bottom);
    }
    BOOL Rectangle(LPCRECT rect) { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }
    // Filled with the selected brush, outlined with the selected pen (memory DCs).
    BOOL Ellipse(int left, int top, int right, int bottom)
    {
        return ::Ellipse(m_hDC, left, top, right, bottom);
    }
    BOOL Ellipse(LPCRECT rect) { return Ellipse(rect->left, rect->top, rect->right, rect->bottom); }

    // ---- Stretched copies and gradients (DCs with a 32-bit bitmap: memory DCs and window DCs) -------
    // The source rectangle of the source DC to the destination rectangle, stretched: HALFTONE filters,
    // the other stretch modes take the nearest pixel. SRCCOPY only; FALSE for other DCs.
    BOOL StretchBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, int srcWidth,
                    int srcHeight, DWORD rop);
    // GRADIENT_FILL_RECT_H or _V over each rectangle between its two vertices (the colour channels are
    // 16 bits, of which the high byte counts). FALSE for another mode or a vertex index out of range.
    BOOL GradientFill(const TRIVERTEX* vertices, ULONG vertexCount, const GRADIENT_RECT* rects,
                      ULONG rectCount, ULONG mode);

    // ---- Raster operation and arcs (memory DCs) ----------------------------------------------------
    // R2_NOT or R2_COPYPEN; the previous mode, 0 on failure.
    int SetROP2(int mode) { return ::SetROP2(m_hDC, mode); }
    int GetROP2() const { return ::GetROP2(m_hDC); }
    // Counter-clockwise from the radial through start to the radial through end; the whole ellipse when
    // they coincide.
    BOOL Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
    {
        return ::Arc(m_hDC, left, top, right, bottom, xStart, yStart, xEnd, yEnd);
    }
    BOOL Arc(LPCRECT rect, POINT start, POINT end)
    {
        return Arc(rect->left, rect->top, rect->right, rect->bottom, start.x, start.y, end.x, end.y);
    }

    HDC m_hDC = nullptr;

private:
    bool m_owned = false;
    SIZE m_windowExt{1, 1};
    SIZE m_viewportExt{1, 1};
};
