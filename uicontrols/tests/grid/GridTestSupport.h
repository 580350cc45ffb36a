#pragma once
// Fixtures of the grid control's tests: a parent window that records the grid's notifications (and
// answers display requests), a cell that records where it was drawn, and a grid with known sizes.

#include <lquiex/CLQGridCell.h>
#include <lquiex/CLQGridCtrl.h>

#include <mfcwnd/DialogMessages.h>

#include <mfc/CDC.h>

#include <testsupport/TestApp.h>

#include <string>
#include <vector>

// Fills its rectangle with a colour of its place and records each call.
class GridRecordingCell : public CLQGridCell
{
    DECLARE_DYNCREATE(GridRecordingCell)

public:
    struct Call
    {
        int row;
        int col;
        CRect rect;
        BOOL erase;
    };
    static std::vector<Call>& Calls()
    {
        static std::vector<Call> calls;
        return calls;
    }
    static COLORREF ColourOf(int row, int col) { return RGB(10 + row, 100 + col, 200); }

    BOOL Draw(CDC* dc, int row, int col, CRect rect, BOOL erase) override
    {
        Calls().push_back({row, col, rect, erase});
        dc->FillSolidRect(rect.left, rect.top, rect.Width(), rect.Height(), ColourOf(row, col));
        return TRUE;
    }
};

namespace gridtest {

// A base of fixtures whose members are windows: the application exists before them.
struct WithApp
{
    WithApp() { lqtest::TestApp(); }
};

struct Note
{
    UINT code;
    int row;
    int col;
    CLQGridCellRange range;
};

class Parent : public CWnd
{
public:
    Parent() { Create(nullptr, "parent", WS_POPUP, RECT{0, 0, 600, 400}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NOTIFY) {
            auto* header = reinterpret_cast<NMHDR*>(lParam);
            if (header->code == GVN_ODCACHEHINT) {
                notes.push_back({header->code, -1, -1, reinterpret_cast<GV_CACHEHINTINFO*>(lParam)->range});
            } else if (header->code == GVN_GETDISPINFO) {
                auto* info = reinterpret_cast<GV_DISPINFO*>(lParam);
                info->item.strText.Format("%d,%d", info->item.row, info->item.col);
                ++displayRequests;
            } else {
                auto* cell = reinterpret_cast<GV_CELLNOTIFY*>(lParam);
                notes.push_back({header->code, cell->iRow, cell->iColumn, {}});
            }
            lastFrom = header->hwndFrom;
            lastId = static_cast<UINT>(wParam);
            return 7;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<Note> notes;
    int displayRequests = 0;
    HWND lastFrom = nullptr;
    UINT lastId = 0;
};

// A grid of rows x cols (one fixed row and column) with every row `height` and every column `width` high
// and wide, in a client of clientWidth x clientHeight, with text "r,c" in each cell.
inline void Shape(CLQGridCtrl& grid, int rows, int cols, int height, int width)
{
    grid.SetRowCount(rows);
    grid.SetColumnCount(cols);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    for (int r = 0; r < rows; ++r)
        grid.SetRowHeight(r, height);
    for (int c = 0; c < cols; ++c)
        grid.SetColumnWidth(c, width);
}

} // namespace gridtest
