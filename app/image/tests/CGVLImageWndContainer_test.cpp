// The image windows of a child frame: the grid of the multi-view size, the save questions on close,
// the title strips, and the program-wide list with its current and previous container.

#include <quendalimage/CGVLImageWndContainer.h>

#include "ImageTestScene.h"

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>

#include <lqbase/CLQRegistry.h>

#include <lqdata/CLQImage.h>

#include <lquiex/LQMessageBox.h>

#include <lqui/LQUiTheme.h>

#include <gdi/SysColor.h>

#include <mfcwnd/CDialog.h>
#include <mfcwnd/CWinApp.h>
#include <mfcwnd/MessageBox.h>

#include <win32/Resource.h>

#include <testsupport/BlankArea.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Container = ImageTestScene;

// Builds an 8-bit grey image of the given size and hands it back by value. The tests need only an
// image that exists, so no pixel values are set here.
CLQImage Grey(int width, int height)
{
    CLQImage image;
    image.Create(LQCM_GRAY8, width, height, 1);
    return image;
}

// A child frame of one cell holding a modified image of "/plates/a.png".
CGVLImageWndContainer* OneModifiedImage(CMDIFrameWnd* frame)
{
    // The size has to be stored before the frame is created, since CreateImageFrame takes no grid
    // argument and builds its cells from this setting. It is program-wide and keeps its value, so
    // a test that relies on a certain grid stores it first.
    CGVLConfig::MultiViewProperty.m_size = CSize(1, 1);
    CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(frame, nullptr, nullptr);
    if (!child)
        return nullptr;
    CGVLImageWnd* view = child->GetContainer().GetAt(0);
    view->SetImage(Grey(8, 6));
    view->SetPathName("/plates/a.png");
    view->SetModified(1);
    return &child->GetContainer();
}

TEST_F(Container, TheGridFollowsTheMultiViewSize)
{
    // Rows and cols of 0 mean that SetGrid is not called and the stored size alone decides. {3, 2,
    // 1, 2, 2} starts with six cells and is then set to 2 columns by 1 row, leaving 2 windows.
    // {40, 1, 0, 0, 8} shows the upper limit: 40 columns asked for, 8 windows made.
    struct
    {
        LONG cx, cy; // the stored columns and rows
        int rows, cols;
        int windows;
    } const cases[] = {{1, 1, 0, 0, 1}, {2, 2, 0, 0, 4}, {3, 2, 0, 0, 6}, {3, 2, 1, 2, 2}, {40, 1, 0, 0, 8}};
    for (const auto& c : cases) {
        CGVLConfig::MultiViewProperty.m_size = CSize(c.cx, c.cy);
        CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr);
        ASSERT_NE(child, nullptr);
        CGVLImageWndContainer& container = child->GetContainer();
        // SetGrid takes columns before rows, the reverse of the order in which the table holds
        // them.
        if (c.rows)
            EXPECT_EQ(container.SetGrid(c.cols, c.rows, TRUE), 1);
        EXPECT_EQ(container.GetCount(), c.windows) << c.cx << "x" << c.cy;
        EXPECT_EQ(container.GetActiveImageWnd(), container.GetAt(0));
        EXPECT_EQ(container.GetAt(0)->GetContainer(), &container);
        // The stored size must match the grid actually built, not the one asked for. After the 40
        // x 1 case the setting therefore no longer holds 40 columns, and the next frame starts
        // from the reduced size.
        EXPECT_EQ(CGVLConfig::MultiViewProperty.m_size, container.GetGridSize()) << "the next frame's grid";
        child->MDIDestroy();
    }
}

// Runs QueryClose over a two-cell grid with scripted box answers, then checks its result, the
// number of boxes shown and the file on disk. Paths lie in the test's home folder, so a save
// really writes there.
TEST_F(Container, QueryCloseAsksForEachModifiedImage)
{
    CGVLConfig::MultiViewProperty.m_size = CSize(2, 1);
    CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    CGVLImageWndContainer& container = child->GetContainer();
    ASSERT_EQ(container.GetCount(), 2);
    const std::filesystem::path folder = m_home->Path();
    // The number of questions tells how far the loop over the windows came. With both images
    // modified, No twice gives 2 questions, while Cancel at the first gives 1. The saving case
    // uses b.png because the cases with a.png expect that file not to exist, and missing/c.png
    // cannot be written since its folder is not there.
    struct
    {
        const char* name;
        std::vector<int> answers;
        bool firstModified, secondModified;
        const char* firstPath;
        int result;
        std::size_t questions;
        bool firstSaved;
    } const cases[] = {
        {"nothing modified", {}, false, false, "a.png", 1, 0, false},
        {"no", {IDNO, IDNO}, true, true, "a.png", 1, 2, false},
        {"cancel stops asking", {IDCANCEL}, true, true, "a.png", CGVLImageWndContainer::kCancelled, 1, false},
        {"yes saves", {IDYES}, true, false, "b.png", 1, 1, true},
        // The question, then the message that names the file not saved.
        {"a failed save keeps it open",
         {IDYES},
         true,
         false,
         "missing/c.png",
         CGVLImageWndContainer::kCancelled,
         2,
         false},
    };
    for (const auto& c : cases) {
        m_boxes->ClearQuestions();
        m_boxes->Answer(c.answers);
        CGVLImageWnd* first = container.GetAt(0);
        CGVLImageWnd* second = container.GetAt(1);
        // Image, path and modified flag are set again on each pass, so that what one case saved,
        // closed or left modified does not reach the next.
        first->SetImage(Grey(8, 6));
        second->SetImage(Grey(8, 6));
        first->SetPathName((folder / c.firstPath).string().c_str());
        second->SetPathName((folder / "second.png").string().c_str());
        first->SetModified(c.firstModified);
        second->SetModified(c.secondModified);
        EXPECT_EQ(container.QueryClose(TRUE), c.result) << c.name;
        EXPECT_EQ(m_boxes->Questions().size(), c.questions) << c.name;
        EXPECT_EQ(std::filesystem::exists(folder / c.firstPath), c.firstSaved) << c.name;
        // A successful save also clears the modified flag; otherwise the same image would be asked
        // about again at the next close.
        if (c.firstSaved) {
            EXPECT_FALSE(first->IsModified()) << c.name;
        }
        // With FALSE the call answers 1 and shows no box, even right after a case that was
        // cancelled. The list is cleared first so that only boxes from this second call would be
        // counted.
        m_boxes->ClearQuestions();
        EXPECT_EQ(container.QueryClose(FALSE), 1) << c.name;
        EXPECT_TRUE(m_boxes->Questions().empty()) << c.name;
    }
    // A save that fails keeps the file there was.
    const std::filesystem::path old = folder / "old.zzz";
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // QueryClose tries to save over it. Saving under this name fails, which shows as kCancelled
    // below, and the three letters must survive the attempt.
    std::ofstream(old) << "old";
    container.GetAt(0)->SetPathName(old.string().c_str());
    container.GetAt(0)->SetModified(1);
    container.GetAt(1)->SetModified(0);
    m_boxes->Answer({IDYES});
    EXPECT_EQ(container.QueryClose(TRUE), CGVLImageWndContainer::kCancelled);
    std::string kept;
    std::ifstream(old) >> kept;
    EXPECT_EQ(kept, "old");

    m_boxes->ClearQuestions();
    m_boxes->Answer({IDCANCEL});
    // The percent sign checks that the file name reaches the question as plain text and is not
    // read as a format. The question also leaves out the folder and the extension: "100% done.png"
    // is shown as "100% done".
    container.GetAt(0)->SetPathName((folder / "100% done.png").string().c_str());
    container.GetAt(0)->SetModified(1);
    container.QueryClose(TRUE);
    ASSERT_EQ(m_boxes->Questions().size(), 1u);
    EXPECT_EQ(m_boxes->Questions().front(), "Do you want to save changes to 100% done?");
}

// Follows the static side of the class, the list of containers with its current and previous
// entry, through adding, switching and removing. Two frames of 1 column by 2 rows give 4 image
// windows.
TEST_F(Container, TheProgramKnowsItsContainersAndTheCurrentOne)
{
    CGVLConfig::MultiViewProperty.m_size = CSize(1, 2);
    CGVLChildFrameWnd* first = CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr);
    CGVLChildFrameWnd* second = CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(CGVLImageWndContainer::GetContainerCount(), 2);
    EXPECT_EQ(CGVLImageWndContainer::GetImageWindowCount(), 4);
    // The index counts through the containers in the order they were made: 0 and 1 are the cells
    // of the first frame, 2 and 3 those of the second. Index 4 is past the end and gives null.
    EXPECT_EQ(CGVLImageWndContainer::GetImageWindow(2), second->GetContainer().GetAt(0));
    EXPECT_EQ(CGVLImageWndContainer::GetImageWindow(4), nullptr);
    // The frame created last is the current one without a call to SetCurrentContainer.
    EXPECT_EQ(CGVLImageWndContainer::GetCurrentContainer(), &second->GetContainer());
    EXPECT_EQ(GetActiveImageWnd(), second->GetContainer().GetAt(0));

    // Switching moves the container that was current into the previous slot.
    CGVLImageWndContainer::SetCurrentContainer(&first->GetContainer());
    EXPECT_EQ(CGVLImageWndContainer::GetCurrentContainer(), &first->GetContainer());
    EXPECT_EQ(CGVLImageWndContainer::GetPreviousContainer(), &second->GetContainer());
    second->GetContainer().SetActiveView(second->GetContainer().GetAt(1));
    EXPECT_EQ(second->GetContainer().GetActiveImageWnd(), second->GetContainer().GetAt(1));
    // A window that belongs to another container is ignored, so the active view of a grid stays
    // one of its own cells.
    first->GetContainer().SetActiveView(second->GetContainer().GetAt(0));
    EXPECT_EQ(first->GetContainer().GetActiveImageWnd(), first->GetContainer().GetAt(0)) << "not its window";

    // Removing takes the container off the list while its frame still exists. The previous slot
    // pointed at it and has to be emptied too, or it would keep a pointer to a container no longer
    // listed.
    CGVLImageWndContainer::RemoveContainer(&second->GetContainer());
    EXPECT_EQ(CGVLImageWndContainer::GetImageWindowCount(), 2);
    EXPECT_EQ(CGVLImageWndContainer::GetPreviousContainer(), nullptr);
    // With no current container there is no active image window either, although the first
    // container is still on the list.
    CGVLImageWndContainer::SetCurrentContainer(nullptr);
    EXPECT_EQ(CGVLImageWndContainer::GetCurrentContainer(), nullptr);
    EXPECT_EQ(GetActiveImageWnd(), nullptr);
}

TEST_F(Container, TitleStripsShowTheActiveWindow)
{
    CGVLConfig::MultiViewProperty.m_size = CSize(2, 1);
    CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    child->MoveWindow(0, 0, 400, 300);
    CGVLImageWndContainer& container = child->GetContainer();
    const CRect left = container.GetCellRect(0);
    const CRect right = container.GetCellRect(1);
    EXPECT_EQ(left.right, right.left);
    RECT window{};
    container.GetAt(1)->GetWindowRect(&window);
    RECT client{};
    child->GetClientRect(&client);
    // The strip takes the top kCaptionHeight pixels of the cell, and the image window begins right
    // below it. Geometry is relative to the parent widget, which lets it be compared with the cell
    // rectangle.
    EXPECT_EQ(container.GetAt(1)->geometry().top(), right.top + CGVLImageWndContainer::kCaptionHeight);

    container.SetActiveView(container.GetAt(1));
    // The active view has just changed, so the strips must be painted again before the buffer is
    // read. Invalidate marks the client area and UpdateWindow paints at once instead of waiting
    // for the event loop.
    child->Invalidate(FALSE);
    child->UpdateWindow();
    const QImage shown = child->ClientBufferImage();
    // Both samples lie 2 pixels in from the corner of the strip, above the image windows, so they
    // show the colour of the strip and not of an image.
    const QColor activeStrip = shown.pixelColor(right.left + 2, right.top + 2);
    const QColor otherStrip = shown.pixelColor(left.left + 2, left.top + 2);
    // A COLORREF keeps red in its lowest byte, so the channels are taken out one by one instead of
    // passing the number to QColor.
    const auto color = [](int index) {
        const COLORREF c = LQUiTheme::GetColor(index);
        return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
    };
    EXPECT_EQ(activeStrip, color(COLOR_HIGHLIGHT));
    EXPECT_EQ(otherStrip, color(COLOR_3DFACE));
}

TEST_F(Container, CellsDivideTheClientAreaBelowTheirBands)
{
    CGVLConfig::MultiViewProperty.m_size = CSize(2, 2);
    CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    CGVLImageWndContainer& grid = child->GetContainer();
    // The client area of 801 x 603 comes from the frame's size less its border.
    RECT client{};
    child->GetClientRect(&client);
    // Adds the difference between the wanted and the present client size to the outer size. The
    // border keeps its width, so the client area comes out at 801 x 603 whatever the border
    // measures; the two asserts below confirm it before any cell is compared.
    child->resize(child->width() + 801 - (client.right - client.left),
                  child->height() + 603 - (client.bottom - client.top));
    child->GetClientRect(&client);
    ASSERT_EQ(client.right - client.left, 801);
    ASSERT_EQ(client.bottom - client.top, 603);
    grid.RecalcLayout();
    ASSERT_EQ(grid.GetCount(), 4);
    for (int i = 0; i < 4; ++i) {
        const QRect view = grid.GetAt(i)->geometry();
        // Both sizes are odd, which brings out the rounding: 801 / 2 gives columns of 400 and 603
        // / 2 rows of 301, with the last pixel left over. The band takes 15 of the 301, leaving
        // 286. For i = 3 the column is 1 and the row is 1, so the view sits at (400, 316).
        EXPECT_EQ(view, QRect(i % 2 * 400, i / 2 * 301 + 15, 400, 286)) << i;
        EXPECT_TRUE(grid.GetAt(i)->isVisible()) << i;
    }

    // A mode other than every cell, or a single view: the active view fills the client area.
    grid.SetActiveView(grid.GetAt(3));
    // The active view gets the full 801 x 603, starting at 0 and not at 15, so no band is kept
    // above it. The other views are hidden, not destroyed.
    grid.SetMultiViewMode(0);
    EXPECT_EQ(grid.GetAt(3)->geometry(), QRect(0, 0, 801, 603));
    EXPECT_FALSE(grid.GetAt(0)->isVisible());
    // The mode goes back to showing every cell first, so that the full-size view checked next
    // results from the 1 x 1 grid alone and not from the mode.
    grid.SetMultiViewMode(CGVLImageWndContainer::kShowAllCells);
    ASSERT_EQ(grid.SetGrid(1, 1, TRUE), 1);
    EXPECT_EQ(grid.GetAt(0)->geometry(), QRect(0, 0, 801, 603));
    child->Invalidate(FALSE);
    child->UpdateWindow();
    const COLORREF highlight = LQUiTheme::GetColor(COLOR_HIGHLIGHT);
    // In a grid of several cells this point would lie in the strip of the active first cell and
    // have the highlight colour.
    EXPECT_NE(child->ClientBufferImage().pixelColor(2, 2),
              QColor(GetRValue(highlight), GetGValue(highlight), GetBValue(highlight)))
        << "no band for a single view";
}

TEST_F(Container, NextViewWalksRowByRowAndStopsAtTheLastCell)
{
    CGVLConfig::MultiViewProperty.m_size = CSize(3, 2);
    CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    CGVLImageWndContainer& grid = child->GetContainer();
    // GetViewAt takes the column first, then the row. In a grid of 3 x 2, (2, 0) is index 2 and
    // the next cell is index 3, which is (0, 1).
    grid.SetActiveView(grid.GetViewAt(2, 0));
    EXPECT_EQ(grid.NextView(), grid.GetViewAt(0, 1)) << "past the last column: the next row";
    EXPECT_EQ(grid.GetActiveIndex(), 3);
    grid.SetActiveView(grid.GetViewAt(2, 1));
    EXPECT_TRUE(grid.IsAtLastCell());
    // There is no wrap to the first cell. Null tells the caller that the grid has no further cell,
    // and the active view is left as it was.
    EXPECT_EQ(grid.NextView(), nullptr);
    EXPECT_EQ(grid.GetActiveView(), grid.GetViewAt(2, 1)) << "the last cell stays active";
    // Column and row are checked separately. Worked out as row * 3 + column, (3, 0) would give
    // index 3, a cell that exists but lies in the next row.
    EXPECT_EQ(grid.GetViewAt(3, 0), nullptr);
    EXPECT_EQ(grid.GetViewAt(0, 2), nullptr);
}

TEST_F(Container, ResizingWithoutRecreateKeepsTheFirstViews)
{
    CGVLConfig::MultiViewProperty.m_size = CSize(2, 2);
    CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    CGVLImageWndContainer& grid = child->GetContainer();
    // A QPointer turns null when its object is destroyed, so the test can tell a deleted view from
    // one that was only taken out of the grid, without touching freed memory.
    QPointer<CGVLImageWnd> views[4];
    for (int i = 0; i < 4; ++i)
        views[i] = grid.GetAt(i);
    // The active view is one of those about to go, so the grid must pick another; the first view
    // takes over.
    grid.SetActiveView(views[3]);
    // Views are kept by index, not by position. Going from 2 x 2 to 1 column by 2 rows keeps
    // indexes 0 and 1, so view 1 moves from the right of the first row to the second row. The
    // FALSE is what keeps them from being made anew.
    ASSERT_EQ(grid.SetGrid(1, 2, FALSE), 1);
    EXPECT_EQ(grid.GetCount(), 2);
    EXPECT_EQ(grid.GetAt(0), views[0].data());
    EXPECT_EQ(grid.GetAt(1), views[1].data());
    // The pointers are null without any event being processed, so the views are deleted within
    // SetGrid itself.
    EXPECT_TRUE(views[2].isNull() && views[3].isNull()) << "views 2 and 3 are destroyed";
    EXPECT_EQ(grid.GetActiveView(), views[0].data());
    EXPECT_EQ(CGVLConfig::MultiViewProperty.m_size, CSize(1, 2));

    // Growing adds views after the ones there are.
    ASSERT_EQ(grid.SetGrid(2, 2, FALSE), 1);
    EXPECT_EQ(grid.GetCount(), 4);
    EXPECT_EQ(grid.GetAt(0), views[0].data());
    EXPECT_EQ(grid.GetAt(3)->GetContainer(), &grid);

    // Emptied: no view is handed out, the size is 0 by 0.
    grid.DestroyAll();
    EXPECT_FALSE(grid.HasGrid());
    EXPECT_EQ(grid.GetActiveView(), nullptr);
    EXPECT_TRUE(views[0].isNull());
}

TEST_F(Container, LoadedViewsAndPaths)
{
    CGVLConfig::MultiViewProperty.m_size = CSize(3, 1);
    CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    CGVLImageWndContainer& grid = child->GetContainer();
    // The first cell without an image is returned, so the answer moves on to cell 1 once cell 0 is
    // filled.
    EXPECT_EQ(grid.FindEmptyView(), grid.GetAt(0));
    grid.GetAt(0)->SetImage(Grey(8, 6));
    grid.GetAt(0)->SetPathName("/plates/A.png");
    EXPECT_EQ(grid.FindEmptyView(), grid.GetAt(1));
    EXPECT_EQ(grid.CountLoadedViews(), 1);
    EXPECT_TRUE(grid.ContainsPath("/plates/A.png"));
    // Paths are compared with regard to case, so two files whose names differ only in case count
    // as different.
    EXPECT_FALSE(grid.ContainsPath("/plates/a.png"));
    grid.SetModifiedAll(TRUE);
    EXPECT_TRUE(grid.GetAt(0)->IsModified());
    grid.SetModifiedAll(FALSE);
    EXPECT_FALSE(grid.GetAt(0)->IsModified());
}

TEST_F(Container, NoToAllIsOfferedForMoreThanOneImageAndEndsTheQuestions)
{
    CGVLConfig::MultiViewProperty.m_size = CSize(2, 1);
    CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    CGVLImageWndContainer& grid = child->GetContainer();
    std::vector<UINT> styles;
    std::vector<std::string> captions;
    // SetMessageBoxHook returns the hook it replaces. It is kept here and put back at the end,
    // because the fixture's scripted answers come through that same hook.
    auto previous = SetMessageBoxHook([&](const MessageBoxRequest& r) {
        styles.push_back(r.type);
        captions.push_back(r.caption);
        return LQID_NOALL;
    });
    for (int i = 0; i < 2; ++i) {
        grid.GetAt(i)->SetImage(Grey(8, 6));
        grid.GetAt(i)->SetModified(1);
    }
    // Two modified images but a single box: the first No to all settles the rest. It has a result
    // of its own, apart from 1 and kCancelled, so that a caller closing several containers can
    // carry the answer on.
    EXPECT_EQ(grid.AskSaveModified(FALSE), CGVLImageWndContainer::kNoToAll);
    ASSERT_EQ(styles.size(), 1u) << "no further question";
    EXPECT_EQ(styles[0], static_cast<UINT>(MB_YESNOCANCEL | MB_ICONQUESTION | LQMB_NOALL));
    EXPECT_EQ(captions[0], "Quendal");
    EXPECT_TRUE(grid.GetAt(1)->HasImage()) << "nothing is released on the way out";

    // One image in a grid outside a close-all: Yes, No and Cancel only.
    grid.GetAt(1)->ClearImage();
    styles.clear();
    SetMessageBoxHook([&](const MessageBoxRequest& r) {
        styles.push_back(r.type);
        return IDNO;
    });
    // Here the argument is TRUE, and after the No the image is released. The call with FALSE above
    // asked in the same way but left the images in place.
    EXPECT_EQ(grid.AskSaveModified(TRUE), 1);
    ASSERT_EQ(styles.size(), 1u);
    EXPECT_EQ(styles[0] & LQMB_NOALL, 0u);
    EXPECT_FALSE(grid.GetAt(0)->HasImage()) << "closeViews releases the images";
    SetMessageBoxHook(std::move(previous));
}

TEST_F(Container, TheSaveQuestionOverTheViewIsDrawnAndAnsweredByAClick)
{
    CGVLImageWndContainer* grid = OneModifiedImage(m_frame.get());
    ASSERT_NE(grid, nullptr);
    // The box itself, as the user gets it, rather than the scripted answers.
    MessageBoxHook script = SetMessageBoxHook(nullptr);
    bool drawn = false;
    // Queued before the call because the call blocks. The timer fires inside the dialog's own
    // event loop, when the box is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* box = dynamic_cast<CDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        const CWnd* no = box->GetDlgItem(IDNO);
        const CWnd* message = box->GetDlgItem(LQMB_ID_MESSAGE);
        if (no && message && no->isVisible() && message->isVisible()) {
            const QImage shot = box->grab().toImage();
            // Both the No button and the message text must have left something on the picture; a
            // box that is visible but painted blank does not count as drawn.
            drawn = !lqtest::Blank(shot, QRect(no->mapTo(box, QPoint(0, 0)), no->size())) &&
                    !lqtest::Blank(shot, QRect(message->mapTo(box, QPoint(0, 0)), message->size()));
            // The click goes to whichever child lies at the centre of the button, in that child's
            // own coordinates. If another widget covered the button, it would take the click and
            // the test would fail.
            const QPoint at = no->mapTo(box, no->rect().center());
            if (QWidget* hit = box->childAt(at))
                QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(box, at));
        }
        // Ends the box if the click did not, so the test cannot hang. The result is then a cancel
        // and not 1, and the last check reports it.
        if (box->ContinueModal())
            box->EndDialog(IDCANCEL);
    });
    const int answer = grid->AskSaveModified(FALSE);
    SetMessageBoxHook(std::move(script));
    EXPECT_TRUE(drawn);
    EXPECT_EQ(answer, 1) << "No lets the close go on";
}

TEST_F(Container, TheSaveQuestionSpeaksTheDisplayLanguage)
{
    void* module = dlopen(QUENDAL_KO_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    const auto handle = static_cast<HMODULE>(module);
    ASSERT_TRUE(RegisterModuleResourcesFromExport(handle));
    // The resource handle is program-wide, so the present one is kept and put back below. Strings
    // loaded in between come from the Korean module.
    const HINSTANCE previous = AfxGetResourceHandle();
    AfxSetResourceHandle(handle);
    CString report;
    // Loaded while the module is active. CString holds its own copy, so the text can still be
    // compared after the module is closed.
    report.LoadString(537);

    CGVLImageWndContainer* grid = OneModifiedImage(m_frame.get());
    ASSERT_NE(grid, nullptr);
    m_boxes->Answer({IDCANCEL});
    EXPECT_EQ(grid->AskSaveModified(FALSE), CGVLImageWndContainer::kCancelled);
    // The order matters: first the program stops using the module for its strings, then its
    // resources are unregistered, and only then is the library unloaded, since the resources live
    // inside it. The texts are compared afterwards, so a mismatch cannot skip these steps.
    AfxSetResourceHandle(previous);
    UnregisterModuleResources(handle);
    dlclose(module);
    ASSERT_EQ(m_boxes->Questions().size(), 1u);
    EXPECT_EQ(m_boxes->Questions()[0], "a의 변경 내용을 저장하시겠습니까?");
    EXPECT_EQ(report, "보고서 설정 ID가 올바르지 않습니다");
}

// The program around the containers: its identity (the document method is stored below it) and the main
// frame that new child frames go into.
class ImageWindows : public ImageTestScene
{
protected:
    void SetUp() override
    {
        // The base scene comes first, since the services below return its main frame.
        ImageTestScene::SetUp();
        CLQAppInfo info;
        info.LoadDefaultInfo(LQPRODUCT_QUENDAL);
        LQF_GetProductManager().SetAppInfo(info);
        LQF_GetProductManager().SetGlobalAppInfo(LQPRODUCT_QUENDAL);
        CLQRegistry reg;
        // The key's path is read from the global product identity, so this has to follow
        // SetGlobalAppInfo.
        ASSERT_TRUE(
            reg.CreateKey(CLQRegistry::HKeyCurrentUser, LQF_GetGlobalAppInfo().GetRegistryTotalRootKey()));
        CGVLImageWndServices services;
        services.mainFrame = [this]() -> CWnd* { return m_frame.get(); };
        CGVLImageWnd::SetServices(services);
        CGVLConfig::MultiViewProperty.m_size = CSize(2, 1);
    }
    void TearDown() override
    {
        // The live window is held in static state. Switching it off here keeps a test that leaves
        // one open from passing it on to the next.
        if (CGVLImageWnd* live = CGVLImageWnd::GetVideoWnd())
            live->SetVideoWindow(FALSE);
        // The mainFrame service captures this fixture, so it is dropped before the base scene is
        // taken down.
        CGVLImageWnd::SetServices({});
        ImageTestScene::TearDown();
    }
    CGVLImageWndContainer& NewContainer()
    {
        CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr);
        // A fatal ASSERT can only be used in a function that returns void, hence EXPECT.
        EXPECT_NE(child, nullptr);
        return child->GetContainer();
    }
    static void Show(CGVLImageWnd* window, const char* path)
    {
        window->SetImage(Grey(8, 6));
        window->SetPathName(path);
        // Leaves the window unmodified, so it causes no save question. Tests that want one set the
        // flag after calling this.
        window->SetModified(0);
    }
};

TEST_F(ImageWindows, TheDocumentMethodChoosesTheWindowForANewImage)
{
    CGVLImageWndContainer& first = NewContainer();
    Show(first.GetAt(0), "/a.png");
    // The second cell stays empty through all four cases, because the chosen window is never given
    // an image. Methods 0 and 2 pick that empty cell without asking. Method 1 goes for the active,
    // filled cell and asks first: No gives null, Yes gives that cell.
    struct
    {
        int method;
        int answer; // to the overwrite question, 0 when none is asked
        int expect; // 0 the second cell, 1 the active (first) cell, 2 a new frame's window, -1 none
    } const cases[] = {{0, 0, 0}, {1, IDNO, -1}, {1, IDYES, 1}, {2, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        LQF_GetGlobalAppInfo().SetDocumentMethodRegistry(c.method);
        // An earlier case may have made the second cell active, so the starting point is set
        // again.
        first.SetActiveView(first.GetAt(0));
        m_boxes->ClearQuestions();
        m_boxes->Answer({c.answer});
        CGVLImageWnd* chosen = CGVLImageWndContainer::GetImageWindowForNewImage();
        ASSERT_EQ(m_boxes->Questions().size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(m_boxes->Questions()[0], "Data already exist.\nDo you want to overwrite?");
        }
        EXPECT_EQ(chosen, c.expect < 0 ? nullptr : first.GetAt(c.expect == 0 ? 1 : 0));
        EXPECT_EQ(CGVLImageWndContainer::GetContainerCount(), 1);
    }
    EXPECT_EQ(first.GetActiveImageWnd(), first.GetAt(1)) << "the next cell becomes the active one";

    // From the last cell, or with every window full, a new child frame takes the image; so does an
    // active live window under method 1.
    Show(first.GetAt(1), "/b.png");
    first.GetAt(1)->SetVideoWindow(TRUE);
    for (int method : {0, 1, 2}) {
        SCOPED_TRACE(method);
        LQF_GetGlobalAppInfo().SetDocumentMethodRegistry(method);
        const int before = CGVLImageWndContainer::GetContainerCount();
        // The pass before made its new container the current one, so both the active view and the
        // current container are set back to the full grid.
        first.SetActiveView(first.GetAt(1));
        CGVLImageWndContainer::SetCurrentContainer(&first);
        CGVLImageWnd* chosen = CGVLImageWndContainer::GetImageWindowForNewImage();
        ASSERT_EQ(CGVLImageWndContainer::GetContainerCount(), before + 1);
        // New containers go to the end of the list, so the old count is the index of the new one.
        CGVLImageWndContainer* made = CGVLImageWndContainer::GetContainer(before);
        EXPECT_EQ(chosen, made->GetAt(0));
        EXPECT_EQ(CGVLImageWndContainer::GetCurrentContainer(), made);
        // Filled, so the next method finds no blank window.
        Show(made->GetAt(0), "/c.png");
        Show(made->GetAt(1), "/d.png");
    }
    EXPECT_TRUE(m_boxes->Questions().empty());
}

TEST_F(ImageWindows, ClosingAllWindowsWithTheLiveOne)
{
    CGVLConfig::MultiViewProperty.m_size = CSize(1, 1);
    CGVLImageWnd* live = NewContainer().GetAt(0);
    live->SetVideoWindow(TRUE);
    live->SetScale(1.5F);
    CGVLImageWnd* modified = NewContainer().GetAt(0);
    Show(modified, "/plate.png");
    modified->SetModified(1);
    // Closing the live window changes the stored zoom, which is program-wide, so the value is kept
    // for the last line of the test.
    const float zoom = CGVLConfig::DisplayProperty.GetZoomScale();

    // Cancelled: everything stays, the live window keeps the video.
    m_boxes->Answer({IDCANCEL});
    EXPECT_EQ(CGVLImageWndContainer::CloseAllImageWindows(TRUE), 0);
    EXPECT_EQ(CGVLImageWndContainer::GetContainerCount(), 2);
    EXPECT_EQ(CGVLImageWnd::GetVideoWnd(), live);
    EXPECT_TRUE(live->IsVideoWindow());

    m_boxes->Answer({IDNO});
    EXPECT_EQ(CGVLImageWndContainer::CloseAllImageWindows(TRUE), 1);
    // The frames are deleted through Qt's deferred delete, which needs the event loop. No loop
    // runs here, so those events are delivered by hand before the counts are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CGVLImageWndContainer::GetContainerCount(), 0);
    EXPECT_EQ(CGVLImageWnd::GetVideoWnd(), nullptr);
    // One question from each of the two runs, both for the modified image; the live window is
    // closed without one.
    EXPECT_EQ(m_boxes->Questions().size(), 2u);
    // The scale of 1.5 set on the live window has become the stored zoom by the time it is closed.
    EXPECT_FLOAT_EQ(CGVLConfig::DisplayProperty.GetZoomScale(), 1.5F);
    CGVLConfig::DisplayProperty.SetZoomScale(zoom);
}

TEST_F(ImageWindows, TheLiveWindowHasAGridOfItsOwnAndStaysInactive)
{
    CGVLConfig::MultiViewProperty.m_size = CSize(2, 2);
    CGVLImageWndContainer& still = NewContainer();
    CGVLImageWnd* live = CGVLImageWndContainer::CreateLiveWindow();
    ASSERT_NE(live, nullptr);
    CGVLImageWndContainer* grid = live->GetContainer();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetCount(), 1);
    EXPECT_EQ(grid->GetGridSize(), CSize(1, 1));
    EXPECT_TRUE(grid->HasLiveWindow());
    EXPECT_EQ(GetGVLLiveImageWnd(), live);
    // The live grid is listed like the others, at index 1, yet the still grid remains current.
    // Code that works on the active image therefore does not land on the live picture.
    EXPECT_EQ(CGVLImageWndContainer::GetContainer(1), grid);
    EXPECT_EQ(CGVLImageWndContainer::GetCurrentContainer(), &still) << "not made the active grid";
    EXPECT_EQ(GetGVLActiveImageWnd(), still.GetAt(0));
    // The 1 x 1 grid of the live window is not written to the setting, so the next image frame
    // still gets 2 x 2.
    EXPECT_EQ(CGVLConfig::MultiViewProperty.m_size, CSize(2, 2));
    EXPECT_EQ(GetGVLMainFrame(), m_frame.get());
}

TEST_F(ImageWindows, NoToAllAtTheFirstQuestionClosesTheRestUnsaved)
{
    CGVLConfig::MultiViewProperty.m_size = CSize(1, 1);
    const std::filesystem::path folder = m_home->Path();
    std::vector<std::string> paths;
    for (const char* name : {"a.png", "b.png", "c.png"}) {
        paths.push_back((folder / name).string());
        CGVLImageWnd* view = NewContainer().GetAt(0);
        Show(view, paths.back().c_str());
        view->SetModified(1);
    }
    // One answer is scripted for three modified images in three separate frames, so No to all has
    // to hold across containers, not only within one grid.
    m_boxes->Answer({LQID_NOALL});
    EXPECT_EQ(CGVLImageWndContainer::CloseAllImageWindows(TRUE), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_boxes->Questions().size(), 1u) << "no question after the first";
    EXPECT_EQ(CGVLImageWndContainer::GetContainerCount(), 0);
    for (const std::string& path : paths)
        EXPECT_FALSE(std::filesystem::exists(path)) << path;
    // Both flags are static. Left set, they would make a later close drop modified images without
    // asking.
    EXPECT_FALSE(CGVLImageWndContainer::IsNoToAll()) << "the run's answer ends with it";
    EXPECT_FALSE(CGVLImageWndContainer::IsClosingAll());
}

TEST_F(ImageWindows, AFailedSaveStopsTheCloseWithEveryImageKept)
{
    CGVLImageWndContainer& grid = NewContainer();
    Show(grid.GetAt(0), (m_home->Path() / "kept.png").string().c_str());
    Show(grid.GetAt(1), (m_home->Path() / "no such folder" / "lost.png").string().c_str());
    // Comes after Show, which clears the flag of its window.
    grid.SetModifiedAll(TRUE);
    // No for the first; Yes for the second, whose save fails (its message answered OK).
    m_boxes->Answer({IDNO, IDYES, IDOK});
    EXPECT_EQ(CGVLImageWndContainer::CloseAllImageWindows(TRUE), 0);
    // Two save questions and the message about the failed save.
    EXPECT_EQ(m_boxes->Questions().size(), 3u);
    ASSERT_EQ(CGVLImageWndContainer::GetContainerCount(), 1);
    // Images are released only once the whole round of questions has gone through, so a failure at
    // the second window still finds the first one intact, even though its No was already given.
    EXPECT_TRUE(grid.GetAt(0)->HasImage()) << "answered before the failure, still not released";
    EXPECT_TRUE(grid.GetAt(1)->HasImage());
    EXPECT_TRUE(grid.GetAt(1)->IsModified());
}

TEST_F(ImageWindows, AnOpenFileIsKnownByItsExactPath)
{
    // Only the second cell is filled. The first has no image, and the empty path in the table must
    // not be matched to it. The other cases differ from the open path by one letter's case or a
    // trailing space, so neither is evened out before comparing.
    Show(NewContainer().GetAt(1), "/work/Plate.png");
    const struct
    {
        const char* path;
        BOOL open;
    } cases[] = {
        {"/work/Plate.png", TRUE}, {"/work/plate.png", FALSE}, {"/work/Plate.png ", FALSE}, {"", FALSE}};
    for (const auto& c : cases)
        EXPECT_EQ(CGVLImageWndContainer::IsImageFileOpen(c.path), c.open) << c.path;
}

} // namespace
