// The tiling dialog's commands as Execute runs it: files in and their thumbnails, damaged files, the
// typed amount, the zoom list, the keys, Undo and the AOI buttons.

#include <mosaicbuilder/CMosaicBuilderDlg.h>

#include "TilingDialog.h"

#include <mosaicbuilder/CCanvasView.h>

#include <lqdisplay/CLQQVICodecFilter.h>

#include <lquiex/CLQProgressDlg.h>

#include <mfcwnd/CEdit.h>

#include <win32/WindowInput.h>

#include <QAction>

#include <string>
#include <vector>

namespace {

using mosaictest::Cancel;
using mosaictest::TilingDialog;

// OpenFiles returns how many files became thumbnails, and it reports a bad file and goes on with
// the next. Bad files stand before and between the good ones, so giving up at the first failure
// would return 0 here instead of 2.
TEST_F(TilingDialog, ADamagedOrMissingFileShowsAMessageAndChangesNothing)
{
    const std::string good = WritePng("good.png", {40, 30}, 1);
    const std::string other = WritePng("other.png", {50, 30}, 2);
    // The signature is that of a PNG but no chunk follows it, so a check of the first bytes passes
    // and the decoding has to fail.
    const std::string damaged = WriteBytes("damaged.png", "\x89PNG\r\n\x1a\n not really");
    const std::string text = WriteBytes("notes.bmp", "BM");
    CMosaicBuilder builder;
    CLQImage image;
    ExecuteWith(builder, image, [&](CMosaicBuilderDlg& dlg) {
        EXPECT_EQ(dlg.OpenFiles(Paths({damaged, good, m_dir.File("missing.png"), other})), 2);
        EXPECT_EQ(dlg.GetThumbnailCount(), 2);
        EXPECT_EQ(dlg.Engine().CurrentFile(), good) << "the first good file becomes the tile";
        EXPECT_EQ(dlg.Engine().Tile().cols, 30);
        const cv::Rect tile = dlg.Engine().TileRect();

        // The first call has already raised messages. Left in the list, they would be counted with
        // the two expected from the next call.
        m_boxes.ClearQuestions();
        EXPECT_EQ(dlg.OpenFiles(Paths({text, damaged})), 0);
        EXPECT_EQ(m_boxes.Questions(), std::vector<std::string>(2, "Unsupported File Format"));
        EXPECT_EQ(dlg.Engine().CurrentFile(), good);
        EXPECT_EQ(dlg.Engine().TileRect(), tile);
        EXPECT_EQ(dlg.GetThumbnailCount(), 2);
        EXPECT_EQ(dlg.Engine().GetTileState(), CMosaicEngine::Placed);
        Cancel(dlg);
    });
}

TEST_F(TilingDialog, TheProgramsOwnImageFilesOpenAsTiles)
{
    const cv::Mat source = mosaictest::Texture({48, 36}, 11);
    CLQImage picture = mosaictest::Frame(source);
    const std::string qvi = m_dir.File("tile.qvi");
    ASSERT_EQ(CLQQVICodecFilter().SaveImage(qvi.c_str(), picture, nullptr, nullptr), 1);
    const std::string damaged = WriteBytes("damaged.qvi", "<QVI File> not really");
    CMosaicBuilder builder;
    CLQImage image;
    ExecuteWith(builder, image, [&](CMosaicBuilderDlg& dlg) {
        EXPECT_EQ(dlg.OpenFiles(Paths({damaged, qvi})), 1);
        EXPECT_EQ(m_boxes.Questions(), std::vector<std::string>{"Unsupported File Format"});
        EXPECT_EQ(dlg.Engine().CurrentFile(), qvi);
        // The engine crops 5 pixels from every side of a tile.
        const cv::Mat& tile = dlg.Engine().Tile();
        // For the 48 x 36 picture this is the rectangle of 38 x 26 at (5, 5).
        const cv::Rect inner(5, 5, source.cols - 10, source.rows - 10);
        EXPECT_EQ(tile.size(), inner.size());
        // EXPECT_EQ does not end the test, and cv::norm throws on matrices of different sizes, so
        // the pixels are compared only when the sizes agree.
        if (tile.size() == inner.size()) {
            cv::Mat tileColour, sourceColour;
            // The fourth byte is dropped on both sides, so colour alone is compared. NORM_INF
            // gives the largest difference of any byte, and 0 means that saving and opening lost
            // nothing.
            cv::cvtColor(tile, tileColour, cv::COLOR_BGRA2BGR);
            cv::cvtColor(source(inner), sourceColour, cv::COLOR_BGRA2BGR);
            EXPECT_EQ(cv::norm(tileColour, sourceColour, cv::NORM_INF), 0);
        }
        Cancel(dlg);
    });
}

TEST_F(TilingDialog, AThumbnailBecomesTheTileAndGoesOnceStitched)
{
    const std::string a = WritePng("a.png", {40, 30}, 3);
    const std::string b = WritePng("b.png", {50, 30}, 4);
    CMosaicBuilder builder;
    CLQImage image;
    ExecuteWith(builder, image, [&](CMosaicBuilderDlg& dlg) {
        dlg.OpenFiles(Paths({a, b}));
        // Thumbnails count from 0 in the order of the files, so 1 is b, which replaces a as the
        // tile. An index past the end, such as 7 below, returns 0 and keeps the tile.
        EXPECT_EQ(dlg.TakeThumbnail(1), 1);
        EXPECT_EQ(dlg.Engine().CurrentFile(), b);
        EXPECT_EQ(dlg.TakeThumbnail(7), 0);
        EXPECT_EQ(dlg.Engine().CurrentFile(), b);
        // A stitch removes the thumbnail of the file it used. The file a was put aside unstitched,
        // so its thumbnail is the one that remains.
        dlg.GetAction(CMosaicBuilderDlg::ID_AUTO_STITCH)->trigger();
        EXPECT_EQ(dlg.GetThumbnailCount(), 1);
        Cancel(dlg);
    });
}

TEST_F(TilingDialog, TheTypedAmountIsLimitedAndGrowsTheCanvasByIt)
{
    struct Case
    {
        const char* typed;
        int amount;
    };
    // The leading integer of the text counts, held to 0..5000: "12px" gives 12, "-7" gives 0 and
    // "99999" gives 5000. Text without a leading number gives 0, and so does a number too long for
    // an integer, which is not cut to 5000.
    const Case cases[] = {{"400", 400}, {"0", 0}, {"-7", 0},    {"99999", 5000},
                          {"abc", 0},   {"", 0},  {"12px", 12}, {"99999999999999999999", 0}};
    CMosaicBuilder builder;
    CLQImage image;
    ExecuteWith(builder, image, [&](CMosaicBuilderDlg& dlg) {
        auto* amount = static_cast<CEdit*>(dlg.GetDlgItem(static_cast<int>(CMosaicBuilderDlg::IDC_AMOUNT)));
        EXPECT_EQ(dlg.GetAmount(), 400) << "the amount at start";
        for (const Case& c : cases) {
            amount->SetWindowText(c.typed);
            EXPECT_EQ(dlg.GetAmount(), c.amount) << c.typed;
        }
        // The last case left a text worth 0 in the field, with which the extensions below would
        // add nothing.
        amount->SetWindowText("99999");
        const cv::Size before = dlg.Engine().Canvas().size();
        dlg.Extend('R');
        dlg.Extend('T');
        EXPECT_EQ(dlg.Engine().Canvas().size(), before + cv::Size(5000, 5000));
        const auto* current =
            static_cast<CEdit*>(dlg.GetDlgItem(static_cast<int>(CMosaicBuilderDlg::IDC_CURRENT)));
        CString expected;
        expected.Format("%dx%d", before.width + 5000, before.height + 5000);
        EXPECT_EQ(current->GetWindowText(), expected);
        Cancel(dlg);
    });
}

TEST_F(TilingDialog, TheZoomListSetsLevelsFiveToEight)
{
    CMosaicBuilder builder;
    CLQImage image;
    ExecuteWith(builder, image, [&](CMosaicBuilderDlg& dlg) {
        EXPECT_EQ(dlg.Engine().GetZoomLevel(), 7) << "50% at start";
        // Within the list the level is the index plus 5, and an index outside it gives 7. The -1
        // follows level 8, so a list that kept the previous level would fail here.
        for (const auto& [index, level] : {std::pair{0, 5}, {1, 6}, {3, 8}, {-1, 7}, {9, 7}}) {
            dlg.SetZoomSelection(index);
            EXPECT_EQ(dlg.Engine().GetZoomLevel(), level) << index;
        }
        Cancel(dlg);
    });
}

TEST_F(TilingDialog, EnterStitchesManuallyAndUndoPutsTheCanvasBack)
{
    const std::string file = WritePng("tile.png", {40, 30}, 5);
    CMosaicBuilder builder;
    CLQImage image;
    ExecuteWith(builder, image, [&](CMosaicBuilderDlg& dlg) {
        dlg.OpenFiles(Paths({file}));
        QAction* undo = dlg.GetAction(CMosaicBuilderDlg::ID_UNDO);
        // The enabled states are brought up to date by the idle message. The script does not
        // return to the message loop between its steps, so it sends that message itself, here and
        // again after the stitch.
        dlg.SendMessage(WM_KICKIDLE, 0, 0);
        EXPECT_FALSE(undo->isEnabled());
        EXPECT_TRUE(dlg.GetAction(CMosaicBuilderDlg::ID_MANUAL_STITCH)->isEnabled());
        // Copies of a cv::Mat share their pixels. Without clone the stitch would change this
        // picture too and the comparison would find no difference.
        const cv::Mat empty = dlg.Engine().Canvas().clone();
        MSG enter{};
        enter.message = WM_KEYDOWN;
        enter.wParam = VK_RETURN;
        EXPECT_TRUE(dlg.PreTranslateMessage(&enter));
        EXPECT_GT(mosaictest::CountDiff(empty, dlg.Engine().Canvas()), 0);
        dlg.SendMessage(WM_KICKIDLE, 0, 0);
        EXPECT_TRUE(undo->isEnabled());
        undo->trigger();
        EXPECT_EQ(mosaictest::CountDiff(empty, dlg.Engine().Canvas()), 0);
        // No idle message is sent after the undo, so the command itself has to leave its button
        // disabled.
        EXPECT_FALSE(undo->isEnabled());
        // Other keys go on to the focused window.
        MSG other = enter;
        other.wParam = 'A';
        EXPECT_FALSE(dlg.PreTranslateMessage(&other));
        Cancel(dlg);
    });
}

TEST_F(TilingDialog, AnArrowKeyPicksThePlacedTileUpAndMovesItOnePixel)
{
    const std::string file = WritePng("tile.png", {40, 30}, 11);
    CMosaicBuilder builder;
    CLQImage image;
    ExecuteWith(builder, image, [&](CMosaicBuilderDlg& dlg) {
        dlg.OpenFiles(Paths({file}));
        const cv::Rect placed = dlg.Engine().TileRect();
        MSG key{};
        key.message = WM_KEYDOWN;
        key.wParam = VK_RIGHT;
        // The key turns the placed tile into a dragged one and shifts it. TileRect is in display
        // pixels, so at the starting zoom of 50% this step is two canvas pixels.
        EXPECT_TRUE(dlg.PreTranslateMessage(&key));
        EXPECT_EQ(dlg.Engine().GetTileState(), CMosaicEngine::Dragged);
        EXPECT_EQ(dlg.Engine().TileRect(), placed + cv::Point(1, 0));
        // Enter drops the dragged tile and stitches it.
        key.wParam = VK_RETURN;
        EXPECT_TRUE(dlg.PreTranslateMessage(&key));
        EXPECT_TRUE(dlg.Engine().HasUndo());
        Cancel(dlg);
    });
}

TEST_F(TilingDialog, AOIButtonsNeedCoveredPixelsOrAnAOI)
{
    const std::string file = WritePng("tile.png", {40, 30}, 6);
    CMosaicBuilder builder;
    CLQImage image;
    ExecuteWith(builder, image, [&](CMosaicBuilderDlg& dlg) {
        QAction* edit = dlg.GetAction(CMosaicBuilderDlg::ID_AOI_EDIT);
        // trigger() on a checkable QAction flips the check mark before the handler runs, so a
        // handler that refuses to edit has to release the button again.
        edit->trigger();
        EXPECT_FALSE(edit->isChecked()) << "an empty canvas keeps AOI Edit released";
        EXPECT_FALSE(dlg.View()->IsAOIEditing());
        dlg.GetAction(CMosaicBuilderDlg::ID_AOI_MER)->trigger();
        EXPECT_FALSE(dlg.Engine().HasAOI());

        dlg.OpenFiles(Paths({file}));
        dlg.GetAction(CMosaicBuilderDlg::ID_MANUAL_STITCH)->trigger();
        dlg.GetAction(CMosaicBuilderDlg::ID_AOI_MER)->trigger();
        // The 40 x 30 file loses 5 pixels on every side and lies alone on the canvas, so the
        // rectangle around the covered pixels is 30 x 20. The same command switches editing and
        // display of the AOI on.
        EXPECT_EQ(dlg.Engine().AOI().size(), cv::Size(30, 20));
        EXPECT_TRUE(dlg.View()->IsAOIEditing());
        EXPECT_TRUE(edit->isChecked());
        EXPECT_TRUE(dlg.GetAction(CMosaicBuilderDlg::ID_AOI_SHOW)->isChecked());

        dlg.GetAction(CMosaicBuilderDlg::ID_INITIALIZE)->trigger();
        EXPECT_FALSE(dlg.Engine().HasAOI());
        EXPECT_FALSE(dlg.Engine().HasUndo());
        EXPECT_FALSE(dlg.View()->IsAOIEditing());
        Cancel(dlg);
    });
}

} // namespace

namespace {

TEST_F(TilingDialog, StopOnTheAutoStitchProgressLeavesCanvasTileAndThumbnail)
{
    const std::string a = WritePng("a.png", {60, 50}, 7);
    const std::string b = WritePng("b.png", {60, 50}, 8);
    CMosaicBuilder builder;
    CLQImage image;
    ExecuteWith(builder, image, [&](CMosaicBuilderDlg& dlg) {
        std::vector<bool> shown;
        bool stop = false;
        // The hook gets a null pointer when a stitch runs without a progress window. It holds stop
        // by reference, so setting the variable later changes what the installed hook does.
        dlg.SetProgressShown([&](CLQProgressDlg* progress) {
            shown.push_back(progress != nullptr);
            if (progress && stop)
                progress->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDCANCEL), BN_CLICKED), 0);
        });
        dlg.OpenFiles(Paths({a}));
        dlg.OnAutoStitch();
        // A limit of 0 pixels makes this canvas count as large, so the next stitch shows the
        // progress window.
        dlg.SetProgressPixels(0);
        dlg.OpenFiles(Paths({b}));
        // The thumbnail of a went with its stitch, so index 0 is now b.
        dlg.TakeThumbnail(0);
        const cv::Mat canvas = dlg.Engine().Canvas().clone();
        const cv::Rect tile = dlg.Engine().TileRect();
        stop = true;
        dlg.OnAutoStitch();
        // The extra parentheses keep the comma between the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(shown, (std::vector<bool>{false, true})) << "only a large canvas shows the progress";
        EXPECT_EQ(mosaictest::CountDiff(dlg.Engine().Canvas(), canvas), 0);
        EXPECT_EQ(dlg.Engine().TileRect(), tile);
        EXPECT_EQ(dlg.Engine().GetTileState(), CMosaicEngine::Placed);
        EXPECT_EQ(dlg.GetThumbnailCount(), 1) << "the file of an unfinished stitch stays listed";
        stop = false;
        dlg.OnAutoStitch();
        EXPECT_EQ(dlg.GetThumbnailCount(), 0);
        EXPECT_EQ(dlg.Engine().GetTileState(), CMosaicEngine::NoTile);
        Cancel(dlg);
    });
}

} // namespace

namespace {

TEST_F(TilingDialog, AChosenColourRecoloursOnlyTheEmptyCanvas)
{
    const std::string file = WritePng("tile.png", {40, 30}, 9);
    CMosaicBuilder builder;
    CLQImage image;
    ExecuteWith(builder, image, [&](CMosaicBuilderDlg& dlg) {
        dlg.OpenFiles(Paths({file}));
        dlg.OnManualStitch();
        const cv::Mat stitched = dlg.Engine().Canvas().clone();
        struct Case
        {
            const char* name;
            WPARAM sent;
            cv::Vec4b empty; // blue, green, red, coverage
        };
        // The colour sent has red in its lowest byte while the canvas stores blue first, so
        // 0x2068FF becomes 0x20, 0x68, 0xFF. Automatic comes second, when the canvas is orange, so
        // going back to black is a visible change.
        for (const Case& c : {Case{"orange", 0x2068FF, {0x20, 0x68, 0xFF, 0}},
                              Case{"automatic", 0xFF000000u, {0, 0, 0, 0}}}) {
            dlg.SendMessage(CMosaicBuilderDlg::kColourChosen, c.sent, CMosaicBuilderDlg::IDC_BK_COLOR);
            EXPECT_EQ(dlg.Engine().Canvas().at<cv::Vec4b>(0, 0), c.empty) << c.name;
            cv::Mat coverage;
            cv::extractChannel(stitched, coverage, 3);
            cv::Mat same;
            // One channel makes the comparison work byte by byte. The mask goes back to four
            // channels to be cut by a pixel rectangle, then to one again because countNonZero
            // takes no more.
            cv::compare(dlg.Engine().Canvas().reshape(1), stitched.reshape(1), same, cv::CMP_EQ);
            const cv::Rect covered = cv::boundingRect(coverage);
            EXPECT_EQ(cv::countNonZero(same.reshape(4)(covered).reshape(1) == 0), 0) << c.name;
        }
        // Another control's colour is not the background's.
        dlg.SendMessage(CMosaicBuilderDlg::kColourChosen, 0x0000FF, 1);
        EXPECT_EQ(dlg.Engine().GetBackgroundColor(), 0u);
        Cancel(dlg);
    });
}

} // namespace
