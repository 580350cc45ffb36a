/*
 * Picks days in the calendar dialog under a hand-moved clock and checks when a second pick counts
 * as the choice of a date. It also presses Delete in the calendar and checks the owner's message
 * and the anchored position. Time passes through ManualClock, so the half-second limit is tested
 * without waiting. The picks and keys run inside the modal loop, and results are read after
 * DoModal.
 */
#include <lquimanager/CLQUICalendarDlg.h>

#include <lquimanager/LQUIManagerMessages.h>

#include "../common/UIManagerTestSupport.h"

#include <testsupport/CalendarClick.h>
#include <testsupport/TestApp.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Counts the delete message the dialog sends to its owner; everything still goes on to the base.
class Owner : public CWnd
{
public:
    Owner() { Create(nullptr, "owner", WS_POPUP, RECT{0, 0, 100, 100}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == LQMSG_CALENDAR_DELETE)
            ++deletes;
        return CWnd::WindowProc(message, wParam, lParam);
    }
    int deletes = 0;
};

struct Pick
{
    int day;
    int afterMs; // since the previous pick
};

} // namespace

TEST(CLQUICalendarDlg, ADayPickedTwiceWithinHalfASecondIsTheDate)
{
    lqtest::TestApp();
    uimtest::ManualClock clock;
    // A pick that comes too late starts a new pair. With picks at 0, 600 and 700 ms, the second
    // misses the limit but the third follows it by 100 ms and closes. Another day in between
    // breaks the pair, although the two picks of the 15th are 200 ms apart.
    const struct
    {
        const char* what;
        std::vector<Pick> picks;
        bool closes;
    } cases[] = {
        {"twice within 500 ms", {{15, 0}, {15, 400}}, true},
        {"twice 600 ms apart", {{15, 0}, {15, 600}}, false},
        {"600 ms apart, then again at once", {{15, 0}, {15, 600}, {15, 100}}, true},
        {"another day between", {{15, 0}, {16, 100}, {15, 100}}, false},
    };
    for (const auto& c : cases) {
        Owner owner;
        CLQUICalendarDlg dialog(&owner);
        dialog.SetDate(COleDateTime(2024, 5, 3, 0, 0, 0));
        uimtest::WhenModal([&] {
            for (const Pick& pick : c.picks) {
                // The clock moves before the click, so the dialog sees the gap when it handles the
                // pick.
                clock.Advance(pick.afterMs);
                ASSERT_TRUE(lqtest::ClickCalendarDay(dialog.GetCalendar().GetCalendarWidget(), pick.day));
            }
            // Closes the dialog if the picks did not.
            QTimer::singleShot(0, &dialog, [&] {
                if (dialog.IsModal())
                    dialog.EndDialog(IDCANCEL);
            });
        });
        const INT_PTR result = dialog.DoModal();
        EXPECT_EQ(result, c.closes ? IDOK : IDCANCEL) << c.what;
        const COleDateTime date = dialog.GetDate();
        // Without a pair the date stays at the 3rd that was set, even though the 15th was clicked.
        EXPECT_EQ(date.GetDay(), c.closes ? 15 : 3) << c.what;
        EXPECT_EQ(date.GetMonth(), 5) << c.what;
    }
}

TEST(CLQUICalendarDlg, DeleteTellsTheOwnerAndTheAnchorHoldsTheTopRightCorner)
{
    lqtest::TestApp();
    Owner owner;
    CLQUICalendarDlg dialog(&owner);
    dialog.SetPlacement(LQCALENDAR_PLACE_AT_ANCHOR, 500, 200);
    QPoint topRight;
    uimtest::WhenModal([&] {
        // The right edge is x plus width; QRect's right() would be one pixel less and miss the
        // anchor's 500.
        topRight = QPoint(dialog.x() + dialog.width(), dialog.y());
        dialog.activateWindow();
        dialog.GetCalendar().SetFocus();
        // The key has to go to the widget that really takes the keyboard, which is the calendar's
        // focus proxy if it has one.
        QWidget* target = dialog.GetCalendar().GetCalendarWidget()->focusProxy();
        if (!target)
            target = dialog.GetCalendar().GetCalendarWidget();
        QTest::keyClick(target, Qt::Key_Delete);
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(owner.deletes, 1);
    EXPECT_EQ(topRight, QPoint(500, 200));
}
