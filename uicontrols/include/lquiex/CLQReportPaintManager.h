#pragma once
// The record list's paint manager: a font ratio that scales the text and caption fonts (row and header
// heights follow), glyphs and icons that shrink to the row, bitmaps drawn stretched or centred with a
// transparent colour, the shaded header look and room in the header for a column's check box.
// Alignments are DT_ flags: DT_CENTER, DT_RIGHT across, DT_VCENTER, DT_BOTTOM down; else left and top.

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiImageManager.h>
#include <lqui/LQUiReportPaintManager.h>

#include <gdi/GdiObject.h>

#include <memory>

class LQUIEX_EXPORT CLQReportPaintManager : public LQUiReportPaintManager
{
public:
    CLQReportPaintManager();
    ~CLQReportPaintManager() override;

    void DrawColumn(CDC* dc, LQUiReportColumn* column, LQUiReportHeader* header, CRect rcColumn,
                    BOOL external) override;
    // Glyphs lower and narrower than the rectangle at their size at left + 1, others scaled down to fit;
    // left + drawn width + 1.
    int DrawGlyph(CDC* dc, CRect rect, int glyph) override;
    // The item rectangle loses 2 pixels at left, top and right (kept in the arguments).
    void DrawItemCaption(LQUI_REPORTRECORDITEM_DRAWARGS* args,
                         LQUI_REPORTRECORDITEM_METRICS* metrics) override;

    // The bitmap scaled to fit the rectangle (height less 1), placed by the alignment; no transparency with
    // 0xFFFFFFFF. The rectangle's right edge.
    virtual int DrawStretchBitmap(CDC* dc, HBITMAP bitmap, CRect rect, int alignment, COLORREF transparent);
    // The control's icon likewise; left + drawn width + 1, the left edge for no icon. A null DC computes
    // only.
    virtual int DrawStretchBitmap(CDC* dc, LQUiReportControl* control, CRect rect, int icon, int alignment);
    // The bitmap at its size, centred, only when it is narrower and lower than the rectangle; left +
    // bitmap width + 1.
    virtual int DrawCenterBitmap(CDC* dc, HBITMAP bitmap, CRect rect, int unused, COLORREF transparent);
    virtual int DrawCenterBitmap(CDC* dc, LQUiReportControl* control, CRect rect, int icon);

    CFont* GetCaptionFont() { return &m_fontCaption; }
    // Scales both fonts by the ratio (integer part of height x ratio); the ratios compound.
    void SetFontRatio(double ratio);
    double GetFontRatio() const { return m_dFontRatio; }
    // Takes over the manager (a null one is ignored; the old one is released).
    void SetImageManager(LQUiImageManager* imageManager);
    LQUiImageManager* GetImageManager() const { return m_pImageManager.get(); }

    // The caption rectangle of a sorted column with sort triangles shown: the caption's width limited to
    // the rectangle's width - 27 (not below -5), the rectangle ending 8 pixels after it when shorter.
    static CRect SortedCaptionRect(CRect rect, int captionWidth);

private:
    std::unique_ptr<LQUiImageManager> m_pImageManager;
    double m_dFontRatio = 1.0;
};
