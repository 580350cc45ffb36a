/*
 * Runs the in-place drop-down list, plain and with check boxes, inside a Host window. The tests
 * check the width of the dropped list, how checked options become the cell's text, and what Return
 * and Escape report. As with the other editors, ending sends one record and the list deletes
 * itself.
 */
#include <lquiex/CLQInPlaceList.h>

#include "GridEditTestSupport.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

using gridedit::Host;
using gridedit::Settle;

class InPlaceList : public ::testing::Test
{
protected:
    CLQInPlaceList* Open(CStringArray& options, const char* text, BOOL checkList)
    {
        CRect rect(10, 10, 90, 30);
        auto* list = new CLQInPlaceList(&host, rect, 0, IDC_INPLACE_CONTROL, 5, 2, 0, 0xFFFFFF, options, text,
                                        0, checkList);
        Settle();
        return list;
    }
    Host host;
};

TEST_F(InPlaceList, AWideOptionDropsTheListDownExactly200PixelsWide)
{
    CStringArray options;
    options.Add("a");
    // Eighty wide letters need far more than 200 pixels, so the result shows the upper limit and
    // not the width of the text. An empty list gives 0.
    options.Add(CString('W', 80));
    CLQInPlaceList* list = Open(options, "", TRUE);
    EXPECT_EQ(list->GetCorrectDropWidth(), 200);
    ASSERT_TRUE(list->GetDroppedState());
    EXPECT_EQ(list->GetComboWidget()->view()->window()->width(), 200);
    list->EndEdit();

    CStringArray none;
    EXPECT_EQ(Open(none, "", FALSE)->GetCorrectDropWidth(), 0);
}

TEST_F(InPlaceList, TheTextNamesTheCheckedOptionsAndEscapePutsTheStartBack)
{
    CStringArray options;
    for (const char* o : {"red", "green", "blue"})
        options.Add(o);
    struct Case
    {
        Qt::Key key;
        LPARAM last;
        const char* text;
    } cases[] = {
        {Qt::Key_Return, VK_RETURN, "red, blue"},
        {Qt::Key_Escape, VK_ESCAPE, "red"},
    };
    for (const Case& c : cases) {
        host.heard.clear();
        // The text passed in decides what is checked at the start: only red here. Checking index 2
        // adds blue, which Return reports as both names, while Escape goes back to red alone.
        QPointer<CLQInPlaceList> list = Open(options, "red", TRUE);
        // The open check list can be reached through this static call while it lives.
        EXPECT_EQ(CLQCheckComboBox::GetCurrent(), list.data());
        EXPECT_STREQ(list->GetWindowText(), "red");
        list->SetCheck(2, TRUE);
        QTest::keyClick(list->GetComboWidget()->view(), c.key);
        Settle();
        ASSERT_EQ(host.heard.size(), 1u) << c.key;
        // The list separator is the locale's.
        CString heard = host.heard[0].text;
        // A locale may separate lists with a semicolon; turning it into a comma lets one expected
        // text serve for both.
        heard.Replace(";", ",");
        EXPECT_STREQ(heard, c.text);
        EXPECT_EQ(host.heard[0].key, c.last);
        EXPECT_EQ(host.heard[0].row, 5);
        EXPECT_TRUE(list.isNull());
    }
}

} // namespace
