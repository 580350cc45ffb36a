/*
 * Asks the ownerDrawn hook on each paint and size request, and either falls back to the Qt base
 * class or hands over to the other hooks. Painting collects the item's row, state bits, data value
 * and rectangle and passes them to the draw hook inside a temporary memory DC. The hooks a path
 * calls must be set, since an empty std::function throws.
 */
#include "OwnerDrawDelegate.h"

#include <mfcwnd/CWnd.h>

#include <QPainter>

OwnerDrawDelegate::OwnerDrawDelegate(CWnd* control, Hooks hooks, QObject* parent)
    : QStyledItemDelegate(parent), m_control(control), m_hooks(std::move(hooks))
{
}

UINT OwnerDrawDelegate::ItemState(const QStyleOptionViewItem& option)
{
    UINT state = 0;
    if (option.state & QStyle::State_Selected)
        state |= ODS_SELECTED;
    if (option.state & QStyle::State_HasFocus)
        state |= ODS_FOCUS;
    if (!(option.state & QStyle::State_Enabled))
        state |= ODS_DISABLED;
    return state;
}

void OwnerDrawDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    if (!m_hooks.ownerDrawn()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QRect& r = option.rect;
    PaintThroughMemoryDC(*painter, r, [&](HDC dc) {
        // The right and bottom edges of a RECT are exclusive, while QRect::right() is left plus
        // width minus one. They are therefore added up: left 10 and width 5 give 15, not 14.
        DRAWITEMSTRUCT item{m_hooks.ctlType,
                            m_control->GetDlgCtrlID(),
                            static_cast<UINT>(index.row()),
                            ODA_DRAWENTIRE,
                            ItemState(option),
                            m_hooks.itemWindow(),
                            dc,
                            RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()},
                            static_cast<ULONG_PTR>(index.data(DataRole).toULongLong())};
        m_hooks.draw(item);
    });
}

QSize OwnerDrawDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!m_hooks.ownerDrawn())
        return QStyledItemDelegate::sizeHint(option, index);
    const QVariant height = index.data(HeightRole);
    // A height stored on the item wins over the default; the width is simply the one passed in.
    return QSize(option.rect.width(), height.isValid() ? height.toInt() : m_hooks.defaultHeight(index.row()));
}
