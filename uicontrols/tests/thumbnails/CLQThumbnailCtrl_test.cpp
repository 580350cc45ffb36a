/*
 * Drives the thumbnail list control through a recording window and checks item records, rendered
 * pixels and painted output. Adding an item fills its record at once, while a worker scales the
 * picture later, so a test calls FlushRenders before it reads thumbnail pixels. The Gate struct
 * stops the scaler at a known point, which makes the order of worker and test predictable. Paint
 * forces a synchronous repaint and returns the client buffer, and GetItemRect turns an item index
 * into buffer coordinates. The tests that change the list also check that each record's nIndex
 * still equals its position.
 */
#include <lquiex/CLQThumbnailCtrl.h>

#include <lquiex/CLQThumbnailCtrlInplaceEdit.h>
#include <lquiex/CLQThumbnailOption.h>

#include "ThumbnailTestSupport.h"

#include <lqdata/CLQImage.h>
#include <lqdata/LQColorModel.h>

#include <testsupport/TestApp.h>
#include <testsupport/TestImages.h>

#include <QApplication>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

using thumbtest::RecordingWnd;

namespace {

// A scaler that holds the worker until the test opens the gate.
struct Gate
{
    // Guards open and entered, which the worker and the test thread both use.
    std::mutex mutex;
    std::condition_variable cv;
    // Stays true once set, so renders that start after Open pass straight through.
    bool open = false;
    // Counts the scaler calls that have reached the gate; it only grows.
    int entered = 0;
    // Runs on the worker. The count goes up before the wait, so a test in WaitEntered learns that
    // a render has begun although it cannot finish yet.
    void Wait()
    {
        std::unique_lock<std::mutex> lock(mutex);
        ++entered;
        // One condition variable serves both directions, so notify_all is needed: a single wake-up
        // could go to a waiter whose condition is still false.
        cv.notify_all();
        cv.wait(lock, [this] { return open; });
    }
    // Blocks the test until at least n scaler calls have begun; with no render queued it would
    // wait for ever.
    void WaitEntered(int n)
    {
        std::unique_lock<std::mutex> lock(mutex);
        cv.wait(lock, [this, n] { return entered >= n; });
    }
    void Open()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            open = true;
        }
        // Notifies after the inner block has released the mutex, so a woken worker can take it at
        // once.
        cv.notify_all();
    }
};

// Bases are constructed in the order listed, so AppFirst is complete before the CWnd part and
// before Create makes the window.
class Host : private thumbtest::AppFirst, public CWnd
{
public:
    Host() { Create(nullptr, "host", WS_POPUP, RECT{0, 0, 460, 400}, nullptr, 0); }
};

// Fixture with a host window, a recording thumbnail window inside it and a borrowed pointer to
// that window's control.
class ThumbnailCtrl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        // A failed ASSERT leaves SetUp with ctrl still null; googletest then skips the test body,
        // so no test dereferences it.
        ASSERT_TRUE(wnd.Create("", WS_VISIBLE, RECT{0, 0, 450, 380}, &host, LQTHUMB_THEME0, nullptr, 1));
        ctrl = wnd.GetThumbnailCtrl();
    }
    // Uses the path as the item's name too, which the sorting tests rely on. The local dib ends
    // with this call while its render may still be pending, so callers also depend on the control
    // not reading that dib later.
    LQTHUMBITEM* AddSolid(const char* path, int w, int h, QRgb color, int typeIndex = 0)
    {
        const auto dib = thumbtest::SolidDib(w, h, color);
        return ctrl->AddItemThumb(path, thumbtest::Header(dib), path, 24, typeIndex, 1, CSize(0, 0),
                                  LQTHUMB_STILL);
    }
    void ExpectIndexesInOrder() const
    {
        for (int i = 0; i < ctrl->GetItemCount(); ++i)
            EXPECT_EQ(ctrl->GetItemThumb(i)->nIndex, i);
    }
    // Invalidate marks the whole client area and UpdateWindow paints it before returning, so the
    // buffer shows the control's current state without running the event loop.
    QImage Paint()
    {
        ctrl->Invalidate(FALSE);
        ctrl->UpdateWindow();
        return ctrl->ClientBufferImage();
    }

    // Members are destroyed in reverse order, so the child window goes before the host that is its
    // parent.
    Host host;
    RecordingWnd wnd;
    CLQThumbnailCtrl* ctrl = nullptr;
};

TEST(ThumbnailPlacement, PicturesSitInsideTheThumbnailAsTheLayoutRuleGives)
{
    // The control is a Qt widget, and Qt needs its application object before any widget exists.
    lqtest::TestApp();
    struct Case
    {
        int w, h, info;
        CRect expected;
    };
    // 640x480 shrinks to 94x73, the limit being the width; 480x640 shrinks to 58x74, the limit
    // being the height. 50x40 already fits and keeps its size. Without the info line the 94x73
    // picture sits 10 pixels lower.
    const Case cases[] = {
        {640, 480, 1, CRect(3, 5, 97, 78)},  {480, 640, 1, CRect(23, 3, 81, 77)},
        {50, 40, 1, CRect(27, 22, 77, 62)},  {97, 77, 1, CRect(3, 3, 100, 77)},
        {640, 480, 0, CRect(3, 15, 97, 88)},
    };
    for (const Case& c : cases) {
        // A new control for each case keeps one case's option out of the next.
        CLQThumbnailCtrl ctrl;
        CLQThumbnailOption option;
        option.m_displayImageInfo = c.info;
        ctrl.SetOption(option);
        EXPECT_EQ(ctrl.GetThumbPosition(CSize(c.w, c.h)), c.expected)
            << c.w << "x" << c.h << " info " << c.info;
    }
}

TEST(ThumbnailInfo, SizeAndColourDepthTexts)
{
    struct Case
    {
        int frames, bits;
        const char* text;
    };
    // Up to 8 bits the last part is the number of colours, 2 to the power of the depth: 8 gives
    // 256, 1 gives 2 and 0 gives 1. Deeper images show bits, with 10 reported as 12b. A frame
    // count above one goes in front, as in "3@".
    const Case cases[] = {
        {1, 24, "640x480x24b"}, {1, 8, "640x480x256"},    {1, 1, "640x480x2"},
        {1, 10, "640x480x12b"}, {3, 16, "3@640x480x16b"}, {1, 0, "640x480x1"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(CLQThumbnailCtrl::GetDefaultTooltip(c.frames, 640, 480, c.bits).GetString(), c.text);
}

TEST_F(ThumbnailCtrl, AddFillsTheRecordAtOnce)
{
    const auto dib = thumbtest::SolidDib(640, 480, qRgb(200, 0, 0));
    LQTHUMBITEM* own =
        ctrl->AddItemThumb("/img/a.bmp", thumbtest::Header(dib), "a", 24, 3, 1, CSize(0, 0), LQTHUMB_STILL);
    // CSize(2000, 1500) overrides the 640x480 of the header, whereas CSize(0, 0) above means the
    // size is taken from the picture.
    LQTHUMBITEM* sized = ctrl->AddItemThumb("/img/b.bmp", thumbtest::Header(dib), "b", 8, 0, 2,
                                            CSize(2000, 1500), LQTHUMB_SEQUENCE);
    CBitmap bitmap;
    thumbtest::FillBitmap(bitmap, 50, 40, qRgb(0, 0, 255));
    LQTHUMBITEM* plain = ctrl->AddDefaultItemThumb("key", bitmap, "k", 0, 1, 1, CSize(0, 0), LQTHUMB_STILL);

    EXPECT_EQ(own->nIndex, 0);
    EXPECT_EQ(own->nImageWidth, 640);
    EXPECT_EQ(own->nImageHeight, 480);
    // Matches the placement rectangle (3, 5)-(97, 78): 97 - 3 = 94 and 78 - 5 = 73.
    EXPECT_EQ(own->nDrawWidth, 94);
    EXPECT_EQ(own->nDrawHeight, 73);
    EXPECT_STREQ(own->strInfo.GetString(), "640x480x24b");
    EXPECT_EQ(own->nTypeIndex, 3);
    EXPECT_EQ(own->bPresent, 1);
    // The recorded size is the caller's; the placement still follows the source.
    EXPECT_EQ(sized->nImageWidth, 2000);
    EXPECT_EQ(sized->nDrawWidth, 94);
    // The text is built from the recorded values: 2 frames, the overriding size, and 8 bits as 256
    // colours.
    EXPECT_STREQ(sized->strInfo.GetString(), "2@2000x1500x256");
    EXPECT_EQ(sized->nKind, LQTHUMB_SEQUENCE);
    EXPECT_EQ(plain->nIndex, 2);
    EXPECT_EQ(plain->nImageWidth, 50);
    EXPECT_TRUE(plain->strInfo.IsEmpty());
    EXPECT_EQ(ctrl->GetItemThumb(1), sized);
    // Three items have indexes 0 to 2, so 3 is just past the end and gives null.
    EXPECT_EQ(ctrl->GetItemThumb(3), nullptr);

    // The record fields above need no wait, but the pixels below come from the worker.
    ctrl->FlushRenders();
    const QImage thumb = thumbtest::ThumbPixels(own);
    EXPECT_EQ(thumb.pixel(50, 40), qRgb(200, 0, 0));
    // A 50x40 picture placed at (27, 22) has its centre at (52, 42).
    EXPECT_EQ(thumbtest::ThumbPixels(plain).pixel(52, 42), qRgb(0, 0, 255));
}

TEST_F(ThumbnailCtrl, AddsReturnBeforeASlowScalerAndShowTheFrameMeanwhile)
{
    Gate gate;
    // The lambda holds a reference to the local gate, so every render must be over before the test
    // returns; Open followed by FlushRenders ensures that. Flushing before opening would block for
    // ever.
    ctrl->SetScaler([&gate](const LQThumbPixels& s, QImage& thumb, const QRect& target, bool area) {
        gate.Wait();
        area ? LQF_ThumbScaleArea(s, thumb, target) : LQF_ThumbScaleNearest(s, thumb, target);
    });
    LQTHUMBITEM* a = AddSolid("/a.bmp", 640, 480, qRgb(0, 200, 0));
    LQTHUMBITEM* b = AddSolid("/b.bmp", 640, 480, qRgb(0, 0, 200));
    // Both adds have returned although the scaler cannot finish, so both renders still count as
    // pending.
    EXPECT_EQ(ctrl->GetPendingRenders(), 2);
    const QImage waiting = thumbtest::ThumbPixels(a);
    EXPECT_EQ(waiting.pixel(50, 40),
              QColor(GetRValue(ctrl->GetIconBackColor()), GetGValue(ctrl->GetIconBackColor()),
                     GetBValue(ctrl->GetIconBackColor()))
                  .rgb());
    EXPECT_EQ(waiting.pixel(3, 40), qRgb(10, 10, 10)); // the frame's left edge
    gate.Open();
    ctrl->FlushRenders();
    EXPECT_EQ(ctrl->GetPendingRenders(), 0);
    EXPECT_EQ(thumbtest::ThumbPixels(a).pixel(50, 40), qRgb(0, 200, 0));
    EXPECT_EQ(thumbtest::ThumbPixels(b).pixel(50, 40), qRgb(0, 0, 200));
}

TEST_F(ThumbnailCtrl, ALaterPictureWinsAndARemovedItemTakesNoLateRender)
{
    Gate gate;
    ctrl->SetScaler([&gate](const LQThumbPixels& s, QImage& thumb, const QRect& target, bool) {
        gate.Wait();
        LQF_ThumbScaleNearest(s, thumb, target);
    });
    LQTHUMBITEM* first = AddSolid("/first.bmp", 64, 48, qRgb(255, 0, 0));
    AddSolid("/gone.bmp", 64, 48, qRgb(0, 255, 0));
    gate.WaitEntered(1); // the first render is under way
    // Red is held inside the scaler while blue is queued for the same item, and the green item is
    // removed with its render outstanding. The late red result must not overwrite blue, and the
    // green one has no item left to go to.
    const auto newer = thumbtest::SolidDib(64, 48, qRgb(0, 0, 255));
    ctrl->SetItemThumb(0, thumbtest::Header(newer), 24, 1, CSize(0, 0));
    ctrl->RemoveItemThumb(1);
    gate.Open();
    ctrl->FlushRenders();
    ASSERT_EQ(ctrl->GetItemCount(), 1);
    EXPECT_EQ(thumbtest::ThumbPixels(first).pixel(50, 40), qRgb(0, 0, 255));
    EXPECT_EQ(wnd.removed, std::vector<std::string>{"/gone.bmp"});
    EXPECT_EQ(wnd.customDeleted, std::vector<std::string>{"/gone.bmp"});
}

TEST_F(ThumbnailCtrl, SortsNamesAlphabeticallyWhateverTheirCase)
{
    // The mixed case matters: in plain byte order capitals come first, which would give Cherry,
    // Date, apple, banana.
    for (const char* p : {"banana", "Cherry", "apple", "Date"})
        AddSolid(p, 20, 20, qRgb(9, 9, 9));
    ctrl->SortThumbnail(0);
    ExpectIndexesInOrder();
    std::vector<std::string> names;
    for (int i = 0; i < ctrl->GetItemCount(); ++i)
        names.emplace_back(ctrl->GetItemThumb(i)->strName.GetString());
    EXPECT_EQ(names, (std::vector<std::string>{"apple", "banana", "Cherry", "Date"}));
    EXPECT_LT(CLQThumbnailCtrl::StringCompare("apple", "Banana"), 0);
}

TEST_F(ThumbnailCtrl, IndexesFollowTheListAfterRemovalMarkingReplaceAndSort)
{
    // The list shrinks step by step: removing index 0 drops c, marking the path drops a, and Image
    // 1, Image 2 and b remain for the index-based mark.
    for (const char* p : {"/d/c.bmp", "Image 1", "/d/a.bmp", "Image 2", "/d/b.bmp"})
        AddSolid(p, 20, 20, qRgb(9, 9, 9));
    ctrl->RemoveItemThumb(0);
    ExpectIndexesInOrder();
    ctrl->MarkItemThumb(CString("/d/a.bmp")); // a file: removed
    ExpectIndexesInOrder();
    ctrl->MarkItemThumb(0); // "Image 1": hatched and kept
    ASSERT_EQ(ctrl->GetItemCount(), 3);
    EXPECT_EQ(ctrl->GetItemThumb(0)->bPresent, 0);
    ctrl->ReplaceItemThumb("Image 1", "/d/b.bmp"); // the old /d/b.bmp item goes, Image 1 becomes it
    ExpectIndexesInOrder();
    ASSERT_EQ(ctrl->GetItemCount(), 2);
    // The items were added with their whole path as name, so "b" shows that replacing derives a
    // new name from the path, without folder and extension.
    EXPECT_STREQ(ctrl->GetItemThumb(0)->strName.GetString(), "b");
    EXPECT_EQ(ctrl->GetItemThumb(0)->bPresent, 1);
    ctrl->SortThumbnail(0);
    ExpectIndexesInOrder();
    EXPECT_STREQ(ctrl->GetItemThumb(0)->strName.GetString(), "b"); // alphabetical, whatever the case
    // Replacing a path with itself keeps the item.
    ctrl->ReplaceItemThumb("/d/b.bmp", "/d/b.bmp");
    EXPECT_EQ(ctrl->FindItemThumb("/d/b.bmp"), 0);
    // Lookups are exact.
    EXPECT_EQ(ctrl->FindItemThumb("/D/B.BMP"), -1);
    // Removing a path that is not listed leaves the list as it is.
    ctrl->RemoveItemThumb(CString("/nothing"));
    EXPECT_EQ(ctrl->GetItemCount(), 2);

    ctrl->RemoveAllItemThumb();
    EXPECT_EQ(wnd.Count(LQUXM_THUMBNAIL_REMOVING), 2);
    EXPECT_EQ(ctrl->GetItemCount(), 0);
}

TEST_F(ThumbnailCtrl, PaintingShowsBandsTitlesAndHatch)
{
    CLQThumbnailOption option;
    option.m_iconBackColor = RGB(240, 240, 240);
    option.m_iconSelectedColor = RGB(0, 0, 160);
    ctrl->SetOption(option);
    // The colours are set first and then applied; a control without ApplyInfo paints only its
    // background.
    ctrl->ApplyInfo();
    AddSolid("/p/wide.bmp", 640, 480, qRgb(250, 250, 0), 0);
    AddSolid("/p/none.bmp", 640, 480, qRgb(250, 250, 0), 17);
    // This name is no file path, so marking keeps the item and hatches it instead of removing it.
    AddSolid("Unsaved", 640, 480, qRgb(250, 250, 0), 1);
    ctrl->MarkItemThumb(2);
    ctrl->FlushRenders();

    // Reads a pixel relative to the item's icon rectangle, so the checks hold wherever the layout
    // puts the cell.
    auto at = [this](const QImage& image, int index, int dx, int dy) {
        const CRect icon = ctrl->GetItemRect(index, CLQThumbnailCtrl::LVIR_ICON);
        return image.pixel(icon.left + dx, icon.top + dy);
    };
    auto titleAt = [this](const QImage& image, int index) {
        const CRect label = ctrl->GetItemRect(index, CLQThumbnailCtrl::LVIR_LABEL);
        return image.pixel(label.left + 5, label.top + 2);
    };
    QImage image = Paint();
    // Thumbnail origin (2, 2) in the icon; the picture at (3, 5)-(97, 78) inside it.
    EXPECT_EQ(at(image, 0, 2 + 50, 2 + 40), qRgb(250, 250, 0));
    EXPECT_EQ(at(image, 0, 2 + 50, 2 + 2), qRgb(240, 240, 240)); // above the picture: icon back colour
    EXPECT_EQ(titleAt(image, 0), qRgb(193, 193, 240));           // first type colour
    EXPECT_EQ(titleAt(image, 1), qRgb(240, 240, 240));           // type 17: no title band
    // The hatch crosses the marked item's cell.
    bool hatched = false;
    // The hatch consists of lines with gaps, so a single pixel could miss it; 20 neighbouring
    // pixels in the strip above the picture are searched for one in the line colour.
    for (int dx = 0; dx < 20 && !hatched; ++dx)
        hatched = at(image, 2, 10 + dx, 2 + 2) == qRgb(150, 150, 150);
    EXPECT_TRUE(hatched);

    wnd.SelectItem(1);
    image = Paint();
    EXPECT_EQ(at(image, 1, 2 + 50, 2 + 2), qRgb(0, 0, 160)); // selection band above the picture
    // Selecting recolours the surroundings only: the picture keeps its yellow, and even the item
    // without a title band gets the selection colour behind its title.
    EXPECT_EQ(at(image, 1, 2 + 50, 2 + 40), qRgb(250, 250, 0));
    EXPECT_EQ(titleAt(image, 1), qRgb(0, 0, 160));
}

TEST(ThumbnailCtrlAlone, AnUnappliedControlPaintsOnlyItsBackground)
{
    lqtest::TestApp();
    Host host;
    CLQThumbnailCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 300, 200}, &host, 100));
    CLQThumbnailOption option;
    option.m_iconBackColor = RGB(10, 120, 30);
    ctrl.SetOption(option);
    const auto dib = thumbtest::SolidDib(64, 64, qRgb(255, 0, 0));
    // The red item is added and rendered on purpose: its absence from the painted buffer must come
    // from the missing ApplyInfo, not from an empty list.
    ctrl.AddItemThumb("/x.bmp", thumbtest::Header(dib), "x", 24, 0, 1, CSize(0, 0), LQTHUMB_STILL);
    ctrl.FlushRenders();
    ctrl.Invalidate(FALSE);
    ctrl.UpdateWindow();
    const QImage image = ctrl.ClientBufferImage();
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            ASSERT_EQ(image.pixel(x, y), qRgb(10, 120, 30)) << x << "," << y;
    // Without a thumbnail window as parent, selection notices go to the parent window itself.
    ctrl.SetSelected(0, 1);
    EXPECT_EQ(ctrl.GetCurrentItemThumb(), ctrl.GetItemThumb(0));

    // A host that answers no rename notice gets every legal name stored.
    ctrl.ApplyInfo();
    ASSERT_EQ(ctrl.EditLabel(0), 1);
    ctrl.GetEditControl()->setPlainText("renamed");
    // Argument 0 ends the edit and stores the text; 1 would drop it.
    ctrl.EndEditLabel(0);
    EXPECT_STREQ(ctrl.GetItemThumb(0)->strName.GetString(), "renamed");
    // The list holds one item, so index 1 cannot be edited.
    EXPECT_EQ(ctrl.EditLabel(1), 0);
}

TEST_F(ThumbnailCtrl, PaintingVisitsTheVisibleRowsAndScrollingFollowsTheItem)
{
    for (int i = 0; i < 100; ++i)
        AddSolid("Image", 8, 8, qRgb(1, 1, 1));
    const CSize spacing = ctrl->GetIconSpacing();
    EXPECT_EQ(spacing.cx, 104);
    CRect client;
    ctrl->GetClientRect(&client);
    // Only whole cells count: a client 450 wide with a spacing of 104 would have 4 columns and a
    // strip left over.
    const int columns = client.Width() / spacing.cx;
    int first = -1, last = -1;
    ctrl->GetVisibleRange(first, last);
    EXPECT_EQ(first, 0);
    // Room for the full rows plus one more, because a row cut off by the lower edge has to be
    // painted too.
    EXPECT_GE(last, columns * (client.Height() / spacing.cy + 1));
    EXPECT_LT(last, 100);
    ctrl->SetVisible(99);
    const CRect bounds = ctrl->GetItemRect(99, CLQThumbnailCtrl::LVIR_BOUNDS);
    EXPECT_GE(bounds.top, 0);
    EXPECT_LE(bounds.bottom, client.bottom);
    ctrl->GetVisibleRange(first, last);
    EXPECT_EQ(first % columns, 0);
    EXPECT_GT(first, 0);
    // The end of the range is exclusive: with 100 items the last index is 99 and the end is 100.
    EXPECT_EQ(last, 100);
    EXPECT_EQ(ctrl->HitTest(CPoint(bounds.left + 5, bounds.top + 5)), 99);
    // The client's last pixel column lies in the leftover strip, where no item is hit, unless the
    // width is an exact multiple of the spacing.
    EXPECT_EQ(ctrl->HitTest(CPoint(client.right - 1, bounds.top + 5)), client.Width() % spacing.cx ? -1 : 99);
}

TEST_F(ThumbnailCtrl, BadgesComeFromTheLibraryResources)
{
    ctrl->SetDisplayThumbType(1);
    // White pictures ensure that the dark greys expected below come from the badges.
    const auto dib = thumbtest::SolidDib(64, 64, qRgb(255, 255, 255));
    ctrl->AddItemThumb("/s.bmp", thumbtest::Header(dib), "s", 24, 0, 1, CSize(0, 0), LQTHUMB_STILL);
    ctrl->AddItemThumb("/m.avi", thumbtest::Header(dib), "m", 24, 0, 5, CSize(0, 0), LQTHUMB_SEQUENCE);
    ctrl->FlushRenders();
    EXPECT_EQ(CLQThumbnailCtrl::GetTypeIconID(LQTHUMB_SEQUENCE), 17101u);
    // A type value without a badge of its own falls back to the still picture's icon.
    EXPECT_EQ(CLQThumbnailCtrl::GetTypeIconID(static_cast<LQThumbnailType>(4)), 17100u);
    const QImage image = Paint();
    auto corner = [&](int index) {
        const CRect icon = ctrl->GetItemRect(index, CLQThumbnailCtrl::LVIR_ICON);
        return image.pixel(icon.right - 13, icon.top + 2);
    };
    EXPECT_EQ(corner(0), qRgb(60, 60, 60)); // the picture badge's border
    EXPECT_EQ(corner(1), qRgb(30, 30, 30)); // the film strip's edge
}

TEST_F(ThumbnailCtrl, ImagePathConvertsThroughTheColourModel)
{
    // 8-bit gray and 24-bit images are read row by row, never past a row's end.
    CLQImage gray = lqtest::Make(LQCM_GRAY8, 333, 250, 77);
    CLQImage colour = lqtest::Make(LQCM_RGB8, 333, 250, 0);
    for (int y = 0; y < colour.Height(); ++y)
        for (int x = 0; x < colour.Width(); ++x) {
            BYTE* p = colour.GetLine(y) + 3 * x;
            p[0] = 10; // blue
            p[1] = 20;
            p[2] = 230; // red
        }
    LQTHUMBITEM* g = ctrl->AddItemThumb("g", gray, "g", 8, 0, 1, CSize(0, 0), LQTHUMB_STILL);
    LQTHUMBITEM* c = ctrl->AddItemThumb("c", colour, "c", 24, 0, 1, CSize(0, 0), LQTHUMB_STILL);
    ctrl->FlushRenders();
    EXPECT_EQ(g->nImageWidth, 333);
    EXPECT_EQ(thumbtest::ThumbPixels(g).pixel(50, 40), qRgb(77, 77, 77));
    // Bytes were written as blue, green, red; swapped channels would give (10, 20, 230) here.
    EXPECT_EQ(thumbtest::ThumbPixels(c).pixel(50, 40), qRgb(230, 20, 10));
}

} // namespace
