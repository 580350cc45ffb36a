#pragma once
// A record list with three columns (text, number, check) and a few records on a host window that
// records the WM_NOTIFY codes it receives.

#include <lquiex/CLQReportColumn.h>
#include <lquiex/CLQReportControl.h>
#include <lquiex/CLQReportRecord.h>
#include <lquiex/CLQReportRecordItemCheck.h>
#include <lquiex/CLQReportRecordItemNumber.h>
#include <lquiex/CLQReportRecordItemText.h>

#include <lqui/LQUiReportColumn.h>
#include <lqui/LQUiReportHeader.h>
#include <lqui/LQUiReportRecord.h>

#include <mfcwnd/CWnd.h>

#include <testsupport/TestApp.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace reporttest {

struct Note
{
    UINT code;
    LQUI_REPORTRECORDITEM_NOTIFY record;
};

class Host : public CWnd
{
public:
    Host() { Create(nullptr, "host", WS_POPUP, RECT{0, 0, 420, 320}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NOTIFY) {
            auto* header = reinterpret_cast<NMHDR*>(lParam);
            Note note{header->code, {}};
            if (header->code != LQUXM_REPORT_EMPTYCLICK && header->code != LQUXM_REPORT_INPLACEBUTTON)
                note.record = *reinterpret_cast<LQUI_REPORTRECORDITEM_NOTIFY*>(lParam);
            if (header->code == LQUXM_REPORT_INPLACEBUTTON)
                inplaceItem = reinterpret_cast<LQUI_REPORTINPLACEBUTTON_NOTIFY*>(lParam)->pItem;
            notes.push_back(note);
            if (onNotify)
                onNotify(header->code);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    int Count(UINT code) const
    {
        int n = 0;
        for (const Note& note : notes)
            n += note.code == code ? 1 : 0;
        return n;
    }

    std::vector<Note> notes;
    LQUiReportRecordItem* inplaceItem = nullptr;
    // Runs after a notification is recorded, as an owner's handler would.
    std::function<void(UINT code)> onNotify;
};

// The application exists before the fixture's windows are made, also when a test runs alone.
struct WithApp
{
    WithApp() { lqtest::TestApp(); }
};

class ReportTest : public ::testing::Test, private WithApp
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(control.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 400, 300}, &host, 7));
        host.ShowWindow(SW_SHOW);
        host.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        text = AddColumn(new CLQReportColumn(0, "Name", 120));
        number = AddColumn(new CLQReportColumn(1, "Value", 80));
        check = AddColumn(new CLQReportColumn(2, "Use", 60));
    }

    CLQReportColumn* AddColumn(CLQReportColumn* column)
    {
        return static_cast<CLQReportColumn*>(control.AddColumn(column));
    }

    // A record of a name, a value and a check item.
    CLQReportRecord* AddRecord(const char* name, double value, BOOL checked, BOOL checkOnly = FALSE)
    {
        auto* record = new CLQReportRecord;
        record->AddItem(new CLQReportRecordItemText(name));
        record->AddItem(new CLQReportRecordItemNumber(value));
        record->AddItem(new CLQReportRecordItemCheck("", checked, checkOnly));
        control.AddRecord(record);
        return record;
    }

    QImage Render()
    {
        QApplication::processEvents();
        QImage image(control.width(), control.height(), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        control.RenderTo(&painter);
        return image;
    }

    // The client point in the middle of a row's cell of a column, moved by dx.
    CPoint CellPoint(int row, LQUiReportColumn* column, int dx = 0)
    {
        const CRect r = control.GetItemRect(control.GetRows()->GetAt(row), column);
        return CPoint(r.left + r.Width() / 2 + dx, r.top + r.Height() / 2);
    }

    void Click(CPoint point)
    {
        control.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        control.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    }

    Host host;
    CLQReportControl control;
    CLQReportColumn* text = nullptr;
    CLQReportColumn* number = nullptr;
    CLQReportColumn* check = nullptr;
};

} // namespace reporttest
