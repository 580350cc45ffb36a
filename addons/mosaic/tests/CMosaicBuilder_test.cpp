// The tiling add-on's hooks take nothing from the host, and a language without module changes nothing.

#include <mosaicbuilder/CMosaicBuilder.h>

#include <gtest/gtest.h>

namespace {

TEST(MosaicBuilderHooks, TakeNothingAndKeepTheLanguage)
{
    for (UINT message : {WM_KEYDOWN, WM_CHAR, WM_LBUTTONDOWN}) {
        // The rest of the message is zero, its window included, so the hook has to answer without
        // a window to look at. A result of 0 lets the host go on with the message.
        MSG msg{};
        msg.message = message;
        EXPECT_EQ(CMosaicBuilder::PretranslateMessage(&msg), 0) << message;
    }
    CMosaicBuilder::OnIdle();
    // The refused language returns 0 and 9 stays in force. All these calls are static and no
    // builder exists here.
    EXPECT_EQ(CMosaicBuilder::UpdateLanguage(0x12), 0);
    EXPECT_EQ(CMosaicBuilder::GetLanguage(), 9u);
}

} // namespace

#include "TilingDialog.h"

#include <lqdata/LQColorModel.h>

#include <cstring>

namespace {

using mosaictest::TilingDialog;

// A 3 x 2 grey image the caller had before Execute.
CLQImage Previous()
{
    CLQImage image;
    image.Create(LQCM_GRAY8, 3, 2, 1);
    return image;
}

TEST_F(TilingDialog, FinishWithoutAStitchedTileReturnsZeroAndLeavesTheImage)
{
    const std::string file = WritePng("tile.png", {60, 50}, 1);
    struct Case
    {
        const char* name;
        bool openFile;
    };
    // One builder serves both runs, so nothing of the first Execute may show in the second.
    CMosaicBuilder builder;
    for (const Case& c : {Case{"empty canvas", false}, Case{"tile floating", true}}) {
        CLQImage image = Previous();
        const int result = ExecuteWith(builder, image, [&](CMosaicBuilderDlg& dlg) {
            // An opened tile that was never stitched is not part of the mosaic, so this run has to
            // end like the one with the empty canvas.
            if (c.openFile)
                EXPECT_EQ(dlg.OpenFiles(Paths({file})), 1) << c.name;
            dlg.GetAction(CMosaicBuilderDlg::ID_FINISH)->trigger();
        });
        EXPECT_EQ(result, 0) << c.name;
        EXPECT_EQ(image.GetColorModel(), LQCM_GRAY8) << c.name;
        EXPECT_EQ(image.Width(), 3) << c.name;
    }
    EXPECT_TRUE(m_boxes.Questions().empty());
}

TEST_F(TilingDialog, FinishCutsTheMosaicToTheMERWithTheCoverageByte)
{
    const std::string file = WritePng("tile.png", {60, 50}, 2);
    CMosaicBuilder builder;
    CLQImage image;
    cv::Rect mer;
    const int result = ExecuteWith(builder, image, [&](CMosaicBuilderDlg& dlg) {
        ASSERT_EQ(dlg.OpenFiles(Paths({file})), 1);
        dlg.GetAction(CMosaicBuilderDlg::ID_MANUAL_STITCH)->trigger();
        ASSERT_TRUE(dlg.Engine().HasUndo());
        EXPECT_FALSE(dlg.Engine().HasAOI()) << "Finish makes the AOI";
        dlg.GetAction(CMosaicBuilderDlg::ID_FINISH)->trigger();
        // Finish computed this rectangle itself because no AOI was set. It is read while the
        // dialog still exists and is needed below for the base point.
        mer = dlg.Engine().AOI();
    });
    ASSERT_EQ(result, 1);
    ASSERT_EQ(image.GetColorModel(), LQCM_RGBA8);
    // The engine crops 5 pixels from every side of a tile.
    ASSERT_EQ(image.Width(), 50);
    ASSERT_EQ(image.Height(), 40);
    // The test wrote one file, so the first entry is its picture before the crop.
    const cv::Mat& source = m_sources.begin()->second;
    for (int y = 0; y < image.Height(); ++y) {
        const BYTE* line = static_cast<const BYTE*>(image.GetLine(y));
        for (int x = 0; x < image.Width(); ++x) {
            // Result pixel (0, 0) is source pixel (5, 5). The fourth byte holds coverage in the
            // result, so it is checked apart and just three bytes are compared with the source.
            const cv::Vec4b s = source.at<cv::Vec4b>(y + 5, x + 5);
            ASSERT_EQ(line[4 * x + 3], 1) << x << "," << y;
            ASSERT_EQ(std::memcmp(line + 4 * x, &s[0], 3), 0) << x << "," << y;
        }
    }
    // No stage placement: the reference pixel is the canvas origin.
    EXPECT_FLOAT_EQ(builder.GetBasePoint1().X, static_cast<float>(-mer.x));
    // The canvas origin is given relative to the cut image, hence the minus sign: a rectangle
    // starting at y 60 gives -60.
    EXPECT_FLOAT_EQ(builder.GetBasePoint1().Y, static_cast<float>(-mer.y));
    EXPECT_FLOAT_EQ(builder.GetBasePoint2().X, 0.0f);
}

TEST_F(TilingDialog, BackgroundInsideAnEditedAOIHasCoverageZero)
{
    const std::string file = WritePng("tile.png", {40, 40}, 3);
    CMosaicBuilder builder;
    CLQImage image;
    ExecuteWith(builder, image, [&](CMosaicBuilderDlg& dlg) {
        dlg.OpenFiles(Paths({file}));
        dlg.GetAction(CMosaicBuilderDlg::ID_MANUAL_STITCH)->trigger();
        ASSERT_TRUE(dlg.Engine().ComputeAOIAsMER());
        const cv::Rect mer = dlg.Engine().AOI();
        // The AOI is widened by 10 empty columns on the left, from 30 to 40. Finish has to keep
        // this rectangle and not compute its own: columns 0 to 9 then have coverage 0 and columns
        // 10 to 39 have 1.
        dlg.Engine().SetAOI(cv::Rect(mer.x - 10, mer.y, mer.width + 10, mer.height));
        dlg.GetAction(CMosaicBuilderDlg::ID_FINISH)->trigger();
    });
    ASSERT_EQ(image.Width(), 40);
    const BYTE* line = static_cast<const BYTE*>(image.GetLine(0));
    for (int x = 0; x < 40; ++x)
        EXPECT_EQ(line[4 * x + 3], x < 10 ? 0 : 1) << x;
}

TEST_F(TilingDialog, CancelAsksAndOnYesReturnsZero)
{
    const std::string file = WritePng("tile.png", {40, 40}, 4);
    CMosaicBuilder builder;
    CLQImage image = Previous();
    // The answers are used in order: No keeps the dialog open at the first OnCancel, and Yes
    // closes it at the second. The stitched tile is then dropped and the caller's image stays 3
    // wide.
    m_boxes.Answer({IDNO, IDYES});
    const int result = ExecuteWith(builder, image, [&](CMosaicBuilderDlg& dlg) {
        dlg.OpenFiles(Paths({file}));
        dlg.GetAction(CMosaicBuilderDlg::ID_MANUAL_STITCH)->trigger();
        dlg.OnCancel();
        EXPECT_TRUE(dlg.IsModal()) << "No stays";
        dlg.OnCancel();
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(image.Width(), 3);
    EXPECT_EQ(m_boxes.Questions(), std::vector<std::string>(2, "Are you sure to cancel?"));
}

TEST_F(TilingDialog, StitchCommandReachesTheDialogOfTheLastConstructedBuilder)
{
    const std::string file = WritePng("tile.png", {40, 40}, 5);
    CMosaicBuilder first;
    CMosaicBuilder last;
    // Copying must not count as constructing: the copy is younger than last, yet the command still
    // has to reach the dialog of last.
    const CMosaicBuilder copy(first);
    // Both builders give out the same command, so it cannot tell by itself which builder it was
    // taken from.
    EXPECT_EQ(first.GetStitchCommand(), last.GetStitchCommand());
    // Without an open window the command does nothing.
    last.GetStitchCommand()();
    struct Case
    {
        CMosaicBuilder* builder;
        bool stitched;
    };
    for (const Case& c : {Case{&first, false}, Case{&last, true}}) {
        CLQImage image;
        ExecuteWith(*c.builder, image, [&](CMosaicBuilderDlg& dlg) {
            dlg.OpenFiles(Paths({file}));
            // The command comes from a copy of first but stitches while the dialog of last is
            // open. With the dialog of first open it does nothing.
            copy.GetStitchCommand()();
            EXPECT_EQ(dlg.Engine().HasUndo() != 0, c.stitched);
            m_boxes.Answer({IDYES});
            dlg.OnCancel();
        });
    }
}

} // namespace
