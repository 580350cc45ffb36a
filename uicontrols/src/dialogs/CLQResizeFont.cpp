/*
 * Keeps a font for one window and scales it with the client area. InitializeFont captures the
 * starting font and rectangle, ResizeFont derives a size from them, and the style setters change
 * single attributes. Apply hands the result to the window, so a setter called without a live
 * window only records its value.
 */
#include <lquiex/CLQResizeFont.h>

#include <mfcwnd/CWnd.h>

#include <QFontInfo>

#include <algorithm>

CLQResizeFont::CLQResizeFont(CWnd* wnd) : m_wnd(wnd) {}
CLQResizeFont::~CLQResizeFont() = default;

BOOL CLQResizeFont::InitializeFont(CWnd* wnd)
{
    if (!m_wnd)
        m_wnd = wnd;
    if (!m_wnd || !m_wnd->GetSafeHwnd())
        return FALSE;
    if (!m_hasFont) {
        m_font = m_wnd->font();
        // QFontInfo reports the pixel size really in use; QFont::pixelSize() would give -1 for a
        // font specified in points.
        m_baseHeight = QFontInfo(m_font).pixelSize();
        m_font.setPixelSize(std::max(1, m_baseHeight));
        m_hasFont = true;
    }
    m_wnd->GetClientRect(&m_baseRect);
    return TRUE;
}

void CLQResizeFont::ResizeFont()
{
    // Empty base rectangles are refused because both sides are divisors below.
    if (!m_hasFont || !m_wnd || m_baseRect.Width() <= 0 || m_baseRect.Height() <= 0)
        return;
    RECT client{0, 0, 0, 0};
    m_wnd->GetClientRect(&client);
    const double x = double(client.right - client.left) / m_baseRect.Width();
    const double y = double(client.bottom - client.top) / m_baseRect.Height();
    // The font only grows.
    const double factor = std::max(1.0, std::min(x, y));
    // Scaling starts from m_baseHeight, not the current size, so repeated resizes do not
    // accumulate. With a base of 200x100 and height 12, a client area of 300x200 gives min(1.5,
    // 2.0) and 18 pixels; 100x50 stays at 12.
    m_font.setPixelSize(std::max(1, static_cast<int>(m_baseHeight * factor)));
    Apply();
}

void CLQResizeFont::EnableResizeFont(BOOL enable)
{
    m_enabled = enable;
    if (enable && InitializeFont())
        ResizeFont();
}

void CLQResizeFont::SetBoldFont(LONG weight)
{
    if (weight == m_weight)
        return;
    m_weight = weight;
    if (InitializeFont()) {
        // GDI and Qt share the weight scale, so only the range needs limiting: 0 becomes 1.
        m_font.setWeight(static_cast<QFont::Weight>(std::clamp<LONG>(weight, 1, 1000)));
        Apply();
    }
}

void CLQResizeFont::SetItalicFont(BOOL italic)
{
    if (italic == m_italic)
        return;
    m_italic = italic;
    if (InitializeFont()) {
        m_font.setItalic(italic);
        Apply();
    }
}

void CLQResizeFont::SetUnderlineFont(BOOL underline)
{
    if (underline == m_underline)
        return;
    m_underline = underline;
    if (InitializeFont()) {
        m_font.setUnderline(underline);
        Apply();
    }
}

void CLQResizeFont::SetUserFont(CFont& font)
{
    LOGFONT lf{};
    if (!font.GetLogFont(&lf))
        return;
    QFont copy(QString::fromUtf8(lf.lfFaceName));
    // The sign of lfHeight only selects cell or character height in GDI, so -16 and 16 both give
    // 16 pixels.
    if (lf.lfHeight != 0)
        copy.setPixelSize(std::abs(lf.lfHeight));
    if (lf.lfWeight > 0)
        copy.setWeight(static_cast<QFont::Weight>(std::clamp<LONG>(lf.lfWeight, 1, 1000)));
    copy.setItalic(lf.lfItalic);
    copy.setUnderline(lf.lfUnderline);
    m_font = copy;
    m_hasFont = true;
}

void CLQResizeFont::Apply()
{
    if (m_wnd && m_wnd->GetSafeHwnd()) {
        m_wnd->setFont(m_font);
        m_wnd->update();
    }
}
