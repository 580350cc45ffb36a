/*
 * Gives report cells their text, painting, sorting and editing, with variants for text, number and
 * date values. Draw takes the text from GetCaption, lets the row choose font and colours, then has
 * the paint manager draw. OnBeginEdit adds the buttons and opens the inplace editor, whose result
 * comes back through OnEditChanged. For texts, numbers and dates a caption that is set hides the
 * value; editing a text or number clears it, so the new value shows.
 */
#include <lqui/LQUiReportRecordItem.h>

#include <lqui/LQUiPaintDC.h>
#include <lqui/LQUiReportColumn.h>
#include <lqui/LQUiReportControl.h>
#include <lqui/LQUiReportInplaceEdit.h>
#include <lqui/LQUiReportPaintManager.h>
#include <lqui/LQUiReportRecord.h>
#include <lqui/LQUiReportRow.h>

#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNAMIC(LQUiReportRecordItem, CObject)
IMPLEMENT_DYNAMIC(LQUiReportRecordItemText, LQUiReportRecordItem)
IMPLEMENT_DYNAMIC(LQUiReportRecordItemNumber, LQUiReportRecordItem)
IMPLEMENT_DYNAMIC(LQUiReportRecordItemDateTime, LQUiReportRecordItem)
IMPLEMENT_DYNAMIC(LQUiReportRecordItemPreview, LQUiReportRecordItem)

namespace {

// strcmp promises only the sign of its result, so this brings it to -1, 0 or 1.
int Sign(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

} // namespace

LQUiReportRecordItem::~LQUiReportRecordItem() = default;

CString LQUiReportRecordItem::GetCaption(LQUiReportColumn*) { return m_strCaption; }

// Paints the cell and returns the pixel width of its text, without the check box, or 0 when there
// is no paint DC to measure with.
int LQUiReportRecordItem::Draw(LQUI_REPORTRECORDITEM_DRAWARGS* args)
{
    if (!args || !args->pDC || !args->pRow)
        return 0;
    LQUiPaintDC* dc = LQUiPaintDC::From(args->pDC);
    LQUI_REPORTRECORDITEM_METRICS metrics;
    metrics.strText = GetCaption(args->pColumn);
    // The metrics go in with the text already set, and the caption is drawn from them afterwards,
    // so a text changed there would reach the screen.
    args->pRow->GetItemMetrics(args, &metrics);
    if (dc && metrics.clrBackground != LQUI_REPORT_COLOR_NONE)
        dc->Fill(args->rcItem, metrics.clrBackground);
    if (dc) {
        dc->SelectFont(metrics.pFont);
        dc->SetTextColor(metrics.clrForeground);
    }
    // This moves args->rcItem.left past the box, from 20 to 34 for example, so it must come after
    // the background fill and before the caption. The rectangle stays narrowed for the caller.
    if (m_bHasCheckbox)
        DrawCheckBox(args, args->rcItem);
    args->pControl->GetKitPaintManager()->DrawItemCaption(args, &metrics);
    return dc ? dc->GetTextExtent(metrics.strText).cx : 0;
}

void LQUiReportRecordItem::DrawCheckBox(LQUI_REPORTRECORDITEM_DRAWARGS* args, CRect& rcItem)
{
    if (!args || !args->pControl)
        return;
    LQUiReportPaintManager* pm = args->pControl->GetKitPaintManager();
    rcItem.left = pm->DrawGlyph(args->pDC, rcItem, m_bChecked ? LQUI_GLYPH_CHECKED : LQUI_GLYPH_UNCHECKED);
}

// The 14 pixels are the 13 pixel check glyph and the 1 pixel gap after it, matching what
// DrawCheckBox uses up. For a cell starting at 20, x from 20 to 33 counts as a hit, as PtInRect
// leaves out the right edge.
CRect LQUiReportRecordItem::GetCheckRect(const CRect& rcItem) const
{
    return CRect(rcItem.left, rcItem.top, rcItem.left + 14, rcItem.bottom);
}

void LQUiReportRecordItem::OnClick(LQUI_REPORTRECORDITEM_CLICKARGS* args)
{
    if (!args || !m_bHasCheckbox || !GetCheckRect(args->rcItem).PtInRect(args->ptClient))
        return;
    m_bChecked = !m_bChecked;
    args->pControl->RedrawControl();
}

void LQUiReportRecordItem::OnDblClick(LQUI_REPORTRECORDITEM_CLICKARGS* args)
{
    if (args && args->pControl)
        args->pControl->EditItem(args);
}

// An item that is not editable gets neither buttons nor editor. With m_bAllowEdit off, the buttons
// appear without a text field.
void LQUiReportRecordItem::OnBeginEdit(LQUI_REPORTRECORDITEM_ARGS* args)
{
    if (!args || !args->pControl || !m_bEditable)
        return;
    LQUiReportRecordItemEditOptions* options = GetEditOptions(args->pColumn);
    for (UINT id : options->m_buttons)
        args->pControl->AddInplaceButton(id, *args);
    if (options->m_bAllowEdit && args->pControl->GetInplaceEdit())
        args->pControl->GetInplaceEdit()->Create(args);
}

void LQUiReportRecordItem::OnEditChanged(LQUI_REPORTRECORDITEM_ARGS*, const char* text)
{
    m_strCaption = text ? text : "";
}

void LQUiReportRecordItem::OnInplaceButtonDown(LQUiReportInplaceButton*) {}

// Orders by the bytes of the captions, so case matters and "10" comes before "9". A missing other
// item sorts first.
int LQUiReportRecordItem::Compare(LQUiReportColumn* column, LQUiReportRecordItem* other)
{
    if (!other)
        return 1;
    return Sign(std::strcmp(GetCaption(column).GetString(), other->GetCaption(column).GetString()));
}

// Finds the room left for the text, where the editor is placed. With a check box and a 16 pixel
// wide icon, a left edge of 20 becomes 20 + 16 + 17 = 53. A negative icon index means no icon, and
// null args leave rcItem as it was.
void LQUiReportRecordItem::GetCaptionRect(LQUI_REPORTRECORDITEM_ARGS* args, CRect& rcItem)
{
    if (!args)
        return;
    rcItem = args->rcItem;
    if (m_bHasCheckbox)
        rcItem.left += 16;
    if (m_nIconIndex >= 0 && args->pControl) {
        if (const QImage* icon = args->pControl->GetImageManager()->GetImage(static_cast<UINT>(m_nIconIndex)))
            rcItem.left += icon->width() + 1;
    }
}

// The options are made on the first request and stay owned by the item, so callers must not delete
// them.
LQUiReportRecordItemEditOptions* LQUiReportRecordItem::GetEditOptions(LQUiReportColumn*)
{
    if (!m_pEditOptions)
        m_pEditOptions = std::make_unique<LQUiReportRecordItemEditOptions>();
    return m_pEditOptions.get();
}

CString LQUiReportRecordItemText::GetCaption(LQUiReportColumn*)
{
    return m_strCaption.IsEmpty() ? m_strValue : m_strCaption;
}

void LQUiReportRecordItemText::OnEditChanged(LQUI_REPORTRECORDITEM_ARGS*, const char* text)
{
    m_strValue = text ? text : "";
    m_strCaption.Empty();
}

// The shortcut needs both captions empty, for then the values are the very texts shown. With a
// caption set on either side, or an item of another type, the captions decide.
int LQUiReportRecordItemText::Compare(LQUiReportColumn* column, LQUiReportRecordItem* other)
{
    // Texts compare their values without making captions: sorting calls this n log n times.
    if (auto* text = dynamic_cast<LQUiReportRecordItemText*>(other);
        text && m_strCaption.IsEmpty() && text->m_strCaption.IsEmpty())
        return Sign(m_strValue.Compare(text->m_strValue));
    return LQUiReportRecordItem::Compare(column, other);
}

// The format is later given to snprintf with one double, so it must hold a matching conversion:
// "%.2f" shows 3.14159 as 3.14. An empty format means "%g".
LQUiReportRecordItemNumber::LQUiReportRecordItemNumber(double value, const CString& format) : m_dValue(value)
{
    m_strFormat = format;
}

CString LQUiReportRecordItemNumber::GetCaption(LQUiReportColumn*)
{
    if (!m_strCaption.IsEmpty())
        return m_strCaption;
    char buffer[128];
    // The format comes from the program itself; a bad one cannot overrun the buffer.
    std::snprintf(buffer, sizeof(buffer), m_strFormat.IsEmpty() ? "%g" : m_strFormat.GetString(), m_dValue);
    return CString(buffer);
}

// atof reads as far as the text looks like a number, so "12abc" gives 12 and text without a number
// gives 0.
void LQUiReportRecordItemNumber::OnEditChanged(LQUI_REPORTRECORDITEM_ARGS*, const char* text)
{
    m_dValue = text ? std::atof(text) : 0.0;
    m_strCaption.Empty();
}

// Two numbers compare by value even when captions are set, so 9 comes before 10.
int LQUiReportRecordItemNumber::Compare(LQUiReportColumn* column, LQUiReportRecordItem* other)
{
    if (auto* number = dynamic_cast<LQUiReportRecordItemNumber*>(other))
        return m_dValue < number->m_dValue ? -1 : m_dValue > number->m_dValue ? 1 : 0;
    return LQUiReportRecordItem::Compare(column, other);
}

LQUiReportRecordItemDateTime::LQUiReportRecordItemDateTime(const COleDateTime& value) : m_odtValue(value)
{
    m_strFormat = "%Y-%m-%d";
    // This creates the edit options at once, so a date item has its combo button ready before the
    // first edit.
    GetEditOptions(nullptr)->AddComboButton();
}

CString LQUiReportRecordItemDateTime::GetCaption(LQUiReportColumn*)
{
    return m_strCaption.IsEmpty() ? m_odtValue.Format(m_strFormat) : m_strCaption;
}

// Two dates compare by time, so the display format has no effect on their order.
int LQUiReportRecordItemDateTime::Compare(LQUiReportColumn* column, LQUiReportRecordItem* other)
{
    if (auto* date = dynamic_cast<LQUiReportRecordItemDateTime*>(other))
        return m_odtValue < date->m_odtValue ? -1 : date->m_odtValue < m_odtValue ? 1 : 0;
    return LQUiReportRecordItem::Compare(column, other);
}
