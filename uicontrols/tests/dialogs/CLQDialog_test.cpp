/*
 * Checks the plain and the resizable dialog against the same expectations, then the resizing rules
 * and the coloured group box. A dialog template is built in memory and registered as a resource,
 * and each dialog is created from it. Modal tests queue a timer before DoModal, since that call
 * returns only after EndDialog has been called from inside its loop. The group box tests grab the
 * host window and read single pixels.
 */
#include <lquiex/CLQDialog.h>

#include <lquiex/CLQResizeDialog.h>
#include <lquiex/CLQResizeGroupBox.h>
#include <lquiex/LQUIExMessages.h>

#include <lqbase/CLQRegistry.h>
#include <lqbase/CLQWindowPos.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/WindowFunctions.h>

#include <gdi/SysColor.h>
#include <win32/Resource.h>

#include <testsupport/TestApp.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

constexpr UINT kTemplate = 32001;
constexpr UINT kApply = 0x3021;
constexpr UINT kOther = 0x3022;
const char kPositions[] = "SOFTWARE\\MORWENA\\DialogTest\\WindowPos";

// Puts the template where a dialog looks up its id. The button kOther starts disabled and Apply
// enabled, which the update handler test relies on.
void RegisterTemplate()
{
    DialogTemplate d;
    d.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
    d.cx = 200;
    d.cy = 100;
    d.caption = "Settings";
    d.items = {
        {IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 10, 80, 40, 14, "BUTTON", "OK", 0},
        {IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 60, 80, 40, 14, "BUTTON", "Cancel", 0},
        {kApply, BS_PUSHBUTTON | WS_TABSTOP, 110, 80, 40, 14, "BUTTON", "Apply", 0},
        {kOther, BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, 150, 80, 40, 14, "BUTTON", "Other", 0},
    };
    const auto bytes = BuildDialogTemplate(d);
    AddModuleResource(nullptr, RT_DIALOG, kTemplate, bytes.data(), bytes.size());
}

// Returns the size of the stored value in bytes, asked for with no buffer; 0 when the key cannot
// be opened.
int StoredPlacementSize(const char* name)
{
    CLQRegistry reg;
    if (!reg.OpenKey(CLQRegistry::HKeyCurrentUser, kPositions))
        return 0;
    return reg.GetValue(name, nullptr, 0);
}

template <class Dialog> class DialogBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        RegisterTemplate();
        // The registry place for positions is global, so it is set before a dialog can save
        // anything.
        LQF_SetGlobalWindowPosRegSection(CLQRegistry::HKeyCurrentUser, kPositions);
    }
};

using Bases = ::testing::Types<CLQDialog, CLQResizeDialog>;
TYPED_TEST_SUITE(DialogBase, Bases);

} // namespace

TYPED_TEST(DialogBase, PlacementIsSavedOnlyUnderASectionAndTheSectionIsThenEmpty)
{
    {
        TypeParam dialog(kTemplate, nullptr);
        // The dialog is the timer's context, so the call is dropped if the dialog is gone before
        // it fires.
        QTimer::singleShot(0, &dialog, [&] { dialog.EndDialog(IDOK); });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        // With no section set nothing may be written, not even under an empty name.
        EXPECT_EQ(StoredPlacementSize(""), 0);
    }
    TypeParam dialog(kTemplate, nullptr);
    dialog.SetSection("X");
    QTimer::singleShot(0, &dialog, [&] { dialog.EndDialog(IDCANCEL); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // A WINDOWPLACEMENT takes 44 bytes. It is saved although the dialog was cancelled.
    EXPECT_EQ(StoredPlacementSize("X"), 44);
    // The section serves one run and has to be set again before the next.
    EXPECT_TRUE(dialog.GetSection().IsEmpty());
}

TYPED_TEST(DialogBase, ReflectedNotificationsReachTheNotifyHandlers)
{
    TypeParam dialog(kTemplate, nullptr);
    ASSERT_TRUE(dialog.Create(kTemplate, nullptr));
    int calls = 0;
    dialog.OnNotify(1001, 5, [&](NMHDR* header, LRESULT* result) {
        ++calls;
        EXPECT_EQ(header->idFrom, 1001u);
        *result = 1234;
    });
    NMHDR header{nullptr, 1001, 5};
    // What the handler writes to its result comes back as the return value of SendMessage.
    EXPECT_EQ(dialog.SendMessage(LQUXM_REFLECTED_NOTIFY, 0, reinterpret_cast<LPARAM>(&header)), 1234);
    EXPECT_EQ(calls, 1);

    NMHDR unhandled{nullptr, 1001, 6};
    LRESULT result = 99;
    // Same id but code 6, for which no handler is set: the call reports FALSE and leaves the 99
    // untouched.
    EXPECT_FALSE(dialog.OnWndMsg(LQUXM_REFLECTED_NOTIFY, 0, reinterpret_cast<LPARAM>(&unhandled), &result));
    EXPECT_EQ(result, 99);
    dialog.DestroyWindow();
}

TYPED_TEST(DialogBase, UpdateHandlersRunWhileTheModalLoopIdles)
{
    TypeParam dialog(kTemplate, nullptr);
    bool canApply = false;
    int updates = 0;
    dialog.OnUpdateCommandUI(kApply, [&](CCmdUI* ui) {
        // The flag is captured by reference, so each idle pass applies its current value.
        ++updates;
        ui->Enable(canApply);
    });
    bool disabledFirst = false;
    bool enabledLater = false;
    bool otherKept = false;
    // The 50 ms give the loop time to go idle once. States are read here and compared after
    // DoModal, while the dialog is still running.
    QTimer::singleShot(50, &dialog, [&] {
        disabledFirst = !dialog.GetDlgItem(kApply)->isEnabled();
        canApply = true;
        // Any event wakes the loop; the next idle pass enables the button.
        QTimer::singleShot(50, &dialog, [&] {
            enabledLater = dialog.GetDlgItem(kApply)->isEnabled();
            otherKept = !dialog.GetDlgItem(kOther)->isEnabled();
            dialog.EndDialog(IDOK);
        });
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_GT(updates, 0);
    EXPECT_TRUE(disabledFirst);
    EXPECT_TRUE(enabledLater);
    EXPECT_TRUE(otherKept) << "a control without an update handler keeps its state";
}

TEST(CLQResizeDialog, ControlsFollowTheirEdgeFractions)
{
    lqtest::TestApp();
    RegisterTemplate();
    CLQResizeDialog dialog(kTemplate, nullptr);
    ASSERT_TRUE(dialog.Create(kTemplate, nullptr));
    const QRect ok = dialog.GetDlgItem(IDOK)->geometry();
    const QRect apply = dialog.GetDlgItem(kApply)->geometry();
    // The fractions are for the left, top, right and bottom edge, each a share of the dialog's
    // growth. Growing by 40 and 20 moves OK down by 20.
    EXPECT_TRUE(dialog.SetResize(IDOK, 0, 1, 0, 1));
    // The left edge moves by 0.5 * 40 = 20 and the right by 40, so the button gets 20 wider; the
    // top stays and the bottom moves by 20.
    EXPECT_TRUE(dialog.SetResize(kApply, 0.5f, 0, 1, 1));
    // An id with no control is refused.
    EXPECT_FALSE(dialog.SetResize(4242, 0, 0, 1, 1));
    dialog.resize(dialog.width() + 40, dialog.height() + 20);
    EXPECT_EQ(dialog.GetDlgItem(IDOK)->geometry(), ok.translated(0, 20));
    EXPECT_EQ(dialog.GetDlgItem(kApply)->geometry(),
              QRect(apply.left() + 20, apply.top(), apply.width() + 20, apply.height() + 20));
    dialog.DestroyWindow();
}

TEST(CLQResizeGroupBox, BackgroundColourBehindFrameAndCaptionNotOverChildren)
{
    lqtest::TestApp();
    CWnd host;
    ASSERT_TRUE(host.Create(nullptr, "host", WS_POPUP, RECT{0, 0, 200, 150}, nullptr, 0));
    CLQResizeGroupBox box;
    ASSERT_TRUE(box.Create("Group", WS_VISIBLE | BS_GROUPBOX, RECT{10, 10, 190, 140}, &host, 10));
    CButton inside;
    ASSERT_TRUE(inside.Create("Inside", WS_VISIBLE | BS_PUSHBUTTON, RECT{40, 60, 140, 90}, &host, 11));
    // This value means that no colour is set, and the box then shows the normal dialog face.
    EXPECT_EQ(box.GetBKColor(), 0xFFFFFFFFu);
    host.show();

    const COLORREF face = GetSysColor(COLOR_3DFACE);
    const QColor faceColour(GetRValue(face), GetGValue(face), GetBValue(face));
    QImage before = host.grab().toImage();
    // The point lies inside the box but below the button, which ends at y = 90.
    EXPECT_EQ(before.pixelColor(30, 120), faceColour);

    box.SetBKColor(RGB(255, 255, 255));
    EXPECT_EQ(box.GetBKColor(), RGB(255, 255, 255));
    QImage after = host.grab().toImage();
    EXPECT_EQ(after.pixelColor(30, 120), QColor(Qt::white));
    // (90, 75) is the middle of the button. The button is a sibling of the box, both created in
    // the host, so the fill must leave it out.
    EXPECT_EQ(after.pixelColor(90, 75), before.pixelColor(90, 75)) << "the button inside is not painted over";
}

TEST(CLQResizeGroupBox, ABoxInsideAnotherDrawsItsFrame)
{
    lqtest::TestApp();
    CWnd host;
    ASSERT_TRUE(host.Create(nullptr, "host", WS_POPUP, RECT{0, 0, 200, 150}, nullptr, 0));
    CLQResizeGroupBox outer;
    // Both boxes have the same parent and overlap, so the fill of the outer one could cover the
    // inner one.
    ASSERT_TRUE(outer.Create("Outer", WS_VISIBLE | BS_GROUPBOX, RECT{10, 10, 190, 140}, &host, 10));
    CLQResizeGroupBox inner;
    ASSERT_TRUE(inner.Create("Inner", WS_VISIBLE | BS_GROUPBOX, RECT{30, 40, 170, 120}, &host, 11));
    outer.SetBKColor(RGB(255, 255, 255));
    inner.SetBKColor(RGB(255, 255, 255));
    host.show();
    const QImage shot = host.grab().toImage();
    // The inner box's left edge runs down its first columns, below its caption.
    int drawn = 0;
    for (int y = 70; y < 110; ++y)
        for (int x = 30; x < 34; ++x)
            drawn += shot.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
    // Both fills are white, so a pixel of another colour here belongs to the inner frame.
    EXPECT_GT(drawn, 0) << "the enclosing box does not hide it";
}
