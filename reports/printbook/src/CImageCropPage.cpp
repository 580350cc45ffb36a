/*
 * Lets the user choose a part of an image by dragging a selection over a scaled view of it. Layout
 * fits the image into the page as m_rcFrame and takes m_rcSelection from the frame or from the
 * stored profile values; the mouse handlers then change the selection, and OnOK stores it. Both
 * rectangles are in page pixels, and GetImageAreaRect converts the selection to image pixels. The
 * selection may be dragged beyond the frame, because the clipping happens in that conversion.
 */
#include "CImageCropPage.h"

#include "ReportBookStrings.h"

#include "DibSection.h"
#include "PageFit.h"
#include "RectHandles.h"
#include "ReportBookProfile.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr const char* kSection = "SELECTIONPOS";

CPoint At(const QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    return CPoint(p.x(), p.y());
}

} // namespace

CImageCropPage::CImageCropPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::number(kTemplateId));
    setWindowTitle(reportbook::ReportText(reportbook::IDS_PAGE_IMAGE_AREA));
    // Without tracking, Qt sends move events only while a button is down, and the cursor would not
    // change when hovering over a handle.
    setMouseTracking(true);
    // The top 30 pixels of the page are kept free for the box.
    m_selectAll = new QCheckBox(reportbook::ReportText(reportbook::IDS_WHOLE_IMAGE), this);
    m_selectAll->setObjectName("5029");
    m_selectAll->move(20, 4);
    // clicked is not emitted by setChecked, so the setChecked in Layout does not lead back into
    // OnSelectAllClicked.
    connect(m_selectAll, &QCheckBox::clicked, this, [this] { OnSelectAllClicked(); });
}

// When no bitmap can be read, the default size gives the frame its proportions, so layout and
// conversion still work.
CSize CImageCropPage::ImageSize() const
{
    reportbook::Dib dib;
    if (reportbook::ReadDib(m_hImage, dib))
        return CSize(dib.width, dib.height);
    return CSize(kDefaultWidth, kDefaultHeight);
}

void CImageCropPage::Layout(bool storeFrame)
{
    CRect area(0, 0, width(), height());
    // A page of 600 x 500 leaves the area (20, 50)-(580, 480): 20 pixels on each side, and 30 more
    // at the top for the checkbox.
    area.DeflateRect(20, 20);
    area.top += 30;
    const CSize image = ImageSize();
    m_rcFrame = FitIntoCell(area, image.cx, image.cy);
    // With nothing stored yet, the whole image is selected.
    const int selectAll = reportbook::GetProfileInt(kSection, "Select All", 1);
    m_selectAll->setChecked(selectAll != 0);
    if (selectAll) {
        m_rcSelection = m_rcFrame;
        // Storing the frame lets a later Layout with the box cleared start from it. OnInitDialog
        // passes false and leaves the stored values as they are.
        if (storeFrame) {
            reportbook::WriteProfileInt(kSection, "Left", m_rcFrame.left);
            reportbook::WriteProfileInt(kSection, "Top", m_rcFrame.top);
            reportbook::WriteProfileInt(kSection, "Width", m_rcFrame.Width());
            reportbook::WriteProfileInt(kSection, "Height", m_rcFrame.Height());
        }
    } else {
        const int left = reportbook::GetProfileInt(kSection, "Left", m_rcFrame.left);
        const int top = reportbook::GetProfileInt(kSection, "Top", m_rcFrame.top);
        const int w = reportbook::GetProfileInt(kSection, "Width", m_rcFrame.Width());
        const int h = reportbook::GetProfileInt(kSection, "Height", m_rcFrame.Height());
        m_rcSelection.SetRect(left, top, left + w, top + h);
        // A negative stored size is turned round: left 100 with width -40 becomes 60 to 100.
        m_rcSelection.NormalizeRect();
    }
    update();
}

void CImageCropPage::OnInitDialog() { Layout(false); }

void CImageCropPage::OnSetActive()
{
    // OnKillActive sets the flag, so coming back to the page keeps the selection made before.
    if (!m_bInitialised)
        Layout(true);
}

void CImageCropPage::OnSelectAllClicked()
{
    // Written before Layout, which reads the setting back and sets the box from it; in the other
    // order the click would be undone.
    reportbook::WriteProfileInt(kSection, "Select All", m_selectAll->isChecked() ? 1 : 0);
    m_bInitialised = 0;
    Layout(true);
}

void CImageCropPage::OnOK()
{
    reportbook::WriteProfileInt(kSection, "Select All", m_selectAll->isChecked() ? 1 : 0);
    reportbook::WriteProfileInt(kSection, "Left", m_rcSelection.left);
    reportbook::WriteProfileInt(kSection, "Top", m_rcSelection.top);
    reportbook::WriteProfileInt(kSection, "Width", m_rcSelection.Width());
    reportbook::WriteProfileInt(kSection, "Height", m_rcSelection.Height());
}

// With a 640 x 480 image in the frame (20, 50)-(340, 290), the selection (100, 110)-(180, 170)
// moves to (80, 60)-(160, 120) and scales to (160, 120)-(320, 240). A selection wholly outside the
// frame gives an empty rectangle.
CRect CImageCropPage::GetImageAreaRect() const
{
    CRect area;
    if (!area.IntersectRect(&m_rcSelection, &m_rcFrame) || m_rcFrame.Width() <= 0 || m_rcFrame.Height() <= 0)
        return CRect();
    area.OffsetRect(-m_rcFrame.left, -m_rcFrame.top);
    const CSize image = ImageSize();
    // Whole-number scaling, so an edge on the frame's edge lands on the image's.
    const auto x = [&](int v) {
        // Multiplying first keeps the precision, and the 64-bit product cannot overflow on the
        // way.
        return static_cast<int>(static_cast<long long>(v) * image.cx / m_rcFrame.Width());
    };
    const auto y = [&](int v) {
        return static_cast<int>(static_cast<long long>(v) * image.cy / m_rcFrame.Height());
    };
    return CRect(x(area.left), y(area.top), x(area.right), y(area.bottom));
}

CPoint CImageCropPage::HandlePoint(int index) const { return RectHandle(m_rcSelection, index); }

int CImageCropPage::HandleAt(CPoint point) const
{
    // Handles are tested before the inside because they overlap it; where two handles overlap, the
    // lower index wins.
    for (int i = 0; i < 8; ++i) {
        const CPoint p = HandlePoint(i);
        CRect handle(p.x, p.y, p.x, p.y);
        // PtInRect leaves out the right and bottom edges, so this covers the same 8 x 8 pixels
        // that paintEvent fills.
        handle.InflateRect(4, 4);
        if (handle.PtInRect(point))
            return i;
    }
    return m_rcSelection.PtInRect(point) ? kInside : kNoHandle;
}

void CImageCropPage::UpdateCursor(int handle)
{
    // Indexed by handle number, with kInside as the last entry; opposite handles share a shape.
    static const Qt::CursorShape shapes[] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor,   Qt::SizeBDiagCursor,
                                             Qt::SizeHorCursor,   Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                             Qt::SizeBDiagCursor, Qt::SizeHorCursor,   Qt::SizeAllCursor};
    if (handle >= 0 && handle <= kInside)
        setCursor(shapes[handle]);
    else
        unsetCursor();
}

void CImageCropPage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_ptLast = At(event);
    m_nHandle = HandleAt(m_ptLast);
    // The press grabs the mouse for the page until the release.
    m_bDragging = m_nHandle != kNoHandle;
}

void CImageCropPage::mouseMoveEvent(QMouseEvent* event)
{
    const CPoint point = At(event);
    if (!m_bDragging) {
        UpdateCursor(HandleAt(point));
        return;
    }
    const int dx = point.x - m_ptLast.x;
    const int dy = point.y - m_ptLast.y;
    m_ptLast = point;
    CRect& r = m_rcSelection;
    if (m_nHandle == kInside)
        r.OffsetRect(dx, dy);
    else
        DragRectHandle(r, m_nHandle, dx, dy);
    // Dragging a handle past the opposite edge swaps the edges; this keeps width and height from
    // going negative.
    r.NormalizeRect();
    UpdateCursor(m_nHandle);
    update();
}

void CImageCropPage::mouseReleaseEvent(QMouseEvent*)
{
    m_bDragging = false;
    m_nHandle = kNoHandle;
}

void CImageCropPage::paintEvent(QPaintEvent*)
{
    QImage memory(size(), QImage::Format_RGB32);
    memory.fill(QColor(128, 128, 128));
    {
        // The inner block ends this painter before the finished picture is copied to the window.
        QPainter dc(&memory);
        reportbook::Dib dib;
        if (reportbook::ReadDib(m_hImage, dib)) {
            dc.setRenderHint(QPainter::SmoothPixmapTransform);
            dc.drawImage(QRect(m_rcFrame.left, m_rcFrame.top, m_rcFrame.Width(), m_rcFrame.Height()),
                         reportbook::DibToImage(dib));
        }
        const QColor yellow(255, 255, 0);
        dc.setPen(yellow);
        dc.setBrush(Qt::NoBrush);
        // Qt's outline reaches one pixel past the given size, so the 1 taken off keeps it inside
        // the selection.
        dc.drawRect(m_rcSelection.left, m_rcSelection.top, m_rcSelection.Width() - 1,
                    m_rcSelection.Height() - 1);
        for (int i = 0; i < 8; ++i) {
            const CPoint p = HandlePoint(i);
            dc.fillRect(p.x - 4, p.y - 4, 8, 8, yellow);
        }
    }
    QPainter window(this);
    // The top 20 rows are not copied, so the page's own background stays visible there.
    window.drawImage(QPoint(0, 20), memory, QRect(0, 20, memory.width(), memory.height() - 20));
}
