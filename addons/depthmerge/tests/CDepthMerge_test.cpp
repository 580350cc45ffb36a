// The multi-focus add-on's part in the host's loop: idle work to the end, its own pre-translation in its
// own resources, and nothing thrown inside reaching the host.

#include <depthmerge/CDepthMerge.h>

#include <mfcwnd/AfxModuleState.h>
#include <mfcwnd/CWinApp.h>
#include <mfcwnd/CWinThread.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

struct Thread : CWinThread
{
    int moreIdle = 0;
    bool takes = false;
    bool throws = false;
    std::vector<LONG> counts;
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
    m_thread.takes = true;
    MSG msg{};
    EXPECT_NO_THROW(CDepthMerge::OnIdle());
    EXPECT_EQ(CDepthMerge::PretranslateMessage(&msg), 0);
    EXPECT_EQ(AfxGetResourceHandle(), nullptr);
}

TEST(DepthMergeLanguage, AMissingModuleKeepsTheLanguage)
{
    EXPECT_EQ(CDepthMerge::UpdateLanguage(0x12), 0);
    EXPECT_EQ(CDepthMerge::GetLanguage(), 9u);
    // The add-on's own thread object takes nothing.
    CDepthMerge::SetThread(nullptr);
    MSG msg{};
    EXPECT_EQ(CDepthMerge::PretranslateMessage(&msg), 0);
}

} // namespace
