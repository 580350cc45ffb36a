/*
 * Runs a wizard inside one dialog: a header with caption and description, a clickable list of
 * pages at the left, and an area where the active page lies. Pages are added first and get their
 * windows when they are first activated. Buttons, list clicks and resource ids lead to
 * ActivatePage, which asks the current page to leave, sets the buttons, shows the new page and
 * refreshes header and list. There is no stored index; the active page is found by asking the
 * pages through CheckActive, so SetActive must be kept in step with what is shown.
 */
#include <lquiex/CLQWizardDialog.h>

#include <lqbase/CLQWindowPos.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/WindowFunctions.h>

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

IMPLEMENT_DYNAMIC(CLQWizardPanel, CScrollView)
IMPLEMENT_DYNAMIC(CLQWizardInfoWnd, CScrollView)

namespace {

// COLORREF holds red in its lowest byte, so 0xC85820 is red 0x20, green 0x58 and blue 0xC8.
QColor colour(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
QString qt(const CString& s) { return QString::fromUtf8(s.GetString()); }

} // namespace

void CLQWizardPanelPaintManager::FillTaskPanel(QPainter& painter, const QRect& rect)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, QColor(0x7B, 0xA2, 0xE7));
    gradient.setColorAt(1, QColor(0x63, 0x75, 0xD6));
    painter.fillRect(rect, gradient);
}

void CLQWizardPanelPaintManager::DrawCaption(QPainter& painter, const QRect& rect, CLQWizardPage* page,
                                             BOOL draw)
{
    if (!draw || rect.isEmpty() || !page)
        return;
    // The active page gets the dark blue row with white text, the others a white to pale blue one.
    const bool special = page->CheckActive();
    const QColor from = special ? QColor(0x00, 0x49, 0xC6) : QColor(0xFF, 0xFF, 0xFF);
    const QColor to = special ? QColor(0x29, 0x5A, 0xD6) : QColor(0xC6, 0xD3, 0xF7);
    const float factor = 0.5f;
    painter.fillRect(rect, from);
    // The left part stays plain and the gradient covers the rest. Subtracting the truncated half
    // keeps odd widths whole: 201 pixels split into 100 and 101.
    const QRect right(rect.left() + static_cast<int>(rect.width() * factor), rect.top(),
                      rect.width() - static_cast<int>(rect.width() * factor), rect.height());
    QLinearGradient gradient(right.topLeft(), right.topRight());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(right, gradient);
    QFont bold = painter.font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(special ? Qt::white : QColor(0x21, 0x5D, 0xC6));
    // The width shrinks by the same 13 pixels as the indent, so the text still ends at the right
    // edge of the row. The bold font is already set, so the elision below measures the font that
    // is drawn.
    const QRect text(rect.left() + 13, rect.top(), rect.width() - 13, rect.height() + 2);
    painter.drawText(text, Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(qt(page->GetCaption()), Qt::ElideRight, text.width()));
}

// The panel owns the paint manager and deletes it in its destructor.
CLQWizardPanel::CLQWizardPanel() : m_pPaintManager(new CLQWizardPanelPaintManager) {}

CLQWizardPanel::~CLQWizardPanel() { delete m_pPaintManager; }

BOOL CLQWizardPanel::Create(const RECT& rect, CWnd* parent, UINT id, DWORD style, DWORD)
{
    // With a parent of another type this becomes null; the panel then lists no pages and ignores
    // clicks.
    m_pWizard = dynamic_cast<CLQWizardDialog*>(parent);
    SetScrollSizes(MM_TEXT, SIZE{rect.right - rect.left, rect.bottom - rect.top});
    if (!CWnd::Create("CLQWizardPanel", "", style, rect, parent, id))
        return FALSE;
    OnInitialUpdate();
    return TRUE;
}

// Rebuilds the row rectangles from the current page count and width. Painting and hit testing both
// call it first, so pages added in between are picked up and both use the same rows.
void CLQWizardPanel::LayoutItems()
{
    const int n = m_pWizard ? m_pWizard->GetPageCount() : 0;
    // Each row takes one gap plus its height, and a last gap closes the list. With a spacing of 10
    // and a height of 20, three rows start at 10, 40 and 70 and the total is 100.
    SetScrollSizes(MM_TEXT, SIZE{width(), (m_nSpacing + m_nItemHeight) * n + m_nSpacing});
    m_rects.clear();
    for (int k = 0; k < n; ++k) {
        const int y = (m_nSpacing + m_nItemHeight) * k;
        m_rects.emplace_back(m_nSpacing, y + m_nSpacing, width() - 2 * m_nSpacing, m_nItemHeight);
    }
}

void CLQWizardPanel::OnDraw(QPainter& painter)
{
    LayoutItems();
    // The larger of content and window height is filled, so a short list leaves no unpainted strip
    // below it.
    m_pPaintManager->FillTaskPanel(painter, QRect(0, 0, width(), std::max<int>(GetTotalSize().cy, height())));
    for (std::size_t k = 0; k < m_rects.size(); ++k)
        m_pPaintManager->DrawCaption(painter, m_rects[k], m_pWizard->GetPage(static_cast<int>(k)), TRUE);
}

void CLQWizardPanel::OnLButtonUp(UINT, CPoint point)
{
    if (!m_pWizard || !m_pWizard->CheckEnablePanelClick())
        return;
    LayoutItems();
    for (std::size_t i = 0; i < m_rects.size(); ++i)
        if (m_rects[i].contains(point.x, point.y)) {
            // The page may still refuse the switch. A click in the gap between rows matches no
            // rectangle and does nothing.
            m_pWizard->SetActivePage(static_cast<int>(i));
            return;
        }
}

void CLQWizardPanel::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        OnLButtonUp(0, CPoint(e->position().toPoint().x(), e->position().toPoint().y()));
}

CLQWizardInfoWnd::CLQWizardInfoWnd() = default;

BOOL CLQWizardInfoWnd::Create(const RECT& rect, CWnd* parent, UINT id, DWORD style)
{
    SetScrollSizes(MM_TEXT, SIZE{rect.right - rect.left, rect.bottom - rect.top});
    if (!CWnd::Create("CLQWizardInfoWnd", "", style, rect, parent, id))
        return FALSE;
    // The fonts must be set before Layout, which measures them.
    m_descriptionFont = font();
    m_captionFont = font();
    m_captionFont.setPixelSize(18);
    m_captionFont.setWeight(QFont::Bold);
    OnInitialUpdate();
    Layout();
    return TRUE;
}

void CLQWizardInfoWnd::SetTexts(const CString& caption, const CString& description)
{
    m_caption = caption;
    m_description = description;
    repaint();
}

void CLQWizardInfoWnd::SetColors(COLORREF backFrom, COLORREF backTo, COLORREF caption, COLORREF description)
{
    m_backFrom = backFrom;
    m_backTo = backTo;
    m_captionColor = caption;
    m_descriptionColor = description;
    update();
}

// Puts the caption in the upper half and the description in the lower half, with the spare height
// d shared out as the margin m. For height 60, gap 4 and font heights 22 and 16, d is 18 and m is
// 9: both texts start at x 9, the caption spans y 4 to 29 and the description 34 to 50. The -1
// terms are there because QRect corner points are inclusive.
void CLQWizardInfoWnd::Layout()
{
    const int hC = QFontMetrics(m_captionFont).height();
    const int hD = QFontMetrics(m_descriptionFont).height();
    const int l = 0, t = 0, r = width(), b = height();
    const int d = b - m_nGap - t - hD - hC;
    const int m = d / 2;
    m_captionRect = QRect(QPoint(l + m, t + m_nGap), QPoint(r - m_nRightMargin - 1, (t + b) / 2 - 1));
    m_descriptionRect =
        QRect(QPoint(l + m, (t + b) / 2 + m_nGap), QPoint(r - m_nRightMargin - 1, b - (d - m) - 1));
    update();
}

void CLQWizardInfoWnd::resizeEvent(QResizeEvent* e)
{
    Layout();
    CScrollView::resizeEvent(e);
}

void CLQWizardInfoWnd::OnDraw(QPainter& painter)
{
    QLinearGradient gradient(rect().topLeft(), rect().topRight());
    gradient.setColorAt(0, colour(m_backFrom));
    gradient.setColorAt(1, colour(m_backTo));
    painter.fillRect(rect(), gradient);
    painter.setFont(m_captionFont);
    painter.setPen(colour(m_captionColor));
    // Two extra pixels above and below keep tall glyphs from being cut while the text stays
    // centred.
    painter.drawText(m_captionRect.adjusted(0, -2, 0, 2), Qt::AlignVCenter | Qt::TextSingleLine,
                     qt(m_caption));
    painter.setFont(m_descriptionFont);
    painter.setPen(colour(m_descriptionColor));
    painter.drawText(m_descriptionRect.adjusted(0, -2, 0, 2), Qt::AlignVCenter | Qt::TextSingleLine,
                     qt(m_description));
}

CLQWizardDialog::CLQWizardDialog(UINT templateId, CWnd* parent)
    : CLQResizeDialog(templateId, parent, 0), m_pReceiver(parent)
{
    RegisterCommands();
}

CLQWizardDialog::CLQWizardDialog(LPCSTR templateName, CWnd* parent)
    : CLQResizeDialog(templateName, parent, 0), m_pReceiver(parent)
{
    RegisterCommands();
}

void CLQWizardDialog::RegisterCommands()
{
    OnCommand(LQ_ID_WIZFINISH, BN_CLICKED, [this] { OnWizardFinish(); });
    OnCommand(IDOK, BN_CLICKED, [this] { OnWizardFinish(); });
    OnCommand(LQ_ID_WIZBACK, BN_CLICKED, [this] { OnWizardBack(); });
    OnCommand(LQ_ID_WIZNEXT, BN_CLICKED, [this] { OnWizardNext(); });
    OnCommand(IDCANCEL, BN_CLICKED, [this] { OnCancel(); });
}

// Gives each added page its OnInitializePage call before the first one is activated. Pages need
// not have a window at this point.
void CLQWizardDialog::InitializePages()
{
    for (CLQWizardPage* page : m_pages)
        page->OnInitializePage();
    SetFirstPage();
}

BOOL CLQWizardDialog::ButtonEnabled(UINT id)
{
    CWnd* button = GetDlgItem(static_cast<int>(id));
    // A missing button counts as disabled, so templates may leave buttons out.
    return button && button->isEnabled();
}

BOOL CLQWizardDialog::CheckFinish() { return ButtonEnabled(LQ_ID_WIZFINISH); }
BOOL CLQWizardDialog::CheckBack() { return ButtonEnabled(LQ_ID_WIZBACK); }
BOOL CLQWizardDialog::CheckNext() { return ButtonEnabled(LQ_ID_WIZNEXT); }

// Creates the three child windows inside the placeholder control, or over the whole dialog if the
// template has none. The header takes the full width at the top, the navigator the left column
// below it, and the page area the remainder.
void CLQWizardDialog::BuildFrame()
{
    CWnd* placeholder = GetDlgItem(m_nPlaceholderId);
    QRect area = placeholder ? placeholder->geometry() : rect();
    if (placeholder)
        placeholder->hide();
    const int l = area.left(), t = area.top(), r = area.left() + area.width(), b = area.top() + area.height();
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL;
    m_navigator.Create(RECT{l, t + m_nHeaderHeight, l + m_nNavigatorWidth, b}, this, 1001, style);
    m_header.Create(RECT{l, t, r, t + m_nHeaderHeight}, this, 1002, style);
    m_pageArea.Create("", WS_CHILD, RECT{l + m_nNavigatorWidth, t + m_nHeaderHeight, r, b}, this, 1003);
    // 1001, 1002 and 1003 are the ids the windows above were created with and must change together
    // with them.
    SetResize(1001, 0, 0, 0, 1);
    SetResize(1002, 0, 0, 1, 0);
    SetResize(1003, 0, 0, 1, 1);
    SetResize(LQ_ID_WIZBACK, 0, 1, 0, 1);
    SetResize(LQ_ID_WIZNEXT, 0, 1, 0, 1);
    SetResize(LQ_ID_WIZFINISH, 1, 1, 1, 1);
    SetResize(IDCANCEL, 1, 1, 1, 1);
}

BOOL CLQWizardDialog::OnInitDialog()
{
    CLQResizeDialog::OnInitDialog();
    // The frame comes before the first page because ActivatePage copies m_pageArea's geometry and
    // writes to the header and navigator. The stored position is loaded last, when the resize
    // rules are in place.
    BuildFrame();
    SetFirstPage();
    if (!GetSection().IsEmpty()) {
        CLQWindowPos pos(this);
        pos.LoadWindowPos(GetSection());
    }
    // FALSE tells the dialog manager that focus was set here; ActivatePage gives it to the page.
    return FALSE;
}

void CLQWizardDialog::AddPage(CLQWizardPage* page, UINT id)
{
    if (!page)
        return;
    // This id replaces the one from the page's constructor. The window is created from it and
    // SetActivePageByResource searches for it.
    page->m_nResourceId = id;
    m_pages.push_back(page);
}

CLQWizardPage* CLQWizardDialog::GetPage(int index) const
{
    // An index outside the list gives null, which callers rely on for -1 from GetActiveIndex and
    // for stepping past either end.
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<std::size_t>(index)] : nullptr;
}

int CLQWizardDialog::GetPageIndex(const CLQWizardPage* page) const
{
    for (int i = 0; i < GetPageCount(); ++i)
        if (m_pages[static_cast<std::size_t>(i)] == page)
            return i;
    return -1;
}

int CLQWizardDialog::GetActiveIndex() const
{
    for (int i = 0; i < GetPageCount(); ++i)
        if (m_pages[static_cast<std::size_t>(i)]->CheckActive())
            return i;
    return -1;
}

// Fails only when the active page refuses in OnKillActive; that page then stays visible and
// active. With no active page it succeeds, so calling it twice in a row is harmless.
BOOL CLQWizardDialog::DeactivatePage()
{
    for (CLQWizardPage* page : m_pages)
        if (page->CheckActive()) {
            if (!page->OnKillActive())
                return FALSE;
            page->hide();
            page->SetActive(FALSE);
            return TRUE;
        }
    return TRUE;
}

// Switches to the given page, creating its window on first use. FALSE means that creation failed
// or the current page refused to leave.
BOOL CLQWizardDialog::ActivatePage(CLQWizardPage* page)
{
    // Creation comes before the current page is deactivated, so a failure here leaves the current
    // page on screen.
    if (!page->m_bCreated) {
        if (!page->Create(page->m_nResourceId, this))
            return FALSE;
        page->m_bCreated = TRUE;
        // Set before OnCreatePage so that the hook can already reach the wizard.
        page->m_pWizard = this;
        if (!page->OnCreatePage())
            return FALSE;
    }
    ::SetParent(page->m_hWnd, m_hWnd);
    if (!DeactivatePage())
        return FALSE;

    const int n = GetPageCount();
    int i = GetPageIndex(page);
    // A page that was not added to the list is treated like the last one.
    if (i < 0)
        i = n - 1;
    auto set = [this](UINT id, bool enabled) {
        if (CWnd* button = GetDlgItem(static_cast<int>(id)))
            button->setEnabled(enabled);
    };
    // With three pages, index 0 enables Next only, index 1 Back and Next, and index 2 Back and
    // Finish. Enter triggers Finish on the last or sole page and Next elsewhere.
    UINT def = LQ_ID_WIZNEXT;
    if (n == 1) {
        set(LQ_ID_WIZFINISH, true), set(LQ_ID_WIZBACK, false), set(LQ_ID_WIZNEXT, false),
            def = LQ_ID_WIZFINISH;
    } else if (i == 0) {
        set(LQ_ID_WIZFINISH, false), set(LQ_ID_WIZBACK, false), set(LQ_ID_WIZNEXT, true);
    } else if (i == n - 1) {
        set(LQ_ID_WIZFINISH, true), set(LQ_ID_WIZBACK, true), set(LQ_ID_WIZNEXT, false),
            def = LQ_ID_WIZFINISH;
    } else {
        set(LQ_ID_WIZFINISH, false), set(LQ_ID_WIZBACK, true), set(LQ_ID_WIZNEXT, true);
    }
    SendMessage(DM_SETDEFID, def, 0);

    page->setGeometry(m_pageArea.geometry());
    // Pages are created with the disabled style, so they must be enabled before use.
    page->setEnabled(true);
    page->show();
    page->repaint();
    page->SetActive(TRUE);
    // Called after the buttons are set, so a page can adjust them here with EnableBack, EnableNext
    // or EnableFinish.
    page->OnSetActive();
    page->setFocus(Qt::OtherFocusReason);
    // The active flag must be set by now, since the list reads it to pick the highlighted row.
    m_navigator.repaint();
    m_header.SetTexts(page->GetCaption(), page->GetDescription());
    // Equal start and end colours give a flat blue header.
    m_header.SetColors(0xC85820, 0xC85820, 0xFFFFFF, 0xFFE6E6);
    return TRUE;
}

BOOL CLQWizardDialog::SetActivePage(CLQWizardPage* page)
{
    // Selecting the page that is already active returns FALSE and does not run its hooks.
    if (!page || page->CheckActive())
        return FALSE;
    // The activation's own answer: a refusal of the current page or a failed creation is no success.
    return ActivatePage(page);
}

BOOL CLQWizardDialog::SetActivePage(int index) { return SetActivePage(GetPage(index)); }

void CLQWizardDialog::SetActivePageByResource(UINT id)
{
    for (CLQWizardPage* page : m_pages)
        if (page->m_nResourceId == id) {
            // Deactivating first means that even the current page can be the target and is
            // activated anew. ActivatePage's own deactivation then finds nothing to do. With
            // duplicate ids the first page wins.
            if (DeactivatePage())
                ActivatePage(page);
            return;
        }
}

BOOL CLQWizardDialog::SetFirstPage()
{
    CLQWizardPage* first = GetPage(0);
    if (!first)
        return FALSE;
    // Already being on the first page is a success here, unlike in SetActivePage.
    if (first->CheckActive())
        return TRUE;
    if (!DeactivatePage())
        return FALSE;
    return ActivatePage(first);
}

// Moves on without asking the page's OnWizardNext; its OnKillActive can still refuse.
void CLQWizardDialog::SetNextPage()
{
    const int active = GetActiveIndex();
    if (active >= 0 && active + 1 < GetPageCount())
        ActivatePage(GetPage(active + 1));
}

void CLQWizardDialog::OnWizardBack()
{
    CLQWizardPage* page = GetPage(GetActiveIndex());
    if (!page)
        return;
    // The page's answer picks the target: -1 stays, 0 goes to the previous page in the list, and
    // any other value is a resource id to jump to.
    const LRESULT target = page->OnWizardBack();
    if (target == -1)
        return;
    if (target != 0) {
        SetActivePageByResource(static_cast<UINT>(target));
        return;
    }
    // The active index is read again because the hook may have switched pages itself. On the first
    // page the index becomes -1 and nothing happens.
    if (CLQWizardPage* previous = GetPage(GetActiveIndex() - 1))
        ActivatePage(previous);
}

void CLQWizardDialog::OnWizardNext()
{
    CLQWizardPage* page = GetPage(GetActiveIndex());
    if (!page)
        return;
    // Same answers as for Back: -1 stays, 0 takes the next page, another value is a resource id.
    const LRESULT target = page->OnWizardNext();
    if (target == -1)
        return;
    if (target != 0) {
        SetActivePageByResource(static_cast<UINT>(target));
        return;
    }
    if (CLQWizardPage* next = GetPage(GetActiveIndex() + 1))
        ActivatePage(next);
}

// Finishes in a fixed order: the active page must agree to leave, then each created page must
// accept OnWizardFinish, then the data is collected and the dialog closes. Pages never visited
// have no window and are not asked.
void CLQWizardDialog::OnWizardFinish()
{
    CLQWizardPage* active = GetPage(GetActiveIndex());
    if (active && !active->OnKillActive())
        return;
    for (CLQWizardPage* page : m_pages)
        if (page->m_bCreated && !page->OnWizardFinish()) {
            // Brings the refusing page to the front; if it is already active this does nothing.
            SetActivePage(page);
            return;
        }
    UpdateData(TRUE);
    OnFinish();
    if (m_pReceiver && m_pReceiver->m_hWnd)
        m_pReceiver->SendMessage(LQUXM_WIZARD_FINISH, 0, reinterpret_cast<LPARAM>(this));
    EndDialog(LQ_ID_WIZFINISH);
}

// Enter finishes when Finish is enabled, otherwise it moves on when Next is enabled, and with both
// disabled it does nothing.
void CLQWizardDialog::OnOK()
{
    if (CheckFinish())
        SendMessage(WM_COMMAND, LQ_ID_WIZFINISH, 0);
    else if (CheckNext())
        SendMessage(WM_COMMAND, LQ_ID_WIZNEXT, 0);
}

void CLQWizardDialog::OnCancel()
{
    // One refusal among the created pages keeps the wizard open.
    for (CLQWizardPage* page : m_pages)
        if (page->m_bCreated && !page->OnQueryCancel())
            return;
    EndDialog(IDCANCEL);
}

LRESULT CLQWizardDialog::OnKickIdle(WPARAM wParam, LPARAM lParam)
{
    // The base call refreshes the dialog's own controls; the active page is a dialog of its own
    // and needs a separate idle pass.
    CLQResizeDialog::OnKickIdle(wParam, lParam);
    if (CLQWizardPage* page = GetPage(GetActiveIndex()); page && page->m_hWnd)
        page->OnKickIdle(wParam, lParam);
    return 0;
}

BOOL CLQWizardDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // Page windows are torn down before the base class handles the message and saves the
    // placement. Clearing the created flag makes a later activation build the window again.
    if (message == WM_DESTROY)
        for (CLQWizardPage* page : m_pages)
            if (page->m_bCreated && page->OnKillActive()) {
                page->OnDestroyPage();
                page->DestroyWindow();
                page->m_bCreated = FALSE;
                page->SetActive(FALSE);
            }
    return CLQResizeDialog::OnWndMsg(message, wParam, lParam, result);
}

void CLQWizardDialog::resizeEvent(QResizeEvent* e)
{
    CLQResizeDialog::resizeEvent(e);
    // The base runs first because the pages copy the page area's geometry afterwards. Hidden pages
    // with a window are resized too.
    for (CLQWizardPage* page : m_pages)
        if (page->m_hWnd) {
            page->setGeometry(m_pageArea.geometry());
            page->update();
        }
}

void CLQWizardDialog::EnableBack(BOOL enable)
{
    if (CWnd* button = GetDlgItem(LQ_ID_WIZBACK))
        button->setEnabled(enable);
}

void CLQWizardDialog::EnableNext(BOOL enable)
{
    CWnd* button = GetDlgItem(LQ_ID_WIZNEXT);
    if (!button)
        return;
    button->setEnabled(enable);
    // Enter follows the button only when it is enabled; disabling leaves the default button as it
    // was.
    if (enable)
        SendMessage(DM_SETDEFID, LQ_ID_WIZNEXT, 0);
}

void CLQWizardDialog::EnableFinish(BOOL enable)
{
    CWnd* button = GetDlgItem(LQ_ID_WIZFINISH);
    if (!button)
        return;
    button->setEnabled(enable);
    if (enable)
        SendMessage(DM_SETDEFID, LQ_ID_WIZFINISH, 0);
    button->setFocus(Qt::OtherFocusReason);
}

void CLQWizardDialog::SetTitle(LPCSTR title) { SetWindowTextA(m_hWnd, title); }

void CLQWizardDialog::SetTitle(UINT stringId)
{
    CString text;
    text.LoadString(stringId);
    SetTitle(text);
}

void CLQWizardDialog::SetFinishText(LPCSTR text)
{
    if (CWnd* button = GetDlgItem(LQ_ID_WIZFINISH))
        SetWindowTextA(button->m_hWnd, text);
}

void CLQWizardDialog::SetFinishText(UINT stringId)
{
    CString text;
    text.LoadString(stringId);
    SetFinishText(text);
}
