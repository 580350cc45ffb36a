/*
 * Holds the fonts, colours, heights and glyph images of a report and draws headers, captions, tree
 * lines and bitmaps with them. The constructor takes the colours from the system and builds the
 * glyphs and default fonts; a later font change recomputes a height and has the attached control
 * lay itself out again. The draw methods reach the painter through the CDC and paint nothing
 * without one. Those for glyphs and bitmaps return the x where the next content starts.
 */
#include <lqui/LQUiReportPaintManager.h>

#include <lqui/LQUiPaintDC.h>
#include <lqui/LQUiReportColumn.h>
#include <lqui/LQUiReportControl.h>
#include <lqui/LQUiReportHeader.h>
#include <lqui/LQUiReportRow.h>

#include <gdi/SysColor.h>

#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <cstring>

namespace {

// Draws a glyph in code: a 9 pixel box with a minus, or a plus when collapsed, or a 13 pixel check
// box with or without its tick. Any other value comes out as an empty check box.
QImage MakeGlyph(int glyph)
{
    const bool box = glyph == LQUI_GLYPH_COLLAPSED || glyph == LQUI_GLYPH_EXPANDED;
    const int size = box ? 9 : 13;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QColor(128, 128, 128));
    // The outline drawn by QPainter reaches one pixel past the given size, so size - 1 keeps it
    // inside the image.
    p.drawRect(0, 0, size - 1, size - 1);
    p.setPen(Qt::black);
    if (box) {
        p.drawLine(2, 4, 6, 4);
        if (glyph == LQUI_GLYPH_COLLAPSED)
            p.drawLine(4, 2, 4, 6);
    } else if (glyph == LQUI_GLYPH_CHECKED) {
        const QPoint tick[] = {{3, 6}, {5, 8}, {9, 4}};
        p.setPen(QPen(Qt::black, 2));
        p.drawPolyline(tick, 3);
    }
    return image;
}

LOGFONT DefaultFont()
{
    LOGFONT lf{};
    // A negative lfHeight asks for the height of the characters, here 11 pixels, not that of the
    // whole line cell.
    lf.lfHeight = -11;
    lf.lfWeight = FW_NORMAL;
    std::strcpy(lf.lfFaceName, "Tahoma");
    return lf;
}

} // namespace

// Blends each channel linearly, from a at part 0 to b at part 1. A channel going from 100 to 200
// with part 0.25 gives 100 * 0.75 + 200 * 0.25 = 125. Fractions are dropped, and part must stay
// within 0 and 1 for the result to fit a byte.
COLORREF LQUiMixColor(COLORREF a, COLORREF b, double part)
{
    const auto mix = [part](BYTE x, BYTE y) { return static_cast<BYTE>(x * (1.0 - part) + y * part); };
    return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)),
               mix(GetBValue(a), GetBValue(b)));
}

LQUiReportPaintManager::LQUiReportPaintManager()
    : m_clrHeaderControl(GetSysColor(COLOR_3DFACE)), m_clrControlDark(GetSysColor(COLOR_3DSHADOW)),
      m_clrControlLightLight(GetSysColor(COLOR_3DHIGHLIGHT)), m_clrCaptionText(GetSysColor(COLOR_BTNTEXT)),
      m_clrControlBack(GetSysColor(COLOR_WINDOW)), m_clrWindowText(GetSysColor(COLOR_WINDOWTEXT)),
      m_clrHighlight(GetSysColor(COLOR_HIGHLIGHT)), m_clrHighlightText(GetSysColor(COLOR_HIGHLIGHTTEXT)),
      m_clrSelectedRow(GetSysColor(COLOR_3DFACE)), m_clrSelectedRowText(GetSysColor(COLOR_WINDOWTEXT)),
      m_clrGridLine(GetSysColor(COLOR_3DFACE))
{
    for (int g = 0; g < LQUI_GLYPH_COUNT; ++g)
        m_glyphs.push_back(MakeGlyph(g));
    LOGFONT lf = DefaultFont();
    SetTextFont(lf);
    // SetTextFont leaves lf bold, so the caption font starts from a fresh default.
    lf = DefaultFont();
    SetCaptionFont(lf);
}

LQUiReportPaintManager::~LQUiReportPaintManager() = default;

// A font that yields no LOGFONT counts as 0 high, which leaves only the padding in the row or
// header height.
int LQUiReportPaintManager::BlankHeight(CFont& font)
{
    LOGFONT lf{};
    if (!font.GetLogFont(&lf))
        return 0;
    // A blank is as high as the font's line.
    return QFontMetrics(LQUiFontFromLogFont(lf)).height();
}

// Makes the normal and the bold font from one description, and hands lf back with its weight set
// to FW_BOLD. Rows are 4 pixels higher than the line, so a 13 pixel line gives rows of 17.
void LQUiReportPaintManager::SetTextFont(LOGFONT& lf)
{
    // A CFont has to let go of its old font before CreateFontIndirect can fill it again.
    m_fontText.DeleteObject();
    m_fontBoldText.DeleteObject();
    m_fontText.CreateFontIndirect(&lf);
    lf.lfWeight = FW_BOLD;
    m_fontBoldText.CreateFontIndirect(&lf);
    m_nRowHeight = BlankHeight(m_fontText) + 4;
    if (m_pControl)
        m_pControl->AdjustLayout();
}

void LQUiReportPaintManager::SetCaptionFont(LOGFONT& lf)
{
    m_fontCaption.DeleteObject();
    m_fontCaption.CreateFontIndirect(&lf);
    m_nHeaderHeight = BlankHeight(m_fontCaption) + 8;
    if (m_pControl)
        m_pControl->AdjustLayout();
}

void LQUiReportPaintManager::DrawColumn(CDC* pDC, LQUiReportColumn* column, LQUiReportHeader*, CRect rc, BOOL)
{
    LQUiPaintDC* dc = LQUiPaintDC::From(pDC);
    if (!dc || !column)
        return;
    dc->Fill(rc, m_clrHeaderControl);
    dc->Draw3dRect(rc, m_clrControlLightLight, m_clrControlDark);
    CRect caption(rc.left + 3, rc.top, rc.right - 3, rc.bottom);
    dc->SelectFont(&m_fontCaption);
    dc->SetTextColor(m_clrCaptionText);
    DrawTextLine(pDC, column->GetCaption(), caption, DT_END_ELLIPSIS);
}

// Draws the glyph at the left edge, centred in the height, and returns the x one pixel past it. A
// 13 pixel check box at left 20 in a rectangle 17 high starts 2 below the top, and 34 comes back.
// An unknown glyph takes no room, while a missing painter changes nothing in the result.
int LQUiReportPaintManager::DrawGlyph(CDC* pDC, CRect rect, int glyph)
{
    if (glyph < 0 || glyph >= GetGlyphCount())
        return rect.left;
    const QImage& image = m_glyphs[static_cast<std::size_t>(glyph)];
    if (QPainter* p = LQUiPaintDC::PainterOf(pDC))
        p->drawImage(rect.left, rect.top + (rect.Height() - image.height()) / 2, image);
    return rect.left + image.width() + 1;
}

void LQUiReportPaintManager::DrawItemCaption(LQUI_REPORTRECORDITEM_DRAWARGS* args,
                                             LQUI_REPORTRECORDITEM_METRICS* metrics)
{
    if (!args || !metrics || metrics->strText.IsEmpty())
        return;
    DrawTextLine(args->pDC, metrics->strText, args->rcItem, DT_END_ELLIPSIS | args->nTextAlign);
}

void LQUiReportPaintManager::DrawTreeStructure(LQUI_REPORTRECORDITEM_DRAWARGS* args, const CRect& rcIndent)
{
    LQUiPaintDC* dc = args ? LQUiPaintDC::From(args->pDC) : nullptr;
    if (!dc || !args->pRow || args->pRow->GetTreeDepth() == 0)
        return;
    // A short elbow from the parent's glyph column into the row.
    const int x = rcIndent.right - args->pControl->GetIndent() / 2;
    const int y = rcIndent.top + rcIndent.Height() / 2;
    dc->Line(x, rcIndent.top, x, y + 1, m_clrControlDark);
    dc->Line(x, y, rcIndent.right, y, m_clrControlDark);
}

// The triangle is 7 wide and 4 high, centred in the height, and points up for ascending order. A
// rectangle narrower than 7 gets none.
void LQUiReportPaintManager::DrawSortTriangle(CDC* pDC, CRect rect, BOOL ascending)
{
    QPainter* p = LQUiPaintDC::PainterOf(pDC);
    if (!p || rect.Width() < 7)
        return;
    const int x = rect.left;
    const int y = rect.top + (rect.Height() - 4) / 2;
    const QPoint up[] = {{x, y + 4}, {x + 7, y + 4}, {x + 3, y}};
    const QPoint down[] = {{x, y}, {x + 7, y}, {x + 3, y + 4}};
    // Saving and restoring keeps this pen and brush out of whatever is drawn next with the same
    // painter.
    p->save();
    p->setPen(Qt::NoPen);
    p->setBrush(
        QColor(GetRValue(m_clrControlDark), GetGValue(m_clrControlDark), GetBValue(m_clrControlDark)));
    p->drawPolygon(ascending ? up : down, 3);
    p->restore();
}

// The added flags keep text on one line, centred in the height, with ampersands drawn as they are.
void LQUiReportPaintManager::DrawTextLine(CDC* pDC, const CString& text, CRect rect, UINT flags)
{
    if (LQUiPaintDC* dc = LQUiPaintDC::From(pDC))
        dc->DrawText(text, rect, flags | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

// Places the image as DrawGlyph does. A null control, a negative icon or an index without an image
// returns rect.left, so what follows is not indented.
int LQUiReportPaintManager::DrawBitmap(CDC* pDC, LQUiReportControl* control, CRect rect, int icon)
{
    const QImage* image =
        control && icon >= 0 ? control->GetImageManager()->GetImage(static_cast<UINT>(icon)) : nullptr;
    if (!image)
        return rect.left;
    if (QPainter* p = LQUiPaintDC::PainterOf(pDC))
        p->drawImage(rect.left, rect.top + (rect.Height() - image->height()) / 2, *image);
    return rect.left + image->width() + 1;
}
