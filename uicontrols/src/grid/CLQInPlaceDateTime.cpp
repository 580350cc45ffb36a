/*
 * Edits a date or time over a grid cell with a QDateTimeEdit that fills a small child window.
 * Input arrives both as window messages and through an event filter on the picker; ending keys
 * pass through LeaveWith, while a plain loss of focus goes straight to EndEdit. EndEdit takes
 * effect once: it stores the value through the caller's pointer, notifies the parent, then posts a
 * close message, whose handling destroys the window and queues the object's deletion.
 */
#include <lquiex/CLQInPlaceDateTime.h>

#include "InPlaceSupport.h"

#include <mfcwnd/CEdit.h>

#include <QApplication>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>

IMPLEMENT_DYNAMIC(CLQInPlaceDateTime, CWnd)

namespace {

constexpr UINT WM_CLOSE_MESSAGE = 0x0010;

QDateTime toQt(const CTime& time) { return QDateTime::fromSecsSinceEpoch(time.GetTime()); }

} // namespace

CLQInPlaceDateTime::CLQInPlaceDateTime(CWnd* parent, CRect& rect, DWORD style, UINT id, int row, int column,
                                       COLORREF crFore, COLORREF crBack, CTime* time, UINT firstChar)
    : m_pTime(time), m_initialTime(time ? *time : CTime()), m_nRow(row), m_nColumn(column),
      m_crForeClr(crFore), m_crBackClr(crBack)
{
    if (!Create(nullptr, "", style | WS_CHILD | WS_VISIBLE | WS_BORDER, rect, parent, id))
        return;
    m_picker = new QDateTimeEdit(this);
    m_picker->setGeometry(0, 0, rect.Width(), rect.Height());
    // DTS_TIMEFORMAT is a value of several bits that includes DTS_UPDOWN, so the whole mask is
    // compared; a style with DTS_UPDOWN alone still shows a date, but without the calendar popup.
    m_picker->setDisplayFormat((style & DTS_TIMEFORMAT) == DTS_TIMEFORMAT ? QStringLiteral("HH:mm:ss")
                                                                          : QStringLiteral("yyyy/MM/dd"));
    m_picker->setCalendarPopup((style & DTS_UPDOWN) == 0);
    m_picker->setDateTime(toQt(m_initialTime));
    m_picker->installEventFilter(this);
    setFocusProxy(m_picker);
    lqinplace::UseParentFont(parent, m_picker);
    m_picker->show();
    SetFocus();
    if (firstChar == VK_LBUTTON || firstChar == VK_RETURN || lqinplace::IsNavigationKey(firstChar) ||
        !firstChar)
        return;
    const char32_t c = firstChar;
    // The typed character is posted, so the picker handles it as a key press after the constructor
    // has returned. A click, Return, a navigation key or 0 only opens the editor.
    QApplication::postEvent(m_picker,
                            new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUcs4(&c, 1)));
}

CLQInPlaceDateTime::~CLQInPlaceDateTime()
{
    m_bEnded = true;
    m_bDestroying = true;
}

CString CLQInPlaceDateTime::GetWindowText() const
{
    return m_picker ? CString(m_picker->text().toUtf8().constData()) : CString();
}

// After this call EndEdit still notifies the parent but no longer writes through the pointer,
// which must stay valid until then.
void CLQInPlaceDateTime::DetachTime() { m_pTime = nullptr; }

void CLQInPlaceDateTime::EndEdit()
{
    if (m_bEnded || !GetSafeHwnd())
        return;
    // Set before the notification, because the parent's handler can move the focus and so call
    // EndEdit again.
    m_bEnded = true;
    // Escape keeps the old time: the picker was set back before the end.
    if (m_picker && m_pTime)
        *m_pTime = CTime(static_cast<std::time_t>(m_picker->dateTime().toSecsSinceEpoch()));
    const CString text = GetWindowText();
    // The parent may delete the editor while it handles the notification, so members are touched
    // afterwards only if the guard still holds.
    const QPointer<CLQInPlaceDateTime> self(this);
    lqinplace::SendEndEdit(this, m_nRow, m_nColumn, text, m_nLastChar);
    if (self && GetSafeHwnd())
        PostMessage(WM_CLOSE_MESSAGE);
}

void CLQInPlaceDateTime::LeaveWith(UINT key)
{
    // The key is stored before the focus moves: SetFocus can end the edit by itself, and the
    // record must already carry this key. The EndEdit call below then finds m_bEnded set and does
    // nothing.
    m_nLastChar = key;
    if (key == VK_ESCAPE && m_picker)
        m_picker->setDateTime(toQt(m_initialTime));
    const QPointer<CLQInPlaceDateTime> self(this);
    if (CWnd* parent = GetParent())
        parent->SetFocus();
    if (self)
        EndEdit();
}

LRESULT CLQInPlaceDateTime::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETDLGCODE:
        return OnGetDlgCode();
    case WM_CLOSE_MESSAGE:
        DestroyWindow();
        return 0;
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

void CLQInPlaceDateTime::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (lqinplace::IsLeavingKey(nChar) && (m_bExitOnArrows || lqinplace::ControlDown())) {
        LeaveWith(nChar);
        return;
    }
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CLQInPlaceDateTime::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_ESCAPE || nChar == VK_TAB || nChar == VK_RETURN) {
        LeaveWith(nChar);
        return;
    }
    CWnd::OnKeyUp(nChar, nRepCnt, nFlags);
}

void CLQInPlaceDateTime::OnKillFocus(CWnd* newWnd)
{
    CWnd::OnKillFocus(newWnd);
    if (newWnd != this)
        EndEdit();
}

UINT CLQInPlaceDateTime::OnGetDlgCode() { return static_cast<UINT>(DLGC_WANTALLKEYS); }

void CLQInPlaceDateTime::PostNcDestroy()
{
    // Frees the object once its window is gone, unless the destructor is already running.
    if (!m_bDestroying)
        deleteLater();
}

bool CLQInPlaceDateTime::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_picker || !GetSafeHwnd())
        return CWnd::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const UINT vk = lqinplace::KeyOf(key->key());
        if (vk == VK_ESCAPE || vk == VK_TAB || vk == VK_RETURN ||
            (lqinplace::IsLeavingKey(vk) && (key->modifiers() & Qt::ControlModifier))) {
            LeaveWith(vk);
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        QWidget* next = QApplication::focusWidget();
        // Opening the calendar takes the focus from the picker, so popups and children of this
        // window do not end the edit.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
            !QApplication::activePopupWidget() && !(next && (next == this || isAncestorOf(next))))
            EndEdit();
    }
    return CWnd::eventFilter(watched, event);
}
