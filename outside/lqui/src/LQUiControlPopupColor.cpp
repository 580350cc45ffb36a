#include <lqui/LQUiControlPopupColor.h>

#include "LQUiStandardColors.h"

#include <lqui/LQUiTheme.h>

#include <gdi/GdiObjects.h>
#include <gdi/Painting.h>
#include <gdi/PaintingFrames.h>
#include <gdi/SysColor.h>
#include <gdi/Text.h>

#include <QImage>

#include <algorithm>

IMPLEMENT_DYNCREATE(LQUiControlPopupColor, LQUiControl)
IMPLEMENT_DYNCREATE(LQUiControlColorSelector, LQUiControl)
IMPLEMENT_DYNCREATE(LQUiControlButtonColor, LQUiControl)

namespace {
constexpr int kSwatchHeight = 4;
constexpr int kCell = 18;
constexpr int kGridMargin = 3;

void Frame(HDC dc, const RECT& rect, COLORREF colour)
{
    HBRUSH brush = CreateSolidBrush(colour);
    FrameRect(dc, &rect, brush);
    DeleteObject(brush);
}
} // namespace

LQUiControlPopupColor::LQUiControlPopupColor() { m_nType = LQUI_CONTROL_BUTTONPOPUP; }

void LQUiControlPopupColor::Draw(HDC dc)
{
    if (!dc || m_rcControl.IsRectEmpty())
        return;
    DrawFace(dc);
    const CRect arrow = GetDropArrowRect();
    const int right = arrow.IsRectEmpty() ? m_rcControl.right : arrow.left;
    if (const QImage* icon = GetShownIcon()) {
        // The colour bar takes the bottom rows of the icon, which icons of colour commands leave empty.
        RECT face{m_rcControl.left, m_rcControl.top, right, m_rcControl.bottom};
        DrawIcon(dc, face, *icon);
        const int left = face.left + (face.right - face.left - icon->width()) / 2;
        const int top = face.top + (face.bottom - face.top - icon->height()) / 2;
        RECT swatch{left, top + icon->height() - kSwatchHeight + 1, left + icon->width(),
                    top + icon->height() + 1};
        FillSolidRect(dc, &swatch, m_color);
    } else {
        RECT caption{m_rcControl.left + 2, m_rcControl.top, right - 2,
                     m_rcControl.bottom - kSwatchHeight - 2};
        DrawCaption(dc, caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        RECT swatch{m_rcControl.left + 3, m_rcControl.bottom - kSwatchHeight - 2, right - 3,
                    m_rcControl.bottom - 2};
        FillSolidRect(dc, &swatch, m_color);
    }
    if (!arrow.IsRectEmpty()) {
        // The split between the face and the arrow.
        RECT split{arrow.left, m_rcControl.top + 3, arrow.left + 1, m_rcControl.bottom - 3};
        FillSolidRect(dc, &split, LQUiTheme::GetColor(COLOR_3DSHADOW));
        DrawDropTriangle(dc, arrow, m_bEnabled);
    }
}

void LQUiControlPopupColor::Copy(const LQUiControl* source, BOOL recursive)
{
    LQUiControl::Copy(source, recursive);
    if (const auto* popup = dynamic_cast<const LQUiControlPopupColor*>(source))
        m_color = popup->m_color;
}

LQUiControlColorSelector::LQUiControlColorSelector() { m_nWidth = 150; }

void LQUiControlColorSelector::Copy(const LQUiControl* source, BOOL recursive)
{
    LQUiControl::Copy(source, recursive);
    if (const auto* selector = dynamic_cast<const LQUiControlColorSelector*>(source))
        m_color = selector->m_color;
}

CSize LQUiControlColorSelector::GetSize(HDC)
{
    const int rows =
        (lqui::kStandardColorCount + lqui::kStandardColorColumns - 1) / lqui::kStandardColorColumns;
    const int gridWidth = lqui::kStandardColorColumns * kCell + 2 * kGridMargin;
    return CSize(std::max(m_nWidth, gridWidth), rows * kCell + 2 * kGridMargin);
}

int LQUiControlColorSelector::GetCellCount() { return lqui::kStandardColorCount; }

COLORREF LQUiControlColorSelector::GetCellColor(int index)
{
    return index >= 0 && index < lqui::kStandardColorCount ? lqui::kStandardColors[index] : kNoColor;
}

CRect LQUiControlColorSelector::GetCellRect(int index) const
{
    if (index < 0 || index >= lqui::kStandardColorCount)
        return CRect();
    // The grid is centred across the control.
    const int gridWidth = lqui::kStandardColorColumns * kCell;
    const int left = m_rcControl.left + std::max(kGridMargin, (m_rcControl.Width() - gridWidth) / 2);
    const int x = left + (index % lqui::kStandardColorColumns) * kCell;
    const int y = m_rcControl.top + kGridMargin + (index / lqui::kStandardColorColumns) * kCell;
    return CRect(x, y, x + kCell, y + kCell);
}

int LQUiControlColorSelector::CellAt(CPoint point) const
{
    for (int i = 0; i < lqui::kStandardColorCount; ++i)
        if (GetCellRect(i).PtInRect(point))
            return i;
    return -1;
}

void LQUiControlColorSelector::Draw(HDC dc)
{
    if (!dc || m_rcControl.IsRectEmpty())
        return;
    // The grid marks its own cells; the control's face stays plain.
    FillSolidRect(dc, &m_rcControl, LQUiTheme::GetColor(LQUI_COLOR_TOOLBAR_FACE));
    for (int i = 0; i < lqui::kStandardColorCount; ++i) {
        const CRect cell = GetCellRect(i);
        const bool current = lqui::kStandardColors[i] == m_color;
        if (i == m_nHotCell || current) {
            FillSolidRect(dc, &cell,
                          LQUiTheme::GetColor(i == m_nHotCell ? LQUI_COLOR_HIGHLIGHT : LQUI_COLOR_PUSHED));
            Frame(dc, cell, LQUiTheme::GetColor(LQUI_COLOR_HIGHLIGHT_BORDER));
        }
        RECT swatch{cell.left + 3, cell.top + 3, cell.right - 3, cell.bottom - 3};
        FillSolidRect(dc, &swatch, lqui::kStandardColors[i]);
        Frame(dc, swatch, LQUiTheme::GetColor(COLOR_3DSHADOW));
    }
}

LQUiControlButtonColor::LQUiControlButtonColor() = default;

void LQUiControlButtonColor::Draw(HDC dc)
{
    if (!dc || m_rcControl.IsRectEmpty())
        return;
    DrawFace(dc);
    RECT caption{m_rcControl.left + 6, m_rcControl.top, m_rcControl.right - 6, m_rcControl.bottom};
    DrawCaption(dc, caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
