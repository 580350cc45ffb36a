/*
 * Puts a Qt text field inside a CWnd and gives it the message behaviour of a Win32 edit control: a
 * QPlainTextEdit when multi-line, a QLineEdit otherwise. Character keys are caught in eventFilter,
 * sent as WM_CHAR through WindowProc to OnChar, and reach the field through InsertText, which
 * applies the length and width limits. The window title holds a copy of the text: a change in the
 * field updates the title and a change of title updates the field, with a comparison on both sides
 * to end the loop. Until CreateEdit has run there is no field.
 */
#include <mfcwnd/CEdit.h>

#include <mfcwnd/WindowFunctions.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>

IMPLEMENT_DYNAMIC(CEdit, CWnd)

CEdit::CEdit() = default;
CEdit::~CEdit() = default;

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateEdit("EDIT", style, rect, parent, id, style & ES_MULTILINE);
}

BOOL CEdit::CreateEdit(LPCSTR className, DWORD style, const RECT& rect, CWnd* parent, UINT id, bool multiLine)
{
    if (!CWnd::Create(className, "", style | WS_CHILD, rect, parent, id))
        return FALSE;
    Qt::Alignment alignment = Qt::AlignLeft;
    // The low two bits of the style hold a single alignment value, not separate flags, so they are
    // masked and compared as a whole.
    if ((style & 0x3) == ES_RIGHT)
        alignment = Qt::AlignRight;
    else if ((style & 0x3) == ES_CENTER)
        alignment = Qt::AlignHCenter;
    if (multiLine) {
        m_text = new QPlainTextEdit(this);
        m_text->setReadOnly(style & ES_READONLY);
        m_text->setTabChangesFocus(true);
        m_text->setFrameShape((style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
        // Without a horizontal bar or auto-scroll, long lines wrap at the box as the user types.
        m_text->setLineWrapMode((style & (ES_AUTOHSCROLL | WS_HSCROLL)) ? QPlainTextEdit::NoWrap
                                                                        : QPlainTextEdit::WidgetWidth);
        m_text->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAlwaysOn
                                                                : Qt::ScrollBarAlwaysOff);
        m_text->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAlwaysOn
                                                                  : Qt::ScrollBarAlwaysOff);
        m_text->document()->setDefaultTextOption(QTextOption(alignment));
        // The title is updated before the parent is notified, so a handler that reads either copy
        // finds the new text. When the change began with the title, the two already match and just
        // the notifications go out.
        connect(m_text, &QPlainTextEdit::textChanged, this, [this] {
            const QString text = m_text->toPlainText();
            if (windowTitle() != text)
                setWindowTitle(text);
            Notify(EN_UPDATE);
            Notify(EN_CHANGE);
        });
    } else {
        m_edit = new QLineEdit(this);
        m_edit->setReadOnly(style & ES_READONLY);
        m_edit->setFrame(style & WS_BORDER);
        m_edit->setAlignment(alignment | Qt::AlignVCenter);
        if (style & ES_PASSWORD)
            m_edit->setEchoMode(QLineEdit::Password);
        connect(m_edit, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (windowTitle() != text)
                setWindowTitle(text);
            Notify(EN_UPDATE);
            Notify(EN_CHANGE);
        });
    }
    QWidget* field = Field();
    field->setGeometry(0, 0, width(), height());
    // The filter lets this object see the field's events before the field does. The focus proxy
    // below passes on to the field any focus given to the outer window.
    field->installEventFilter(this);
    setFocusProxy(field);
    field->setFocusPolicy(Qt::StrongFocus);
    field->show();
    return TRUE;
}

QWidget* CEdit::Field() const
{
    if (m_text)
        return m_text;
    return m_edit;
}

bool CEdit::IsFieldReadOnly() const { return m_text ? m_text->isReadOnly() : m_edit && m_edit->isReadOnly(); }

void CEdit::Notify(UINT code)
{
    if (m_hWnd)
        NotifyParent(m_hWnd, code);
}

// Returns the width in pixels open to text in a single-line field, or -1 where width sets no
// limit: multi-line fields, and those with ES_AUTOHSCROLL, whose text may scroll.
int CEdit::TextRoom() const
{
    if (!m_edit || (GetStyle() & ES_AUTOHSCROLL))
        return -1;
    // The line edit's own inner margin is 2 pixels a side, and the caret needs one.
    const QMargins margins = m_edit->textMargins();
    const int frame = m_edit->hasFrame() ? m_edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    // With contents 100 pixels wide, no text margins and a frame of 1, this gives 100 - 2 - 5 =
    // 93.
    return m_edit->contentsRect().width() - margins.left() - margins.right() - 2 * frame - 5;
}

// Shared path for typed characters, pasted text and ReplaceSel. The text is cut first to the
// length limit, then to the width, and what remains is inserted; however many cuts were made, the
// parent gets one EN_MAXTEXT at the end.
void CEdit::InsertText(QString text)
{
    if (!Field())
        return;
    int start = 0, end = 0;
    GetSel(start, end);
    bool cut = false;
    const auto chop = [&](qsizetype size) {
        // Never between the halves of a surrogate pair.
        if (size > 0 && size < text.size() && text.at(size).isLowSurrogate())
            --size;
        text.truncate(size);
        cut = true;
    };
    // A text document counts one closing paragraph separator as a character, hence the minus one.
    // The selection is about to be replaced, so its length counts as free: limit 10, length 8 and
    // 3 selected leave 10 - (8 - 3) = 5. The floor of 0 covers text that is already longer than a
    // limit set later.
    const qsizetype length = m_text ? m_text->document()->characterCount() - 1 : m_edit->text().size();
    const qsizetype room = std::max<qsizetype>(0, static_cast<qsizetype>(m_limit) - (length - (end - start)));
    if (text.size() > room)
        chop(room);
    if (const int width = TextRoom(); width >= 0 && !text.isEmpty()) {
        const QFontMetrics metrics(m_edit->font());
        const QString before = m_edit->text();
        // A password shows one mask character for each.
        const QChar mask(m_edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, m_edit));
        const bool masked = m_edit->echoMode() == QLineEdit::Password;
        // Measures the whole line as it would look after the insertion, since text on both sides
        // of the selection takes up width too.
        const auto fits = [&](qsizetype size) {
            QString shown = QString(before).replace(start, end - start, text.left(size));
            if (masked)
                shown.fill(mask);
            return metrics.horizontalAdvance(shown) <= width;
        };
        qsizetype low = 0, high = text.size();
        while (low < high) { // the longest start of the text that fits
            // Rounding up keeps the search moving: with low 2 and high 3, rounding down would try
            // 2 again and never end. If not even one character fits, low stays 0 and nothing is
            // inserted.
            const qsizetype mid = (low + high + 1) / 2;
            if (fits(mid))
                low = mid;
            else
                high = mid - 1;
        }
        if (low < text.size())
            chop(low);
    }
    // Both insert calls replace the current selection, which is what the room and width sums above
    // rely on.
    if (!text.isEmpty()) {
        if (m_text)
            m_text->insertPlainText(text);
        else
            m_edit->insert(text);
    }
    if (cut)
        Notify(EN_MAXTEXT);
}

UINT CEdit::GetLimitText() const
{
    return static_cast<UINT>(const_cast<CEdit*>(this)->SendMessage(EM_GETLIMITTEXT));
}

// Setting a new title already fills the field by way of event(); the comparisons below then find
// equal text and do not set it twice, which would move the caret and notify again. Null is taken
// as empty text.
void CEdit::SetWindowText(LPCSTR text)
{
    const QString t = QString::fromUtf8(text ? text : "");
    setWindowTitle(t);
    if (m_edit && m_edit->text() != t)
        m_edit->setText(t);
    if (m_text && m_text->toPlainText() != t)
        m_text->setPlainText(t);
}

CString CEdit::GetWindowText() const
{
    if (m_text)
        return CString(m_text->toPlainText().toUtf8().constData());
    return CString(m_edit ? m_edit->text().toUtf8().constData() : windowTitle().toUtf8().constData());
}

// Gives the bounds in ascending order, whichever way the selection was made. With nothing selected
// both are the caret position, so InsertText can use them as its insertion point.
void CEdit::GetSel(int& start, int& end) const
{
    if (m_text) {
        const QTextCursor cursor = m_text->textCursor();
        start = cursor.selectionStart();
        end = cursor.selectionEnd();
        return;
    }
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
    if (!Field())
        return;
    const int length =
        static_cast<int>(m_text ? m_text->document()->characterCount() - 1 : m_edit->text().size());
    // A negative start drops the selection and leaves the text alone. A negative end means the end
    // of the text: for 5 characters, (0, -1) selects 0 to 5.
    if (start < 0) {
        if (m_text) {
            QTextCursor cursor = m_text->textCursor();
            cursor.clearSelection();
            m_text->setTextCursor(cursor);
        } else {
            m_edit->deselect();
        }
        return;
    }
    if (end < 0 || end > length)
        end = length;
    start = std::min(start, length);
    if (m_text) {
        QTextCursor cursor = m_text->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        m_text->setTextCursor(cursor);
        return;
    }
    m_edit->setSelection(start, end - start);
    // An empty range selects nothing, so the caret is placed explicitly.
    if (start == end)
        m_edit->setCursorPosition(start);
}

void CEdit::ReplaceSel(LPCSTR text, BOOL) { InsertText(QString::fromUtf8(text ? text : "")); }

BOOL CEdit::SetReadOnly(BOOL readOnly)
{
    if (!Field())
        return FALSE;
    if (m_text)
        m_text->setReadOnly(readOnly);
    else
        m_edit->setReadOnly(readOnly);
    // The style bit is kept in step with the widget's own flag: IsReadOnly asks the widget, while
    // code that reads GetStyle sees the bit.
    ModifyStyle(readOnly ? 0 : ES_READONLY, readOnly ? ES_READONLY : 0);
    return TRUE;
}

BOOL CEdit::IsReadOnly() const { return IsFieldReadOnly(); }

void CEdit::SetRect(LPCRECT rect)
{
    if (!rect)
        return;
    // The rectangle is remembered because the right and bottom margins depend on the window size;
    // resizeEvent calls this again with it. For a width of 200 and a right edge of 190 the margin
    // is 10, and after widening to 250 it is 60.
    m_format = *rect;
    m_hasFormat = true;
    const QMargins margins(m_format.left, m_format.top, std::max(0, width() - m_format.right),
                           std::max(0, height() - m_format.bottom));
    if (m_edit)
        m_edit->setTextMargins(margins);
    else if (m_text)
        m_text->document()->setDocumentMargin(std::max(margins.left(), margins.top()));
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
    if (message == EM_LIMITTEXT) {
        // Zero asks for the largest limit. Text already in the field is not shortened; the limit
        // takes effect at the next insertion.
        m_limit = wParam ? static_cast<UINT>(wParam) : 0x7FFFFFFEu;
        return 0;
    }
    if (message == EM_GETLIMITTEXT)
        return static_cast<LRESULT>(m_limit);
    return CWnd::WindowProc(message, wParam, lParam);
}

// Backspace and a wanted Enter are handled before the test for control characters, which would
// otherwise drop them, as both codes lie below 0x20.
void CEdit::OnChar(UINT nChar, UINT, UINT)
{
    if (!Field() || IsFieldReadOnly())
        return;
    if (nChar == VK_BACK) {
        if (m_text)
            m_text->textCursor().deletePreviousChar();
        else
            m_edit->backspace();
        return;
    }
    const DWORD style = GetStyle();
    if (nChar == VK_RETURN && m_text && (style & ES_WANTRETURN)) {
        m_text->insertPlainText(QStringLiteral("\n"));
        return;
    }
    if (nChar < 0x20)
        return;
    if ((style & ES_NUMBER) && (nChar < '0' || nChar > '9'))
        return;
    const char32_t c = nChar;
    // A string rather than a single character, because a code point above 0xFFFF takes two units
    // and a change of case can lengthen the text: "ß" in upper case is "SS".
    QString text = QString::fromUcs4(&c, 1);
    if (style & ES_UPPERCASE)
        text = text.toUpper();
    else if (style & ES_LOWERCASE)
        text = text.toLower();
    InsertText(text);
}

// Records that the default handler ran. An override that does not call it leaves the flag false,
// and eventFilter then keeps the click and its context menu from the field.
void CEdit::OnRButtonDown(UINT, CPoint) { m_passRButton = true; }

bool CEdit::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* field = Field();
    if (!field || watched != field || !m_hWnd)
        return CWnd::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste)) {
            // Pasted text keeps to the limit and the width as typed text does.
            QString text = QGuiApplication::clipboard()->text();
            // A single-line field takes just the part before the first line break: "ab\r\ncd"
            // becomes "ab".
            if (m_edit)
                text = text.section(QRegularExpression(QStringLiteral("[\\r\\n]")), 0, 0);
            if (!IsFieldReadOnly())
                InsertText(text);
            return true;
        }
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
            // Keys without printable text, such as the arrows, and shortcuts with Control or Meta
            // go on to the field, which handles them itself.
            if (text.isEmpty() || text.at(0).unicode() < 0x20 ||
                (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
                return false;
            // Takes a full code point, so a character stored as a surrogate pair arrives as one
            // WM_CHAR.
            ch = text.toUcs4().value(0);
            break;
        }
        }
        // Goes out as a message so that a derived class's WindowProc or OnChar can act on it
        // first. Returning true afterwards stops the field from inserting the same character
        // again.
        SendMessage(WM_CHAR, ch, key->isAutoRepeat() ? 0x40000001 : 1);
        return true;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        const bool in = event->type() == QEvent::FocusIn;
        // The edit's own context menu takes the focus for a moment only.
        const bool popup = static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason;
        // The field handles the event first, so its focus state is settled when the handlers run;
        // returning true prevents a second delivery. The cast is needed because event() is
        // protected in QWidget but public in QObject.
        static_cast<QObject*>(field)->event(event);
        SendMessage(in ? WM_SETFOCUS : WM_KILLFOCUS, 0, 0);
        if (!popup)
            Notify(in ? EN_SETFOCUS : EN_KILLFOCUS);
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::RightButton)
            return false;
        // Cleared before the message so that it reflects this click alone. The value must last
        // until the next right click, since the ContextMenu case reads it later.
        m_passRButton = false;
        const QPoint p = field->mapTo(this, mouse->position().toPoint());
        SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(p.x(), p.y()));
        return !m_passRButton;
    }
    case QEvent::ContextMenu:
        // A menu asked for by keyboard has no right click behind it and is left to the field.
        return static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Mouse && !m_passRButton;
    default:
        return false;
    }
}

bool CEdit::event(QEvent* e)
{
    // Carries a title set from outside into the field. When the title was set by the field's own
    // textChanged handler the texts match and nothing happens.
    if (e->type() == QEvent::WindowTitleChange) {
        if (m_edit && m_edit->text() != windowTitle())
            m_edit->setText(windowTitle());
        if (m_text && m_text->toPlainText() != windowTitle())
            m_text->setPlainText(windowTitle());
    }
    return CWnd::event(e);
}

void CEdit::resizeEvent(QResizeEvent* e)
{
    if (QWidget* field = Field()) {
        field->setGeometry(0, 0, width(), height());
        if (m_hasFormat)
            SetRect(&m_format);
    }
    CWnd::resizeEvent(e);
}
