/*
 * Keeps a list of print item pictures and lets the user drag one onto a page. AddThumbnail builds
 * the picture once and ties its record to the list row through the row's item data, and painting
 * and dragging both read it back through ItemAt. A drag starts in OnReflectedNotify, follows the
 * cursor in mouseMoveEvent and ends in mouseReleaseEvent, which looks for a CPrintWnd under the
 * cursor. m_dragItem is 0 or more only between those two ends.
 */
#include "CThumbnailListCtrl.h"

#include "CPrintWnd.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int kLabelHeight = 16;

void Frame3D(QPainter& dc, const QRect& r, QColor topLeft, QColor bottomRight)
{
    dc.setPen(topLeft);
    dc.drawLine(r.topLeft(), r.topRight());
    dc.drawLine(r.topLeft(), r.bottomLeft());
    dc.setPen(bottomRight);
    dc.drawLine(r.bottomLeft(), r.bottomRight());
    dc.drawLine(r.topRight(), r.bottomRight());
}

QColor ButtonFace() { return QApplication::palette().color(QPalette::Button); }

} // namespace

CThumbnailListCtrl::CThumbnailListCtrl() = default;
CThumbnailListCtrl::~CThumbnailListCtrl() = default;

// The spacing leaves 4 pixels beside each picture and 8 beyond picture and label in height: 104 x
// 124 per icon.
BOOL CThumbnailListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CListCtrl::Create(style, rect, parent, id))
        return FALSE;
    SetView(LV_VIEW_ICON);
    SetIconSpacing(kThumbnail + 4, kThumbnail + kLabelHeight + 8);
    return TRUE;
}

// A 200 x 100 image exceeds the free width of 97 and becomes 97 x 48, drawn at x = 3 and y = 3 +
// (77 - 48) / 2 = 17. A null image leaves just the framed, button-coloured square.
QImage CThumbnailListCtrl::MakeThumbnail(const QImage& image)
{
    QImage thumb(kThumbnail, kThumbnail, QImage::Format_RGB32);
    thumb.fill(ButtonFace());
    const int freeWidth = kThumbnail - kMargin;
    const int freeHeight = kThumbnail - kMargin - kTextStrip;
    if (!image.isNull()) {
        QSize size = image.size();
        if (size.width() > freeWidth || size.height() > freeHeight)
            size.scale(freeWidth, freeHeight, Qt::KeepAspectRatio);
        // A very long, thin image can scale to a zero side: 10000 x 10 gives 97 x 0, which becomes
        // 97 x 1 here.
        size = size.expandedTo(QSize(1, 1));
        const QRect target(kMargin + (freeWidth - size.width()) / 2,
                           kMargin + (freeHeight - size.height()) / 2, size.width(), size.height());
        QPainter dc(&thumb);
        dc.setRenderHint(QPainter::SmoothPixmapTransform, true);
        dc.drawImage(target, image);
    }
    // Qt allows one active painter per image, so the picture's painter has to end with its block
    // before this one begins.
    QPainter dc(&thumb);
    Frame3D(dc, thumb.rect(), QColor(10, 10, 10), Qt::white);
    return thumb;
}

// The row holds a bare pointer to the item, while m_items owns it. Because each item is allocated
// separately, its address stays the same when the vector grows; storing items by value would break
// the pointers.
int CThumbnailListCtrl::AddThumbnail(const CString& name, const QImage& image, int bitsPerPixel,
                                     int printItem)
{
    auto item = std::make_unique<Item>();
    item->thumbnail = MakeThumbnail(image);
    item->name = name;
    item->printItem = printItem;
    item->sizeText.Format("%dx%dx%d", image.width(), image.height(), bitsPerPixel);
    const int index = InsertItem(GetItemCount(), "");
    SetItemData(index, reinterpret_cast<DWORD_PTR>(item.get()));
    m_items.push_back(std::move(item));
    Arrange(LVA_DEFAULT);
    return index;
}

const CThumbnailListCtrl::Item* CThumbnailListCtrl::ItemAt(int index) const
{
    return reinterpret_cast<const Item*>(GetItemData(index));
}

// Everything is composed in an off-screen image and copied once, which avoids flicker. Rows
// without an item or wholly above or below the window are skipped.
void CThumbnailListCtrl::paintEvent(QPaintEvent*)
{
    QImage memory(size(), QImage::Format_RGB32);
    memory.fill(QColor(192, 192, 192));
    {
        QPainter dc(&memory);
        dc.setFont(font());
        const QFontMetrics metrics(font());
        for (int i = 0; i < GetItemCount(); ++i) {
            const Item* item = ItemAt(i);
            CRect cell;
            if (!item || !GetItemRect(i, &cell, LVIR_BOUNDS) || cell.top > height() || cell.bottom < 0)
                continue;
            const QRect r(cell.left, cell.top, cell.Width(), cell.Height());
            const QPoint corner(r.left() + (r.width() - kThumbnail) / 2, r.top() + 2);
            dc.drawImage(corner, item->thumbnail);
            const QRect picture(corner, QSize(kThumbnail, kThumbnail));
            // The frame starts one pixel outside the picture at the left and top and shares its
            // last row and column at the right and bottom.
            Frame3D(dc, picture.adjusted(-1, -1, 0, 0), Qt::white, QColor(50, 50, 50));
            const bool selected = GetItemState(i, LVIS_SELECTED) != 0;
            const QRect label(picture.left(), picture.bottom() + 3, kThumbnail, kLabelHeight);
            dc.fillRect(label, selected ? QColor(10, 36, 106) : QColor(193, 193, 240));
            Frame3D(dc, label, QColor(100, 100, 100), Qt::white);
            dc.setPen(selected ? Qt::white : Qt::black);
            const QString name = QString::fromUtf8(item->name.GetString());
            dc.drawText(label.adjusted(2, 0, -2, 0), Qt::AlignCenter,
                        metrics.elidedText(name, Qt::ElideRight, label.width() - 4));
            // The size text in the picture's text strip.
            const QRect strip(picture.left(), picture.bottom() - kTextStrip + 1, kThumbnail, kTextStrip - 2);
            // The pen may still be white from a selected label, so it is set again for the size
            // text.
            dc.setPen(Qt::black);
            dc.drawText(strip, Qt::AlignHCenter | Qt::AlignBottom,
                        metrics.elidedText(QString::fromUtf8(item->sizeText.GetString()), Qt::ElideRight,
                                           strip.width() - 4));
        }
    }
    QPainter(this).drawImage(0, 0, memory);
}

BOOL CThumbnailListCtrl::OnReflectedNotify(NMHDR* header, LRESULT* result)
{
    if (header->code != LVN_BEGINDRAG)
        return FALSE;
    const auto* drag = reinterpret_cast<NMLISTVIEW*>(header);
    const Item* item = ItemAt(drag->iItem);
    if (!item)
        return FALSE;
    m_dragItem = drag->iItem;
    auto* image = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    image->setPixmap(m_dragIcon.isNull() ? style()->standardIcon(QStyle::SP_FileIcon).pixmap(32, 32)
                                         : m_dragIcon.scaled(32, 32));
    image->resize(32, 32);
    image->move(QCursor::pos() - QPoint(16, 16));
    image->show();
    m_dragImage.reset(image);
    // With the mouse grabbed, moves and the release reach this list even when the cursor is over a
    // page window.
    grabMouse();
    *result = 0;
    return TRUE;
}

void CThumbnailListCtrl::mouseMoveEvent(QMouseEvent* event)
{
    CListCtrl::mouseMoveEvent(event);
    if (m_dragImage)
        m_dragImage->move(event->globalPosition().toPoint() - QPoint(16, 16));
}

// Ends a drag, if one is running; a release over anything but a page drops nothing.
void CThumbnailListCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    CListCtrl::mouseReleaseEvent(event);
    if (m_dragItem < 0)
        return;
    // The drag picture lies centred under the cursor, so it must be gone before widgetAt, which
    // could otherwise find it instead of the page.
    m_dragImage.reset();
    releaseMouse();
    const Item* item = ItemAt(m_dragItem);
    // Cleared before m_onDrop runs, so the list is no longer dragging if the callback comes back
    // to it.
    m_dragItem = -1;
    const QPoint global = event->globalPosition().toPoint();
    // The widget found may be a child of the page, so the search climbs through the parents to the
    // nearest page window.
    for (QWidget* w = QApplication::widgetAt(global); w; w = w->parentWidget())
        if (auto* page = dynamic_cast<CPrintWnd*>(w)) {
            if (item && m_onDrop)
                m_onDrop(item->printItem, page, page->mapFromGlobal(global));
            return;
        }
}
