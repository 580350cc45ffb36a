#pragma once
// The scene of the frame tests: a temporary HOME with its own registry, the program's identity selected
// (so the stored layouts have their keys), window placements below it, the administrator lock open, and
// message boxes answered by a list of buttons.

#include <quendalframe/CGVLMainFrameWnd.h>

#include <quendalimage/CGVLImageWndContainer.h>

#include <lqappinfo/CLQAdminInfoManager.h>
#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>

#include <lqbase/CLQRegistry.h>
#include <lqbase/CLQWindowPos.h>

#include <testsupport/ScriptedMessageBoxes.h>
#include <testsupport/TempRegistry.h>
#include <testsupport/TestApp.h>

#include <QCoreApplication>

#include <memory>
#include <string>

// What an update handler decided; -1 where it decided nothing.
class RecordingCmdUI : public CCmdUI
{
public:
    explicit RecordingCmdUI(UINT id, CWnd* other = nullptr)
    {
        m_nID = id;
        m_pOther = other;
    }
    void Enable(BOOL on) override { enabled = on ? 1 : 0; }
    void SetCheck(int check) override { checked = check; }
    int enabled = -1;
    int checked = -1;
};

struct UpdateResult
{
    int enabled;
    int checked;
};

// Asks the target's update handler for that command.
inline UpdateResult RunUpdateHandler(CCmdTarget& target, UINT id, CWnd* other = nullptr)
{
    RecordingCmdUI ui(id, other);
    target.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
    return {ui.enabled, ui.checked};
}

class FrameTestScene : public lqtest::TempRegistry
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        TempRegistry::SetUp();
        m_boxes = std::make_unique<lqtest::ScriptedMessageBoxes>();
        CLQAppInfo info;
        info.LoadDefaultInfo(LQPRODUCT_QUENDAL);
        LQF_GetProductManager().SetAppInfo(info);
        LQF_GetProductManager().SetGlobalAppInfo(LQPRODUCT_QUENDAL);
        m_root = LQF_GetGlobalAppInfo().GetRegistryTotalRootKey();
        LQF_SetGlobalWindowPosRegSection(CLQRegistry::HKeyCurrentUser, (m_root + "\\WindowPos").GetString());
    }
    void TearDown() override
    {
        m_frame.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CLQAdminInfoManager& admin = LQF_AdminInfoManager();
        admin.RemoveAll();
        admin.SetAuthenticated(0);
        CGVLMainFrameWnd::SetServices({});
        m_boxes.reset();
        LQF_SetGlobalWindowPosRegSection(CLQRegistry::HKeyCurrentUser, "");
        TempRegistry::TearDown();
    }

    CGVLMainFrameWnd& MakeFrame()
    {
        m_frame.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_frame = std::make_unique<CGVLMainFrameWnd>();
        EXPECT_TRUE(m_frame->LoadFrame(CGVLMainFrameWnd::kResourceId));
        return *m_frame;
    }
    // Lock `type` of the administrator lock, in use or not, with the lock in force.
    static void Lock(int type, int use)
    {
        CLQAdminInfoManager& admin = LQF_AdminInfoManager();
        admin.SetAuthenticated(1);
        admin.AddAdminLockProperty(new CLQAdminLockProperty(type, use));
    }

    CString m_root;
    std::unique_ptr<CGVLMainFrameWnd> m_frame;
    std::unique_ptr<lqtest::ScriptedMessageBoxes> m_boxes;
};
