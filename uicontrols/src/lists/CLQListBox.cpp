#include <lquiex/CLQListBox.h>

#include <mfc/CDC.h>
#include <mfc/CImageList.h>

#include <gdi/FocusRect.h>
#include <gdi/Painting.h>
#include <gdi/SysColor.h>
#include <gdi/Text.h>

#include <win32/DrawTextFlags.h>

#include <QListView>

#include <algorithm>
#include <new>

namespace {

constexpr DWORD ITEM_DISABLED = 0x1;
constexpr UINT TEXT_LAYOUT = DT_WORDBREAK | DT_EXPANDTABS;

} // namespace

CLQListBox::CLQListBox() = default;

CLQListBox::~CLQListBox() { FreeAll(); }

CLQListBox::ItemRecord* CLQListBox::Record(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return reinterpret_cast<ItemRecord*>(CListBox::GetItemData(index));
}

bool CLQListBox::Attach(int index, const ItemRecord& record)
{
    auto* fresh = new (std::nothrow) ItemRecord(record);
    if (!fresh)
        return false;
    if (CListBox::SetItemDataPtr(index, fresh) == LB_ERR) {
        delete fresh;
        return false;
    }
    return true;
}

void CLQListBox::FreeRecord(int index)
{
    delete Record(index);
    CListBox::SetItemData(index, 0);
}

void CLQListBox::FreeAll()
{
    if (!GetListWidget())
        return;
    for (int i = GetCount() - 1; i >= 0; --i)
        FreeRecord(i);
}

int CLQListBox::AddString(LPCSTR text, int image)
{
    const int index = CListBox::AddString(text);
    if (index == LB_ERR || index == LB_ERRSPACE)
        return index;
    Attach(index, ItemRecord{0, nullptr, image, 0, 0});
    return index;
}

int CLQListBox::InsertString(int index, LPCSTR text, int image)
{
    const int at = CListBox::InsertString(index, text);
    if (at == LB_ERR || at == LB_ERRSPACE)
        return at;
    Attach(at, ItemRecord{0, nullptr, image, 0, 0});
    return at;
}

int CLQListBox::DeleteString(int index)
{
    if (index < 0 || index >= GetCount())
        return LB_ERR;
    FreeRecord(index);
    return CListBox::DeleteString(static_cast<UINT>(index));
}

int CLQListBox::ReplaceString(int index, LPCSTR text, int image)
{
    if (DeleteString(index) == LB_ERR)
        return LB_ERR;
    return InsertString(index, text, image);
}

void CLQListBox::ResetContent()
{
    FreeAll();
    CListBox::ResetContent();
}

CLQListBox::ItemRecord* CLQListBox::EnsureRecord(int index)
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    if (ItemRecord* record = Record(index))
        return record;
    return Attach(index, ItemRecord{}) ? Record(index) : nullptr;
}

int CLQListBox::SetItemData(int index, DWORD data)
{
    ItemRecord* record = EnsureRecord(index);
    if (!record)
        return LB_ERR;
    record->data = data;
    return LB_OKAY;
}

int CLQListBox::SetItemDataPtr(int index, void* data)
{
    ItemRecord* record = EnsureRecord(index);
    if (!record)
        return LB_ERR;
    record->dataPtr = data;
    return LB_OKAY;
}

DWORD_PTR CLQListBox::GetItemData(int index) const
{
    const ItemRecord* record = Record(index);
    return record ? record->data : static_cast<DWORD_PTR>(LB_ERR);
}

void* CLQListBox::GetItemDataPtr(int index) const
{
    const ItemRecord* record = Record(index);
    return record ? record->dataPtr : reinterpret_cast<void*>(static_cast<intptr_t>(LB_ERR));
}

void CLQListBox::SetImageList(CImageList* imageList)
{
    m_imageList = imageList;
    m_iconWidth = m_iconHeight = 0;
    if (imageList)
        imageList->GetIconSize(&m_iconWidth, &m_iconHeight);
    if (GetListWidget())
        GetListWidget()->viewport()->update();
}

void CLQListBox::SetImage(int index, int image, BOOL redraw)
{
    if (ItemRecord* record = Record(index)) {
        record->image = image;
        if (redraw && GetListWidget())
            GetListWidget()->viewport()->update();
    }
}

void CLQListBox::GetImage(int index, int* image) const
{
    if (!image)
        return;
    const ItemRecord* record = Record(index);
    *image = record ? record->image : -1;
}

void CLQListBox::EnableItem(int index, BOOL enable, BOOL redraw)
{
    ItemRecord* record = Record(index);
    if (!record)
        return;
    if (enable)
        record->flags &= ~ITEM_DISABLED;
    else
        record->flags |= ITEM_DISABLED;
    if (redraw && GetListWidget())
        GetListWidget()->viewport()->update();
}

BOOL CLQListBox::IsItemEnabled(int index) const
{
    const ItemRecord* record = Record(index);
    return !record || (record->flags & ITEM_DISABLED) == 0;
}

void CLQListBox::SetRowSelect(BYTE mode, BOOL redraw)
{
    if (mode > 2)
        return;
    m_rowSelect = mode;
    if (redraw && GetListWidget())
        GetListWidget()->viewport()->update();
}

int CLQListBox::Move(int from, int to, BOOL select)
{
    if (from < 0 || from >= GetCount())
        return LB_ERR;
    CString text;
    CListBox::GetText(from, text);
    // An item put in by the plain list-box operations has no record: it moves with a zeroed one.
    const ItemRecord* saved = Record(from);
    const ItemRecord record = saved ? *saved : ItemRecord{};
    DeleteString(from);
    const int at = CListBox::InsertString(to, text);
    if (at == LB_ERR || at == LB_ERRSPACE)
        return at;
    Attach(at, record);
    if (select)
        SetCurSel(at);
    return at;
}

int CLQListBox::MoveUp(int index, BOOL select)
{
    if (index < 0 || index >= GetCount())
        return LB_ERR;
    return index == 0 ? index : Move(index, index - 1, select);
}

int CLQListBox::MoveDown(int index, BOOL select)
{
    if (index < 0 || index >= GetCount())
        return LB_ERR;
    return index == GetCount() - 1 ? index : Move(index, index + 1, select);
}

int CLQListBox::MoveTop(int index, BOOL select)
{
    if (index < 0 || index >= GetCount())
        return LB_ERR;
    return index == 0 ? index : Move(index, 0, select);
}

int CLQListBox::MoveBottom(int index, BOOL select)
{
    const int last = GetCount() - 1;
    if (index < 0 || index > last)
        return LB_ERR;
    return index == last ? index : Move(index, last, select);
}

int CLQListBox::MeasureText(const CString& text, int width) const
{
    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr))
        return 0;
    RECT r{0, 0, std::max(width, 1), 0};
    dc.DrawText(text, &r, DT_CALCRECT | TEXT_LAYOUT);
    return r.bottom - r.top;
}

void CLQListBox::MeasureItem(LPMEASUREITEMSTRUCT measureItem)
{
    CString text;
    CListBox::GetText(static_cast<int>(measureItem->itemID), text);
    int height =
        MeasureText(text, static_cast<int>(measureItem->itemWidth) - (m_imageList ? m_iconWidth + 6 : 0));
    if (m_imageList)
        height = std::max(height, m_iconHeight + 2);
    measureItem->itemHeight = static_cast<UINT>(height + 2);
}

DWORD CLQListBox::OnDrawTextBackground(int, CDC* dc, const CRect&, const CRect& area, BOOL, BOOL,
                                       COLORREF colour)
{
    dc->FillSolidRect(&area, colour);
    return 0;
}

DWORD CLQListBox::OnDrawIconBackground(int, CDC* dc, const CRect& item, const CRect& area, BOOL, BOOL,
                                       COLORREF colour)
{
    const CRect fill(area.left, item.top, area.right, item.bottom);
    dc->FillSolidRect(&fill, colour);
    return 0;
}

DWORD CLQListBox::OnDrawIcon(int, CDC* dc, const CRect&, const CRect& area, BOOL disabled, BOOL, int image)
{
    if (!m_imageList || image < 0)
        return 0;
    const POINT at{area.left + 1, area.top + 1};
    if (disabled)
        m_imageList->DrawEmbossed(dc, image, at);
    else
        m_imageList->Draw(dc, image, at, ILD_TRANSPARENT);
    return 0;
}

void CLQListBox::DrawItem(LPDRAWITEMSTRUCT drawItem)
{
    const int index = static_cast<int>(drawItem->itemID);
    const ItemRecord* record = Record(index);
    if (!record)
        return;
    CDC dc;
    dc.Attach(drawItem->hDC);
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    const COLORREF windowText = GetSysColor(COLOR_WINDOWTEXT);
    const BOOL disabled = (drawItem->itemState & ODS_DISABLED) || (record->flags & ITEM_DISABLED);
    const BOOL selected = (drawItem->itemState & ODS_SELECTED) != 0;
    const BOOL focused = (drawItem->itemState & ODS_FOCUS) != 0;

    const CRect item(drawItem->rcItem);
    const CRect icon =
        m_imageList ? CRect(item.left, item.top, item.left + m_iconWidth + 6, item.top + m_iconHeight + 4)
                    : CRect(item.left, item.top, item.left, item.top);
    const CRect textArea(icon.right, item.top, item.right, item.bottom);
    CString text;
    CListBox::GetText(index, text);
    const int textHeight = MeasureText(text, textArea.Width());
    RECT measured{textArea.left, 0, textArea.right, 0};
    dc.DrawText(text, &measured, DT_CALCRECT | TEXT_LAYOUT | record->textFormat);
    const int top = textArea.top + (textArea.Height() - textHeight) / 2;
    const CRect textRect(textArea.left, top, measured.right, top + textHeight);

    const int oldMode = dc.SetBkMode(TRANSPARENT);
    if (m_imageList)
        OnDrawIconBackground(index, &dc, item, icon, disabled, selected,
                             selected && m_rowSelect == 0 && !disabled ? highlight : window);
    COLORREF textColour = windowText, background = window;
    if (disabled) {
        textColour = GetSysColor(COLOR_GRAYTEXT);
    } else if (selected) {
        textColour = ~windowText & 0x00FFFFFF;
        background = highlight;
    }
    const COLORREF oldText = dc.SetTextColor(textColour);
    const COLORREF oldBk = dc.SetBkColor(background);
    OnDrawTextBackground(index, &dc, item, m_rowSelect == 2 ? textRect : textArea, disabled, selected,
                         background);
    if (m_imageList)
        OnDrawIcon(index, &dc, item, icon, disabled, selected, record->image);
    RECT drawRect = textRect;
    dc.DrawText(text, &drawRect, TEXT_LAYOUT | record->textFormat);
    if (focused && !disabled) {
        const CRect focus = m_rowSelect == 0 ? item : (m_rowSelect == 1 ? textArea : textRect);
        DrawFocusRect(dc.GetSafeHdc(), &focus);
    }
    dc.SetTextColor(oldText);
    dc.SetBkColor(oldBk);
    dc.SetBkMode(oldMode);
    dc.Detach();
}

BOOL CLQListBox::OnReflectedNotify(UINT code)
{
    if (code != LBN_DBLCLK)
        return FALSE;
    BOOL outside = TRUE;
    const UINT index = ItemFromPoint(GetNotifyPoint(), outside);
    // A disabled item keeps its double click from the parent.
    return !outside && !IsItemEnabled(static_cast<int>(index));
}

void CLQListBox::OnDestroy()
{
    FreeAll();
    CListBox::OnDestroy();
}
