#pragma once
// The popup under the "Table" button that picks the page's columns and rows: a grid of 28-pixel cells,
// the chosen ones filled, growing by a cell when the mouse leaves its right or lower edge with the
// button held. Released with the left button it hands the choice over and closes itself.

#include <QWidget>

#include <functional>

class CTableGridPicker : public QWidget
{
public:
    static constexpr int kCell = 28;
    static constexpr int kSize = 148;

    // `chosen` gets the columns and rows (at least 1 each) on a left release. Deletes itself on close.
    explicit CTableGridPicker(std::function<void(int columns, int rows)> chosen);

    // Opens at the screen point (the button's lower left corner) and captures the mouse.
    void Open(QPoint screenTopLeft);

    int Columns() const { return m_columns; }
    int Rows() const { return m_rows; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Cells of one axis under a coordinate (0 at 3 or less).
    static int CellsAt(int coordinate) { return coordinate <= 3 ? 0 : (coordinate + 20) / kCell; }

    std::function<void(int, int)> m_chosen;
    int m_columns = 0;
    int m_rows = 0;
    int m_left = 0;
    int m_top = 0;
};
