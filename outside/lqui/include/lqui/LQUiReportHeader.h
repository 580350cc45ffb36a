#pragma once
// The kit's report header: paints every section through the paint manager, sorts on a caption click,
// lets a caption be dragged to another place or out of the header (which hides its column) and resizes
// columns at the section edges. Mouse positions are the control's client coordinates.

#include <lqui/LQUiReportDefs.h>
#include <lqui/lquilayer_export.h>

#include <mfc/CPoint.h>

#include <QHeaderView>

#include <memory>

class LQUiReportColumns;

class LQUILAYER_EXPORT LQUiReportHeader : public QHeaderView
{
public:
    LQUiReportHeader(LQUiReportControl* control, LQUiReportColumns* columns);
    ~LQUiReportHeader() override;

    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void OnLButtonUp(UINT flags, CPoint point);
    virtual void OnMouseMove(UINT flags, CPoint point);

    // The column whose caption lies under a point, null outside the header's sections.
    LQUiReportColumn* HitTest(CPoint point) const;
    // TRUE within 3 pixels of a section's right edge.
    BOOL IsOnResizeEdge(CPoint point) const;
    // The header's rectangle in the control's client coordinates.
    CRect GetHeaderRect() const;
    LQUiReportColumn* GetDraggingColumn() const { return m_pDragColumn; }
    // Visual position a drop would insert at, -1 when no divider is marked.
    int GetDividerPosition() const { return m_nDivider; }
    // The drag image window while a column is dragged, else null.
    QWidget* GetDragImage() const { return m_dragImage.get(); }
    LQUiReportControl* GetControl() const { return m_pControl; }

    QSize sizeHint() const override;

protected:
    // Kit steps the handlers combine.
    void StartDrag(LQUiReportColumn* column);
    void MoveDragImage(CPoint point);
    // Marks the divider at the insertion point nearest to the point, or clears it (allowed FALSE).
    void UpdateDivider(CPoint point, BOOL allowed);
    // Capture released, divider cleared, drag image destroyed; the column stays where it is.
    void CancelDrag();
    // Whether a point counts as over the header for dropping (the header band, widened vertically).
    BOOL IsOverHeader(CPoint point) const;

    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

    LQUiReportControl* m_pControl;
    LQUiReportColumns* m_pColumns;
    LQUiReportColumn* m_pPressedColumn = nullptr;
    LQUiReportColumn* m_pDragColumn = nullptr;
    LQUiReportColumn* m_pResizeColumn = nullptr;
    CPoint m_ptPressed;
    int m_nDivider = -1;
    int m_nResizeStart = 0;
    std::unique_ptr<QWidget> m_dragImage;

private:
    CPoint ToControl(const QPoint& p) const;
};
