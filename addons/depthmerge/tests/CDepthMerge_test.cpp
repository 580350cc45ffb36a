// The multi-focus add-on: the merge's answers for its inputs, its progress and Stop, Execute with its
// settings, the record list, and its part in the host's loop.

#include <depthmerge/CDepthMerge.h>

#include "MergeImages.h"

#include <lquiex/CLQProgressDlg.h>

#include <lqbase/CLQRegistry.h>

#include <mfcwnd/CButton.h>

#include <mfcwnd/AfxModuleState.h>
#include <mfcwnd/CWinApp.h>
#include <mfcwnd/CWinThread.h>

#include <testsupport/ImageMat.h>
#include <testsupport/ScriptedMessageBoxes.h>
#include <testsupport/TempRegistry.h>
#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMouseEvent>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Exercises the add-on at three levels: its hooks into the host's message loop, the merge with its
// progress and Stop, and the record list. Thread records what the hooks call and can be told to
// ask for more idle time, take a message or throw. Merge derives from the add-on, sets its
// settings directly and overrides the progress and dialog calls to count them and to press Stop at
// a chosen moment. Records borrow their images, so the Images vector has to outlive the merging
// calls. Settings and records go in before MergeImage, while Execute reads its settings from the
// registry.
struct Thread : CWinThread
{
    // OnIdle answers TRUE while the count is below this, so 2 gives the calls 0, 1 and 2, the last
    // one answering FALSE.
    int moreIdle = 0;
    bool takes = false;
    bool throws = false;
    std::vector<LONG> counts;
    // The resource handle in force during the hook; it is taken before the throw, so it is
    // recorded in that case too.
    HINSTANCE resources = nullptr;
    BOOL OnIdle(LONG count) override
    {
        counts.push_back(count);
        resources = AfxGetResourceHandle();
        if (throws)
            throw std::runtime_error("idle");
        return count < moreIdle ? TRUE : FALSE;
    }
    BOOL PreTranslateMessage(MSG*) override
    {
        resources = AfxGetResourceHandle();
        if (throws)
            throw std::runtime_error("message");
        return takes ? TRUE : FALSE;
    }
};

class DepthMergeHooks : public ::testing::Test
{
protected:
    // The add-on keeps a plain pointer to the fixture's member in static state, so TearDown must
    // clear it before the fixture goes away.
    void SetUp() override { CDepthMerge::SetThread(&m_thread); }
    void TearDown() override { CDepthMerge::SetThread(nullptr); }
    Thread m_thread;
};

TEST_F(DepthMergeHooks, IdleRunsUntilTheAddOnWantsNoMore)
{
    m_thread.moreIdle = 2;
    CDepthMerge::OnIdle();
    EXPECT_EQ(m_thread.counts, (std::vector<LONG>{0, 1, 2}));
    EXPECT_NE(m_thread.resources, nullptr) << "the add-on's own resources inside";
    // The hook has to restore the handle it replaced, or the host would look up its own resources
    // in the add-on's module.
    EXPECT_EQ(AfxGetResourceHandle(), nullptr) << "the host's again after";
}

TEST_F(DepthMergeHooks, PretranslateAnswersWhatTheAddOnSays)
{
    MSG msg{};
    EXPECT_EQ(CDepthMerge::PretranslateMessage(&msg), 0);
    m_thread.takes = true;
    EXPECT_EQ(CDepthMerge::PretranslateMessage(&msg), 1);
}

TEST_F(DepthMergeHooks, NothingThrownGetsOut)
{
    m_thread.throws = true;
    // Set as well as throws, so the 0 below can come only from the caught exception and not from
    // an ordinary FALSE.
    m_thread.takes = true;
    MSG msg{};
    EXPECT_NO_THROW(CDepthMerge::OnIdle());
    EXPECT_EQ(CDepthMerge::PretranslateMessage(&msg), 0);
    // The handle must be restored on the exception path too, after both hooks have thrown.
    EXPECT_EQ(AfxGetResourceHandle(), nullptr);
}

TEST(DepthMergeLanguage, AMissingModuleKeepsTheLanguage)
{
    // The failed switch is answered with 0 and leaves the language value as it was.
    EXPECT_EQ(CDepthMerge::UpdateLanguage(0x12), 0);
    EXPECT_EQ(CDepthMerge::GetLanguage(), 9u);
    // The add-on's own thread object takes nothing.
    CDepthMerge::SetThread(nullptr);
    MSG msg{};
    EXPECT_EQ(CDepthMerge::PretranslateMessage(&msg), 0);
}

// The merge as the dialog runs it, with the settings set directly and every progress step watched.
class Merge : public CDepthMerge
{
public:
    using CDepthMerge::MergeImage;
    void Set(int align, int heightMap, int imageStatus)
    {
        m_nAlign = align;
        m_nHMEnable = heightMap;
        m_nImageStatus = imageStatus;
    }
    int Settings(int which) const
    {
        // The order matches the table of registry values in the Execute test, which walks through
        // these by index.
        const int all[] = {m_nAlignEnable, m_nFMEnable, m_nHMEnable, m_nAlign, m_nImageStatus};
        return all[which];
    }
    // Stores raw pointers into the caller's vector, which must stay alive and unchanged for as
    // long as this object merges. Heights rise by 1 from firstHeight, so a height in the output
    // names the record it came from: with 10, record 3 gives 13.
    void Add(const std::vector<std::unique_ptr<CLQImage>>& images, float firstHeight = 0.0f)
    {
        for (std::size_t i = 0; i < images.size(); ++i) {
            CDMClientImageInfo info;
            info.m_nKind = 1;
            info.m_fHeight = firstHeight + static_cast<float>(i);
            info.m_strLabel = ("image " + std::to_string(i)).c_str();
            info.m_pImage = images[i].get();
            GetImageInfo().Add(info);
        }
    }

    int steps = 0;
    // The dialog's own count, read after the base call has advanced it; equality with steps shows
    // that no step went undisplayed.
    int stepsDone = 0;
    CString percent;
    // Counted from 1. The counter is raised before the comparison, so the default 0 means no Stop;
    // stopAtPoll works the same way.
    int stopAtStep = 0;
    int polls = 0;
    int stopAtPoll = 0;
    bool dialog = false;

protected:
    int PollProgress() override
    {
        CLQProgressDlg* dlg = GetProgressDlg();
        ++polls;
        // The press is queued before the base call, so the base is the one that has to process it
        // and answer that the merge should end.
        if (dlg && polls == stopAtPoll)
            PressStop(*dlg);
        return CDepthMerge::PollProgress();
    }
    int StepProgress() override
    {
        CLQProgressDlg* dlg = GetProgressDlg();
        ++steps;
        if (dlg && steps == stopAtStep)
            PressStop(*dlg);
        // The base call comes before the dialog is read, since it is what moves the bar.
        const int go = CDepthMerge::StepProgress();
        if (dlg) {
            stepsDone = dlg->GetStepsDone();
            percent = dlg->GetPercentText();
        }
        return go;
    }
    // The dialog's Execute button: the merge, then OK.
    int RunDialog() override
    {
        dialog = true;
        // The result is dropped on purpose of the test: IDOK is returned even if the merge fails,
        // so Execute(1) has to find out by itself whether an image was merged.
        Execute(0);
        return IDOK;
    }

private:
    static void PressStop(CLQProgressDlg& dlg)
    {
        auto* stop = dynamic_cast<CButton*>(dlg.GetDlgItem(IDCANCEL));
        // In a helper this leaves only PressStop; the merge then runs on without a Stop and the
        // caller's own checks fail.
        ASSERT_NE(stop, nullptr);
        QWidget* widget = stop->GetButtonWidget();
        const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(
                widget, new QMouseEvent(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                        Qt::NoModifier));
    }
};

using Images = std::vector<std::unique_ptr<CLQImage>>;

cv::Mat texture(int w, int h, int type, int seed)
{
    // cv::Mat takes rows first, so the height goes before the width. The upper bound of the fill
    // is exclusive, giving 0 to 255.
    cv::Mat m(h, w, type);
    cv::RNG rng(static_cast<uint64_t>(seed));
    rng.fill(m, cv::RNG::UNIFORM, 0, 256);
    return m;
}

// Record i blurred by its distance from the slice that is sharp on the left half, another on the right.
std::vector<cv::Mat> series(int n, int type, int w = 48, int h = 40, double blurStep = 1.5)
{
    // One texture for the whole series, so that the slices differ in blur alone.
    const cv::Mat sharp = texture(w, h, type, 3);
    std::vector<cv::Mat> pictures;
    for (int i = 0; i < n; ++i) {
        cv::Mat left, right;
        // With 4 records and a step of 1.5, the left sigmas run 0.2, 1.7, 3.2, 4.7 and the right
        // ones the other way, so the first record is sharpest on the left and the last on the
        // right. The 0.2 keeps sigma above zero, which GaussianBlur needs when the kernel size is
        // left to it.
        const double l = 0.2 + blurStep * i, r = 0.2 + blurStep * (n - 1 - i);
        cv::GaussianBlur(sharp, left, cv::Size(0, 0), l);
        cv::GaussianBlur(sharp, right, cv::Size(0, 0), r);
        // colRange is a view on the same pixels, so this overwrites the right half of left in
        // place.
        right.colRange(w / 2, w).copyTo(left.colRange(w / 2, w));
        pictures.push_back(left);
    }
    return pictures;
}

Images images(const std::vector<cv::Mat>& pictures)
{
    // Owns the converted images; a caller must keep the returned vector in a variable, because the
    // records hold only pointers into it.
    Images out;
    for (const cv::Mat& p : pictures)
        out.push_back(mergetest::ToImage(p));
    return out;
}

class DepthMergeRun : public lqtest::TempRegistry
{
protected:
    void SetUp() override
    {
        lqtest::TempRegistry::SetUp();
        lqtest::TestApp();
    }
    lqtest::ScriptedMessageBoxes m_boxes;
};

TEST_F(DepthMergeRun, WithoutAlignmentTheOutputHasTheInputSizeAndTheProgressCompletes)
{
    for (int heightMap : {0, 1}) {
        const Images in = images(series(4, CV_8UC3, 48, 40));
        Merge merge;
        // Heights 10 to 13, none of them 0, so an unfilled height map cannot be taken for a right
        // answer.
        merge.Add(in, 10.0f);
        merge.Set(0, heightMap, 0);
        ASSERT_EQ(merge.MergeImage(), 1);
        EXPECT_EQ(merge.GetMergedImage().GetColorModel(), LQCM_RGBA8);
        EXPECT_EQ(merge.GetMergedImage().Width(), 48);
        EXPECT_EQ(merge.GetMergedImage().Height(), 40);
        EXPECT_EQ(merge.GetHeightMap().IsCreated() != 0, heightMap == 1);
        if (heightMap) {
            EXPECT_EQ(merge.GetHeightMap().GetColorModel(), LQCM_GRAYF);
            const cv::Mat z = lqtest::ToMat(merge.GetHeightMap(), CV_32FC1);
            // The left half is sharpest in the first record, the right half in the last.
            EXPECT_FLOAT_EQ(z.at<float>(20, 5), 10.0f);
            EXPECT_FLOAT_EQ(z.at<float>(20, 42), 13.0f);
        }
        // 2n + 2 steps without alignment, every one shown, the bar full at the end.
        EXPECT_EQ(merge.steps, 2 * 4 + 2);
        EXPECT_EQ(merge.stepsDone, merge.steps);
        EXPECT_EQ(merge.percent, "100%");
        EXPECT_TRUE(m_boxes.Questions().empty());
    }
}

TEST_F(DepthMergeRun, WithAlignmentThePairsCountAsStepsToo)
{
    // A step of 0.3 keeps the strongest blur at 0.2 + 0.3 x 4 = 1.4, so neighbouring records stay
    // alike enough to be aligned at offset zero.
    const Images in = images(series(5, CV_8UC1, 64, 48, 0.3));
    Merge merge;
    merge.Add(in);
    merge.Set(1, 1, 1);
    ASSERT_EQ(merge.MergeImage(), 1);
    // 4 pairs, 10 steps for the 5 records and 2 at the end make 16.
    EXPECT_EQ(merge.steps, 4 + 2 * 5 + 2);
    EXPECT_EQ(merge.stepsDone, merge.steps);
    EXPECT_EQ(merge.percent, "100%");
    // Unshifted records: no offset, no margin.
    EXPECT_EQ(merge.GetMergedImage().Width(), 64);
    EXPECT_EQ(merge.GetMergedImage().Height(), 48);
}

TEST_F(DepthMergeRun, WithoutFocusAnywhereTheLastRecordIsTaken)
{
    Images in;
    for (int v : {40, 90, 170})
        in.push_back(mergetest::ToImage(cv::Mat(20, 24, CV_8UC1, cv::Scalar(v))));
    // The records are flat, so the focus measure is 0 all over and the tie rule alone decides:
    // label 2, grey 170, height 5 + 2 = 7.
    Merge merge;
    merge.Add(in, 5.0f);
    merge.Set(0, 1, 0);
    ASSERT_EQ(merge.MergeImage(), 1);
    const cv::Mat r = lqtest::ToMat(merge.GetMergedImage(), CV_8UC4);
    // A largest difference of 0 means that all pixels match in all four channels, the fourth byte
    // being 0.
    EXPECT_EQ(cv::norm(r, cv::Mat(20, 24, CV_8UC4, cv::Scalar(170, 170, 170, 0)), cv::NORM_INF), 0);
    const cv::Mat z = lqtest::ToMat(merge.GetHeightMap(), CV_32FC1);
    EXPECT_EQ(cv::norm(z, cv::Mat(20, 24, CV_32FC1, cv::Scalar(7.0)), cv::NORM_INF), 0);
}

TEST_F(DepthMergeRun, OfTwoEquallySharpRecordsTheLaterOneIsTaken)
{
    const cv::Mat sharp = texture(32, 32, CV_8UC3, 11);
    cv::Mat soft;
    cv::GaussianBlur(sharp, soft, cv::Size(0, 0), 3.0);
    // Heights 1, 2 and 3: the identical records give 2 or 3, and the later must win, so 3 is
    // expected everywhere. The soft one comes first so that it cannot win by position.
    const Images in = images({soft, sharp, sharp});
    Merge merge;
    merge.Add(in, 1.0f);
    merge.Set(0, 1, 0);
    ASSERT_EQ(merge.MergeImage(), 1);
    const cv::Mat z = lqtest::ToMat(merge.GetHeightMap(), CV_32FC1);
    EXPECT_EQ(cv::norm(z, cv::Mat(32, 32, CV_32FC1, cv::Scalar(3.0)), cv::NORM_INF), 0);
}

TEST_F(DepthMergeRun, ColourAndColourWithAFourthByteMergeAlike)
{
    const std::vector<cv::Mat> bgr = series(4, CV_8UC3);
    std::vector<cv::Mat> bgra;
    for (const cv::Mat& p : bgr) {
        cv::Mat four;
        cv::cvtColor(p, four, cv::COLOR_BGR2BGRA);
        four.forEach<cv::Vec4b>(
            [](cv::Vec4b& px, const int* pos) { px[3] = static_cast<uchar>(pos[0] * 7 + pos[1]); });
        bgra.push_back(four);
    }
    for (int status : {0, 1}) {
        const Images a = images(bgr), b = images(bgra);
        Merge m24, m32;
        m24.Add(a);
        m32.Add(b);
        m24.Set(0, 1, status);
        m32.Set(0, 1, status);
        ASSERT_EQ(m24.MergeImage(), 1);
        ASSERT_EQ(m32.MergeImage(), 1);
        const cv::Mat r24 = lqtest::ToMat(m24.GetMergedImage(), CV_8UC4);
        EXPECT_EQ(cv::norm(r24, lqtest::ToMat(m32.GetMergedImage(), CV_8UC4), cv::NORM_INF), 0) << status;
        EXPECT_EQ(cv::norm(lqtest::ToMat(m24.GetHeightMap(), CV_32FC1),
                           lqtest::ToMat(m32.GetHeightMap(), CV_32FC1), cv::NORM_INF),
                  0)
            << status;
        // The colours are the records': the fourth byte is never written.
        std::vector<cv::Mat> channels;
        cv::split(r24, channels);
        EXPECT_EQ(cv::countNonZero(channels[3]), 0);
        // Guards against both results being black, which would also compare as equal.
        EXPECT_GT(cv::countNonZero(channels[2]), 0);
    }
}

TEST_F(DepthMergeRun, WithoutTheHeightMapTheOldOneIsKept)
{
    const Images in = images(series(3, CV_8UC1));
    Merge merge;
    merge.Add(in, 100.0f);
    merge.Set(0, 1, 0);
    ASSERT_EQ(merge.MergeImage(), 1);
    const cv::Mat before = lqtest::ToMat(merge.GetHeightMap(), CV_32FC1);
    // The new heights of -1 would show up if the second merge wrote the map; the merged image is
    // removed for the same reason, so that its presence proves the second merge ran.
    for (INT_PTR i = 0; i < merge.GetImageInfo().GetSize(); ++i)
        merge.GetImageInfo()[i].m_fHeight = -1.0f;
    merge.Set(0, 0, 0);
    merge.GetMergedImage().Remove();
    ASSERT_EQ(merge.MergeImage(), 1);
    EXPECT_TRUE(merge.GetMergedImage().IsCreated());
    EXPECT_EQ(cv::norm(lqtest::ToMat(merge.GetHeightMap(), CV_32FC1), before, cv::NORM_INF), 0);
}

TEST_F(DepthMergeRun, BadInputIsRefusedBeforeAnyWorkAndChangesNothing)
{
    struct Case
    {
        const char* name;
        int model;
        int width;
        const char* message;
    };
    const Case cases[] = {
        {"another size", LQCM_RGB8, 47, "Image sizes are different !"},
        {"16-bit grey", LQCM_GRAY16, 48, "Unsupported image format !"},
        {"16-bit colour", LQCM_RGB16, 48, "Unsupported image format !"},
        {"float grey", LQCM_GRAYF, 48, "Unsupported image format !"},
    };
    for (const Case& c : cases) {
        const Images in = images(series(3, CV_8UC3));
        Merge merge;
        merge.Add(in);
        merge.Set(0, 1, 0);
        // A good merge first, so that there are earlier outputs which the refused one could
        // damage.
        ASSERT_EQ(merge.MergeImage(), 1);
        const cv::Mat merged = lqtest::ToMat(merge.GetMergedImage(), CV_8UC4);
        const cv::Mat heights = lqtest::ToMat(merge.GetHeightMap(), CV_32FC1);
        // The good merge has already counted 8 steps; from zero, any step of the refused one
        // shows.
        merge.steps = 0;
        m_boxes.ClearQuestions();

        CLQImage odd;
        ASSERT_TRUE(odd.Create(c.model, c.width, 40, 1));
        // The middle record is replaced, so the first, which sets the expected size, stays valid
        // and the check has to look beyond it.
        merge.GetImageInfo()[1].m_pImage = &odd;
        EXPECT_EQ(merge.MergeImage(), 0) << c.name;
        EXPECT_EQ(m_boxes.Questions(), std::vector<std::string>{c.message}) << c.name;
        EXPECT_EQ(merge.steps, 0) << c.name << ": no progress was shown";
        EXPECT_EQ(cv::norm(lqtest::ToMat(merge.GetMergedImage(), CV_8UC4), merged, cv::NORM_INF), 0)
            << c.name;
        EXPECT_EQ(cv::norm(lqtest::ToMat(merge.GetHeightMap(), CV_32FC1), heights, cv::NORM_INF), 0)
            << c.name;
    }
}

TEST_F(DepthMergeRun, StopEndsAThirtySliceMergeAtTheNextStepWithNothingChanged)
{
    const Images in = images(series(30, CV_8UC1, 40, 32));
    // Thirty aligned records make 29 + 60 + 2 = 91 steps. The stops fall on the first and the last
    // pair, among the per-record steps, and on the two closing steps, so even a Stop at the very
    // end must leave the outputs alone.
    for (int stopAt : {1, 29, 45, 90, 91}) {
        Merge merge;
        merge.Add(in);
        merge.Set(1, 1, 0);
        // A 3 x 2 image that no merge of these records could produce; a width still 3 shows that
        // the old output was not replaced.
        merge.GetMergedImage().Create(LQCM_RGBA8, 3, 2, 1);
        merge.stopAtStep = stopAt;
        EXPECT_EQ(merge.MergeImage(), 0) << stopAt;
        // One step beyond the Stop is tolerated, as the merge may only notice the request there.
        EXPECT_LE(merge.steps, stopAt + 1) << stopAt;
        EXPECT_EQ(merge.GetMergedImage().Width(), 3) << stopAt;
        EXPECT_FALSE(merge.GetHeightMap().IsCreated()) << stopAt;
        EXPECT_TRUE(m_boxes.Questions().empty());
    }
}

TEST_F(DepthMergeRun, StopDuringTheBlockSearchEndsTheSearchAtOnce)
{
    // Larger slices than in the step test, so that the alignment has blocks to search and
    // PollProgress is called.
    const Images in = images(series(30, CV_8UC1, 160, 120));
    Merge merge;
    merge.Add(in);
    merge.Set(1, 1, 0);
    merge.GetMergedImage().Create(LQCM_RGBA8, 3, 2, 1);
    merge.stopAtPoll = 1;
    EXPECT_EQ(merge.MergeImage(), 0);
    // The first poll already answers with the Stop, so a second one would mean the search went on
    // regardless.
    EXPECT_EQ(merge.polls, 1) << "no block is searched after the Stop";
    EXPECT_LE(merge.steps, 1);
    EXPECT_EQ(merge.GetMergedImage().Width(), 3);
    EXPECT_FALSE(merge.GetHeightMap().IsCreated());
    EXPECT_TRUE(m_boxes.Questions().empty());
}

TEST_F(DepthMergeRun, FewerThanThreeRecordsAreRefusedByExecuteAndTheMerge)
{
    const Images in = images(series(2, CV_8UC1));
    Merge merge;
    merge.Add(in);
    EXPECT_EQ(merge.Execute(1), 0);
    EXPECT_EQ(merge.Execute(0), 0);
    EXPECT_EQ(merge.MergeImage(), 0);
    // One message from each of the three calls; the dialog must not open, so Execute(1) has to
    // check the count before RunDialog.
    EXPECT_EQ(m_boxes.Questions(), std::vector<std::string>(3, "Input more than 3 images"));
    EXPECT_FALSE(merge.dialog);
    EXPECT_EQ(merge.steps, 0);
    EXPECT_FALSE(merge.GetMergedImage().IsCreated());
}

TEST_F(DepthMergeRun, ExecuteReadsItsSettingsAndAnswersWhetherAnImageWasMerged)
{
    const Images in = images(series(3, CV_8UC1));
    {
        // No key: every setting 0, so no height map; the merge itself answers 0 through Execute(0).
        Merge merge;
        merge.Add(in);
        // Execute(0) answers 0 even though it merged; the created image is the evidence, and only
        // Execute(1) reports success in its return value.
        EXPECT_EQ(merge.Execute(0), 0);
        EXPECT_TRUE(merge.GetMergedImage().IsCreated());
        EXPECT_EQ(merge.Execute(1), 1);
        EXPECT_TRUE(merge.dialog);
        EXPECT_FALSE(merge.GetHeightMap().IsCreated());
    }
    CLQRegistry key;
    ASSERT_TRUE(key.CreateKey(CLQRegistry::HKeyCurrentUser, "Software\\Torvik\\DepthMerge"));
    const std::pair<const char*, int> values[] = {
        {"Align Enable", 1}, {"FM Enable", 1}, {"HM Enable", 1}, {"Align", 1}, {"Image Status", 1}};
    for (const auto& [name, value] : values)
        ASSERT_TRUE(key.SetValue(name, value));
    // A fresh object, so the settings can come only from the registry and steps counts this one
    // merge.
    Merge merge;
    merge.Add(in);
    EXPECT_EQ(merge.Execute(1), 1);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(merge.Settings(i), 1) << i;
    EXPECT_TRUE(merge.GetHeightMap().IsCreated());
    // 2 pairs, 6 steps for the 3 records and 2 at the end; without alignment it would be 8, so the
    // total proves that the stored Align was used.
    EXPECT_EQ(merge.steps, 2 + 2 * 3 + 2) << "aligned";
}

TEST(DepthMergeRecords, AddAppendsCopiesAndDeleteRemovesTheFirstOfALabel)
{
    CArray<CDMClientImageInfo> infos;
    for (const char* label : {"a", "b", "a", "c"}) {
        CDMClientImageInfo info;
        info.m_strLabel = label;
        // The size before adding is the record's index, which tells the two "a" records apart:
        // heights 0 and 2.
        info.m_fHeight = static_cast<float>(infos.GetSize());
        infos.Add(info);
    }
    CDepthMerge merge;
    merge.AddInfo(infos);
    // Added a second time to show that AddInfo appends and neither replaces the list nor drops
    // repeated labels.
    merge.AddInfo(infos);
    ASSERT_EQ(merge.GetImageInfo().GetSize(), 8);
    infos[0].m_strLabel = "changed";
    EXPECT_EQ(merge.GetImageInfo()[0].m_strLabel, "a") << "copies";
    merge.DeleteImageInfo("a");
    // Labels are compared with regard to case, so this removes nothing; neither does the unknown
    // label, and 8 records become 7 through the first call alone.
    merge.DeleteImageInfo("A");
    merge.DeleteImageInfo("none");
    ASSERT_EQ(merge.GetImageInfo().GetSize(), 7);
    EXPECT_EQ(merge.GetImageInfo()[0].m_strLabel, "b");
    EXPECT_EQ(merge.GetImageInfo()[1].m_strLabel, "a");
    // Height 2 identifies the second "a" of the first batch, so it was the first one, of height 0,
    // that went.
    EXPECT_FLOAT_EQ(merge.GetImageInfo()[1].m_fHeight, 2.0f);

    const CDMClientImageInfo fresh;
    EXPECT_EQ(fresh.m_nKind, 0);
    EXPECT_TRUE(fresh.m_strLabel.IsEmpty());
    EXPECT_EQ(fresh.m_pImage, nullptr);
}

} // namespace
