#include <lquiex/CLQReportPaintManager.h>

#include <lquiex/CLQReportColumn.h>

#include <lqui/LQUiPaintDC.h>
#include <lqui/LQUiReportControl.h>
#include <lqui/LQUiReportHeader.h>

#include <gdi/BitmapFile.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {

// Where a w x h picture goes when scaled to fit the rectangle (height less 1) and placed by the
// alignment across the side it does not fill.
CRect StretchPlacement(const CRect& rect, int w, int h, int alignment)
{
    const int W = rect.Width();
    const int H = rect.Height() - 1;
    const double sx = static_cast<double>(W) / w;
    const double sy = static_cast<double>(H) / h;
    int x = rect.left;
    int y = rect.top;
    int dw;
    int dh;
    if (sx < sy) {
        dw = static_cast<int>(w * sx);
        dh = static_cast<int>(h * sx);
        if (dh < H) {
            if (alignment & DT_VCENTER)
                y = rect.top + (H - dh) / 2;
            else if (alignment & DT_BOTTOM)
                y = rect.top + H - dh;
        }
    } else {
        dw = static_cast<int>(w * sy);
        dh = static_cast<int>(h * sy);
        if (dw < W) {
            if (alignment & DT_CENTER)
                x = rect.left + (W - dw) / 2;
            else if (alignment & DT_RIGHT)
                x = rect.left + W - dw;
        }
    }
    return CRect(x, y, x + dw, y + dh);
}

// The picture with the transparent colour made clear, drawn into the target (HALFTONE: filtered).
void DrawPicture(CDC* dc, const QImage& image, const CRect& target, COLORREF transparent)
{
    QPainter* p = LQUiPaintDC::PainterOf(dc);
    if (!p || image.isNull() || target.Width() <= 0 || target.Height() <= 0)
        return;
    const QImage picture = transparent != 0xFFFFFFFF ? MaskedImage(image, transparent)
                                                     : image.convertToFormat(QImage::Format_ARGB32);
    p->save();
    p->setRenderHint(QPainter::SmoothPixmapTransform, true);
    p->drawImage(QRect(target.left, target.top, target.Width(), target.Height()), picture);
    p->restore();
}

// At its size in the middle of the rectangle (one pixel right of it), only when it fits inside.
int CenterPicture(CDC* dc, const QImage& image, const CRect& rect, COLORREF transparent)
{
    if (image.width() < rect.Width() && image.height() < rect.Height()) {
        const int x = rect.left + (rect.Width() - image.width()) / 2 + 1;
        const int y = rect.top + (rect.Height() - image.height()) / 2;
        DrawPicture(dc, image, CRect(x, y, x + image.width(), y + image.height()), transparent);
    }
    return rect.left + image.width() + 1;
}

} // namespace

CLQReportPaintManager::CLQReportPaintManager() : m_pImageManager(std::make_unique<LQUiImageManager>())
{
    // Selected rows of a list without the focus take the system's inactive-selection colours; the
    // button face that the kit starts with is all but the grey of the striped rows.
    const QPalette palette = QGuiApplication::palette();
    const auto colorRef = [](const QColor& c) {
        return RGB(static_cast<BYTE>(c.red()), static_cast<BYTE>(c.green()), static_cast<BYTE>(c.blue()));
    };
    m_clrSelectedRow = colorRef(palette.color(QPalette::Inactive, QPalette::Highlight));
    m_clrSelectedRowText = colorRef(palette.color(QPalette::Inactive, QPalette::HighlightedText));
    for (int g = 0; g < GetGlyphCount(); ++g)
        m_pImageManager->SetIcon(GetGlyph(g), static_cast<UINT>(g));
}

CLQReportPaintManager::~CLQReportPaintManager() = default;

void CLQReportPaintManager::SetFontRatio(double ratio)
{
    m_dFontRatio = ratio;
    LOGFONT lf{};
    if (m_fontText.GetLogFont(&lf)) {
        lf.lfHeight = static_cast<LONG>(lf.lfHeight * ratio);
        SetTextFont(lf);
    }
    if (m_fontCaption.GetLogFont(&lf)) {
        lf.lfHeight = static_cast<LONG>(lf.lfHeight * ratio);
        SetCaptionFont(lf);
    }
}

void CLQReportPaintManager::SetImageManager(LQUiImageManager* imageManager)
{
    if (imageManager)
        m_pImageManager.reset(imageManager);
}

CRect CLQReportPaintManager::SortedCaptionRect(CRect rect, int captionWidth)
{
    const int width = std::min(captionWidth, std::max(rect.Width() - 27, -5));
    if (rect.left + width + 8 < rect.right)
        rect.right = rect.left + width + 8;
    return rect;
}

void CLQReportPaintManager::DrawColumn(CDC* pDC, LQUiReportColumn* column, LQUiReportHeader* header, CRect rc,
                                       BOOL external)
{
    LQUiPaintDC* dc = LQUiPaintDC::From(pDC);
    if (!dc || !column)
        return;
    const bool dragging = header && header->GetDraggingColumn() == column;
    const bool dragImage = external && dragging && rc.left == 0 && rc.top == 0;
    dc->Fill(rc, m_clrHeaderControl);
    int shade = 0;
    if (dragImage) {
        dc->Draw3dRect(rc, m_clrControlLightLight, m_clrControlDark);
        dc->Line(rc.left, rc.bottom - 1, rc.right, rc.bottom - 1, m_clrControlDark);
        dc->Line(rc.right - 1, rc.top, rc.right - 1, rc.bottom, m_clrControlDark);
    } else if (m_columnStyle == 0) {
        dc->Line(rc.right - 1, rc.top + 2, rc.right - 1, rc.top + 2 + rc.Height() - 6, m_clrControlDark);
        const double parts[3] = {0.25, 0.4, 0.6};
        for (int i = 0; i < 3; ++i)
            dc->Line(rc.left, rc.bottom - 3 + i, rc.right, rc.bottom - 3 + i,
                     LQUiMixColor(m_clrHeaderControl, m_clrControlDark, parts[i]));
        dc->Line(rc.left, rc.top + 2, rc.left, rc.top + 2 + rc.Height() - 6, m_clrControlLightLight);
        shade = 4;
    } else {
        dc->Draw3dRect(rc, m_clrControlLightLight, m_clrControlDark);
    }

    CRect content = rc;
    content.bottom -= 1 + shade;
    if (!column->IsAutoSize() && !dragImage)
        content.left += column->GetIndent();
    auto* own = dynamic_cast<CLQReportColumn*>(column);
    if (own && own->IsAllowCheckBox() && !dragImage)
        content.left = own->DrawCheckBox(content, m_dFontRatio);
    const CString& caption = column->GetCaption();
    if (column->GetIconID() != static_cast<UINT>(-1) && !dragImage) {
        content.left = caption.IsEmpty()
                           ? DrawCenterBitmap(pDC, m_pControl, content, static_cast<int>(column->GetIconID()))
                           : DrawBitmap(pDC, m_pControl, content, static_cast<int>(column->GetIconID()));
    }
    const bool triangle = column->IsSorted() && m_bDrawSortTriangleAlways && !pDC->IsPrinting();

    CRect captionRect(content.left + 3, content.top + 3, content.right - 3, content.bottom);
    int captionEnd = captionRect.left;
    if (!caption.IsEmpty() && captionRect.Width() > 0) {
        dc->SelectFont(&m_fontCaption);
        dc->SetTextColor(m_clrCaptionText);
        const int textWidth = dc->GetTextExtent(caption).cx;
        if (triangle)
            captionRect = SortedCaptionRect(captionRect, textWidth);
        DrawTextLine(pDC, caption, captionRect, DT_END_ELLIPSIS);
        captionEnd = captionRect.left + std::min(textWidth, std::max(captionRect.Width(), 0));
    }
    if (triangle) {
        const int x = captionEnd + (dragImage ? 17 : 10);
        DrawSortTriangle(pDC, CRect(x, content.top, x + 8, content.bottom), column->IsSortedIncreasing());
    }
    if (dragging && !dragImage)
        dc->InvertRect(rc);
}

int CLQReportPaintManager::DrawGlyph(CDC* pDC, CRect rect, int glyph)
{
    const QImage* image = m_pImageManager->GetImage(static_cast<UINT>(glyph));
    if (!image || image->isNull())
        return rect.left;
    const int gw = image->width();
    const int gh = image->height();
    const int W = rect.Width();
    const int H = rect.Height();
    QPainter* p = LQUiPaintDC::PainterOf(pDC);
    if (gw < W && gh < H) {
        if (p)
            p->drawImage(rect.left + 1, rect.top + (H - gh) / 2, *image);
        return rect.left + gw + 1;
    }
    const double sx = static_cast<double>(W) / gw;
    const double sy = static_cast<double>(H) / gh;
    const double s = std::min(sx, sy);
    const int dw = static_cast<int>(gw * s);
    const int dh = static_cast<int>(gh * s);
    const int y = sx <= sy ? rect.top + (H - dh) / 2 : rect.top;
    if (p && dw > 0 && dh > 0) {
        p->save();
        p->setRenderHint(QPainter::SmoothPixmapTransform, true);
        p->drawImage(QRect(rect.left, y, dw, dh), *image);
        p->restore();
    }
    return rect.left + dw + 1;
}

void CLQReportPaintManager::DrawItemCaption(LQUI_REPORTRECORDITEM_DRAWARGS* args,
                                            LQUI_REPORTRECORDITEM_METRICS* metrics)
{
    if (!args)
        return;
    args->rcItem.left += 2;
    args->rcItem.top += 2;
    args->rcItem.right -= 2;
    if (metrics && !metrics->strText.IsEmpty())
        DrawTextLine(args->pDC, metrics->strText, args->rcItem, DT_END_ELLIPSIS | args->nTextAlign);
}

int CLQReportPaintManager::DrawStretchBitmap(CDC* dc, HBITMAP bitmap, CRect rect, int alignment,
                                             COLORREF transparent)
{
    const QImage image = LQUiBitmapToImage(bitmap);
    if (!image.isNull() && rect.Width() > 0 && rect.Height() > 1)
        DrawPicture(dc, image, StretchPlacement(rect, image.width(), image.height(), alignment), transparent);
    return rect.right;
}

int CLQReportPaintManager::DrawStretchBitmap(CDC* dc, LQUiReportControl* control, CRect rect, int icon,
                                             int alignment)
{
    const QImage* image =
        control && icon >= 0 ? control->GetImageManager()->GetImage(static_cast<UINT>(icon)) : nullptr;
    if (!image || image->isNull())
        return rect.left;
    const CRect target = StretchPlacement(rect, image->width(), image->height(), alignment);
    if (dc)
        DrawPicture(dc, *image, target, 0xFFFFFFFF);
    return rect.left + target.Width() + 1;
}

int CLQReportPaintManager::DrawCenterBitmap(CDC* dc, HBITMAP bitmap, CRect rect, int, COLORREF transparent)
{
    const QImage image = LQUiBitmapToImage(bitmap);
    return image.isNull() ? rect.left : CenterPicture(dc, image, rect, transparent);
}

int CLQReportPaintManager::DrawCenterBitmap(CDC* dc, LQUiReportControl* control, CRect rect, int icon)
{
    const QImage* image =
        control && icon >= 0 ? control->GetImageManager()->GetImage(static_cast<UINT>(icon)) : nullptr;
    return !image || image->isNull() ? rect.left : CenterPicture(dc, *image, rect, 0xFFFFFFFF);
}
