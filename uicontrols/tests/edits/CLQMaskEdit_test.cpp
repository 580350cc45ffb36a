/*
 * Types into a CLQMaskEdit with two digit places and compares the text shown, prompts included,
 * with the data it yields. Keys go to the inner line edit, so they pass the control's own filter,
 * while SetWindowText fills the places directly.
 */
#include <lquiex/CLQMaskEdit.h>

#include <testsupport/TestApp.h>

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class MaskEdit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.Create(nullptr, "parent", WS_POPUP, RECT{0, 0, 200, 60}, nullptr, 0));
        ASSERT_TRUE(m_edit.Create(WS_VISIBLE, RECT{0, 0, 80, 22}, &m_parent, 10));
        m_parent.show();
    }
    struct App
    {
        App() { lqtest::TestApp(); }
    } m_app;
    CWnd m_parent;
    CLQMaskEdit m_edit;
};

} // namespace

TEST_F(MaskEdit, TwoDigitPlacesTakeDigitsAndShowPrompts)
{
    // In the mask, 9 accepts a digit or a blank and 0 a digit only.
    m_edit.SetEditMask("90", "__");
    EXPECT_EQ(m_edit.GetWindowText(), "__");
    EXPECT_EQ(m_edit.GetInputData(), "");
    // A blank may stand in the first place only.
    EXPECT_TRUE(m_edit.IsAllowed(0, ' '));
    EXPECT_FALSE(m_edit.IsAllowed(1, ' '));
    EXPECT_FALSE(m_edit.IsAllowed(2, '1'));
    m_edit.SetSel(0, 0);
    QTest::keyClick(m_edit.GetLineEdit(), 'x'); // refused
    EXPECT_EQ(m_edit.GetWindowText(), "__");
    QTest::keyClick(m_edit.GetLineEdit(), '4');
    QTest::keyClick(m_edit.GetLineEdit(), '2');
    QTest::keyClick(m_edit.GetLineEdit(), '7'); // no place left
    EXPECT_EQ(m_edit.GetWindowText(), "42");
    EXPECT_EQ(m_edit.GetInputData(), "42");
    QTest::keyClick(m_edit.GetLineEdit(), Qt::Key_Backspace);
    // Backspace puts the prompt back in the emptied place, so the text keeps its length of two.
    EXPECT_EQ(m_edit.GetWindowText(), "4_");
    EXPECT_EQ(m_edit.GetInputData(), "4");
    m_edit.SetWindowText(" 5");
    // The blank in the first place is left out of the data.
    EXPECT_EQ(m_edit.GetInputData(), "5");
}
