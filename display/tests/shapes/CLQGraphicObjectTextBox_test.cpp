/*
 * Checks the text box: how its text lies in the frame and turns with it, when the user is asked
 * for text, and what the archive, a clone and an insertion by the program keep. The TextBox helper
 * replaces the input control with a counter and exposes the bounds of the text path. The draw
 * function plays the two clicks of the user with a drag between them, after which the box is
 * finished.
 */
#include <lqdisplay/CLQGraphicObjectTextBox.h>

#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>
#include <lqdisplay/LQDisplayResources.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <testsupport/TestApp.h>

#include <lqdata/CLQArchiveElement.h>

#include <mfcwnd/Cursor.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct PasteMode : CLQGraphicObjectManager
{
    // The flag is static, so it is shared by the managers and outlasts a test. Code that sets it
    // must put it back to 0, or later boxes will not ask for text.
    static void Set(int on) { m_bClipboardPasteMode = on; }
};

// Counts the requests for text and accepts them.
struct TextBox : CLQGraphicObjectTextBox
{
    int asked = 0;
    int ShowInputTextControl() override { return ++asked; }
    using CLQGraphicObjectBox::GetControlHandlePoint;
    Gdiplus::RectF TextBounds()
    {
        Gdiplus::RectF r;
        m_textPath->GetBounds(&r);
        return r;
    }
};

void draw(CLQGraphicObjectTextBox& box, LQPointF a, LQPointF b)
{
    box.AddPoint(a);
    // Handle 4 carries the corner opposite the first click. It is dragged by b minus a before the
    // second click, which finishes the box.
    box.MoveControlHandleOffset(4, LQPointF(b.X - a.X, b.Y - a.Y));
    box.AddPoint(b);
}

TEST(CLQGraphicObjectTextBox, TheTextTurnsWithTheFrame)
{
    lqtest::TestApp();
    TextBox box;
    EXPECT_EQ(box.GetShape(), CLQGUID(LQGUID_GRAPHIC_TEXTBOX));
    ASSERT_NE(dynamic_cast<CLQGraphicObjectTextBoxProperty*>(box.GetObjectProperty()), nullptr);
    draw(box, LQPointF(0, 0), LQPointF(200, 60));
    CString text = "WWWWWW";
    box.SetText(text);
    box.PrepareDrawPath();
    const Gdiplus::RectF flat = box.TextBounds();
    // The text has to be wider than high here, or the exchange of width and height after the turn
    // would prove nothing.
    ASSERT_GT(flat.Width, flat.Height);
    EXPECT_NEAR(flat.X + flat.Width / 2, 100.0f, 2.0f);
    EXPECT_NEAR(flat.Y + flat.Height / 2, 30.0f, 3.0f);
    const LQSizeF bound = box.GetTextBound();
    EXPECT_NEAR(bound.Width, flat.Width, 1.0f);

    // A quarter turn by the rotation handle: the text stands upright across, about the same centre.
    LQPointF handle;
    ASSERT_TRUE(box.GetControlHandlePoint(8, handle, nullptr));
    // The call takes an offset, so the handle's present position is subtracted from the target
    // (150, 30), which is level with the frame's centre (100, 30).
    box.MoveControlHandleOffset(8, LQPointF(100 + 50 - handle.X, 30 - handle.Y));
    const Gdiplus::RectF turned = box.TextBounds();
    EXPECT_NEAR(turned.Width, flat.Height, 1.0f);
    EXPECT_NEAR(turned.Height, flat.Width, 1.0f);
    EXPECT_NEAR(turned.X + turned.Width / 2, 100.0f, 3.0f);
    EXPECT_NEAR(turned.Y + turned.Height / 2, 30.0f, 2.0f);
}

TEST(CLQGraphicObjectTextBox, AsksForTextUnlessPasted)
{
    lqtest::TestApp();
    for (const int pasting : {0, 1}) {
        PasteMode::Set(pasting);
        TextBox box;
        draw(box, LQPointF(0, 0), LQPointF(50, 20));
        EXPECT_EQ(box.IsFinished(), 1);
        EXPECT_EQ(box.asked, pasting ? 0 : 1) << pasting;
    }
    PasteMode::Set(0);
    TextBox box;
    EXPECT_EQ(box.OnLButtonDblClk(0, LQPointF(1, 1)), 1);
    EXPECT_EQ(box.asked, 1);
    EXPECT_EQ(box.OnSetCursor(LQPointF(0, 0)), 1);
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_LQ_CREATE_TEXTBOX));
}

TEST(CLQGraphicObjectTextBox, TextSurvivesArchiveAndClone)
{
    lqtest::TestApp();
    CLQGraphicObjectTextBox box;
    draw(box, LQPointF(0, 0), LQPointF(50, 20));
    // The text holds two bytes above 127, which the archive must keep unchanged. The second escape
    // ends before the m, as that is not a hex digit.
    CString text = "gauge 12.5 \xC2\xB5m";
    box.SetText(text);
    CLQArchiveElement element;
    ASSERT_EQ(box.Write(&element), 1);
    CLQGraphicObjectTextBox read;
    ASSERT_EQ(read.Read(&element), 1);
    EXPECT_EQ(read.GetText(), text);
    EXPECT_EQ(read.GetPointCount(), 4);
    std::unique_ptr<CLQGraphicObjectBase> clone(box.GetClone());
    EXPECT_EQ(static_cast<CLQGraphicObjectTextBox*>(clone.get())->GetText(), text);

    // An element written by a plain box carries no text, so Read answers 0 and the text stays
    // empty.
    CLQArchiveElement bare;
    CLQGraphicObjectBox().Write(&bare);
    CLQGraphicObjectTextBox fromBox;
    EXPECT_EQ(fromBox.Read(&bare), 0);
    EXPECT_TRUE(fromBox.GetText().IsEmpty());
}

TEST(CLQGraphicObjectTextBox, InsertedByProgramAroundItsText)
{
    lqtest::TestApp();
    CLQGraphicObjectManager manager;
    CString text = "Scale";
    ASSERT_EQ(manager.InsertCreatingTextBoxObject(text), 1);
    auto* box = dynamic_cast<CLQGraphicObjectTextBox*>(manager.GetObject(0));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetText(), text);
    EXPECT_EQ(box->IsFinished(), 1);
    EXPECT_EQ(static_cast<CLQGraphicObjectTextBoxProperty*>(box->GetObjectProperty())->GetFontSize(), 22);
    const LQSizeF size = box->GetTextBound();
    ASSERT_GT(size.Width, 0.0f);
    EXPECT_EQ(box->GetPoint(0), LQPointF(50, 50));
    // The frame starts at 50 and ends at the text size plus 60, so it is 10 larger than the text
    // in each direction. A text 80 wide gives a frame from 50 to 140.
    EXPECT_EQ(box->GetPoint(2), LQPointF(size.Width + 60, size.Height + 60));
    manager.RemoveAll();
}

} // namespace
