#pragma once
// The thumbnails of the print items in an icon view: each a 100 x 100 picture with the image centred
// in it (never enlarged), the name in a label below and "w x h x bits" at the bottom. A thumbnail
// dragged out of the list and released over a page window is handed to `m_onDrop`.

#include <mfcwnd/CListCtrl.h>

#include <QFont>
#include <QImage>
#include <QPixmap>

#include <functional>
#include <memory>
#include <vector>

class CPrintWnd;
class QWidget;

class CThumbnailListCtrl : public CListCtrl
{
public:
    static constexpr int kThumbnail = 100;
    static constexpr int kMargin = 3;
    static constexpr int kTextStrip = 20;
    static constexpr UINT kId = 500;

    struct Item
    {
        QImage thumbnail;
        CString name;
        int printItem = 0;
        CString sizeText;
    };

    CThumbnailListCtrl();
    ~CThumbnailListCtrl() override;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) override;
    // A thumbnail of a top-down image, appended; its index.
    int AddThumbnail(const CString& name, const QImage& image, int bitsPerPixel, int printItem);
    const Item* ItemAt(int index) const;
    // The thumbnail picture of an image: centred in the free 97 x 77 area, scaled down to fit.
    static QImage MakeThumbnail(const QImage& image);

    // The print item dropped and the page window and its client point under the cursor.
    std::function<void(int printItem, CPrintWnd* page, QPoint client)> m_onDrop;
    int DraggedItem() const { return m_dragItem; }
    // What follows the mouse during a drag (32 x 32); a standard icon when null.
    QPixmap m_dragIcon;

protected:
    BOOL OnReflectedNotify(NMHDR* header, LRESULT* result) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::vector<std::unique_ptr<Item>> m_items;
    int m_dragItem = -1;
    std::unique_ptr<QWidget> m_dragImage;
};
