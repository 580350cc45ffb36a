/*
 * Checks a grid cell that holds a time: how its style turns the time into text, what assignment
 * copies, and that Escape in the editor leaves cell and grid as they were. The tests share one
 * fixed local time so that the expected texts are constant.
 */
#include <lquiex/CLQGridCellDateTime.h>

#include "GridEditTestSupport.h"

#include <lquiex/CLQInPlaceDateTime.h>

#include <QDateTimeEdit>

#include <gtest/gtest.h>

#include <ctime>

namespace {

CTime FivePastOne()
{
    std::tm t{};
    // tm_year counts from 1900 and tm_mon from 0, so this is 4 March 2026, 13:05:00.
    t.tm_year = 2026 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 4;
    t.tm_hour = 13;
    t.tm_min = 5;
    // A negative value lets mktime work out whether summer time applies.
    t.tm_isdst = -1;
    return CTime(std::mktime(&t));
}

TEST(GridCellDateTime, TheStyleDecidesTheText)
{
    struct Case
    {
        DWORD style;
        const char* text;
    } cases[] = {
        {DTS_TIMEFORMAT, "13:05:00"},
        {DTS_SHORTDATEFORMAT, "2026/03/04"},
        {DTS_LONGDATEFORMAT, "kept"},
    };
    for (const Case& c : cases) {
        CLQGridCellDateTime cell(c.style);
        EXPECT_EQ(cell.GetFormat(), 0x8825u);
        // Set before the time, so a style that writes no text, as the long date does here, shows
        // up as "kept".
        cell.SetText("kept");
        cell.SetTime(FivePastOne());
        EXPECT_STREQ(cell.GetText(), c.text) << c.style;
        EXPECT_EQ(cell.GetTime()->GetTime(), FivePastOne().GetTime());
    }
    // Without a style the cell takes the current time and shows no text.
    CLQGridCellDateTime plain;
    EXPECT_STREQ(plain.GetText(), "");
    // Allows 5 seconds between the two readings of the clock.
    EXPECT_LE(std::abs(plain.GetTime()->GetTime() - std::time(nullptr)), 5);

    CLQGridCellDateTime copy;
    CLQGridCellDateTime source(DTS_TIMEFORMAT);
    source.SetTime(FivePastOne());
    copy = source;
    EXPECT_EQ(copy.GetStyle(), DTS_TIMEFORMAT);
    EXPECT_EQ(copy.GetTime()->GetTime(), FivePastOne().GetTime());
    EXPECT_STREQ(copy.GetText(), "13:05:00");
}

TEST(GridCellDateTime, EscapeInTheGridsEditorKeepsTheTimeAndTheText)
{
    gridedit::Host host;
    CLQGridCtrl grid;
    ASSERT_TRUE(grid.Create(CRect(0, 0, 400, 300), &host, 1));
    gridedit::Fill(grid, 4, 4);
    ASSERT_TRUE(grid.SetCellType(2, 2, RUNTIME_CLASS(CLQGridCellDateTime)));
    auto* cell = static_cast<CLQGridCellDateTime*>(grid.GetCell(2, 2));
    cell->Init(DTS_TIMEFORMAT);
    cell->SetTime(FivePastOne());
    // Clears the mark after the setup, so the last check sees only what the editor did.
    grid.SetModified(FALSE);
    grid.SetFocusCell(2, 2);
    grid.OnEditCell(2, 2, CPoint(-1, -1), VK_LBUTTON);
    gridedit::Settle();
    auto* editor = dynamic_cast<CLQInPlaceDateTime*>(cell->GetEditWnd());
    ASSERT_NE(editor, nullptr);
    // Gives Escape a changed time to throw away; without it the checks below would pass even if
    // the editor stored its value.
    editor->GetPicker()->setTime(QTime(9, 0, 0));
    QTest::keyClick(editor->GetPicker(), Qt::Key_Escape);
    gridedit::Settle();
    EXPECT_FALSE(cell->IsEditing());
    EXPECT_STREQ(grid.GetItemText(2, 2), "13:05:00");
    EXPECT_EQ(cell->GetTime()->GetTime(), FivePastOne().GetTime());
    EXPECT_FALSE(grid.GetModified(2, 2));
}

} // namespace
