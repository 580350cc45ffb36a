#include <mfcwnd/CDialog.h>

#include "StandardControls.h"

#include <mfcwnd/AfxModuleState.h>
#include <mfcwnd/CButton.h>
#include <mfcwnd/CSpinButtonCtrl.h>
#include <mfcwnd/WindowFunctions.h>

#include <win32/Resource.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QtGlobal>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

namespace {

std::map<CString, CDialog::ControlFactory>& factories()
{
    static std::map<CString, CDialog::ControlFactory> f = StandardControlFactories();
    return f;
}

CString classKey(const CString& className)
{
    CString key = className;
    key.MakeUpper();
    return key;
}

// The dialogs whose modal loops run, innermost last: only that one idles.
std::vector<CDialog*>& modalStack()
{
    static std::vector<CDialog*> s;
    return s;
}

// Where a top-level dialog is centred: on its owner, else on the program's main window, else on the
// screen's work area (a hidden or minimised window is no place to centre on).
QRect centringArea(const QWidget* dialog, const QWidget* owner)
{
    const auto usable = [dialog](const QWidget* w) {
        return w && w != dialog && w->isVisible() && !w->isMinimized();
    };
    if (usable(owner))
        return owner->frameGeometry();
    CWnd* mainWnd = AfxGetMainWnd();
    if (const QWidget* main = mainWnd ? mainWnd->window() : nullptr; usable(main))
        return main->frameGeometry();
    const QScreen* screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The rectangle centred on the area and kept inside the work area of the screen there.
QRect centredOn(QRect rect, const QRect& area)
{
    rect.moveCenter(area.center());
    const QScreen* screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return rect;
    const QRect work = screen->availableGeometry();
    rect.moveLeft(std::max(work.left(), std::min(rect.left(), work.right() + 1 - rect.width())));
    rect.moveTop(std::max(work.top(), std::min(rect.top(), work.bottom() + 1 - rect.height())));
    return rect;
}

} // namespace

CDialog::CDialog() = default;

CDialog::CDialog(LPCSTR templateName, CWnd* parent) : m_lpszTemplateName(templateName), m_pParentWnd(parent)
{
}

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_lpszTemplateName(MAKEINTRESOURCE(templateId)), m_nIDHelp(templateId), m_pParentWnd(parent)
{
}

CDialog::~CDialog()
{
    // The handlers of a derived dialog went with it: the controls' last notifications reach none.
    ++m_notifyLockout;
    if (m_hWnd)
        DestroyWindow();
    m_controls.clear();
}

void CDialog::RegisterControlClass(const CString& className, ControlFactory factory)
{
    factories()[classKey(className)] = std::move(factory);
}

bool CDialog::IsControlClassRegistered(const CString& className)
{
    return factories().count(classKey(className)) > 0;
}

BOOL CDialog::Create(LPCSTR templateName, CWnd* parent)
{
    m_lpszTemplateName = templateName;
    if (IS_INTRESOURCE(templateName) && m_nIDHelp == 0)
        m_nIDHelp = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(templateName));
    DialogTemplate dialog;
    HINSTANCE module = nullptr;
    if (!LoadDialogTemplate(templateName, &dialog, &module))
        return FALSE;
    return CreateIndirect(dialog, parent, module);
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) { return Create(MAKEINTRESOURCE(templateId), parent); }

BOOL CDialog::CreateIndirect(const DialogTemplate& dialog, CWnd* parent, HINSTANCE module)
{
    return CreateFromTemplate(dialog, parent, module);
}

BOOL CDialog::InitModalIndirect(const DialogTemplate& dialog, CWnd* parent)
{
    m_modalTemplate = std::make_unique<DialogTemplate>(dialog);
    if (parent)
        m_pParentWnd = parent;
    return TRUE;
}

BOOL CDialog::CreateFromTemplate(const DialogTemplate& dialog, CWnd* parent, HINSTANCE module)
{
    if (m_hWnd)
        return FALSE;
    QFont font = QApplication::font();
    if (!dialog.faceName.IsEmpty())
        font.setFamily(QString::fromUtf8(dialog.faceName.GetString()));
    if (dialog.pointSize > 0)
        font.setPointSize(dialog.pointSize);
    GetBaseUnits(font, &m_baseUnitX, &m_baseUnitY);
    RECT rect{dialog.x, dialog.y, dialog.x + dialog.cx, dialog.y + dialog.cy};
    MapDialogRect(&rect);

    const bool child = dialog.style & WS_CHILD;
    CWnd* owner = parent ? parent : m_pParentWnd;
    if (!CWnd::Create(nullptr, dialog.caption, dialog.style & ~WS_VISIBLE, rect, child ? owner : nullptr, 0))
        return FALSE;
    m_pParentWnd = owner;
    setFont(font);
    if (!child) {
        QWidget* ownerWidget = owner ? owner->window() : nullptr;
        Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        if (dialog.exStyle & WS_EX_TOPMOST)
            flags |= Qt::WindowStaysOnTopHint;
        QWidget::setParent(ownerWidget, flags);
        QRect g(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
        if (dialog.style & DS_CENTER)
            g = centredOn(g, centringArea(this, ownerWidget));
        else if (ownerWidget)
            g.translate(ownerWidget->geometry().topLeft());
        setGeometry(g);
    }
    const QPoint placed = pos();
    // DoModal makes the window with its loop armed; Create never does.
    const bool modal = m_continueModal && !m_loop;
    CreateControls(dialog, module);
    if (!OnInitDialog()) {
        // The dialog set the focus itself.
    } else if (QWidget* first = nextInFocusChain(); first && isAncestorOf(first)) {
        first->setFocus(Qt::TabFocusReason);
    }
    // A modal or unowned dialog that did not place itself (no saved placement) opens centred on its
    // owner or the main window, at the size it has now, rather than at the screen's corner.
    if (!child && !isVisible() && pos() == placed && ((dialog.style & DS_CENTER) || modal || !owner))
        setGeometry(centredOn(geometry(), centringArea(this, owner ? owner->window() : nullptr)));
    if (m_hWnd && (dialog.style & WS_VISIBLE))
        show();
    return m_hWnd != nullptr;
}

void CDialog::CreateControls(const DialogTemplate& dialog, HINSTANCE module)
{
    // Controls made with their text tell nobody about it.
    const NotifyLockout lockout(this);
    for (const DialogItemTemplate& item : dialog.items) {
        RECT rect{item.x, item.y, item.x + item.cx, item.y + item.cy};
        MapDialogRect(&rect);
        CString text = item.text;
        if (item.textId) {
            if (!text.LoadString(module, item.textId))
                text.LoadString(item.textId);
        }
        DialogItemTemplate resolved = item;
        resolved.text = text;
        resolved.style = item.style | WS_CHILD;
        const DWORD style = resolved.style;
        std::unique_ptr<CWnd> control;
        if (const auto f = factories().find(classKey(item.className)); f != factories().end()) {
            control.reset(f->second(resolved, this, rect));
        } else {
            // A template naming a class nobody registered is a mistake in the program: say so, and go on
            // with an empty window so that the dialog still opens.
            qWarning("dialog %u: item %u names the window class \"%s\", which no control registers; it "
                     "becomes a plain window",
                     m_nIDHelp, item.id, item.className.GetString());
            control = std::make_unique<CWnd>();
            if (!CreateItemControl(*control, resolved, this, rect))
                control.reset();
        }
        if (auto* button = dynamic_cast<CButton*>(control.get());
            button && (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON && m_defId == 0)
            m_defId = item.id;
        if (control) {
            if (style & WS_DISABLED)
                control->setEnabled(false);
            m_controls.push_back(std::move(control));
        }
    }
    // Group boxes lie under the controls they frame, whatever their place in the template.
    for (const auto& control : m_controls)
        if (auto* button = dynamic_cast<CButton*>(control.get());
            button && button->GetButtonStyle() == BS_GROUPBOX)
            button->lower();
}

namespace {

bool focusable(const QWidget* w) { return w->focusPolicy() != Qt::NoFocus; }

// Puts `member` (new, so last in the focus chain) where `item` is in it.
void TakeTabPlace(QWidget* home, QWidget* item, QWidget* member)
{
    QWidget* entry = member;
    while (entry->focusProxy())
        entry = entry->focusProxy();
    if (!focusable(entry))
        return;
    // After the last focus widget of the nearest window before it: the chain's own order may still
    // hold windows of items already replaced.
    const auto within = [](const QWidget* w, const QWidget* root) {
        return w == root || root->isAncestorOf(w);
    };
    const QObjectList& siblings = home->children();
    for (auto at = siblings.indexOf(member); at-- > 0;) {
        auto* sibling = dynamic_cast<CWnd*>(siblings[at]);
        if (!sibling || !sibling->m_hWnd || sibling == item)
            continue;
        QWidget* last = nullptr;
        QWidget* w = sibling;
        do {
            if (focusable(w) && within(w, sibling))
                last = w;
            w = w->nextInFocusChain();
        } while (w != sibling);
        if (last) {
            QWidget::setTabOrder(last, entry);
            return;
        }
    }
    // The item came first: everything after it follows the member.
    std::vector<QWidget*> after;
    for (QWidget* w = item->nextInFocusChain(); w != home && w != member && !member->isAncestorOf(w);
         w = w->nextInFocusChain())
        if (focusable(w) && !item->isAncestorOf(w))
            after.push_back(w);
    for (QWidget* previous = entry; QWidget * w : after) {
        QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace

void CDialog::DropControl(CWnd* control)
{
    const auto owned = std::ranges::find_if(m_controls, [&](const auto& c) { return c.get() == control; });
    if (owned == m_controls.end())
        return;
    // Later: the control may be the one whose notification is being handled.
    owned->release()->deleteLater();
    m_controls.erase(owned);
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    CWnd* item = parent && !m_hWnd ? FromHandle(::GetDlgItem(parent->m_hWnd, static_cast<int>(id))) : nullptr;
    auto* home = item ? dynamic_cast<CWnd*>(item->parentWidget()) : nullptr;
    if (!home)
        return FALSE;
    DialogItemTemplate like;
    like.id = id;
    like.style = item->GetStyle() | WS_CHILD;
    const bool visible = item->isVisibleTo(home);
    const bool enabled = item->isEnabledTo(home);
    like.text = GetWindowTextString(item->m_hWnd);
    const QRect g = item->geometry();
    const RECT rect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    auto* dialog = dynamic_cast<CDialog*>(home);
    {
        std::optional<CDialog::NotifyLockout> lockout;
        if (dialog)
            lockout.emplace(dialog);
        if (!CreateItemControl(*this, like, home, rect))
            return FALSE;
    }
    setVisible(visible);
    setEnabled(enabled);
    if (item->testAttribute(Qt::WA_SetFont))
        setFont(item->font());
    // Children order is z-order; the focus chain is the order the dialog's keys walk.
    stackUnder(item);
    TakeTabPlace(home, item, this);
    // Buddies were aligned when the items were made.
    for (QObject* child : home->children())
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(child); spin && spin->GetBuddy() == item)
            spin->ReplaceBuddy(this);
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(this)) {
        if (auto* was = dynamic_cast<CSpinButtonCtrl*>(item))
            spin->ReplaceBuddy(was->GetBuddy());
        else
            AttachAutoBuddy(*this);
    }
    const QPointer<CWnd> gone(item);
    item->hide();
    item->DestroyWindow();
    if (gone && dialog)
        dialog->DropControl(gone);
    return TRUE;
}

void CDialog::GetBaseUnits(const QFont& font, int* x, int* y)
{
    const QFontMetrics metrics(font);
    const int average =
        (metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
             26 +
         1) /
        2;
    *x = std::max(1, average);
    *y = std::max(1, metrics.height());
}

void CDialog::MapDialogRect(RECT* rect) const
{
    if (!rect)
        return;
    rect->left = rect->left * m_baseUnitX / 4;
    rect->right = rect->right * m_baseUnitX / 4;
    rect->top = rect->top * m_baseUnitY / 8;
    rect->bottom = rect->bottom * m_baseUnitY / 8;
}

INT_PTR CDialog::DoModal()
{
    if (m_hWnd)
        return -1;
    m_nModalResult = -1;
    m_continueModal = TRUE;
    if (m_modalTemplate) {
        const DialogTemplate dialog = *m_modalTemplate;
        if (!CreateFromTemplate(dialog, m_pParentWnd, nullptr))
            return -1;
    } else {
        DialogTemplate dialog;
        HINSTANCE module = nullptr;
        if (!m_lpszTemplateName || !LoadDialogTemplate(m_lpszTemplateName, &dialog, &module) ||
            !CreateFromTemplate(dialog, m_pParentWnd, module))
            return -1;
    }
    if (m_hWnd && m_continueModal && ContinueModal()) {
        // Modality takes effect when a window is shown.
        const bool wasShown = isVisible();
        hide();
        setWindowModality(Qt::ApplicationModal);
        show();
        if (!wasShown)
            activateWindow();
        QEventLoop loop;
        m_loop = &loop;
        modalStack().push_back(this);
        auto* dispatcher = QAbstractEventDispatcher::instance();
        bool idleDue = true;
        LPARAM idleCount = 0;
        const auto idle = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [&] {
            if (!idleDue || modalStack().back() != this || !m_hWnd)
                return;
            idleDue = false;
            SendMessage(WM_KICKIDLE, MSGF_DIALOGBOX, idleCount++);
        });
        const auto woke =
            connect(dispatcher, &QAbstractEventDispatcher::awake, this, [&] { idleDue = true; });
        if (m_continueModal && ContinueModal())
            loop.exec(QEventLoop::DialogExec);
        disconnect(idle);
        disconnect(woke);
        std::erase(modalStack(), this);
        m_loop = nullptr;
    }
    if (m_hWnd) {
        hide();
        DestroyWindow();
    }
    return m_nModalResult;
}

BOOL CDialog::ContinueModal() { return m_continueModal; }

void CDialog::EndDialog(int result)
{
    m_nModalResult = result;
    m_continueModal = FALSE;
    if (m_loop)
        m_loop->quit();
    else if (m_hWnd)
        hide();
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    // The controls' notifications of the exchange's own changes are not the user's.
    const NotifyLockout lockout(this);
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return !dx.m_bFailed;
}

void CDialog::DoDataExchange(CDataExchange*) {}

CWnd* CDialog::GetDlgItem(int id) const { return CWnd::FromHandle(::GetDlgItem(m_hWnd, id)); }

void CDialog::SetDefID(UINT id)
{
    if (auto* old = dynamic_cast<CButton*>(GetDlgItem(static_cast<int>(m_defId))))
        old->SetButtonStyle(BS_PUSHBUTTON);
    m_defId = id;
    if (auto* button = dynamic_cast<CButton*>(GetDlgItem(static_cast<int>(id))))
        button->SetButtonStyle(BS_DEFPUSHBUTTON);
}

DWORD CDialog::GetDefID() const
{
    return m_defId ? static_cast<DWORD>(MAKELONG(static_cast<WORD>(m_defId), DC_HASDEFID)) : 0;
}

void CDialog::UpdateDialogControls(CCmdTarget* target, BOOL disableIfNoHandler)
{
    if (!target || !m_hWnd)
        return;
    for (QObject* child : children()) {
        auto* control = dynamic_cast<CWnd*>(child);
        if (!control || !control->m_hWnd || control->isWindow() || control->GetDlgCtrlID() == 0)
            continue;
        CCmdUI state;
        state.m_nID = control->GetDlgCtrlID();
        state.m_pOther = control;
        if (!target->OnCmdMsg(state.m_nID, CN_UPDATE_COMMAND_UI, &state, nullptr) && disableIfNoHandler) {
            auto* button = dynamic_cast<CButton*>(control);
            if (button && button->IsPushButton())
                state.Enable(FALSE);
        }
    }
}

BOOL CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    LRESULT local = 0;
    LRESULT* out = result ? result : &local;
    switch (message) {
    case WM_COMMAND: {
        if (m_notifyLockout && lParam) {
            *out = 0;
            return TRUE;
        }
        const UINT id = LOWORD(wParam);
        // Menus and accelerators (no control window) send commands, whatever the high word says.
        const UINT code = lParam == 0 ? static_cast<UINT>(CN_COMMAND) : HIWORD(wParam);
        if (OnCmdMsg(id, static_cast<int>(code), nullptr, nullptr)) {
            *out = 0;
            return TRUE;
        }
        if (code == BN_CLICKED && id == static_cast<UINT>(IDOK)) {
            OnOK();
            return TRUE;
        }
        if (code == BN_CLICKED && id == static_cast<UINT>(IDCANCEL)) {
            OnCancel();
            return TRUE;
        }
        return FALSE;
    }
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (!header)
            return FALSE;
        if (m_notifyLockout) {
            *out = 0;
            return TRUE;
        }
        LRESULT notifyResult = 0;
        AFX_NOTIFY notify{&notifyResult, header};
        if (!OnCmdMsg(static_cast<UINT>(header->idFrom), MAKELONG(static_cast<WORD>(header->code), WM_NOTIFY),
                      &notify, nullptr))
            return FALSE;
        *out = notifyResult;
        return TRUE;
    }
    case DM_GETDEFID:
        *out = static_cast<LRESULT>(GetDefID());
        return TRUE;
    case DM_SETDEFID:
        SetDefID(static_cast<UINT>(wParam));
        *out = TRUE;
        return TRUE;
    default:
        return FALSE;
    }
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (OnWndMsg(message, wParam, lParam, &result))
        return result;
    if (message == WM_NCDESTROY) {
        const LRESULT r = CWnd::WindowProc(message, wParam, lParam);
        m_controls.clear();
        return r;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CDialog::keyPressEvent(QKeyEvent* e)
{
    MSG msg{m_hWnd, WM_KEYDOWN, VirtualKeyFromQt(e->key()), 0};
    if (msg.wParam && IsDialogMessageA(m_hWnd, &msg)) {
        e->accept();
        return;
    }
    CWnd::keyPressEvent(e);
}

void CDialog::closeEvent(QCloseEvent* e)
{
    e->ignore();
    if (m_closeEnabled && m_hWnd)
        SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDCANCEL), BN_CLICKED), 0);
}
