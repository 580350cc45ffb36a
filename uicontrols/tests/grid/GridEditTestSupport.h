#pragma once
// Fixtures of the grid's editing and input tests: a shown, active top-level window that records the
// grid's notifications and answers them as a test asks, and a grid in it with known sizes.

#include "GridTestSupport.h"

#include <lquiex/CLQGridCtrl.h>

#include <mfcwnd/DialogMessages.h>

#include <testsupport/TestApp.h>

#include <QApplication>
#include <QTest>

#include <map>
#include <vector>

namespace gridedit {

struct Heard
{
    UINT code;
    int row;
    int col;
    CString text; // the end-of-edit record's text, from an editor
    LPARAM key = 0;
};

class Host : private gridtest::WithApp, public CWnd
{
public:
    Host()
    {
        Create(nullptr, "host", WS_POPUP | WS_VISIBLE, RECT{0, 0, 640, 480}, nullptr, 0);
        activateWindow();
        QApplication::setActiveWindow(this);
        active = QTest::qWaitForWindowActive(this, 1000);
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NOTIFY) {
            auto* header = reinterpret_cast<NMHDR*>(lParam);
            if (header->code == GVN_ENDLABELEDIT && header->idFrom == IDC_INPLACE_CONTROL) {
                auto* info = reinterpret_cast<GV_DISPINFO*>(lParam);
                heard.push_back(
                    {header->code, info->item.row, info->item.col, info->item.strText, info->item.lParam});
            } else if (header->code != GVN_GETDISPINFO && header->code != GVN_ODCACHEHINT) {
                auto* cell = reinterpret_cast<GV_CELLNOTIFY*>(lParam);
                heard.push_back({header->code, cell->iRow, cell->iColumn, {}});
            }
            const auto answer = answers.find(header->code);
            return answer == answers.end() ? 0 : answer->second;
        }
        if (message == WM_COMMAND)
            ++commands;
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<Heard> Codes(UINT code) const
    {
        std::vector<Heard> found;
        for (const Heard& h : heard)
            if (h.code == code)
                found.push_back(h);
        return found;
    }
    std::vector<Heard> heard;
    std::map<UINT, LRESULT> answers;
    int commands = 0;
    bool active = false;
};

// rows x cols with one fixed row and column, every row `height` and every column `width`, texts "r,c".
inline void Fill(CLQGridCtrl& grid, int rows, int cols, int height = 20, int width = 60)
{
    gridtest::Shape(grid, rows, cols, height, width);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            grid.SetItemTextFmt(r, c, "%d,%d", r, c);
    grid.SetModified(FALSE);
}

// Lets posted messages, deferred deletes and focus changes happen.
inline void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

} // namespace gridedit
