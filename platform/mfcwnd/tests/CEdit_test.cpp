/*
 * Keys, clicks and calls go into the wrapped controls, and both the MFC side and the Qt widget
 * underneath are then checked for the same result. An edit subclass logs each character before
 * passing it on, so a test sees the state the handler saw. A parent window logs the spin button's
 * proposed deltas and answers with a value the test sets. The rich edit case writes a default
 * format, reads it back, then writes a partial one over it.
 */
#include <mfcwnd/CEdit.h>

#include <mfcwnd/CRichEditCtrl.h>
#include <mfcwnd/CSpinButtonCtrl.h>
#include <mfcwnd/WindowFunctions.h>

#include <testsupport/TestApp.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// An edit that records each character with the caret it saw, and refuses 'x'.
class RecordingEdit : public CEdit
{
public:
    struct Seen
    {
        UINT ch;
        int caret;
        std::string textBefore;
    };
    std::vector<Seen> seen;

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override
    {
        int start = 0, end = 0;
        GetSel(start, end);
        // Logged before the base call, which is what inserts the character, so caret and text are
        // those from before the change. A refused 'x' is still logged.
        seen.push_back({nChar, start, GetWindowText().GetString()});
        if (nChar != 'x')
            CEdit::OnChar(nChar, nRepCnt, nFlags);
    }
};

class Parent : public CWnd
{
public:
    Parent() { Create(nullptr, "parent", WS_POPUP, RECT{0, 0, 200, 100}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NOTIFY) {
            const auto* n = reinterpret_cast<NMUPDOWN*>(lParam);
            deltas.push_back(n->iDelta);
            // The answer goes back to the spin button: 0 lets the step happen, nonzero makes it
            // keep its position.
            return refuse;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<int> deltas;
    LRESULT refuse = 0;
};

} // namespace

TEST(CEdit, EveryTypedCharacterReachesOnCharBeforeTheTextChanges)
{
    lqtest::TestApp();
    Parent parent;
    RecordingEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE, RECT{0, 0, 100, 20}, &parent, 5));
    edit.SetWindowText("ab");
    edit.SetSel(1, 2); // "b" selected: the caret is the selection start
    QTest::keyClicks(edit.GetLineEdit(), "c");
    QTest::keyClick(edit.GetLineEdit(), 'x');
    QTest::keyClick(edit.GetLineEdit(), Qt::Key_Backspace);
    QTest::keyClick(edit.GetLineEdit(), Qt::Key_Return);
    ASSERT_EQ(edit.seen.size(), 4u);
    EXPECT_EQ(edit.seen[0].ch, UINT('c'));
    EXPECT_EQ(edit.seen[0].caret, 1);
    EXPECT_EQ(edit.seen[0].textBefore, "ab");
    EXPECT_EQ(edit.seen[1].ch, UINT('x'));
    EXPECT_EQ(edit.seen[1].textBefore, "ac");
    EXPECT_EQ(edit.seen[2].ch, UINT(VK_BACK));
    EXPECT_EQ(edit.seen[3].ch, UINT(VK_RETURN));
    // "ab" with "b" selected becomes "ac", 'x' changes nothing, and Backspace leaves "a".
    EXPECT_EQ(edit.GetWindowText(), "a"); // 'x' refused, Backspace applied, Enter types nothing
    EXPECT_EQ(GetWindowTextString(edit.m_hWnd), "a");
    ::SetWindowTextA(edit.m_hWnd, "new");
    EXPECT_EQ(edit.GetLineEdit()->text(), "new");
}

TEST(CSpinButtonCtrl, ArrowsProposeADeltaThatTheParentMayRefuse)
{
    lqtest::TestApp();
    Parent parent;
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create(WS_VISIBLE, RECT{0, 0, 16, 20}, &parent, 9));
    // The default range runs from 100 down to 0: the up arrow proposes -1.
    spin.Step(TRUE);
    // From here up means +1. At 10 that step is still proposed but the position stays, and the
    // step down gives 9, so the deltas read -1, 1, -1.
    spin.SetRange32(0, 10);
    spin.SetPos(10);
    spin.Step(TRUE);
    spin.Step(FALSE);
    EXPECT_EQ(parent.deltas, (std::vector<int>{-1, 1, -1}));
    EXPECT_EQ(spin.GetPos(), 9); // kept at 10 going up, then down one
    parent.refuse = 1;
    spin.Step(FALSE);
    EXPECT_EQ(spin.GetPos(), 9);
    // y = 2 of 20 falls on the upper arrow. The parent still refuses, so only the proposed delta
    // is checked.
    QTest::mouseClick(&spin, Qt::LeftButton, {}, QPoint(8, 2));
    EXPECT_EQ(parent.deltas.back(), 1);
}

TEST(CRichEditCtrl, TheDefaultFormatIsTheWholeTextsFontAndColour)
{
    lqtest::TestApp();
    Parent parent;
    CRichEditCtrl edit;
    CHARFORMAT2A format{};
    format.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD | CFM_ITALIC | CFM_COLOR;
    format.dwEffects = CFE_BOLD;
    // Heights are in twips, 20 to a point: 195 / 20 = 9.75 points.
    format.yHeight = 195;
    format.crTextColor = RGB(200, 10, 20);
    std::memset(format.szFaceName, 'x', sizeof(format.szFaceName)); // not terminated
    EXPECT_FALSE(edit.SetDefaultCharFormat(format)) << "no window yet";
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 100, 60}, &parent, 7));
    ASSERT_TRUE(edit.SetDefaultCharFormat(format));
    const QPlainTextEdit* text = edit.GetTextEdit();
    ASSERT_NE(text, nullptr);
    EXPECT_DOUBLE_EQ(text->font().pointSizeF(), 9.75);
    EXPECT_TRUE(text->font().bold());
    EXPECT_FALSE(text->font().italic());
    // The face name array holds 32 characters. With no terminator in it, the last place is given
    // up and 31 remain.
    EXPECT_EQ(text->font().family(), QString(31, QLatin1Char('x')));
    EXPECT_EQ(text->palette().color(QPalette::Text), QColor(200, 10, 20));
    CHARFORMAT2A read{};
    EXPECT_EQ(edit.GetDefaultCharFormat(read), format.dwMask);
    EXPECT_EQ(read.yHeight, 195);

    // Members outside the mask and an automatic colour leave the control as it is.
    CHARFORMAT2A italic{};
    italic.dwMask = CFM_ITALIC | CFM_COLOR;
    // CFE_AUTOCOLOR overrides crTextColor, so the blue below is ignored and the earlier colour
    // stays. Bold is outside the mask and survives too.
    italic.dwEffects = CFE_ITALIC | CFE_AUTOCOLOR;
    italic.crTextColor = RGB(0, 0, 255);
    ASSERT_TRUE(edit.SetDefaultCharFormat(italic));
    EXPECT_TRUE(text->font().italic());
    EXPECT_TRUE(text->font().bold());
    EXPECT_DOUBLE_EQ(text->font().pointSizeF(), 9.75);
    EXPECT_EQ(text->palette().color(QPalette::Text), QColor(200, 10, 20));
    EXPECT_EQ(edit.GetDefaultCharFormat(read), format.dwMask);
    EXPECT_EQ(read.yHeight, 195) << "kept from the first format";
    EXPECT_EQ(read.dwEffects & (CFE_BOLD | CFE_ITALIC), CFE_BOLD | CFE_ITALIC);
}
