#pragma once
// The page of the print dialog: a table of equal cells over the printable area and the images dropped
// into them. Objects are in preview pixels from the printable area's corner; drawing scales them to twips.

#include "CPageImageObject.h"
#include "CPageObjectList.h"
#include "CPrintWnd.h"

#include <functional>

class CKpGraphicWnd : public CPrintWnd
{
public:
    explicit CKpGraphicWnd(QWidget* parent = nullptr);

    // Takes `object` and fits it into the cell under `clientPoint`, 5 units inside.
    void AddObject(CPageImageObject* object, CPoint clientPoint);
    // The cell under a client point, in object units.
    CRect CellUnderPoint(CPoint clientPoint) const;
    void SetTable(int columns, int rows);
    void ShowNames(int flag);
    void ShowSizes(int flag);
    void UseOverlay(int flag);
    // Whether any selected image uses its overlay copy.
    int AnySelectedUsesOverlay() const;
    // Whether any selected image has an overlay copy to use.
    int AnySelectedHasOverlay() const;

    void DrawPageContent(QPainter& dc, int printableWidth, int printableHeight, int page,
                         bool printing) override;

    CPageObjectList& Objects() { return m_objects; }
    int Columns() const { return m_columns; }
    int Rows() const { return m_rows; }
    // Preview pixels per inch (P); object units are 1 / P inch.
    int ObjectUnitsPerInch() const { return m_pixelsPerInch > 0 ? m_pixelsPerInch : 1; }

    // Told after each gesture whether any selected image uses its overlay copy.
    std::function<void(int)> m_onOverlayState;

    // A client point in object units.
    CPoint ToObject(QPoint client) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CPageObjectList m_objects;
    bool m_hitOnSelection = false;
    bool m_rubberBand = false;
    int m_activeHandle = -1;
    CPoint m_lastPoint;
    CPoint m_anchor;
    int m_columns = 1;
    int m_rows = 1;
};
