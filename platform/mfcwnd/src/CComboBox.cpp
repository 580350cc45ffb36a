/*
 * Presents a QComboBox as a combo box control that is driven by CB_ messages. The public methods
 * send messages to the control's own window, and WindowProc carries them out on the inner widget.
 * The drop-down list has its own handle and procedure: an event filter turns mouse and key input
 * on the list into LB_ and WM_ messages, and ListDefWindowProc answers them unless SubclassList
 * put another procedure in front. Notifications go through Notify, which offers them to the
 * control before the parent.
 */
#include <mfcwnd/CComboBox.h>

#include "SortedPlace.h"

#include <mfcwnd/DialogMessages.h>
#include <mfcwnd/WindowFunctions.h>

#include "OwnerDrawDelegate.h"

#include <win32/Message.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStylePainter>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

namespace {

constexpr int DataRole = OwnerDrawDelegate::DataRole;
constexpr int HeightRole = OwnerDrawDelegate::HeightRole;

bool ownerDrawn(DWORD style) { return (style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0; }

// RECT's right and bottom lie one past the last pixel, while QRect::right() is the last pixel
// itself. A QRect at 0 with width 10 gives right = 10, not 9.
RECT toRect(const QRect& r) { return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

// The drop-down list's window handle: its procedure can be replaced.
class ComboList : public MessageTarget
{
public:
    CComboBox* m_owner = nullptr;
    HWND m_hWnd = nullptr;
    // Must not be null, since WindowProc calls it without a check; SubclassList puts the default
    // back when given null.
    WNDPROC m_proc = &CComboBox::ListDefWindowProc;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return CallWindowProcA(m_proc, m_hWnd, message, wParam, lParam);
    }
    QObject* TargetObject() override { return m_owner->GetComboWidget()->view()->viewport(); }
    bool TargetClientRect(RECT* rect) const override
    {
        const QWidget* viewport = m_owner->GetComboWidget()->view()->viewport();
        *rect = RECT{0, 0, viewport->width(), viewport->height()};
        return true;
    }
};

// Null for a handle whose target is not a combo box list, so callers can pass handles they do not
// know.
ComboList* comboList(HWND hWnd) { return dynamic_cast<ComboList*>(GetMessageTarget(hWnd)); }

} // namespace

// The control's event filter on the field, the list and the list's viewport, together with the
// list's message target and the heights set for owner drawing.
class CComboBox::Private : public QObject
{
public:
    explicit Private(CComboBox* owner) : m_owner(owner) {}

    void DrawField(QPainter& painter, const QRect& rect);
    void Measure(int index, LPCSTR text);
    void SelectFromList(int row);
    bool eventFilter(QObject* watched, QEvent* event) override;

    CComboBox* m_owner;
    ComboList m_list;
    // Height shared by the rows, or -1 while none has been measured or set.
    int m_fixedHeight = -1;
    // Height set for the field through item index -1, or -1 while the font's height applies.
    int m_fieldHeight = -1;
    // As the parent was told (CBN_SETFOCUS, CBN_KILLFOCUS).
    bool m_focused = false;
};

namespace {

// Reports the opening and closing of the list by sending WM_COMMAND to the control itself.
// CComboBox::WindowProc recognises its own handle in lParam and passes the code on through Notify.
class ComboWidget : public QComboBox
{
public:
    ComboWidget(CComboBox* owner, CComboBox::Private* d) : QComboBox(owner), m_owner(owner), m_d(d) {}

    void showPopup() override
    {
        // Sent before the list opens, so a handler of CBN_DROPDOWN can still fill it.
        m_owner->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(m_owner->GetDlgCtrlID()), WORD(CBN_DROPDOWN)),
                             reinterpret_cast<LPARAM>(m_owner->GetSafeHwnd()));
        QComboBox::showPopup();
        m_owner->SendMessage(WM_CTLCOLORLISTBOX, 0, reinterpret_cast<LPARAM>(m_owner->GetListHandle()));
    }

    void hidePopup() override
    {
        // Read before closing, because afterwards the list is hidden in any case. It keeps a call
        // on a closed list from sending CBN_CLOSEUP.
        const bool shown = view()->isVisible();
        QComboBox::hidePopup();
        if (shown)
            m_owner->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(m_owner->GetDlgCtrlID()), WORD(CBN_CLOSEUP)),
                                 reinterpret_cast<LPARAM>(m_owner->GetSafeHwnd()));
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (!ownerDrawn(m_owner->GetStyle())) {
            QComboBox::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        // The style draws only the control's frame and arrow; the contents of the field are left
        // to DrawItem.
        option.currentText.clear();
        option.currentIcon = QIcon();
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        m_d->DrawField(painter, style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                        QStyle::SC_ComboBoxEditField, this));
    }

private:
    CComboBox* m_owner;
    CComboBox::Private* m_d;
};

} // namespace

void CComboBox::Private::DrawField(QPainter& painter, const QRect& rect)
{
    const int current = m_owner->m_combo->currentIndex();
    // ODS_COMBOBOXEDIT lets DrawItem tell the field from a row of the list. Without a selection it
    // gets itemID 0xFFFFFFFF and item data 0, so an override has to check the id before it uses
    // the item.
    UINT state = ODS_COMBOBOXEDIT;
    if (m_owner->m_combo->hasFocus())
        state |= ODS_SELECTED | ODS_FOCUS;
    if (!m_owner->m_combo->isEnabled())
        state |= ODS_DISABLED;
    PaintThroughMemoryDC(painter, rect, [&](HDC dc) {
        DRAWITEMSTRUCT item{ODT_COMBOBOX,
                            m_owner->GetDlgCtrlID(),
                            static_cast<UINT>(current),
                            ODA_DRAWENTIRE,
                            state,
                            m_owner->GetSafeHwnd(),
                            dc,
                            toRect(rect),
                            current >= 0 ? m_owner->GetItemData(current) : 0};
        m_owner->DrawItem(&item);
    });
}

// Asks the owner for a row's height. The row must already be in the widget, since a variable
// height is stored on the item. With a fixed height the question is put once, and not at all if
// CB_SETITEMHEIGHT has already given one.
void CComboBox::Private::Measure(int index, LPCSTR text)
{
    const DWORD style = m_owner->GetStyle();
    if (!ownerDrawn(style))
        return;
    if ((style & CBS_OWNERDRAWVARIABLE) == 0 && m_fixedHeight >= 0)
        return;
    // The height starts as the font's height, so a MeasureItem that changes nothing still leaves a
    // usable value.
    MEASUREITEMSTRUCT measure{ODT_COMBOBOX,
                              m_owner->GetDlgCtrlID(),
                              static_cast<UINT>(index),
                              static_cast<UINT>(std::max(0, m_owner->width())),
                              static_cast<UINT>(m_owner->m_combo->fontMetrics().height()),
                              reinterpret_cast<ULONG_PTR>(text)};
    m_owner->MeasureItem(&measure);
    if (style & CBS_OWNERDRAWVARIABLE)
        m_owner->m_combo->setItemData(index, static_cast<int>(measure.itemHeight), HeightRole);
    else
        m_fixedHeight = static_cast<int>(measure.itemHeight);
}

void CComboBox::Private::SelectFromList(int row)
{
    QComboBox* combo = m_owner->m_combo;
    // Closing first makes CBN_CLOSEUP arrive before CBN_SELCHANGE. Choosing the row that is
    // already current only closes the list, and a row of -1 does the same.
    combo->hidePopup();
    if (row >= 0 && row < combo->count() && row != combo->currentIndex()) {
        combo->setCurrentIndex(row);
        // Needed because setCurrentIndex does not emit activated, the signal that otherwise leads
        // to this notification.
        m_owner->Notify(CBN_SELCHANGE);
    }
}

bool CComboBox::Private::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_owner->m_combo) {
        const QEvent::Type type = event->type();
        // The open list takes the focus from the widget without taking it from the control.
        if ((type != QEvent::FocusIn && type != QEvent::FocusOut) || !m_owner->m_hWnd ||
            m_owner->m_combo->view()->isVisible())
            return false;
        const bool in = type == QEvent::FocusIn;
        // Comparing with m_focused keeps the parent from hearing the same state twice. Focus moved
        // by a popup does not count as a change of the control's focus.
        if (in != m_focused && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            m_focused = in;
            m_owner->Notify(in ? CBN_SETFOCUS : CBN_KILLFOCUS);
        }
        // The event is only observed here; the widget still has to handle it.
        return false;
    }
    QAbstractItemView* view = m_owner->m_combo->view();
    const HWND list = m_list.m_hWnd;
    if (watched == view->viewport()) {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
            type == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton)
                return false;
            const QPoint p = mouse->position().toPoint();
            // Positions are relative to the viewport, which is also the list handle's client area.
            // SendMessageA takes the click through the list's current procedure, so a replacement
            // sees it before ListDefWindowProc does.
            const LPARAM at = static_cast<LPARAM>(MAKELONG(WORD(p.x()), WORD(p.y())));
            if (type == QEvent::MouseButtonRelease)
                SendMessageA(list, WM_LBUTTONUP, 0, at);
            else
                SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
            // Keeps the click from the view's own handling, which would select the row and close
            // the list whatever the procedure decided.
            return true;
        }
        return false;
    }
    const QEvent::Type type = event->type();
    if (watched == view && (type == QEvent::KeyPress || type == QEvent::ShortcutOverride)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // The widget's popup takes Return as early as the shortcut check; the list's answer decides.
            if (view->isVisible())
                SelectFromList(static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0)));
            key->accept();
            // Consumed even when the list is closed. While it is open, a procedure that answers
            // LB_GETCURSEL with -1 lets Return close it without choosing a row.
            return true;
        }
        // ShortcutOverride matters for Return only; the character below must be sent once, on the
        // key press.
        if (type != QEvent::KeyPress)
            return false;
        const QByteArray text = key->text().toUtf8();
        // Only single-byte printable text becomes WM_CHAR: "a" is the byte 0x61 and is sent, while
        // "é" takes two bytes in UTF-8 and is left to Qt, as are control characters below 0x20.
        if (text.size() == 1 && static_cast<unsigned char>(text[0]) >= 0x20) {
            SendMessageA(list, WM_CHAR, static_cast<unsigned char>(text[0]), 0);
            return true;
        }
    }
    return false;
}

// The list needs its owner before it gets a handle, since its target methods go through m_owner
// without a check.
CComboBox::CComboBox() : m_private(std::make_unique<Private>(this)) { m_private->m_list.m_owner = this; }

// The list handle refers to m_list inside m_private, so it is destroyed here, while that member
// still exists.
CComboBox::~CComboBox()
{
    if (m_listHandle)
        ::DestroyWindow(m_listHandle);
}

// Builds the control in order: the window, the inner widget, the delegate for owner drawing, the
// size of the field, the list's handle and filters, and the signals. A control whose window cannot
// be created gets none of these.
BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CWnd::Create("COMBOBOX", "", style | WS_CHILD, rect, parent, id))
        return FALSE;
    m_combo = new ComboWidget(this, m_private.get());
    m_combo->setGeometry(0, 0, width(), height());
    OwnerDrawDelegate::Hooks hooks;
    hooks.ctlType = ODT_COMBOBOX;
    hooks.ownerDrawn = [this] { return ownerDrawn(GetStyle()); };
    hooks.itemWindow = [this] { return m_listHandle; };
    hooks.draw = [this](DRAWITEMSTRUCT& item) { DrawItem(&item); };
    hooks.defaultHeight = [this](int row) { return GetItemHeight(row); };
    m_combo->setItemDelegate(new OwnerDrawDelegate(this, std::move(hooks), m_combo));
    // The low two bits hold the kind of combo box; the other style flags lie above them.
    const DWORD kind = style & 0x3;
    m_combo->setEditable(kind == CBS_DROPDOWN || kind == CBS_SIMPLE);
    if (kind == CBS_DROPDOWN || kind == CBS_DROPDOWNLIST) {
        // The height asked for is that of the open list: the field is one line, the rest bounds the list.
        const int field = m_combo->sizeHint().height();
        if (height() > field) {
            const int row = std::max(1, m_combo->fontMetrics().height());
            // With a height of 120, a field of 24 and a text line of 16, the list shows (120 - 24)
            // / 16 = 6 rows and the window shrinks to 24. At least one row stays visible.
            m_combo->setMaxVisibleItems(std::max(1, (height() - field) / row));
            resize(width(), field);
            m_combo->setGeometry(0, 0, width(), height());
        }
    }
    setFocusProxy(m_combo);
    m_listHandle = CreateMessageHandle(&m_private->m_list, HWND_MESSAGE);
    m_private->m_list.m_hWnd = m_listHandle;
    m_combo->view()->installEventFilter(m_private.get());
    m_combo->view()->viewport()->installEventFilter(m_private.get());
    // Qt emits activated only for a choice made by the user, so CB_SETCURSEL sends no
    // CBN_SELCHANGE.
    connect(m_combo, &QComboBox::activated, this, [this](int) { Notify(CBN_SELCHANGE); });
    // A line edit exists only in the editable kinds. Its textEdited signal, too, comes from typing
    // and not from text set by code.
    if (QLineEdit* edit = m_combo->lineEdit())
        connect(edit, &QLineEdit::textEdited, this, [this] {
            Notify(CBN_EDITUPDATE);
            Notify(CBN_EDITCHANGE);
        });
    m_combo->installEventFilter(m_private.get());
    m_combo->show();
    // Called last, so an override finds the widget and the list handle in place.
    PreSubclassWindow();
    return TRUE;
}

int CComboBox::GetCount() const
{
    // The const methods cast because SendMessage is not const. Going through a message instead of
    // reading the widget lets an override of WindowProc see and change the answer.
    return static_cast<int>(const_cast<CComboBox*>(this)->SendMessage(CB_GETCOUNT));
}

int CComboBox::GetCurSel() const
{
    return static_cast<int>(const_cast<CComboBox*>(this)->SendMessage(CB_GETCURSEL));
}

int CComboBox::SetCurSel(int index)
{
    return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index)));
}

int CComboBox::AddString(LPCSTR text)
{
    return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

int CComboBox::InsertString(int index, LPCSTR text)
{
    return static_cast<int>(
        SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}

int CComboBox::DeleteString(UINT index) { return static_cast<int>(SendMessage(CB_DELETESTRING, index)); }

void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT); }

int CComboBox::GetLBTextLen(int index) const
{
    return static_cast<int>(
        const_cast<CComboBox*>(this)->SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index)));
}

void CComboBox::GetLBText(int index, CString& text) const
{
    const int length = GetLBTextLen(index);
    // An invalid index gives CB_ERR, which is negative; the text then comes back empty.
    if (length < 0) {
        text.Empty();
        return;
    }
    // One byte more than the length, since CB_GETLBTEXT also writes the terminating zero.
    std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
    const_cast<CComboBox*>(this)->SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index),
                                              reinterpret_cast<LPARAM>(buffer.data()));
    text = buffer.c_str();
}

DWORD_PTR CComboBox::GetItemData(int index) const
{
    return static_cast<DWORD_PTR>(
        const_cast<CComboBox*>(this)->SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(index)));
}

int CComboBox::SetItemData(int index, DWORD_PTR data)
{
    return static_cast<int>(
        SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}

int CComboBox::SetItemHeight(int index, UINT height)
{
    return static_cast<int>(
        SendMessage(CB_SETITEMHEIGHT, static_cast<WPARAM>(index), static_cast<LPARAM>(height)));
}

int CComboBox::GetItemHeight(int index) const
{
    return static_cast<int>(
        const_cast<CComboBox*>(this)->SendMessage(CB_GETITEMHEIGHT, static_cast<WPARAM>(index)));
}

void CComboBox::ShowDropDown(BOOL show) { SendMessage(CB_SHOWDROPDOWN, show ? 1 : 0); }

BOOL CComboBox::GetDroppedState() const
{
    return static_cast<BOOL>(const_cast<CComboBox*>(this)->SendMessage(CB_GETDROPPEDSTATE));
}

CString CComboBox::GetWindowText() const
{
    auto* self = const_cast<CComboBox*>(this);
    const int length = static_cast<int>(self->SendMessage(WM_GETTEXTLENGTH));
    // WM_GETTEXT counts the terminating zero in the size it is given: for "abc" the buffer has 4
    // bytes and 3 are copied before the zero.
    std::string buffer(static_cast<std::size_t>(std::max(length, 0)) + 1, '\0');
    self->SendMessage(WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
    return CString(buffer.c_str());
}

// Returns the procedure that was in place, which the new one should call for messages it does not
// handle. Null as the new procedure restores the default; a null result means the handle is not a
// combo box list.
WNDPROC CComboBox::SubclassList(HWND list, WNDPROC proc)
{
    ComboList* target = comboList(list);
    if (!target)
        return nullptr;
    return std::exchange(target->m_proc, proc ? proc : &CComboBox::ListDefWindowProc);
}

// Default behaviour of the list, working on the view of the widget's popup. Messages not listed
// here give 0, as does a handle that is no combo box list or whose control has no widget yet.
LRESULT CComboBox::ListDefWindowProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam)
{
    ComboList* target = comboList(list);
    if (!target || !target->m_owner->m_combo)
        return 0;
    CComboBox* owner = target->m_owner;
    QAbstractItemView* view = owner->m_combo->view();
    QAbstractItemModel* model = view->model();
    const int count = owner->m_combo->count();
    const auto rowAt = [&](LPARAM at) {
        // The casts to short keep the sign: a low word of 0xFFFF is x = -1, left of the list, and
        // not 65535.
        const QModelIndex index =
            view->indexAt(QPoint(static_cast<short>(LOWORD(static_cast<DWORD_PTR>(at))),
                                 static_cast<short>(HIWORD(static_cast<DWORD_PTR>(at)))));
        return index.isValid() ? index.row() : -1;
    };
    switch (message) {
    case LB_GETCURSEL: {
        const QModelIndex current = view->currentIndex();
        return current.isValid() ? current.row() : LB_ERR;
    }
    case LB_SETCURSEL: {
        const int row = static_cast<int>(wParam);
        // Moves only the highlight in the list. The control's selection stays as it is until
        // SelectFromList, and an index out of range clears the highlight.
        view->setCurrentIndex(row >= 0 && row < count ? model->index(row, 0) : QModelIndex());
        return row >= 0 && row < count ? row : LB_ERR;
    }
    case LB_GETCOUNT:
        return count;
    case LB_GETTOPINDEX: {
        const QModelIndex top = view->indexAt(QPoint(1, 1));
        return top.isValid() ? top.row() : 0;
    }
    case LB_GETITEMHEIGHT: {
        const int row = std::clamp(static_cast<int>(wParam), 0, std::max(count - 1, 0));
        // A list that has not been laid out can give an empty rectangle; the height then comes
        // from CB_GETITEMHEIGHT. The index is clamped, so one out of range measures the nearest
        // row.
        const QRect r = count ? view->visualRect(model->index(row, 0)) : QRect();
        return r.height() > 0 ? r.height() : owner->GetItemHeight(row);
    }
    case LB_GETITEMRECT: {
        const int row = static_cast<int>(wParam);
        if (row < 0 || row >= count || !lParam)
            return LB_ERR;
        *reinterpret_cast<RECT*>(lParam) = toRect(view->visualRect(model->index(row, 0)));
        return 0;
    }
    case LB_ITEMFROMPOINT: {
        const int row = rowAt(lParam);
        // Away from the rows the answer is the last row with 1 in the high word: with 5 rows that
        // is MAKELONG(4, 1), or 0x10004.
        return row >= 0 ? row : MAKELONG(WORD(std::max(count - 1, 0)), WORD(1));
    }
    // Pressing only highlights the row; the choice is made on release. A release away from the
    // rows leaves the list open.
    case WM_LBUTTONDOWN: {
        const int row = rowAt(lParam);
        if (row >= 0)
            view->setCurrentIndex(model->index(row, 0));
        return 0;
    }
    case WM_LBUTTONUP: {
        const int row = rowAt(lParam);
        if (row >= 0)
            owner->m_private->SelectFromList(row);
        return 0;
    }
    default:
        return 0;
    }
}

// For derived classes to override when the style asks for owner drawing; the base draws nothing.
void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}

void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

// An override that returns TRUE keeps the notification from the parent.
BOOL CComboBox::OnReflectedNotify(UINT) { return FALSE; }

void CComboBox::Notify(UINT code)
{
    if (OnReflectedNotify(code))
        return;
    NotifyParent(m_hWnd, code);
}

// Carries out the CB_ messages and the text messages on the inner widget, and is the place where
// the methods above end up. Here wParam is read as an item index in advance, and messages that use
// it otherwise ignore that reading.
LRESULT CComboBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && LOWORD(wParam) == GetDlgCtrlID() &&
        reinterpret_cast<HWND>(lParam) == m_hWnd &&
        (HIWORD(wParam) == CBN_DROPDOWN || HIWORD(wParam) == CBN_CLOSEUP)) {
        // The widget opening or closing its list: tell the control and its parent.
        Notify(HIWORD(wParam));
        return 0;
    }
    // CWnd::Create runs before the widget is made, so messages can arrive while there is none.
    if (!m_combo)
        return CWnd::WindowProc(message, wParam, lParam);
    const int count = m_combo->count();
    const int index = static_cast<int>(wParam);
    const bool valid = index >= 0 && index < count;
    switch (message) {
    case CB_GETCOUNT:
        return count;
    case CB_GETCURSEL:
        return m_combo->currentIndex();
    case CB_SETCURSEL:
        // An index out of range, such as -1, clears the selection and returns CB_ERR.
        m_combo->setCurrentIndex(valid ? index : -1);
        return valid ? index : CB_ERR;
    case CB_ADDSTRING:
    case CB_INSERTSTRING: {
        const auto text = reinterpret_cast<LPCSTR>(lParam);
        // A negative index appends. With 3 items, inserting at 3 also appends, while 4 is refused.
        int at = message == CB_ADDSTRING || index < 0 ? count : index;
        if (at > count)
            return CB_ERR;
        // Sorting applies to CB_ADDSTRING only; CB_INSERTSTRING keeps the place it was given.
        if (message == CB_ADDSTRING && (GetStyle() & CBS_SORT))
            at = SortedPlace(
                count, [this](int i) { return m_combo->itemText(i); }, text);
        // Read before the insertion, which may change it.
        const int current = m_combo->currentIndex();
        m_combo->insertItem(at, QString::fromUtf8(text ? text : ""));
        m_combo->setItemData(at, 0ULL, DataRole);
        // The widget selects the first item added to an empty list; this control keeps no selection.
        if (current < 0)
            m_combo->setCurrentIndex(-1);
        m_private->Measure(at, text);
        return at;
    }
    case CB_DELETESTRING: {
        if (!valid)
            return CB_ERR;
        // On removal of the current item Qt moves the selection to a neighbour. This control ends
        // up with none instead, and a selection on another item is kept.
        const bool wasCurrent = m_combo->currentIndex() == index;
        m_combo->removeItem(index);
        if (wasCurrent)
            m_combo->setCurrentIndex(-1);
        return m_combo->count();
    }
    case CB_RESETCONTENT:
        m_combo->clear();
        return CB_OKAY;
    case CB_GETLBTEXTLEN:
        return valid ? static_cast<LRESULT>(m_combo->itemText(index).toUtf8().size()) : CB_ERR;
    case CB_GETLBTEXT: {
        if (!valid || !lParam)
            return CB_ERR;
        const QByteArray text = m_combo->itemText(index).toUtf8();
        // The extra byte is the zero that QByteArray keeps after its data. The caller's buffer
        // must hold the length from CB_GETLBTEXTLEN plus one.
        std::memcpy(reinterpret_cast<char*>(lParam), text.constData(),
                    static_cast<std::size_t>(text.size()) + 1);
        return text.size();
    }
    case CB_GETITEMDATA:
        return valid ? static_cast<LRESULT>(m_combo->itemData(index, DataRole).toULongLong()) : CB_ERR;
    case CB_SETITEMDATA:
        if (!valid)
            return CB_ERR;
        m_combo->setItemData(index, static_cast<qulonglong>(lParam), DataRole);
        return CB_OKAY;
    case CB_SETITEMHEIGHT:
        // Index -1 means the field. With CBS_OWNERDRAWVARIABLE the height belongs to one row,
        // otherwise to all rows, and the index is then not checked.
        if (index == -1)
            m_private->m_fieldHeight = static_cast<int>(lParam);
        else if (GetStyle() & CBS_OWNERDRAWVARIABLE) {
            if (!valid)
                return CB_ERR;
            m_combo->setItemData(index, static_cast<int>(lParam), HeightRole);
        } else
            m_private->m_fixedHeight = static_cast<int>(lParam);
        return CB_OKAY;
    case CB_GETITEMHEIGHT: {
        if (index == -1)
            return m_private->m_fieldHeight >= 0 ? m_private->m_fieldHeight : m_combo->fontMetrics().height();
        // A row's own height comes first, then the shared one, then the font's height.
        if ((GetStyle() & CBS_OWNERDRAWVARIABLE) && valid) {
            const QVariant h = m_combo->itemData(index, HeightRole);
            if (h.isValid())
                return h.toInt();
        }
        return m_private->m_fixedHeight >= 0 ? m_private->m_fixedHeight : m_combo->fontMetrics().height();
    }
    case CB_SHOWDROPDOWN:
        // Both calls reach the overrides in ComboWidget, so opening and closing from code also
        // notifies the parent.
        if (wParam)
            m_combo->showPopup();
        else
            m_combo->hidePopup();
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return m_combo->view()->isVisible() ? TRUE : FALSE;
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(m_combo->currentText().toUtf8().size());
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<char*>(lParam);
        if (!buffer || wParam == 0)
            return 0;
        const QByteArray text = m_combo->currentText().toUtf8();
        // wParam counts the terminating zero: "Hello" into 5 bytes gives "Hell" and returns 4.
        const std::size_t copied = std::min(static_cast<std::size_t>(text.size()), wParam - 1);
        std::memcpy(buffer, text.constData(), copied);
        buffer[copied] = '\0';
        return static_cast<LRESULT>(copied);
    }
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

void CComboBox::resizeEvent(QResizeEvent* event)
{
    CWnd::resizeEvent(event);
    // CWnd::Create can resize the window before the inner widget exists.
    if (m_combo)
        m_combo->setGeometry(0, 0, width(), height());
}
