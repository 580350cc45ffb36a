#pragma once
// A device context that draws with a QPainter: the report control's cells, headers and bitmaps are
// drawn through it, on the screen or into an image. On a memory DC it paints the selected 32-bit
// bitmap.

#include <lqui/lquilayer_export.h>

#include <mfc/CDC.h>
#include <mfc/CRect.h>
#include <mfc/CSize.h>
#include <mfc/CString.h>

#include <gdi/Bitmap.h>
#include <gdi/GdiObjects.h>

#include <QFont>
#include <QFontMetrics>

#include <memory>

class CFont;
class QImage;
class QPainter;

// The Qt font of a GDI font description: |lfHeight| pixels (13 for 0), bold from weight 600, italic,
// underline; the design's face names map to the installed families.
LQUILAYER_EXPORT QFont LQUiFontFromLogFont(const LOGFONT& lf);

// A 32-bit copy of a bitmap's pixels (colour tables applied), Format_RGB32; a null image for a handle
// that is no bitmap, cannot be selected or is larger than GDI_MAX_BITMAP_BYTES at 32 bits.
LQUILAYER_EXPORT QImage LQUiBitmapToImage(HBITMAP bitmap);

class LQUILAYER_EXPORT LQUiPaintDC : public CDC
{
public:
    explicit LQUiPaintDC(QPainter* painter);
    // Paints the 32-bit top-down bitmap selected into a memory DC; nothing is drawn for other DCs.
    explicit LQUiPaintDC(HDC memoryDC);
    ~LQUiPaintDC() override;

    // The painter of a DC that is an LQUiPaintDC, else null.
    static QPainter* PainterOf(CDC* dc);
    static LQUiPaintDC* From(CDC* dc) { return dynamic_cast<LQUiPaintDC*>(dc); }
    QPainter* Painter() const { return m_painter; }

    // The font that text is drawn and measured in; the previous one.
    CFont* SelectFont(CFont* font);
    CFont* GetCurrentFont() const { return m_font; }
    COLORREF SetTextColor(COLORREF color);
    CSize GetTextExtent(const CString& text);
    const QFontMetrics& Metrics();

    void Fill(const RECT& rect, COLORREF color);
    // A line from (x1, y1) to (x2, y2), the end point excluded as in GDI.
    void Line(int x1, int y1, int x2, int y2, COLORREF color);
    void Draw3dRect(const RECT& rect, COLORREF topLeft, COLORREF bottomRight);
    void InvertRect(const RECT& rect);
    // One line of text in the rectangle with the DT_ alignment, ellipsis and single-line flags.
    void DrawText(const CString& text, const RECT& rect, UINT format);
    // Clips to the rectangle until RemoveClip.
    void ClipTo(const RECT& rect);
    void RemoveClip();

private:
    QPainter* m_painter = nullptr;
    std::unique_ptr<QPainter> m_own;
    std::unique_ptr<QImage> m_target;
    CFont* m_font = nullptr;
    struct FontEntry;
    std::shared_ptr<const FontEntry> m_entry;
    // The last text measured or drawn and its width: a cell draws and then measures its caption.
    CString m_lastText;
    int m_lastWidth = -1;
    COLORREF m_textColor = 0;
    int m_clips = 0;
};
