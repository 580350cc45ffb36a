#pragma once
// The kit's report paint manager: fonts, heights, colours and switches of a report control, and the
// drawing of its headers, glyphs, captions, tree lines and sort triangles.

#include <lqui/LQUiReportDefs.h>
#include <lqui/lquilayer_export.h>

#include <mfc/CFont.h>
#include <mfc/CObject.h>

#include <gdi/GdiObjects.h>

#include <QImage>

#include <vector>

class LQUiReportHeader;

// a mixed with b: a * (1 - part) + b * part per channel.
LQUILAYER_EXPORT COLORREF LQUiMixColor(COLORREF a, COLORREF b, double part);

class LQUILAYER_EXPORT LQUiReportPaintManager : public CObject
{
public:
    LQUiReportPaintManager();
    ~LQUiReportPaintManager() override;
    LQUiReportPaintManager(const LQUiReportPaintManager&) = delete;
    LQUiReportPaintManager& operator=(const LQUiReportPaintManager&) = delete;

    // One column header; external marks the drag image.
    virtual void DrawColumn(CDC* dc, LQUiReportColumn* column, LQUiReportHeader* header, CRect rcColumn,
                            BOOL external);
    // A glyph at the rectangle's left; the x after it.
    virtual int DrawGlyph(CDC* dc, CRect rect, int glyph);
    // The caption of a cell in the item rectangle.
    virtual void DrawItemCaption(LQUI_REPORTRECORDITEM_DRAWARGS* args,
                                 LQUI_REPORTRECORDITEM_METRICS* metrics);
    // Tree lines of a row in the cell's indent.
    virtual void DrawTreeStructure(LQUI_REPORTRECORDITEM_DRAWARGS* args, const CRect& rcIndent);
    virtual void DrawSortTriangle(CDC* dc, CRect rect, BOOL ascending);

    // Replaces the text font and its bold variant; the row height becomes a blank's height + 4.
    void SetTextFont(LOGFONT& lf);
    // Replaces the caption font; the header height becomes a blank's height + 8.
    void SetCaptionFont(LOGFONT& lf);
    // The height of one blank in the font.
    static int BlankHeight(CFont& font);

    // A line of text with the alignment and DT_ flags (single line, vertically centred).
    void DrawTextLine(CDC* dc, const CString& text, CRect rect, UINT flags);
    // The control's icon at the rectangle's left, at its own size and vertically centred; the x after it.
    int DrawBitmap(CDC* dc, LQUiReportControl* control, CRect rect, int icon);

    const QImage& GetGlyph(int glyph) const { return m_glyphs[static_cast<std::size_t>(glyph)]; }
    int GetGlyphCount() const { return static_cast<int>(m_glyphs.size()); }

    CFont m_fontText;
    CFont m_fontBoldText;
    CFont m_fontCaption;
    int m_nRowHeight = 0;
    int m_nHeaderHeight = 0;
    // 0: the shaded header look; other values a raised frame.
    int m_columnStyle = 0;
    BOOL m_bDrawSortTriangleAlways = TRUE;
    BOOL m_bHideSelection = FALSE;

    COLORREF m_clrHeaderControl;
    COLORREF m_clrControlDark;
    COLORREF m_clrControlLightLight;
    COLORREF m_clrCaptionText;
    COLORREF m_clrControlBack;
    COLORREF m_clrWindowText;
    COLORREF m_clrHighlight;
    COLORREF m_clrHighlightText;
    COLORREF m_clrSelectedRow;
    COLORREF m_clrSelectedRowText;
    COLORREF m_clrGridLine;

    // The control drawn; its layout follows font changes.
    LQUiReportControl* m_pControl = nullptr;

protected:
    std::vector<QImage> m_glyphs;
};
