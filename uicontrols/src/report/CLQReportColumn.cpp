#include <lquiex/CLQReportColumn.h>

#include <lquiex/CLQReportColumnTip.h>
#include <lquiex/CLQReportControl.h>
#include <lquiex/CLQReportPaintManager.h>

#include <lqui/LQUiPaintDC.h>
#include <lqui/LQUiReportHeader.h>
#include <lqui/LQUiReportRecord.h>
#include <lqui/LQUiReportRecordItem.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QImage>
#include <QStyle>

#include <algorithm>

IMPLEMENT_DYNAMIC(CLQReportColumn, LQUiReportColumn)

namespace {

constexpr DWORD kCheckBoxStyle = WS_CHILD | BS_FLAT | BS_AUTOCHECKBOX;
static_assert(kCheckBoxStyle == 0x40008003);

// Counts the check items at an item index, children before their record; stops once both states were
// seen.
void CountChecks(LQUiReportRecords* records, int itemIndex, bool& on, bool& off)
{
    for (int i = 0; i < records->GetCount() && !(on && off); ++i) {
        LQUiReportRecord* record = records->GetAt(i);
        if (record->HasChildren())
            CountChecks(record->GetChilds(), itemIndex, on, off);
        if (on && off)
            return;
        LQUiReportRecordItem* item = record->GetItem(itemIndex);
        if (item && item->HasCheckbox())
            (item->IsChecked() ? on : off) = true;
    }
}

// The caption's width in the paint manager's caption font.
int CaptionWidth(CLQReportPaintManager* pm, const CString& caption)
{
    LOGFONT lf{};
    pm->GetCaptionFont()->GetLogFont(&lf);
    return QFontMetrics(LQUiFontFromLogFont(lf)).horizontalAdvance(QString::fromUtf8(caption.GetString()));
}

} // namespace

CLQReportColumn::CLQReportColumn(int itemIndex, const CString& caption, int width, BOOL autoSize, UINT iconID,
                                 BOOL sortable, BOOL visible, BOOL allowReorder, BOOL allowRemove)
    : LQUiReportColumn(itemIndex, caption, width, autoSize, iconID, sortable, visible),
      m_bAllowReorder(allowReorder), m_bAllowRemove(allowRemove), m_checkBox(this)
{
}

CLQReportColumn::CLQReportColumn(DWORD columnData, int itemIndex, const CString& caption, int width,
                                 BOOL autoSize, UINT iconID, BOOL sortable, BOOL visible, BOOL allowReorder,
                                 BOOL allowRemove)
    : CLQReportColumn(itemIndex, caption, width, autoSize, iconID, sortable, visible, allowReorder,
                      allowRemove)
{
    m_dwColumnData = columnData;
}

CLQReportColumn::~CLQReportColumn() = default;

void CLQReportColumn::SetVisible(BOOL visible)
{
    LQUiReportColumn::SetVisible(visible);
    if (m_checkBox.GetSafeHwnd())
        m_checkBox.ShowWindow(visible && m_bAllowCheckBox ? SW_SHOW : SW_HIDE);
}

void CLQReportColumn::AllowCheckBox(BOOL allow)
{
    m_bAllowCheckBox = allow ? TRUE : FALSE;
    if (!m_bAllowCheckBox) {
        if (m_checkBox.GetSafeHwnd())
            m_checkBox.ShowWindow(SW_HIDE);
        return;
    }
    LQUiReportControl* control = GetControl();
    if (!m_checkBox.GetSafeHwnd() && control) {
        if (!m_checkBox.Create("", kCheckBoxStyle, CRect(), control, 0))
            return;
        m_checkBox.Attach();
    }
    if (m_checkBox.GetSafeHwnd())
        m_checkBox.SendMessage(BM_SETCHECK, static_cast<WPARAM>(m_nChecked), 1);
}

void CLQReportColumn::SetChecked(int state, BOOL notify)
{
    m_nChecked = state;
    if (m_checkBox.GetSafeHwnd())
        m_checkBox.SendMessage(BM_SETCHECK, static_cast<WPARAM>(state), notify ? 0 : 1);
    else if (notify)
        if (LQUiReportControl* control = GetControl())
            control->SendMessageToParent(nullptr, nullptr, this, LQUXM_REPORT_HEADERCHECK, nullptr);
}

void CLQReportColumn::SetHeaderChecked()
{
    LQUiReportControl* control = GetControl();
    if (!control || !control->GetRecords())
        return;
    bool on = false;
    bool off = false;
    CountChecks(control->GetRecords(), GetItemIndex(), on, off);
    m_nChecked = on && off ? BST_INDETERMINATE : on ? BST_CHECKED : BST_UNCHECKED;
    if (m_checkBox.GetSafeHwnd())
        m_checkBox.SendMessage(BM_SETCHECK, static_cast<WPARAM>(m_nChecked), 1);
}

int CLQReportColumn::DrawCheckBox(CRect rcHeader, double fontRatio)
{
    if (!m_bAllowCheckBox || !m_checkBox.GetSafeHwnd())
        return rcHeader.left;
    const int w = static_cast<int>(fontRatio * -15);
    // Never lower than its indicator, whose frame would be cut at the top and bottom; a box that
    // needs more than the margins give is centred, and kept inside the header.
    int top = rcHeader.top + 2;
    int height = rcHeader.Height() - 4;
    if (const QAbstractButton* button = m_checkBox.GetButtonWidget()) {
        const int need = button->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, button);
        if (need > height) {
            height = need;
            top = rcHeader.top + std::max(0, (rcHeader.Height() - need) / 2);
        }
    }
    m_checkBox.MoveWindow(rcHeader.left + 2, top, -w, height);
    if (!m_checkBox.IsWindowVisible() && IsVisible()) {
        m_checkBox.ShowWindow(SW_SHOW);
        m_checkBox.raise();
    }
    return rcHeader.left + 3 - w;
}

CRect CLQReportColumn::GetCaptionTextRect()
{
    auto* control = dynamic_cast<CLQReportControl*>(GetControl());
    CRect rect = GetRect();
    if (!control)
        return rect;
    CLQReportPaintManager* pm = control->GetPaintManager();
    rect.top += 1;
    if (pm->m_columnStyle == 0)
        rect.bottom -= 3;
    if (!IsAutoSize())
        rect.left += GetIndent();
    if (m_bAllowCheckBox)
        rect.left += 3 + static_cast<int>(15 * pm->GetFontRatio());
    if (GetIconID() != static_cast<UINT>(-1))
        if (const QImage* icon = control->GetImageManager()->GetImage(GetIconID()))
            rect.left += icon->width() + 1;
    if (IsSorted() && pm->m_bDrawSortTriangleAlways) {
        CString caption = GetCaption();
        rect = CLQReportPaintManager::SortedCaptionRect(rect, CaptionWidth(pm, caption.TrimRight()));
    }
    return rect;
}

void CLQReportColumn::ShowToolTip(CPoint, CLQReportColumnTip* tip)
{
    auto* control = dynamic_cast<CLQReportControl*>(GetControl());
    if (!control || !tip || !control->window()->isActiveWindow() || tip->GetTooltipOwner() == this)
        return;
    tip->SetTooltipOwner(this);
    CString caption = GetCaption();
    caption.TrimRight();
    if (caption.IsEmpty() || !tip->Create(control))
        return;
    const CRect area = GetCaptionTextRect();
    CFont* font = control->GetPaintManager()->GetCaptionFont();
    if (CaptionWidth(control->GetPaintManager(), caption) <= area.Width() - 6)
        return;
    CRect screen = area;
    control->ClientToScreen(reinterpret_cast<POINT*>(&screen.left));
    control->ClientToScreen(reinterpret_cast<POINT*>(&screen.right));
    if (m_bAllowCheckBox)
        screen.OffsetRect(18, 0);
    tip->SetFont(font);
    tip->SetTooltipText(caption);
    tip->SetHoverRect(screen);
    tip->Activate(TRUE);
}
