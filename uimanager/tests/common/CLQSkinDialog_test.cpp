/*
 * Tests skinned windows from the single picture up to the whole camera property window: a bitmap
 * sizes its window or button, a key colour cuts holes, and a strip holds four button states side
 * by side. The V300Window tests use test controls that count the calls reaching the camera.
 * Activate makes a camera current by name, and ShowPropertyWnd then runs its window modally, so a
 * test hands its steps to WhenModal first and those steps must end by closing the window. Results
 * are read from the device property and from the control's counters.
 */
#include <lquimanager/CLQSkinDialog.h>

#include <lquimanager/CLQAcquisitionManagerUI.h>
#include <lquimanager/CLQD300PropertyWnd.h>

#include "AcqTestFolders.h"
#include "UIManagerTestSupport.h"

#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>
#include <lqacquisitionmanager/CLQAcquisitionManager.h>
#include <lqacquisitionmanager/ILQAcqExtendedColor.h>

#include <mfc/CCriticalSection.h>
#include <win32/Message.h>

#include <testsupport/TestApp.h>

#include <QAbstractButton>
#include <QBitmap>
#include <QImage>
#include <QAction>
#include <QMenu>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr UINT kSkin = 2120;  // 180 x 12, rows 0-3 and 8-11 magenta
constexpr UINT kStrip = 2130; // four 20 x 14 states

// A bitmap of the library's resources, read through a skin; null when it cannot be loaded.
QImage Picture(UINT id)
{
    // The dialog serves only as a loader and is never shown. The picture is converted to a QImage,
    // which outlives it.
    CLQSkinDialog reader(2621);
    // A null image measures 0 x 0, so a picture that fails to load shows up in the size
    // comparisons below.
    return reader.SetBitmap(id) ? reader.GetSkin().toImage() : QImage();
}

TEST(CLQSkinDialog, TheSkinSizesTheWindowAndItsKeyColourBecomesHoles)
{
    lqtest::TestApp();
    CLQSkinDialog dialog(2621);
    // Refused as long as no bitmap is loaded, since there is no picture to cut holes from.
    EXPECT_FALSE(dialog.SetTransparentColor(RGB(255, 0, 255)));
    EXPECT_FALSE(dialog.SetBitmap(9999));
    dialog.SetDrawMode(CLQSkinDialog::PlainResized);
    ASSERT_TRUE(dialog.SetBitmap(kSkin));
    EXPECT_EQ(dialog.size(), QSize(180, 12));
    ASSERT_TRUE(dialog.SetTransparentColor(RGB(255, 0, 255)));
    // Row 5 lies in the visible band between the magenta rows; rows 1 and 10 lie inside them and
    // so drop out of the mask.
    EXPECT_TRUE(dialog.mask().contains(QPoint(5, 5)));
    EXPECT_FALSE(dialog.mask().contains(QPoint(5, 1)));
    EXPECT_FALSE(dialog.mask().contains(QPoint(100, 10)));
    // A failed load after a good one must leave the old skin in place.
    EXPECT_FALSE(dialog.SetBitmap(9999));
    EXPECT_EQ(dialog.GetSkin().size(), QSize(180, 12));
}

TEST(CHoverButton, TakesOneStateSizeAndShowsTheStateOfTheMouse)
{
    lqtest::TestApp();
    CWnd parent;
    const RECT frame{0, 0, 200, 100};
    ASSERT_TRUE(parent.Create(nullptr, "", WS_POPUP, frame, nullptr, 0));
    CHoverButton button;
    const RECT place{5, 5, 60, 30};
    ASSERT_TRUE(button.Create("OK", WS_CHILD | WS_VISIBLE, place, &parent, 1006));
    EXPECT_FALSE(button.SetBitmap(9999));
    ASSERT_TRUE(button.SetBitmap(kStrip));
    // The button was created 55 x 25 and the strip is 80 x 14; the button takes the size of one
    // state, a quarter of the strip's width.
    EXPECT_EQ(button.size(), QSize(20, 14));
    EXPECT_EQ(button.GetState(), 0);
    QAbstractButton* widget = button.GetButtonWidget();
    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
    QCoreApplication::sendEvent(widget, &enter);
    EXPECT_EQ(button.GetState(), 1);
    // The mouse is still over the button, so state 2 shows that pressed wins over hover.
    widget->setDown(true);
    EXPECT_EQ(button.GetState(), 2);
    widget->setDown(false);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
    EXPECT_EQ(button.GetState(), 0);
    button.setEnabled(false);
    EXPECT_EQ(button.GetState(), 3);
    button.SetToolTipText(0);
    EXPECT_TRUE(button.toolTip().isEmpty());
}

// Every picture of the skinned camera windows exists with its size: the skins that the controls'
// places fit in, the button strips four states wide, the slider channels and thumbs.
TEST(SkinBitmaps, EachPictureLoadsWithItsSize)
{
    lqtest::TestApp();
    struct Case
    {
        UINT id;
        int width, height;
    };
    // A width written 4 * n is a strip of four states, each n wide. Bitmap 127 is 152 wide, and
    // the OK button that shows it is 38 wide in the placement test below. A new size here
    // therefore goes with a new place there.
    const Case cases[] = {
        {134, 290, 470},    {144, 290, 500},    {164, 290, 335},    {136, 380, 340}, // skins
        {120, 4 * 13, 13},  {127, 4 * 38, 23},  {135, 4 * 58, 23},  {116, 4 * 274, 50},
        {128, 4 * 66, 78},  {133, 4 * 66, 78},  {115, 4 * 66, 78},  {129, 4 * 66, 78}, // capture sizes
        {145, 4 * 108, 17}, {146, 4 * 108, 17}, {147, 4 * 108, 17}, {148, 4 * 108, 17},
        {149, 4 * 108, 17}, {150, 4 * 108, 17}, {151, 4 * 108, 17}, {165, 4 * 108, 17},
        {156, 4 * 122, 13}, {157, 4 * 122, 13}, {158, 4 * 122, 13}, {159, 4 * 122, 13},
        {160, 4 * 122, 13}, {161, 4 * 122, 13}, {162, 4 * 122, 13}, {163, 4 * 122, 13}, // toggles
        {141, 242, 8},      {140, 242, 8},      {152, 206, 8},      {153, 206, 8},
        {155, 162, 8},      {154, 162, 8},      {139, 9, 8},        {138, 9, 8}}; // thumbs
    for (const Case& c : cases) {
        const QImage image = Picture(c.id);
        EXPECT_EQ(image.size(), QSize(c.width, c.height)) << "bitmap " << c.id;
        if (c.id == 134 || c.id == 144 || c.id == 164 || c.id == 136) {
            // Rounded corners are the key colour, the middle is not.
            EXPECT_EQ(image.pixel(0, 0), qRgb(205, 135, 135)) << "bitmap " << c.id;
            EXPECT_NE(image.pixel(c.width / 2, c.height / 2), qRgb(205, 135, 135)) << "bitmap " << c.id;
        }
    }
}

// The V300 windows on a frame-grabber camera served under the V300 names.
class V300Window : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        folders.AddPlugin(kVariant);
        folders.AddPlugin("ExtendedColor");
        control = folders.Control(kVariant);
        colourControl = folders.Control("ExtendedColor");
        // A fatal failure in SetUp keeps the test body from running, so the tests may use both
        // controls without checking them again.
        ASSERT_NE(control, nullptr);
        ASSERT_NE(colourControl, nullptr);
        // Two names share Full.so, so their tests read the counters of control, while GVCam-V300II
        // is served by ExtendedColor.so and counts in colourControl. The camera's name, not the
        // plugin, decides how the window behaves.
        folders.WriteList("[GVCam-V300]\nFile Name=Full.so\n[GVCam-V300III]\nFile Name=Full.so\n"
                          "[GVCam-V300II]\nFile Name=ExtendedColor.so\n");
    }
    CLQAcquisitionDeviceProperty* Activate(const char* name)
    {
        // The active name must be written before Load, which reads the folders and makes that
        // camera current.
        folders.WriteActive(name);
        EXPECT_EQ(folders.Load(), 1);
        CLQAcquisitionDeviceProperty* p =
            LQF_GetAcquisitionDevicePropertiesManager().GetCurrentDeviceProperty();
        if (p) {
            // Maximum, minimum, then current value: hue runs from 0 to 100 and stands at 10,
            // contrast runs from -100 to 100 and stands at 0. The 40 and 30 that Run sends are
            // thus in range and differ from the start.
            p->m_Hue = {100, 0, 10, 1};
            p->m_Contrast = {100, -100, 0, 1};
        }
        return p;
    }
    // Runs the window through ShowPropertyWnd: moves the hue and contrast sliders, then presses `button`.
    void Run(int button)
    {
        uimtest::WhenModal([&] {
            auto* window = dynamic_cast<CLQD300PropertyWnd*>(uimtest::ModalDialog());
            ASSERT_NE(window, nullptr);
            // Counted from here, because activating the camera or opening the window may already
            // have applied the properties. Each later figure is the total since this point, not
            // the calls of one message.
            const int start = control->setPropertyCalls;
            window->SendMessage(LQWM_SKINSLIDER_MOVING, IDC_LQACQ_V300_HUE, 40);
            hueWhileMoving = control->setPropertyCalls - start;
            window->SendMessage(LQWM_SKINSLIDER_MOVING, IDC_LQACQ_V300_CONTRAST, 30);
            contrastWhileMoving = control->setPropertyCalls - start;
            window->SendMessage(LQWM_SKINSLIDER_MOVED, IDC_LQACQ_V300_HUE, 40);
            afterRelease = control->setPropertyCalls - start;
            hueAfterRelease = control->lastSetPropertyHue;
            window->SendMessage(LQWM_SKINSLIDER_MOVED, IDC_LQACQ_V300_CONTRAST, 30);
            // Any value other than IDOK presses the close button.
            uimtest::Click(window,
                           static_cast<int>(button == IDOK ? IDC_LQACQ_V300_OK : IDC_LQACQ_V300_CLOSE));
        });
        // Blocks until the callback has closed the window, so the counts are filled in when Run
        // returns. The result is 1 for OK and for close alike.
        EXPECT_EQ(CLQAcquisitionManagerUI::ShowPropertyWnd(), 1);
    }

    const std::string kVariant = "Full";
    lqtest::TempHome home;
    AcqTestFolders folders;
    TestAcqControl* control = nullptr;
    TestAcqControl* colourControl = nullptr;
    // -1 marks a count that was never taken, for instance because the window did not open; it
    // cannot pass for an expected 0.
    int hueWhileMoving = -1, contrastWhileMoving = -1, afterRelease = -1, hueAfterRelease = -1;
};

TEST_F(V300Window, TheV300AppliesContrastWhileDraggingAndTheOthersOnRelease)
{
    CLQAcquisitionDeviceProperty* p = Activate("GVCam-V300");
    ASSERT_NE(p, nullptr);
    Run(IDOK);
    // The total goes 0, 1, 2: dragging the hue sends nothing, dragging the contrast sends one
    // call, and releasing the hue sends the second.
    EXPECT_EQ(hueWhileMoving, 0);
    EXPECT_EQ(contrastWhileMoving, 1);
    EXPECT_EQ(afterRelease, 2);
    EXPECT_EQ(hueAfterRelease, 40);
    EXPECT_EQ(p->m_Hue.m_nValue, 40);
    EXPECT_EQ(p->m_Contrast.m_nValue, 30);
}

TEST_F(V300Window, TheV300IIIAppliesOnlyWithOkAndCloseRestoresTheOpeningValues)
{
    CLQAcquisitionDeviceProperty* p = Activate("GVCam-V300III");
    ASSERT_NE(p, nullptr);
    int applied = control->setPropertyCalls;
    Run(IDOK);
    EXPECT_EQ(contrastWhileMoving, 0);
    EXPECT_EQ(afterRelease, 0);
    // Two sliders were moved, yet OK sends both values in a single call.
    EXPECT_EQ(control->setPropertyCalls, applied + 1);
    EXPECT_EQ(control->lastSetPropertyHue, 40);

    // The first run stored 40, the value the second run drags to again. Starting from 10 makes a
    // restored hue different from a dragged one; the contrast keeps the 30 stored by the first OK.
    p->m_Hue.m_nValue = 10;
    applied = control->setPropertyCalls;
    Run(IDCANCEL);
    // This camera was sent nothing during the drag, so close has only the property to put back and
    // no call to make.
    EXPECT_EQ(control->setPropertyCalls, applied);
    EXPECT_EQ(p->m_Hue.m_nValue, 10);
    EXPECT_EQ(p->m_Contrast.m_nValue, 30);
}

// Runs `step` on the open property window of the active server, then closes it with OK.
template <class Step> void WithWindow(Step step)
{
    uimtest::WhenModal([&] {
        auto* window = dynamic_cast<CLQD300PropertyWnd*>(uimtest::ModalDialog());
        ASSERT_NE(window, nullptr);
        step(*window);
        // Pressed even if the step failed: an ASSERT inside the step returns from the step alone,
        // so the modal window still closes and the test does not hang.
        uimtest::Click(window, IDC_LQACQ_V300_OK);
    });
    EXPECT_EQ(CLQAcquisitionManagerUI::ShowPropertyWnd(), 1);
}

// A 32-bit top-down client bitmap of a size.
std::vector<unsigned char> Frame(int width, int height)
{
    // The header comes first and the pixels follow it directly. Rows of 32-bit pixels need no
    // padding, so 640 x 480 takes 1,228,800 bytes after the header.
    std::vector<unsigned char> bytes(sizeof(BITMAPINFOHEADER) + static_cast<std::size_t>(width * height * 4),
                                     0x40);
    // In a Windows bitmap header a negative height means that the first row in memory is the top
    // one.
    const BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::memcpy(bytes.data(), &header, sizeof header);
    return bytes;
}

// A capture-size button applies the size and runs one-push exposure; the white-balance box lets go of the
// frame and gets it back only once the live thread delivers a frame of the new size; RESET brings the
// defaults; the white-balance window follows the property window.
TEST_F(V300Window, TheV300CaptureSizeWaitsForTheNewFrameAndResetBringsTheDefaults)
{
    CLQAcquisitionDeviceProperty* p = Activate("GVCam-V300");
    ASSERT_NE(p, nullptr);
    CCriticalSection lock;
    std::vector<unsigned char> vga = Frame(640, 480), xga = Frame(1024, 768);
    CLQAcquisitionManager& manager = LQF_GetAcquisitionManager();
    manager.SetContinuousGrabImageCS(&lock);
    manager.SetContinuousGrabImage(reinterpret_cast<BITMAPINFOHEADER*>(vga.data()));
    // Taken before the window opens, so the exposures + 1 below also shows that opening it runs no
    // exposure.
    const int exposures = control->autoExposureCalls;
    WithWindow([&](CLQD300PropertyWnd& window) {
        EXPECT_TRUE(uimtest::ItemText(&window, IDC_LQACQ_V300_SIZE).IsEmpty()) << "index 0 has no size";
        CLQD300AwbDlg* awb = window.GetWhiteBalanceWnd();
        ASSERT_NE(awb, nullptr);
        EXPECT_FALSE(awb->isVisible());
        uimtest::Click(&window, IDC_LQACQ_V300_WHITE_BALANCE);
        EXPECT_TRUE(awb->isVisible());
        EXPECT_TRUE(awb->m_box.HasGrabImage());

        const int applied = control->setPropertyCalls;
        // The size buttons have consecutive ids, so + 2 is the third of them. The stored index is
        // 3, one higher than the offset, because index 0 means no size.
        uimtest::Click(&window, IDC_LQACQ_V300_QVGA + 2); // XGA
        EXPECT_EQ(p->m_Scan[0].m_nCenterCurrent, 3);
        EXPECT_EQ(uimtest::ItemText(&window, IDC_LQACQ_V300_SIZE), "[ 1024 X 768 ]");
        EXPECT_EQ(control->setPropertyCalls, applied + 1);
        EXPECT_EQ(control->autoExposureCalls, exposures + 1);
        // The manager's frame is still 640 x 480 here, so the box must not go on reading it as if
        // it had the new size.
        EXPECT_FALSE(awb->m_box.HasGrabImage());
        // The timer message is sent by hand, which spares the test a real wait. The first tick
        // finds the old size and keeps waiting; the second, after the 1024 x 768 frame is set,
        // hands the frame over.
        window.SendMessage(WM_TIMER, kLQAcqFrameWaitTimer, 0);
        EXPECT_FALSE(awb->m_box.HasGrabImage()) << "still the old size";
        manager.SetContinuousGrabImage(reinterpret_cast<BITMAPINFOHEADER*>(xga.data()));
        window.SendMessage(WM_TIMER, kLQAcqFrameWaitTimer, 0);
        EXPECT_TRUE(awb->m_box.HasGrabImage());
        EXPECT_TRUE(awb->m_box.TakeFrame());
        EXPECT_EQ(awb->m_box.GetShownImage().size(), QSize(1024, 768));

        window.move(40, 30);
        // QRect's right is its last column, so + 1 puts the second window directly beside the
        // first without a gap.
        EXPECT_EQ(awb->geometry().left(), window.frameGeometry().right() + 1);
        EXPECT_EQ(awb->geometry().top(), window.frameGeometry().top());
        EXPECT_EQ(awb->size(), QSize(380, 340));

        // Changed in the property only, so RESET has something to undo. The slider is compared
        // with the property instead of a fixed number, which keeps the test free of the actual
        // default.
        p->m_Hue.m_nValue = 77;
        uimtest::Click(&window, IDC_LQACQ_V300_RESET);
        EXPECT_NE(p->m_Hue.m_nValue, 77);
        EXPECT_EQ(window.GetSlider(IDC_LQACQ_V300_HUE)->GetPos(), p->m_Hue.m_nValue);
        EXPECT_EQ(window.GetSlider(IDC_LQACQ_V300_CONTRAST)->GetRangeMin(), -100);
        EXPECT_TRUE(uimtest::IsEnabled(&window, IDC_LQACQ_V300_RESET));
        // The box gives up the frame and the lock while the window still exists; both belong to
        // this test.
        awb->m_box.SetGrabImage(nullptr, 0, nullptr);
    });
    // The manager holds addresses of locals that end with this test, so both are taken back.
    manager.SetContinuousGrabImage(nullptr);
    manager.SetContinuousGrabImageCS(nullptr);
}

// The V300II edits the camera's extended colour ranges and gray mode, picks the size from a menu and
// reloads its colour sliders on the registered message; without those settings their controls are off.
TEST_F(V300Window, TheV300IIEditsTheExtendedColoursAndPicksTheSizeFromAMenu)
{
    CLQAcquisitionDeviceProperty* p = Activate("GVCam-V300II");
    ASSERT_NE(p, nullptr);
    ILQAcqExtendedColor* colour = LQF_GetAcqExtendedColor(p);
    ASSERT_NE(colour, nullptr);
    // The names are replaced so that the menu has exactly three entries, with the first one
    // current.
    p->m_Scan[0].m_ScanCenterNames.RemoveAll();
    for (const char* name : {"640 x 480", "1280 x 960", "2048 x 1536"})
        p->m_Scan[0].m_ScanCenterNames.Add(name);
    p->m_Scan[0].m_nCenterCurrent = 0;
    // Gamma is kept in tenths: 22, in a range from 0 to 50, is shown as 2.2.
    p->m_Gamma = {50, 0, 22, 1};
    WithWindow([&](CLQD300PropertyWnd& window) {
        EXPECT_EQ(window.GetSlider(IDC_LQACQ_V300_HUE)->GetRangeMax(), 200);
        EXPECT_EQ(window.GetSlider(IDC_LQACQ_V300_HUE)->GetPos(), 100);
        EXPECT_EQ(uimtest::ItemText(&window, IDC_LQACQ_V300II_GAMMA_LABEL), "2.2");
        // A toggle or size button changes its bitmap with its value: the size shows 145 for index
        // 0 and 147 for index 2, gray shows 161 when off and 162 when on.
        EXPECT_EQ(window.GetButtonBitmap(IDC_LQACQ_V300_SIZE), 145u);
        EXPECT_EQ(window.GetButtonBitmap(IDC_LQACQ_V300II_GRAY), 161u);

        const int applied = colourControl->setPropertyCalls;
        window.SendMessage(LQWM_SKINSLIDER_MOVING, IDC_LQACQ_V300_HUE, 150);
        EXPECT_EQ(colour->ColorRange(0).m_nValue, 100) << "moving shows only";
        EXPECT_EQ(uimtest::ItemText(&window, 1014), "150");
        window.SendMessage(LQWM_SKINSLIDER_MOVED, IDC_LQACQ_V300_HUE, 150);
        EXPECT_EQ(colour->ColorRange(0).m_nValue, 150);
        EXPECT_EQ(colourControl->lastSetPropertyColor, 150);

        uimtest::Click(&window, IDC_LQACQ_V300II_GRAY);
        EXPECT_EQ(colour->GrayMode(), 1);
        EXPECT_EQ(colourControl->lastSetPropertyGray, 1);
        EXPECT_EQ(window.GetButtonBitmap(IDC_LQACQ_V300II_GRAY), 162u);
        uimtest::Click(&window, IDC_LQACQ_V300II_FLIP_V);
        EXPECT_EQ(p->m_VerticalFlip.m_nFlip, 1);
        EXPECT_EQ(window.GetButtonBitmap(IDC_LQACQ_V300II_FLIP_V), 160u);

        std::vector<bool> checked;
        // Stands in for the popup menu, which would wait for a user. It notes the check marks and
        // returns the command of the third entry, so the index becomes 2.
        window.SetMenuTracker([&](QMenu& menu, const QPoint&) {
            for (QAction* action : menu.actions())
                checked.push_back(action->isChecked());
            return kLQAcqSizeCommand + 2;
        });
        uimtest::Click(&window, IDC_LQACQ_V300_SIZE);
        EXPECT_EQ(checked, (std::vector<bool>{true, false, false}));
        EXPECT_EQ(p->m_Scan[0].m_nCenterCurrent, 2);
        EXPECT_EQ(window.GetButtonBitmap(IDC_LQACQ_V300_SIZE), 147u);
        // The four calls are the hue release, gray, the vertical flip and the new size; the hue's
        // mere movement is not among them.
        EXPECT_EQ(colourControl->setPropertyCalls, applied + 4);

        // The camera moved its colours itself: only the registered message reads them again.
        colour->ColorRange(1).m_nValue = 7;
        // Another private message number must not reload the sliders, so the saturation still
        // shows 101 although the range already holds 7.
        window.SendMessage(0x401, 0, 0);
        EXPECT_EQ(window.GetSlider(IDC_LQACQ_V300_SATURATION)->GetPos(), 101);
        // Windows gives one number to one registered name, so sender and window agree on the
        // message through the name alone.
        window.SendMessage(RegisterWindowMessageA(kLQAcqSetPositionMessage), 0, 0);
        EXPECT_EQ(window.GetSlider(IDC_LQACQ_V300_SATURATION)->GetPos(), 7);
        EXPECT_EQ(uimtest::ItemText(&window, 1025), "7");
    });

    // The same camera name is now served by the plugin without extended colours. The window stays
    // the same, but hue and gray are disabled while gamma and negative still work.
    folders.WriteList("[GVCam-V300II]\nFile Name=Full.so\n");
    ASSERT_NE(Activate("GVCam-V300II"), nullptr);
    WithWindow([&](CLQD300PropertyWnd& window) {
        EXPECT_FALSE(window.GetSlider(IDC_LQACQ_V300_HUE)->IsSliderEnabled());
        EXPECT_FALSE(uimtest::IsEnabled(&window, IDC_LQACQ_V300II_GRAY));
        EXPECT_TRUE(window.GetSlider(IDC_LQACQ_V300II_GAMMA)->IsSliderEnabled());
        EXPECT_TRUE(uimtest::IsEnabled(&window, IDC_LQACQ_V300II_NEGATIVE));
        EXPECT_NE(window.GetWhiteBalanceWnd(), nullptr);
    });
}

// The V300 window shows its skin, keyed, and its buttons and sliders as pictures at their places.
TEST_F(V300Window, TheV300ShowsItsPicturesAtTheirPlaces)
{
    ASSERT_NE(Activate("GVCam-V300"), nullptr);
    WithWindow([&](CLQD300PropertyWnd& window) {
        EXPECT_EQ(window.size(), QSize(290, 470));
        // The corner is cut away by the key colour, while (145, 235) is the middle of the 290 x
        // 470 skin.
        EXPECT_FALSE(window.mask().contains(QPoint(0, 0)));
        EXPECT_TRUE(window.mask().contains(QPoint(145, 235)));
        QWidget* ok = window.GetDlgItem(IDC_LQACQ_V300_OK);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->geometry(), QRect(240, 437, 38, 23));
        EXPECT_EQ(window.GetDlgItem(IDC_LQACQ_V300_WHITE_BALANCE)->geometry(), QRect(7, 381, 274, 50));
        EXPECT_EQ(window.GetDlgItem(IDC_LQACQ_V300_CONTRAST)->geometry(), QRect(25, 352, 242, 8));
        EXPECT_EQ(window.GetDlgItem(IDC_LQACQ_V300_HUE)->geometry(), QRect(35, 248, 242, 8));

        const QImage shown = window.grab().toImage();
        // The pictures are saved for viewing only when LQ_RENDER_DIR is set; no check depends on
        // them.
        if (const char* dir = std::getenv("LQ_RENDER_DIR"))
            shown.save(QString::fromLocal8Bit(dir) + "/v300.png");
        // The OK button shows the first state of its strip.
        const QImage strip = Picture(127);
        // (19, 11) is the middle of a 38 x 23 button. The same offset in the strip falls in its
        // first state, columns 0 to 37.
        EXPECT_EQ(shown.pixel(240 + 19, 437 + 11), strip.pixel(19, 11));
        // The hue slider's channel shows through where the thumb is not.
        const QImage channel = Picture(141);
        // The hue stands at 10 of 100, so the thumb is near the left end and column 200 of 242 is
        // bare channel.
        EXPECT_EQ(shown.pixel(35 + 200, 248 + 3), channel.pixel(200, 3));
        // Its keyed rows show the skin under it.
        EXPECT_EQ(shown.pixel(35 + 200, 248), Picture(134).pixel(35 + 200, 248));
        CLQD300AwbDlg* awb = window.GetWhiteBalanceWnd();
        ASSERT_NE(awb, nullptr);
        EXPECT_EQ(awb->GetSkin().size(), QSize(380, 340));
        if (const char* dir = std::getenv("LQ_RENDER_DIR"))
            awb->grab().save(QString::fromLocal8Bit(dir) + "/awb.png");
    });
    ASSERT_NE(Activate("GVCam-V300II"), nullptr);
    WithWindow([&](CLQD300PropertyWnd& window) {
        // The V300II has a taller skin, the size of bitmap 144 in the table above, and its own
        // places for the controls.
        EXPECT_EQ(window.size(), QSize(290, 500));
        EXPECT_EQ(window.GetDlgItem(IDC_LQACQ_V300II_GRAY)->geometry(), QRect(16, 264, 122, 13));
        EXPECT_EQ(window.GetDlgItem(IDC_LQACQ_V300II_GAMMA)->geometry(), QRect(81, 315, 162, 8));
        if (const char* dir = std::getenv("LQ_RENDER_DIR"))
            window.grab().save(QString::fromLocal8Bit(dir) + "/v300ii.png");
    });
}

} // namespace
