#include <lquiex/CLQGridCellBase.h>

#include <lquiex/CLQGridDefaultCell.h>
#include <lquiex/CLQGridSettings.h>

#include <mfc/CDC.h>
#include <mfc/CFont.h>
#include <mfc/CImageList.h>

#include <gdi/SysColor.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr COLORREF kSelectedBack = 0xEACAB6; // red 182, green 202, blue 234
constexpr COLORREF kBoundBack = 0x78F57D;    // red 125, green 245, blue 120
constexpr COLORREF kFocusTrackBack = 0x6FC0FF;

bool hiddenInBlock(const CLQGridCellBase& cell)
{
    return !cell.IsShow() && cell.GetMergeRange().Count() <= 1;
}

// The image's width and height as the grid measures them (right - left + 1, bottom - top + 1).
bool imageSize(const CLQGridCellBase& cell, CImageList*& list, IMAGEINFO& info)
{
    CLQGridSettings* grid = cell.GetGrid();
    list = grid ? grid->GetImageList() : nullptr;
    return list && cell.GetImage() >= 0 && list->GetImageInfo(cell.GetImage(), &info);
}

// Light at the top and left, dark at the right and bottom; the previous pen comes back.
void drawRaisedBorder(CDC* dc, const CRect& rect)
{
    HPEN light = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_3DHIGHLIGHT));
    HPEN dark = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_3DDKSHADOW));
    HGDIOBJ old = dc->SelectObject(light);
    dc->MoveTo(rect.right, rect.top);
    dc->LineTo(rect.left, rect.top);
    dc->LineTo(rect.left, rect.bottom);
    dc->SelectObject(dark);
    dc->MoveTo(rect.right, rect.top);
    dc->LineTo(rect.right, rect.bottom);
    dc->LineTo(rect.left, rect.bottom);
    dc->SelectObject(old);
    DeleteObject(light);
    DeleteObject(dark);
}

void drawPolyline(CDC* dc, std::initializer_list<POINT> points)
{
    auto it = points.begin();
    dc->MoveTo(*it);
    for (++it; it != points.end(); ++it)
        dc->LineTo(*it);
}

// The triangle of the sort column's heading, pointing up for an ascending sort.
void drawSortArrow(CDC* dc, int x0, int base, int s, bool ascending)
{
    HPEN light = CreatePen(PS_SOLID, 0, GetSysColor(COLOR_3DHIGHLIGHT));
    HPEN shadow = CreatePen(PS_SOLID, 0, GetSysColor(COLOR_3DSHADOW));
    HGDIOBJ old = dc->SelectObject(light);
    if (ascending) {
        drawPolyline(dc, {{x0 + 1, base + s + 1},
                          {x0 + s / 2 + 1, base + 1},
                          {x0 + s + 1, base + s + 1},
                          {x0 + 1, base + s + 1}});
        dc->SelectObject(shadow);
        drawPolyline(dc, {{x0, base + s}, {x0 + s / 2, base}, {x0 + s, base + s}, {x0, base + s}});
    } else {
        drawPolyline(
            dc,
            {{x0 + 1, base + 1}, {x0 + s / 2 + 1, base + s + 1}, {x0 + s + 1, base + 1}, {x0 + 1, base + 1}});
        dc->SelectObject(shadow);
        drawPolyline(dc, {{x0, base}, {x0 + s / 2, base + s}, {x0 + s, base}, {x0, base}});
    }
    dc->SelectObject(old);
    DeleteObject(light);
    DeleteObject(shadow);
}

void fillWidened(CDC* dc, const CRect& rect, COLORREF color)
{
    const CRect wide(rect.left, rect.top, rect.right + 1, rect.bottom + 1);
    dc->FillSolidRect(&wide, color);
}

// 1 for a hidden cell inside a merged block (skipped), 0 when the cell cannot draw, -1 to go on.
int drawCheck(const CLQGridCellBase& cell, CDC* dc, const CRect& rect)
{
    if (hiddenInBlock(cell))
        return 1;
    return cell.GetGrid() && dc && rect.Width() > 0 && rect.Height() > 0 ? -1 : 0;
}

// Keeps the DC's state for the length of a drawing call, drawing text without a background.
class SavedDc
{
public:
    explicit SavedDc(CDC* dc) : m_dc(dc), m_level(dc->SaveDC()) { dc->SetBkMode(TRANSPARENT); }
    ~SavedDc() { m_dc->RestoreDC(m_level); }
    SavedDc(const SavedDc&) = delete;
    SavedDc& operator=(const SavedDc&) = delete;

private:
    CDC* m_dc;
    int m_level;
};

} // namespace

BOOL CLQGridCellBase::Draw(CDC* dc, int row, int col, CRect rect, BOOL eraseBackground)
{
    if (const int check = drawCheck(*this, dc, rect); check >= 0)
        return check;
    CLQGridSettings* grid = GetGrid();
    SavedDc saved(dc);
    CLQGridCellBase* def = GetDefaultCell();
    if (!def)
        return FALSE;

    COLORREF textClr = GetTextClr() == CLR_DEFAULT ? def->GetTextClr() : GetTextClr();
    COLORREF backClr = def->GetBackClr();
    if (GetBackClr() != CLR_DEFAULT) {
        backClr = GetBackClr();
        eraseBackground = TRUE;
    }
    const bool gridLines = grid->GetGridLines() != GVL_NONE;

    if (!IsFocused() && !IsDropHighlighted()) {
        if (IsSelected()) {
            dc->FillSolidRect(&rect, kSelectedBack);
        } else {
            if (eraseBackground)
                fillWidened(dc, rect, backClr);
            if (GetState() & GVIS_MEASURE)
                dc->FillSolidRect(&rect, kBoundBack);
            dc->SetTextColor(textClr);
        }
    } else {
        if (IsSelected()) {
            backClr = GetSysColor(COLOR_HIGHLIGHT);
            textClr = GetSysColor(COLOR_HIGHLIGHTTEXT);
            eraseBackground = TRUE;
        }
        rect.right++;
        rect.bottom++;
        if (eraseBackground)
            dc->FillSolidRect(&rect, backClr);
        if (gridLines) {
            rect.right--;
            rect.bottom--;
        }
        if (grid->GetFrameFocusCell())
            if (HBRUSH frame = CreateSolidBrush(textClr)) {
                ::FrameRect(dc->GetSafeHdc(), &rect, frame);
                DeleteObject(frame);
            }
        dc->SetTextColor(textClr);
        if (!gridLines) {
            rect.right--;
            rect.bottom--;
        }
        rect.top++;
        rect.right--;
        rect.bottom--;
    }

    if (IsFixed() && gridLines) {
        const CLQCellID focus = grid->GetFocusCell();
        if (grid->GetTrackFocusCell() && focus.IsValid() && (focus.row == row || focus.col == col))
            dc->FillSolidRect(&rect, kFocusTrackBack);
        drawRaisedBorder(dc, rect);
        rect.DeflateRect(1, 1);
    }

    if (!dc->IsPrinting())
        if (CFont* font = GetFontObject())
            dc->SelectObject(font);

    const int margin = static_cast<int>(GetMargin());
    rect.left += margin;
    rect.right -= margin;

    CImageList* list = nullptr;
    IMAGEINFO info{};
    if (imageSize(*this, list, info)) {
        const int w = info.rcImage.right - info.rcImage.left + 1;
        const int h = info.rcImage.bottom - info.rcImage.top + 1;
        if (rect.left + w <= rect.right + 2 * margin && rect.top + h <= rect.bottom + 2 * margin)
            list->Draw(dc, GetImage(), rect.TopLeft(), ILD_NORMAL);
    }

    if (row == 0 && col == grid->GetSortColumn()) {
        int s = dc->GetTextExtent("M", 1).cy - 4;
        if (s >= rect.Height())
            s = rect.Height() - 4;
        const LOGFONT* font = GetFont();
        const bool vertical = font && font->lfEscapement == 900;
        if (rect.left + s < rect.right + 2 * margin) {
            const int base = rect.bottom - s - 2;
            const int x0 = vertical ? (rect.left + rect.right - s) / 2 : rect.right - s;
            drawSortArrow(dc, x0, base, s, grid->GetSortAscending());
            if (!vertical)
                rect.right -= s;
        }
    }

    GetTextRect(&rect);
    dc->DrawText(GetText(), -1, &rect, GetFormat() | DT_NOPREFIX);
    return TRUE;
}

BOOL CLQGridCellBase::GetTextRect(LPRECT rect)
{
    CImageList* list = nullptr;
    IMAGEINFO info{};
    if (rect && imageSize(*this, list, info))
        rect->left += info.rcImage.right - info.rcImage.left + 1 + static_cast<int>(GetMargin());
    return TRUE;
}

CSize CLQGridCellBase::GetTextExtent(LPCTSTR text, CDC* dc)
{
    CLQGridCellBase* def = GetDefaultCell();
    auto* defaultCell = dynamic_cast<CLQGridDefaultCell*>(def);
    if (!text)
        return defaultCell ? CSize(defaultCell->GetWidth(), defaultCell->GetHeight()) : CSize(0, 0);
    // Without a DC the screen measures, as the grid window's DC would.
    CDC screen;
    if (!dc) {
        if (!screen.CreateCompatibleDC(nullptr))
            return CSize(0, 0);
        dc = &screen;
    }
    HGDIOBJ oldFont = nullptr;
    if (CFont* font = GetFontObject())
        oldFont = dc->SelectObject(font);

    const DWORD format = GetFormat();
    CSize size;
    if (!(format & DT_WORDBREAK) || (format & DT_SINGLELINE)) {
        size = dc->GetTextExtent(text, static_cast<int>(std::strlen(text)));
    } else {
        int widest = 0;
        for (const char* line = text;;) {
            const char* end = std::strchr(line, '\n');
            const int length = end ? static_cast<int>(end - line) : static_cast<int>(std::strlen(line));
            widest = std::max(widest, static_cast<int>(dc->GetTextExtent(line, length).cx));
            if (!end)
                break;
            line = end + 1;
        }
        CRect calc(0, 0, widest + 1, 0);
        dc->DrawText(text, -1, &calc, format | DT_CALCRECT);
        size = CSize(calc.Width(), calc.Height());
    }
    TEXTMETRIC tm{};
    if (dc->GetTextMetrics(&tm))
        size.cx += tm.tmOverhang;
    if (oldFont)
        dc->SelectObject(oldFont);

    const int margin = static_cast<int>(GetMargin());
    size.cx += 4 * margin;
    size.cy += 2 * margin;
    const LOGFONT* font = GetFont();
    if (font && (font->lfEscapement == 900 || font->lfEscapement == -900)) {
        std::swap(size.cx, size.cy);
        size.cy += 4 * margin;
    }
    return size;
}

CSize CLQGridCellBase::GetCellExtent(CDC* dc)
{
    CSize size = GetTextExtent(GetText(), dc);
    CImageList* list = nullptr;
    IMAGEINFO info{};
    if (imageSize(*this, list, info)) {
        size.cx += info.rcImage.right - info.rcImage.left + 1;
        size.cy = std::max(size.cy, static_cast<LONG>(info.rcImage.bottom - info.rcImage.top + 1));
    }
    return size;
}

BOOL CLQGridCellBase::PrintCell(CDC* dc, int, int, CRect rect)
{
    if (const int check = drawCheck(*this, dc, rect); check >= 0)
        return check;
    CLQGridSettings* grid = GetGrid();
    SavedDc saved(dc);
    dc->Rectangle(rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1);

    COLORREF textClr = RGB(0, 0, 0);
    if (grid->GetShadedPrintOut()) {
        CLQGridCellBase* def = GetDefaultCell();
        if (!def)
            return FALSE;
        const COLORREF ownBack = GetBackClr();
        bool hasBack = false;
        COLORREF backClr = 0;
        if (IsFixed()) {
            backClr = ownBack != CLR_DEFAULT ? ownBack : def->GetBackClr();
            hasBack = true;
        } else if (ownBack != CLR_DEFAULT && ownBack != def->GetBackClr()) {
            backClr = ownBack;
            hasBack = true;
        }
        // The cell's own text colour whenever it has one, else the default cell's.
        textClr = GetTextClr() != CLR_DEFAULT ? GetTextClr() : def->GetTextClr();
        if (dc->GetDeviceCaps(NUMCOLORS) == 2 && !hasBack)
            textClr =
                RGB(static_cast<int>(GetRValue(textClr) * 0.30), static_cast<int>(GetGValue(textClr) * 0.59),
                    static_cast<int>(GetBValue(textClr) * 0.11));
        if (hasBack)
            fillWidened(dc, rect, backClr);
    }
    dc->SetTextColor(textClr);
    if (CFont* font = GetFontObject())
        dc->SelectObject(font);

    if (IsFixed() && grid->GetGridLines() != GVL_NONE) {
        drawRaisedBorder(dc, rect);
        rect.DeflateRect(1, 1);
    }

    const int margin = static_cast<int>(GetMargin());
    rect.left += margin;
    rect.right -= margin;
    CImageList* list = nullptr;
    IMAGEINFO info{};
    if (imageSize(*this, list, info)) {
        list->Draw(dc, GetImage(), rect.TopLeft(), ILD_NORMAL);
        rect.left += info.rcImage.right - info.rcImage.left + margin;
    }
    dc->DrawText(GetText(), -1, &rect, GetFormat() | DT_NOPREFIX);
    return TRUE;
}
