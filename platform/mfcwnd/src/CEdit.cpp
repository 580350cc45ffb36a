#include <mfcwnd/CEdit.h>

#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

IMPLEMENT_DYNAMIC(CEdit, CWnd)

CEdit::CEdit() = default;
CEdit::~CEdit() = default;

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CWnd::Create("EDIT", "", style | WS_CHILD, rect, parent, id))
        return FALSE;
    m_edit = new QLineEdit(this);
    m_edit->setGeometry(0, 0, width(), height());
    m_edit->setReadOnly(style & ES_READONLY);
    switch (style & 0x3) {
    case ES_RIGHT:
        m_edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case ES_CENTER:
        m_edit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        break;
    default:
        break;
    }
    m_edit->installEventFilter(this);
    setFocusProxy(m_edit);
    m_edit->setFocusPolicy(Qt::StrongFocus);
    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (windowTitle() != text)
            setWindowTitle(text);
    });
    m_edit->show();
    return TRUE;
}

void CEdit::SetWindowText(LPCSTR text)
{
    const QString t = QString::fromUtf8(text ? text : "");
    setWindowTitle(t);
    if (m_edit && m_edit->text() != t)
        m_edit->setText(t);
}

CString CEdit::GetWindowText() const
{
    return CString(m_edit ? m_edit->text().toUtf8().constData() : windowTitle().toUtf8().constData());
}

void CEdit::GetSel(int& start, int& end) const
{
    if (!m_edit) {
        start = end = 0;
        return;
    }
    if (m_edit->hasSelectedText()) {
        start = m_edit->selectionStart();
        end = m_edit->selectionEnd();
    } else {
        start = end = m_edit->cursorPosition();
    }
}

void CEdit::SetSel(int start, int end, BOOL)
{
    if (!m_edit)
        return;
    const int length = static_cast<int>(m_edit->text().size());
    if (start < 0) {
        m_edit->deselect();
        return;
    }
    if (end < 0 || end > length)
        end = length;
    start = std::min(start, length);
    m_edit->setSelection(start, end - start);
    if (start == end)
        m_edit->setCursorPosition(start);
}

void CEdit::ReplaceSel(LPCSTR text, BOOL)
{
    if (m_edit)
        m_edit->insert(QString::fromUtf8(text ? text : ""));
}

BOOL CEdit::SetReadOnly(BOOL readOnly)
{
    if (!m_edit)
        return FALSE;
    m_edit->setReadOnly(readOnly);
    ModifyStyle(readOnly ? 0 : ES_READONLY, readOnly ? ES_READONLY : 0);
    return TRUE;
}

BOOL CEdit::IsReadOnly() const { return m_edit && m_edit->isReadOnly(); }

void CEdit::SetRect(LPCRECT rect)
{
    if (!rect)
        return;
    m_format = *rect;
    m_hasFormat = true;
    if (m_edit)
        m_edit->setTextMargins(m_format.left, m_format.top, std::max(0, width() - m_format.right),
                               std::max(0, height() - m_format.bottom));
}

LRESULT CEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CHAR) {
        const auto lp = static_cast<DWORD_PTR>(lParam);
        OnChar(static_cast<UINT>(wParam), LOWORD(lp), HIWORD(lp));
        return 0;
    }
    if (message == WM_GETDLGCODE)
        return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
    return CWnd::WindowProc(message, wParam, lParam);
}

void CEdit::OnChar(UINT nChar, UINT, UINT)
{
    if (!m_edit || m_edit->isReadOnly())
        return;
    if (nChar == VK_BACK) {
        m_edit->backspace();
        return;
    }
    if (nChar < 0x20)
        return;
    const char32_t c = nChar;
    m_edit->insert(QString::fromUcs4(&c, 1));
}

void CEdit::OnRButtonDown(UINT, CPoint) { m_passRButton = true; }

bool CEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_edit || !m_hWnd)
        return CWnd::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        UINT ch = 0;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            ch = VK_RETURN;
            break;
        case Qt::Key_Escape:
            ch = VK_ESCAPE;
            break;
        case Qt::Key_Backspace:
            ch = VK_BACK;
            break;
        default: {
            const QString text = key->text();
            if (text.isEmpty() || text.at(0).unicode() < 0x20 ||
                (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
                return false;
            ch = text.toUcs4().value(0);
            break;
        }
        }
        SendMessage(WM_CHAR, ch, key->isAutoRepeat() ? 0x40000001 : 1);
        return true;
    }
    case QEvent::FocusIn:
        static_cast<QObject*>(m_edit)->event(event);
        SendMessage(WM_SETFOCUS, 0, 0);
        return true;
    case QEvent::FocusOut:
        static_cast<QObject*>(m_edit)->event(event);
        SendMessage(WM_KILLFOCUS, 0, 0);
        return true;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::RightButton)
            return false;
        m_passRButton = false;
        const QPoint p = m_edit->mapTo(this, mouse->position().toPoint());
        SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(p.x(), p.y()));
        return !m_passRButton;
    }
    case QEvent::ContextMenu:
        return static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Mouse && !m_passRButton;
    default:
        return false;
    }
}

bool CEdit::event(QEvent* e)
{
    if (e->type() == QEvent::WindowTitleChange && m_edit && m_edit->text() != windowTitle())
        m_edit->setText(windowTitle());
    return CWnd::event(e);
}

void CEdit::resizeEvent(QResizeEvent* e)
{
    if (m_edit) {
        m_edit->setGeometry(0, 0, width(), height());
        if (m_hasFormat)
            SetRect(&m_format);
    }
    CWnd::resizeEvent(e);
}
