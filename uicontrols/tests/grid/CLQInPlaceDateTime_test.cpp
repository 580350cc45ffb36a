/*
 * Runs the date and time editor as the grid would: it is opened over a cell, gets keys in its
 * picker, and reports to Host when it ends. The tests check which keys end the edit, what text and
 * key the record carries, and whether the caller's CTime is changed. The editor writes through the
 * pointer it was given and then deletes itself, so that time must outlive it.
 */
#include <lquiex/CLQInPlaceDateTime.h>

#include "GridEditTestSupport.h"

#include <QDateTimeEdit>
#include <QPointer>

#include <gtest/gtest.h>

#include <ctime>

namespace {

using gridedit::Host;
using gridedit::Settle;

CTime LocalTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so March 2026 becomes 126 and 2. The -1
    // for tm_isdst leaves it to mktime to work out whether summer time applies.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return CTime(std::mktime(&t));
}

class InPlaceDateTime : public ::testing::Test
{
protected:
    Host host;
    CTime time = LocalTime(2026, 3, 4, 13, 5, 0);
};

TEST_F(InPlaceDateTime, EnterWritesThePickedTimeAndEscapeKeepsTheOldOne)
{
    struct Case
    {
        Qt::Key key;
        LPARAM last;
        bool written;
    } cases[] = {
        {Qt::Key_Return, VK_RETURN, true},
        {Qt::Key_Tab, VK_TAB, true},
        {Qt::Key_Escape, VK_ESCAPE, false},
    };
    for (const Case& c : cases) {
        host.heard.clear();
        // A fresh copy for each case, since the picker writes its result through the pointer and
        // would change the next case's start.
        CTime cellTime = time;
        CRect rect(10, 10, 130, 30);
        // QPointer turns null when the object is deleted, which lets the last check of the loop
        // see that the editor freed itself.
        QPointer<CLQInPlaceDateTime> picker =
            new CLQInPlaceDateTime(&host, rect, DTS_TIMEFORMAT | DTS_UPDOWN, IDC_INPLACE_CONTROL, 2, 1, 0,
                                   0xFFFFFF, &cellTime, VK_LBUTTON);
        Settle();
        EXPECT_STREQ(picker->GetWindowText(), "13:05:00");
        picker->GetPicker()->setTime(QTime(14, 30, 15));
        QTest::keyClick(picker->GetPicker(), c.key);
        Settle();
        ASSERT_EQ(host.heard.size(), 1u) << c.key;
        EXPECT_EQ(host.heard[0].key, c.last);
        EXPECT_EQ(host.heard[0].row, 2);
        // An edit ended by Escape still sends its record, but with the starting text, and leaves
        // the CTime alone.
        EXPECT_STREQ(host.heard[0].text, c.written ? "14:30:15" : "13:05:00");
        EXPECT_EQ(cellTime.GetHour(), c.written ? 14 : 13) << c.key;
        EXPECT_EQ(cellTime.GetSecond(), c.written ? 15 : 0) << c.key;
        EXPECT_TRUE(picker.isNull());
    }
}

TEST_F(InPlaceDateTime, ArrowsStayInThePickerUnlessControlIsHeld)
{
    CRect rect(10, 10, 130, 30);
    auto* picker = new CLQInPlaceDateTime(&host, rect, DTS_SHORTDATEFORMAT, IDC_INPLACE_CONTROL, 1, 1, 0, 0,
                                          &time, VK_DOWN);
    Settle();
    EXPECT_STREQ(picker->GetWindowText(), "2026/03/04");
    // Without a modifier the key works inside the picker and the host hears nothing; with Control
    // held, an arrow ends the edit and is passed on as the leaving key.
    QTest::keyClick(picker->GetPicker(), Qt::Key_Up);
    EXPECT_TRUE(host.heard.empty());
    QTest::keyClick(picker->GetPicker(), Qt::Key_Right, Qt::ControlModifier);
    Settle();
    ASSERT_EQ(host.heard.size(), 1u);
    EXPECT_EQ(host.heard[0].key, VK_RIGHT);
}

} // namespace
