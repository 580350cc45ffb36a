#pragma once
// The item delegate of owner-drawn list and combo controls: painting becomes a DRAWITEMSTRUCT for the
// control's DrawItem (through a memory DC), and an item's size its measured height. A control that is
// not owner-drawn paints and sizes its items the standard way.

#include <mfcwnd/OwnerDraw.h>

#include <QStyledItemDelegate>

#include <functional>

class CWnd;

class OwnerDrawDelegate : public QStyledItemDelegate
{
public:
    static constexpr int DataRole = Qt::UserRole;
    static constexpr int HeightRole = Qt::UserRole + 1;

    struct Hooks
    {
        UINT ctlType = 0;
        std::function<bool()> ownerDrawn;
        std::function<HWND()> itemWindow;
        std::function<void(DRAWITEMSTRUCT&)> draw;
        // The height of an item that has none of its own.
        std::function<int(int row)> defaultHeight;
    };

    OwnerDrawDelegate(CWnd* control, Hooks hooks, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The owner-draw state bits of a view item's style state.
    static UINT ItemState(const QStyleOptionViewItem& option);

private:
    CWnd* m_control;
    Hooks m_hooks;
};
