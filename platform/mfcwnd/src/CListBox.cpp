/*
 * Implements a Win32 list box on top of a QListView and a QStandardItemModel, both built by
 * Create(). The item methods pack their arguments into LB_ messages and WindowProc() answers those
 * against the model, so code that sends the messages directly gets the same results. Each row
 * carries its text and its item data, plus a height of its own when heights vary. User actions
 * travel the other way: from the view through Notify() to OnReflectedNotify(), then to the parent.
 * Until the view exists, messages fall through to CWnd.
 */
#include <mfcwnd/CListBox.h>

#include "SortedPlace.h"

#include <mfcwnd/DialogMessages.h>
#include <mfcwnd/WindowFunctions.h>

#include "OwnerDrawDelegate.h"

#include <QListView>
#include <QMouseEvent>
#include <QStandardItemModel>

#include <algorithm>
#include <cstring>
#include <string>

IMPLEMENT_DYNAMIC(CListBox, CWnd)

namespace {

constexpr int DataRole = OwnerDrawDelegate::DataRole;
constexpr int HeightRole = OwnerDrawDelegate::HeightRole;

bool ownerDrawn(DWORD style) { return (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }

} // namespace

CListBox::CListBox() = default;
CListBox::~CListBox() = default;

// CWnd::Create() comes first because the view's geometry and the hooks rely on the window's
// handle, style and size. If it fails, neither model nor view is built, and the m_view checks
// elsewhere keep holding.
BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CWnd::Create("LISTBOX", "", style | WS_CHILD, rect, parent, id))
        return FALSE;
    m_model = new QStandardItemModel(this);
    m_view = new QListView(this);
    m_view->setModel(m_model);
    // The template's WS_BORDER gives the sunken frame; owner-drawn lists inside other windows have none.
    m_view->setFrameShape((style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows can differ in height under LBS_OWNERDRAWVARIABLE; uniform sizes would let the view
    // reuse one row's height for all.
    m_view->setUniformItemSizes(false);
    m_view->setGeometry(0, 0, width(), height());
    OwnerDrawDelegate::Hooks hooks;
    hooks.ctlType = ODT_LISTBOX;
    // The style is read at each call rather than captured, so a style changed after creation is
    // followed.
    hooks.ownerDrawn = [this] { return ownerDrawn(GetStyle()); };
    hooks.itemWindow = [this] { return m_hWnd; };
    hooks.draw = [this](DRAWITEMSTRUCT& item) { DrawItem(&item); };
    hooks.defaultHeight = [this](int row) { return GetItemHeight(row); };
    m_view->setItemDelegate(new OwnerDrawDelegate(this, std::move(hooks), m_view));
    // Qt delivers mouse events to the viewport, not to the view itself, so the double-click filter
    // has to sit there.
    m_view->viewport()->installEventFilter(this);
    setFocusProxy(m_view);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex&, const QModelIndex&) {
                // currentChanged also fires when code moves the current row. This test passes a
                // change on only while the mouse is over the rows or the view has the focus, so
                // presetting a row in a list the user is not in sends no LBN_SELCHANGE.
                if (m_view->viewport()->underMouse() || m_view->hasFocus())
                    Notify(LBN_SELCHANGE);
            });
    m_view->show();
    PreSubclassWindow();
    return TRUE;
}

bool CListBox::eventFilter(QObject* watched, QEvent* event)
{
    if (m_view && watched == m_view->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            const QPoint p = m_view->viewport()->mapTo(this, mouse->position().toPoint());
            // The row under the click is chosen (LBN_SELCHANGE) before the double click is told.
            if (const QModelIndex row = m_view->indexAt(mouse->position().toPoint());
                row.isValid() && row != m_view->currentIndex())
                m_view->setCurrentIndex(row);
            // Stored before Notify() so that a handler of LBN_DBLCLK can already read the click
            // position, in this window's coordinates rather than the viewport's.
            m_notifyPoint = CPoint(p.x(), p.y());
            Notify(LBN_DBLCLK);
        }
    }
    return CWnd::eventFilter(watched, event);
}

void CListBox::resizeEvent(QResizeEvent* event)
{
    CWnd::resizeEvent(event);
    if (m_view)
        m_view->setGeometry(0, 0, width(), height());
}

// An override that returns TRUE ends the notification; FALSE lets Notify() go on to the parent.
BOOL CListBox::OnReflectedNotify(UINT) { return FALSE; }

// The reflected handler runs first and regardless of LBS_NOTIFY; that style only decides whether
// the parent is told.
void CListBox::Notify(UINT code)
{
    if (OnReflectedNotify(code) || !(GetStyle() & LBS_NOTIFY))
        return;
    NotifyParent(m_hWnd, code);
}

// Asks MeasureItem() for a height. With LBS_OWNERDRAWVARIABLE this happens for each inserted row
// and the answer is kept on that row. With a fixed height it happens only while m_fixedHeight is
// negative, and the answer then serves the whole list. The row must already be in the model, since
// its item data is read here.
void CListBox::Measure(int index)
{
    const DWORD style = GetStyle();
    if (!ownerDrawn(style) || ((style & LBS_OWNERDRAWVARIABLE) == 0 && m_fixedHeight >= 0))
        return;
    // itemHeight starts as the font height, so a MeasureItem() that leaves it alone yields rows
    // one text line high. During insertion the item data is still 0, because SetItemData() can
    // only follow.
    MEASUREITEMSTRUCT measure{ODT_LISTBOX,
                              GetDlgCtrlID(),
                              static_cast<UINT>(index),
                              static_cast<UINT>(std::max(0, m_view->viewport()->width())),
                              static_cast<UINT>(m_view->fontMetrics().height()),
                              static_cast<ULONG_PTR>(m_model->item(index)->data(DataRole).toULongLong())};
    MeasureItem(&measure);
    if (style & LBS_OWNERDRAWVARIABLE)
        m_model->item(index)->setData(static_cast<int>(measure.itemHeight), HeightRole);
    else
        m_fixedHeight = static_cast<int>(measure.itemHeight);
}

void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}

void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

int CListBox::GetCount() const
{
    // SendMessage() is not const, hence the cast in this and the other getters; the messages they
    // send leave the model unchanged.
    return static_cast<int>(const_cast<CListBox*>(this)->SendMessage(LB_GETCOUNT));
}

int CListBox::GetCurSel() const
{
    return static_cast<int>(const_cast<CListBox*>(this)->SendMessage(LB_GETCURSEL));
}

int CListBox::SetCurSel(int index)
{
    return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(index)));
}

int CListBox::AddString(LPCSTR text)
{
    return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

int CListBox::InsertString(int index, LPCSTR text)
{
    return static_cast<int>(
        SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}

int CListBox::DeleteString(UINT index) { return static_cast<int>(SendMessage(LB_DELETESTRING, index)); }

void CListBox::ResetContent() { SendMessage(LB_RESETCONTENT); }

int CListBox::GetTextLen(int index) const
{
    return static_cast<int>(
        const_cast<CListBox*>(this)->SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(index)));
}

// Lengths are counted in UTF-8 bytes, not characters, so a single "é" gives 2. A bad index empties
// the text and returns LB_ERR.
int CListBox::GetText(int index, CString& text) const
{
    const int length = GetTextLen(index);
    if (length < 0) {
        text.Empty();
        return LB_ERR;
    }
    // One byte more than the length, because LB_GETTEXT also copies the terminating zero.
    std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
    const_cast<CListBox*>(this)->SendMessage(LB_GETTEXT, static_cast<WPARAM>(index),
                                             reinterpret_cast<LPARAM>(buffer.data()));
    text = buffer.c_str();
    return length;
}

// A bad index yields LB_ERR, which as a DWORD_PTR has all bits set and looks the same as an item
// that stores that value.
DWORD_PTR CListBox::GetItemData(int index) const
{
    return static_cast<DWORD_PTR>(
        const_cast<CListBox*>(this)->SendMessage(LB_GETITEMDATA, static_cast<WPARAM>(index)));
}

int CListBox::SetItemData(int index, DWORD_PTR data)
{
    return static_cast<int>(
        SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}

void* CListBox::GetItemDataPtr(int index) const { return reinterpret_cast<void*>(GetItemData(index)); }

int CListBox::SetItemDataPtr(int index, void* data)
{
    return SetItemData(index, reinterpret_cast<DWORD_PTR>(data));
}

int CListBox::GetTopIndex() const
{
    return static_cast<int>(const_cast<CListBox*>(this)->SendMessage(LB_GETTOPINDEX));
}

int CListBox::GetItemRect(int index, LPRECT rect) const
{
    return static_cast<int>(const_cast<CListBox*>(this)->SendMessage(
        LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}

int CListBox::GetItemHeight(int index) const
{
    return static_cast<int>(
        const_cast<CListBox*>(this)->SendMessage(LB_GETITEMHEIGHT, static_cast<WPARAM>(index)));
}

int CListBox::SetItemHeight(int index, UINT height)
{
    return static_cast<int>(
        SendMessage(LB_SETITEMHEIGHT, static_cast<WPARAM>(index), static_cast<LPARAM>(height)));
}

UINT CListBox::ItemFromPoint(CPoint point, BOOL& outside) const
{
    const auto result = static_cast<DWORD>(const_cast<CListBox*>(this)->SendMessage(
        LB_ITEMFROMPOINT, 0, static_cast<LPARAM>(MAKELONG(WORD(point.x), WORD(point.y)))));
    outside = HIWORD(result) != 0;
    return LOWORD(result);
}

LRESULT CListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_view)
        return CWnd::WindowProc(message, wParam, lParam);
    const int count = m_model->rowCount();
    // LB_ messages that name a row carry it in wParam; a caller's -1 comes back as -1 here and
    // fails the range check.
    const int index = static_cast<int>(wParam);
    const bool valid = index >= 0 && index < count;
    switch (message) {
    case LB_GETCOUNT:
        return count;
    case LB_GETCURSEL: {
        // The selection is asked, not the current index, because clearSelection() leaves the
        // current index where it was.
        const QModelIndexList selected = m_view->selectionModel()->selectedIndexes();
        return selected.isEmpty() ? LB_ERR : selected.first().row();
    }
    case LB_SETCURSEL:
        // An index of -1 clears the selection, and the answer is LB_ERR even though the clearing
        // worked.
        if (!valid) {
            m_view->clearSelection();
            return LB_ERR;
        }
        m_view->setCurrentIndex(m_model->index(index, 0));
        return index;
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
        const auto text = reinterpret_cast<LPCSTR>(lParam);
        // With 3 rows, inserting at -1 or 3 appends, while 4 is refused with LB_ERR.
        int at = message == LB_ADDSTRING || index < 0 ? count : index;
        if (at > count)
            return LB_ERR;
        // Only LB_ADDSTRING sorts; LB_INSERTSTRING keeps the requested place even in an LBS_SORT
        // list.
        if (message == LB_ADDSTRING && (GetStyle() & LBS_SORT))
            at = SortedPlace(
                count, [this](int i) { return m_model->item(i)->text(); }, text);
        auto* item = new QStandardItem(QString::fromUtf8(text ? text : ""));
        item->setData(0ULL, DataRole);
        item->setEditable(false);
        m_model->insertRow(at, item);
        Measure(at);
        return at;
    }
    case LB_DELETESTRING:
        if (!valid)
            return LB_ERR;
        m_model->removeRow(index);
        return m_model->rowCount();
    case LB_RESETCONTENT:
        // m_fixedHeight survives the reset, so a list with fixed height is not measured again when
        // refilled.
        m_model->removeRows(0, count);
        return LB_OKAY;
    case LB_GETTEXTLEN:
        return valid ? static_cast<LRESULT>(m_model->item(index)->text().toUtf8().size()) : LB_ERR;
    case LB_GETTEXT: {
        if (!valid || !lParam)
            return LB_ERR;
        const QByteArray text = m_model->item(index)->text().toUtf8();
        // The caller's buffer must hold LB_GETTEXTLEN plus one bytes, since the terminator is
        // copied too.
        std::memcpy(reinterpret_cast<char*>(lParam), text.constData(),
                    static_cast<std::size_t>(text.size()) + 1);
        return text.size();
    }
    case LB_GETITEMDATA:
        return valid ? static_cast<LRESULT>(m_model->item(index)->data(DataRole).toULongLong()) : LB_ERR;
    case LB_SETITEMDATA:
        if (!valid)
            return LB_ERR;
        m_model->item(index)->setData(static_cast<qulonglong>(lParam), DataRole);
        return LB_OKAY;
    case LB_GETTOPINDEX: {
        // Probes a point just inside the viewport's corner; an empty list gives 0, not an error.
        const QModelIndex top = m_view->indexAt(QPoint(1, 1));
        return top.isValid() ? top.row() : 0;
    }
    case LB_GETITEMRECT: {
        if (!valid || !lParam)
            return LB_ERR;
        const QRect r = m_view->visualRect(m_model->index(index, 0));
        const QPoint topLeft = m_view->viewport()->mapTo(this, r.topLeft());
        *reinterpret_cast<RECT*>(lParam) =
            RECT{topLeft.x(), topLeft.y(), topLeft.x() + r.width(), topLeft.y() + r.height()};
        return LB_OKAY;
    }
    case LB_GETITEMHEIGHT: {
        // A row's own height wins, then the height shared by the list, then the font height.
        if ((GetStyle() & LBS_OWNERDRAWVARIABLE) && valid) {
            const QVariant h = m_model->item(index)->data(HeightRole);
            if (h.isValid())
                return h.toInt();
        }
        return m_fixedHeight >= 0 ? m_fixedHeight : m_view->fontMetrics().height();
    }
    case LB_SETITEMHEIGHT:
        // In a variable list only the named row changes; otherwise the index is ignored and the
        // height applies to the whole list.
        if (GetStyle() & LBS_OWNERDRAWVARIABLE) {
            if (!valid)
                return LB_ERR;
            m_model->item(index)->setData(static_cast<int>(lParam), HeightRole);
        } else
            m_fixedHeight = static_cast<int>(lParam);
        m_view->doItemsLayout();
        return LB_OKAY;
    case LB_ITEMFROMPOINT: {
        // The casts through short restore negative coordinates: -5 travels as 0xFFFB and would
        // otherwise arrive as 65531.
        const QPoint p(static_cast<short>(LOWORD(static_cast<DWORD_PTR>(lParam))),
                       static_cast<short>(HIWORD(static_cast<DWORD_PTR>(lParam))));
        const QModelIndex at = m_view->indexAt(m_view->viewport()->mapFrom(this, p));
        if (at.isValid())
            return MAKELONG(WORD(at.row()), WORD(0));
        // A miss names the last row and sets the outside flag: 4 rows give row 3, and an empty
        // list gives row 0.
        return MAKELONG(WORD(std::max(count - 1, 0)), WORD(1));
    }
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}
