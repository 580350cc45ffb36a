/*
 * Runs the in-place text editor inside a Host window and checks how it starts, which keys end it,
 * how it grows and what it accepts. The key or character that opened it sets the mode: a typed
 * character replaces the text, while a mouse start keeps it and leaves the arrows to the caret.
 * Ending sends one record with cell, text and leaving key, after which the editor deletes itself;
 * Settle must run before a test looks for either.
 */
#include <lquiex/CLQInPlaceEdit.h>

#include "GridEditTestSupport.h"

#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

using gridedit::Host;
using gridedit::Settle;

class InPlaceEdit : public ::testing::Test
{
protected:
    // Opens an editor for row 3, column 4. The result is not owned by the caller and becomes
    // invalid once the edit has ended.
    CLQInPlaceEdit* Open(UINT firstChar, const char* text = "old", DWORD style = ES_LEFT,
                         CRect rect = CRect(10, 10, 110, 30))
    {
        auto* edit = new CLQInPlaceEdit(&host, rect, style, IDC_INPLACE_CONTROL, 3, 4, text, firstChar);
        Settle();
        return edit;
    }
    const gridedit::Heard* Ended() const { return host.heard.empty() ? nullptr : &host.heard.back(); }
    Host host;
};

TEST_F(InPlaceEdit, ATypedStartReplacesTheTextAndAMouseStartKeepsTheCaretAfterIt)
{
    CLQInPlaceEdit* typed = Open('x');
    EXPECT_STREQ(typed->GetWindowText(), "x");
    typed->EndEdit();
    Settle();

    // The first edit has already left its record, so the check below compares against this count
    // instead of zero.
    const std::size_t ended = host.heard.size();
    CLQInPlaceEdit* clicked = Open(VK_LBUTTON, "abc");
    QLineEdit* line = clicked->GetLineEdit();
    EXPECT_EQ(line->cursorPosition(), 3);
    EXPECT_FALSE(line->hasSelectedText());
    // The arrows move the caret and do not end a mouse-started edit.
    QTest::keyClick(line, Qt::Key_Left);
    EXPECT_EQ(line->cursorPosition(), 2);
    EXPECT_EQ(host.heard.size(), ended);
    // The caret stands at 2, between b and c, so the letter goes in there and gives abZc.
    QTest::keyClicks(line, "Z");
    EXPECT_STREQ(clicked->GetWindowText(), "abZc");
}

TEST_F(InPlaceEdit, EachLeavingKeyEndsWithOneRecordAndTheEditorFreesItself)
{
    // After a mouse start a plain arrow only moves the caret, so Down needs Control to leave. An
    // edit started by typing n leaves on a plain Up, and PageDown leaves without a modifier too.
    // Escape drops what was typed and reports the old text.
    struct Case
    {
        UINT firstChar;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* typed;
        const char* text;
        LPARAM last;
    } cases[] = {
        {VK_LBUTTON, Qt::Key_Escape, Qt::NoModifier, "abc", "old", VK_ESCAPE},
        {VK_LBUTTON, Qt::Key_Return, Qt::NoModifier, "!", "old!", VK_RETURN},
        {VK_LBUTTON, Qt::Key_Tab, Qt::NoModifier, "", "old", VK_TAB},
        {VK_LBUTTON, Qt::Key_Down, Qt::ControlModifier, "", "old", VK_DOWN},
        {'n', Qt::Key_Up, Qt::NoModifier, "", "n", VK_UP},
        {VK_RETURN, Qt::Key_PageDown, Qt::NoModifier, "", "old", VK_NEXT},
    };
    for (const Case& c : cases) {
        host.heard.clear();
        // The pointer becomes null on deletion, so it can be tested after the editor has gone.
        QPointer<CLQInPlaceEdit> edit = Open(c.firstChar);
        QTest::keyClicks(edit->GetLineEdit(), c.typed);
        QTest::keyClick(edit->GetLineEdit(), c.key, c.mods);
        Settle();
        ASSERT_EQ(host.heard.size(), 1u) << c.key;
        EXPECT_EQ(host.heard[0].code, GVN_ENDLABELEDIT);
        EXPECT_EQ(host.heard[0].row, 3);
        EXPECT_EQ(host.heard[0].col, 4);
        EXPECT_STREQ(host.heard[0].text, c.text) << c.key;
        EXPECT_EQ(host.heard[0].key, c.last) << c.key;
        EXPECT_TRUE(edit.isNull()) << c.key;
    }
}

TEST_F(InPlaceEdit, LosingTheFocusElsewhereEndsWithNoKey)
{
    CEdit other;
    ASSERT_TRUE(other.Create(WS_VISIBLE, CRect(200, 200, 300, 220), &host, 99));
    QPointer<CLQInPlaceEdit> edit = Open(VK_LBUTTON);
    ASSERT_TRUE(edit->GetLineEdit()->hasFocus());
    other.SetFocus();
    Settle();
    ASSERT_EQ(host.heard.size(), 1u);
    // No key ended this edit, so the record carries 0 and gives the grid no direction to move in.
    EXPECT_EQ(host.heard[0].key, 0);
    EXPECT_TRUE(edit.isNull());
}

TEST_F(InPlaceEdit, TypingWidensTheEditUpToTheParentsEdgeAndNeverShrinks)
{
    // Starts 40 wide at x 500 in a host 640 wide, so it can grow to 140 at most. Two letters fit
    // and leave the width alone; the long text pushes it to the edge, and a Backspace does not
    // bring it back.
    CLQInPlaceEdit* edit = Open(VK_LBUTTON, "", ES_LEFT, CRect(500, 10, 540, 30));
    QTest::keyClicks(edit->GetLineEdit(), "ab");
    EXPECT_EQ(edit->width(), 40);
    QTest::keyClicks(edit->GetLineEdit(), "a much longer text than forty pixels");
    EXPECT_GT(edit->width(), 40);
    EXPECT_EQ(edit->x() + edit->width(), 640);
    QTest::keyClick(edit->GetLineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(edit->x() + edit->width(), 640);
    edit->EndEdit();
}

TEST_F(InPlaceEdit, ANumbersOnlyEditTakesDigitsOnly)
{
    CLQInPlaceEdit* edit = Open('7', "", ES_NUMBER);
    // The opening 7 is already in the field; of the six keys only 1 and 2 are digits, which makes
    // 712.
    QTest::keyClicks(edit->GetLineEdit(), "a1-b2.");
    EXPECT_STREQ(edit->GetWindowText(), "712");
    edit->EndEdit();
}

} // namespace
