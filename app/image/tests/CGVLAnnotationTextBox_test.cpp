// Text annotations take their text from the modal text dialog, shown in the box's own font: size in twips
// from the style's pixel height and the screen's dpi. Cancel leaves the text as it was.

#include <quendalimage/CGVLAnnotationTextBox.h>

#include <quendalimage/CGVLAnnotationObjectManager.h>

#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqbase/CLQWindowPos.h>
#include <lqbase/CLQRegistry.h>

#include <mfcwnd/CRichEditCtrl.h>
#include <mfcwnd/MessageBox.h>

#include <gdi/LogicalDpi.h>

#include <testsupport/DialogLayout.h>
#include <testsupport/TempRegistry.h>
#include <testsupport/TestApp.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

TEST(GVLAnnotationCharFormat, FollowsTheStylesLogFont)
{
    // A twip is 1/1440 inch, so the size is |height| * 1440 / dpi: 13 * 1440 / 96 = 195 and 20 *
    // 1440 / 120 = 240. Bold starts at weight 700, which is why 699 is tested next to it.
    const struct
    {
        LONG height;
        int dpi;
        LONG weight;
        LONG twips;
        bool bold;
    } cases[] = {
        {-13, 96, 400, 195, false}, // 10 pt at 96 dpi
        {13, 96, 700, 195, true},   // cell height counts the same
        {-20, 120, 699, 240, false},
        {-13, 0, 900, 0, true}, // no dpi: no size rather than a division by zero
    };
    for (const auto& c : cases) {
        // Joins height and dpi into one number that names the failing row, for example -12904 for
        // -13 at 96 dpi.
        SCOPED_TRACE(c.height * 1000 + c.dpi);
        LOGFONTA font{};
        font.lfHeight = c.height;
        font.lfWeight = c.weight;
        font.lfCharSet = 129;
        font.lfPitchAndFamily = 0x22;
        std::strcpy(font.lfFaceName, "Arial");
        const CHARFORMAT2A f =
            CGVLAnnotationTextBoxDlg::MakeCharFormat(font, Gdiplus::Color(0x80, 0x11, 0x22, 0x33), c.dpi);
        EXPECT_EQ(f.yHeight, c.twips);
        EXPECT_EQ((f.dwEffects & CFE_BOLD) != 0, c.bold);
        EXPECT_EQ(f.crTextColor, RGB(0x11, 0x22, 0x33));
        EXPECT_EQ(f.bCharSet, 129);
        EXPECT_EQ(f.bPitchAndFamily, 0x22);
        EXPECT_STREQ(f.szFaceName, "Arial");
        // A rich edit control ignores fields whose mask bit is missing, so the values above would
        // have no effect without these bits.
        EXPECT_EQ(f.dwMask & (CFM_SIZE | CFM_COLOR | CFM_FACE | CFM_BOLD | CFM_CHARSET),
                  CFM_SIZE | CFM_COLOR | CFM_FACE | CFM_BOLD | CFM_CHARSET);
        EXPECT_EQ(f.dwEffects & (CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT), 0u);
    }

    LOGFONTA styled{};
    styled.lfItalic = styled.lfUnderline = styled.lfStrikeOut = 1;
    // With no terminator in the source, the copy has to stop by length and add its own zero at the
    // end of the target.
    std::memset(styled.lfFaceName, 'x', sizeof(styled.lfFaceName)); // not terminated
    const CHARFORMAT2A f = CGVLAnnotationTextBoxDlg::MakeCharFormat(styled, Gdiplus::Color(), 96);
    EXPECT_EQ(f.dwEffects & (CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT),
              CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT);
    EXPECT_EQ(std::strlen(f.szFaceName), sizeof(f.szFaceName) - 1);
}

// Holds a text box with a known style and the text "before", under a temporary registry and a
// fixed screen dpi, so that font sizes and remembered window places do not depend on the machine.
class AnnotationText : public lqtest::TempRegistry
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        TempRegistry::SetUp();
        // At 96 dpi the style height of -13 set below becomes 195 twips.
        GdiSetLogicalDpiForTest(96);
        // The dialog's place is stored under a test key; TearDown resets this global section.
        LQF_SetGlobalWindowPosRegSection(CLQRegistry::HKeyCurrentUser, "SOFTWARE\\test\\WindowPos");
        CLQGraphicObjectTextBoxProperty style;
        LOGFONTA font = style.GetLogFont();
        font.lfHeight = -13;
        font.lfWeight = 700;
        // `font` is a local copy, so its changes reach the style only through this call.
        style.SetLogFont(font);
        style.SetFontColor(Gdiplus::Color(255, 200, 10, 20));
        m_box.SetObjectProperty(&style);
        CString text("before");
        m_box.SetText(text);
    }
    void TearDown() override
    {
        LQF_SetGlobalWindowPosRegSection(CLQRegistry::HKeyCurrentUser, "");
        // Zero takes the fixed dpi away again, so later tests see the real one.
        GdiSetLogicalDpiForTest(0);
        TempRegistry::TearDown();
    }

    // Runs the box's dialog, handing the open dialog to `answer`.
    int RunDialog(std::function<void(CGVLAnnotationTextBoxDlg&)> answer)
    {
        // ShowInputTextControl does not return until its modal dialog ends, so the answer has to
        // come from inside its message loop. The timer looks every 10 ms for the dialog and keeps
        // ticking while another widget, or none, is the active modal one.
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (auto* dialog = dynamic_cast<CGVLAnnotationTextBoxDlg*>(QApplication::activeModalWidget())) {
                // Stopped before the answer runs: an answer that handles events would otherwise be
                // entered a second time.
                timer.stop();
                answer(*dialog);
            }
        });
        timer.start(10);
        return m_box.ShowInputTextControl();
    }

    static CRichEditCtrl* Edit(CGVLAnnotationTextBoxDlg& dialog)
    {
        return dynamic_cast<CRichEditCtrl*>(
            dialog.GetDlgItem(static_cast<int>(CGVLAnnotationTextBoxDlg::kTextEdit)));
    }

    CGVLAnnotationTextBox m_box{nullptr};
};

TEST_F(AnnotationText, OkTakesTheTypedTextAndCancelKeepsTheOld)
{
    bool shown = false;
    // The dialog's result is 0 for Cancel and 1 for OK.
    EXPECT_EQ(RunDialog([&](CGVLAnnotationTextBoxDlg& dialog) {
                  CRichEditCtrl* edit = Edit(dialog);
                  ASSERT_NE(edit, nullptr);
                  // Noted before the edit is overwritten; this is the box's text arriving in the
                  // dialog.
                  shown = edit->GetWindowText() == "before";
                  edit->SetWindowText("first\r\nsecond");
                  dialog.SendMessage(WM_COMMAND, IDCANCEL);
              }),
              0);
    EXPECT_TRUE(shown);
    // The edit held two new lines when Cancel came, yet the box keeps its own text.
    EXPECT_EQ(m_box.GetText(), "before");

    EXPECT_EQ(RunDialog([](CGVLAnnotationTextBoxDlg& dialog) {
                  if (CRichEditCtrl* edit = Edit(dialog))
                      edit->SetWindowText("after");
                  dialog.SendMessage(WM_COMMAND, IDOK);
              }),
              1);
    EXPECT_EQ(m_box.GetText(), "after");
}

TEST_F(AnnotationText, TheEditShowsTheStyleAndTheDialogItsLastPlace)
{
    // Carries the enlarged size from the first dialog to the comparison with the second one, which
    // is a new dialog object.
    QSize closedAt;
    RunDialog([&](CGVLAnnotationTextBoxDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QString("Input Annotation Text"));
        EXPECT_FALSE(dialog.windowIcon().isNull());
        EXPECT_EQ(lqtest::LayoutFaults(dialog), std::vector<std::string>{});
        lqtest::KeepShot(dialog, "annotation_text");
        EXPECT_EQ(dialog.GetCharFormat().yHeight, 195);
        CHARFORMAT2A control{};
        ASSERT_NE(Edit(dialog), nullptr);
        // The returned mask tells which fields of `control` are filled in; yHeight means something
        // only with the size bit set.
        EXPECT_NE(Edit(dialog)->GetDefaultCharFormat(control) & CFM_SIZE, 0u);
        EXPECT_EQ(control.yHeight, 195) << "the control's default format is the style's";
        QPlainTextEdit* text = Edit(dialog) ? Edit(dialog)->GetTextEdit() : nullptr;
        ASSERT_NE(text, nullptr);
        // Twenty twips make a point: 195 / 20 = 9.75.
        EXPECT_DOUBLE_EQ(text->font().pointSizeF(), 9.75);
        EXPECT_TRUE(text->font().bold());
        EXPECT_EQ(text->palette().color(QPalette::Text), QColor(200, 10, 20));
        // The edit grows with the dialog.
        const QSize editBefore = Edit(dialog)->size();
        dialog.MoveWindow(40, 50, dialog.width() + 80, dialog.height() + 60);
        // The edit takes up the whole growth of the dialog, 80 across and 60 down.
        EXPECT_EQ(Edit(dialog)->size(), editBefore + QSize(80, 60));
        // Read after the move, so the stored size differs from the one the dialog opens with by
        // default.
        closedAt = dialog.size();
        dialog.SendMessage(WM_COMMAND, IDCANCEL);
    });
    QSize openedAt;
    RunDialog([&](CGVLAnnotationTextBoxDlg& dialog) {
        openedAt = dialog.size();
        dialog.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_EQ(openedAt, closedAt);
}

TEST_F(AnnotationText, TheAnnotationLayerMakesItsTextBoxes)
{
    CGVLAnnotationObjectManager annotations;
    CLQGraphicObjectBase* object = annotations.CreateObject(CLQGUID(LQGUID_GRAPHIC_TEXTBOX));
    EXPECT_NE(dynamic_cast<CGVLAnnotationTextBox*>(object), nullptr);
    // CreateObject does not put the object into the manager's list, so the caller has to delete
    // it.
    delete object;
}

} // namespace
