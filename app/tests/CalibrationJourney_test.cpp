// The whole program in-process in a temporary home, the way a user calibrates: the Calibration Manager is
// opened from the Video menu, which strips the frame to the live picture, and closed with OK, with its
// close box or not at all before the program exits; every time the frame gets its menu, bars and panes
// back, the live window its inputs, annotations and reticles, and the next start finds the layout whole.
// The first start's own boxes speak the display language and the frame fills the screen.

#include <quendalapplication/CGVLApp.h>

#include <quendalexport/CGVLMESHostLink.h>
#include <quendalframe/CGVLMainFrameWnd.h>
#include <quendalimage/CGVLImageWnd.h>
#include <quendalsamples/SamplePlate.h>
#include <quendalsettings/CGVLConfig.h>

#include "ModalAnswers.h"

#include <testsupport/LanguageFolder.h>
#include <testsupport/ScriptedMessageBoxes.h>
#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQRegistry.h>
#include <lqcalibrationmanager/CLQCalibration.h>
#include <lqcalibrationmanager/CLQCalibrationGroup.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>
#include <gaugeengine/CGEInputObjectManager.h>

#include <lqdisplay/CLQChartObjectManager.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lquimanager/CLQCalibrationObjectManager.h>
#include <lqui/LQUiCommandBars.h>
#include <lqui/LQUiDockingPaneManager.h>
#include <lqui/LQUiToolBar.h>
#include <lquimanager/CLQCalibrationManagerDlg.h>
#include <lquimanager/CLQCalibrationManagerUI.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/MessageBox.h>

#include <win32/Resource.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr UINT kCalibrationManagerCommand = 1257;

// What of the frame a user sees: the menu bar, which bars show, which panes are closed.
struct Layout
{
    bool menu = false;
    bool fullScreen = true;
    std::vector<bool> bars;
    std::set<UINT> closedPanes;
    bool operator==(const Layout&) const = default;
};

Layout LayoutOf(CGVLMainFrameWnd& frame)
{
    Layout l;
    l.menu = frame.IsMenuBarVisible();
    l.fullScreen = frame.IsFullScreenLayout();
    for (LQUiToolBar* bar :
         {frame.m_pStandardBar, frame.m_pAcquisitionBar, frame.m_pReportBar, frame.m_pViewBar,
          frame.m_pInputBar, frame.m_pCalibrationBar, frame.m_pProcessBar, frame.m_pAnnotationBar,
          frame.m_pFormatBar, frame.m_pAlignBar})
        l.bars.push_back(bar && bar->IsVisible());
    LQUiDockingPaneManager& panes = frame.GetPaneManager();
    for (int i = 0; i < panes.GetPaneCount(); ++i)
        if (panes.GetPaneAt(i)->IsClosed())
            l.closedPanes.insert(panes.GetPaneAt(i)->GetID());
    return l;
}

std::ostream& operator<<(std::ostream& out, const Layout& l)
{
    out << "menu " << l.menu << ", full screen " << l.fullScreen << ", bars";
    for (bool shown : l.bars)
        out << ' ' << shown;
    out << ", closed panes";
    for (UINT id : l.closedPanes)
        out << ' ' << id;
    return out;
}

// The menu item of a command, found as the user finds it in the menu bar.
QAction* MenuItem(CGVLMainFrameWnd& frame, UINT id, QMenu** menuOut)
{
    for (QMenuBar* bar : frame.findChildren<QMenuBar*>())
        for (QAction* top : bar->actions())
            if (QMenu* menu = top->menu())
                for (QAction* item : menu->actions())
                    if (!item->isSeparator() && !item->menu() && item->data().toUInt() == id) {
                        *menuOut = menu;
                        return item;
                    }
    return nullptr;
}

CLQCalibrationManagerDlg* ManagerWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = dynamic_cast<CLQCalibrationManagerDlg*>(w); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

bool ManagersShown(CGVLImageWnd& window)
{
    for (CLQGraphicObjectManager* manager :
         {window.GetAnnotationManager(), static_cast<CLQGraphicObjectManager*>(window.GetInputManager()),
          static_cast<CLQGraphicObjectManager*>(window.GetReticleManager())})
        if (!manager || !manager->IsShow())
            return false;
    return true;
}

class Journey : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        ASSERT_TRUE(m_program.Install({{9, "en"}, {0x12, "ko"}}));
        // The live window shows the sample plate, as after the run command without a camera.
        const fs::path samples = m_program.Root() / "prog" / "Samples";
        fs::create_directories(samples);
        fs::copy_file(LQ_SAMPLE_PLATE, samples / QuendalSample::kFileName,
                      fs::copy_options::overwrite_existing);
        GVLAppTestSwitches& switches = CGVLApp::TestSwitches();
        switches = GVLAppTestSwitches();
        switches.programKey = "SOFTWARE\\MORWENA\\Quendal";
        switches.programValue = "Install Path";
        switches.instanceSocket = m_sockets.File("quendal.sock").c_str();
        CGVLConfig::SetVersionProbe([] { return CString(); });
        // The stage, calibration and camera choices of an empty home are cancelled.
        m_dialogs.Start();
    }
    void TearDown() override
    {
        if (m_app)
            Exit();
        LQF_GetCalibrationManager().RemoveAll();
        CGVLConfig::SetVersionProbe({});
        CGVLApp::TestSwitches() = GVLAppTestSwitches();
    }

    CGVLMainFrameWnd* Start()
    {
        m_app = std::make_unique<CGVLApp>();
        if (!m_app->InitInstance())
            return nullptr;
        QApplication::processEvents();
        return dynamic_cast<CGVLMainFrameWnd*>(m_app->GetMainFrame());
    }
    void Exit()
    {
        if (CWnd* frame = m_app->GetMainFrame())
            frame->SendMessage(WM_CLOSE);
        QApplication::processEvents();
        m_app->ExitInstance();
        m_app.reset();
        // What the closed windows posted, with nobody left to hear it.
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The Calibration Manager from the Video menu, with the item enabled as the menu shows it.
    CLQCalibrationManagerDlg* OpenCalibrationManager(CGVLMainFrameWnd& frame)
    {
        QMenu* menu = nullptr;
        QAction* item = MenuItem(frame, kCalibrationManagerCommand, &menu);
        if (!item) {
            ADD_FAILURE() << "no Calibration Manager item in the menus";
            return nullptr;
        }
        // What opening the menu does: the items' update handlers run.
        QMetaObject::invokeMethod(menu, "aboutToShow");
        EXPECT_TRUE(item->isEnabled());
        item->trigger();
        QApplication::processEvents();
        return ManagerWindow();
    }

    lqtest::LanguageFolder m_program;
    lqtest::TempDir m_sockets;
    lqtest::ScriptedMessageBoxes m_boxes;
    ModalAnswers m_dialogs;
    std::unique_ptr<CGVLApp> m_app;
};

TEST_F(Journey, TheCalibrationManagerGivesTheFrameAndTheLiveWindowBackHoweverItCloses)
{
    CGVLMainFrameWnd* frame = Start();
    ASSERT_NE(frame, nullptr);
    // A camera with a lens, so the manager opens on it rather than asking for a new camera.
    {
        CLQCalibration calibration;
        calibration.SetUPP(LQCU_MM, CLQUPP(0.005, 0.005));
        CLQCalibrationGroup group;
        group.Add(calibration, 1);
        LQF_GetCalibrationManager().AddGroup(group, 1);
    }
    CGVLImageWnd* live = CGVLImageWnd::GetVideoWnd();
    ASSERT_NE(live, nullptr);
    const Layout whole = LayoutOf(*frame);
    ASSERT_TRUE(whole.menu);
    ASSERT_FALSE(whole.fullScreen);
    EXPECT_EQ(whole.closedPanes.count(136), 0u) << "the Diagram shows";

    // OK and the close box (which the dialog takes as Cancel) both end the workflow.
    const auto clickOK = [](CLQCalibrationManagerDlg& dialog) {
        auto* ok = dynamic_cast<CButton*>(dialog.GetDlgItem(IDOK));
        ASSERT_TRUE(ok && ok->GetButtonWidget());
        QTest::mouseClick(ok->GetButtonWidget(), Qt::LeftButton);
    };
    const auto closeBox = [](CLQCalibrationManagerDlg& dialog) { dialog.close(); };
    using Close = std::function<void(CLQCalibrationManagerDlg&)>;
    for (const Close& closeIt : {Close(clickOK), Close(closeBox)}) {
        CLQCalibrationManagerDlg* manager = OpenCalibrationManager(*frame);
        ASSERT_NE(manager, nullptr) << "the manager window shows";
        EXPECT_TRUE(frame->IsFullScreenLayout());
        EXPECT_FALSE(frame->IsMenuBarVisible());
        EXPECT_EQ(live->GetKind(), CGVLImageWnd::kKindCalibration);
        EXPECT_FALSE(ManagersShown(*live));

        closeIt(*manager);
        QApplication::processEvents();
        EXPECT_EQ(ManagerWindow(), nullptr) << "the manager window closed";
        EXPECT_EQ(LayoutOf(*frame), whole);
        EXPECT_NE(frame->GetStyle() & WS_SYSMENU, 0u);
        EXPECT_FALSE(live->IsReticleOrCalibrationKind());
        EXPECT_TRUE(ManagersShown(*live));
        EXPECT_NE(live->GetActiveGraphicManager(),
                  static_cast<CLQGraphicObjectManager*>(live->GetCalibrationManager()));
    }

    // Reticles the user had hidden stay hidden: the workflow gives back what it took.
    live->GetReticleManager()->SetShow(0);
    CLQCalibrationManagerDlg* manager = OpenCalibrationManager(*frame);
    ASSERT_NE(manager, nullptr);
    manager->close();
    QApplication::processEvents();
    EXPECT_FALSE(live->GetReticleManager()->IsShow());
    EXPECT_TRUE(live->GetAnnotationManager()->IsShow());
    EXPECT_TRUE(live->GetInputManager()->IsShow());
    live->GetReticleManager()->SetShow(1);

    // Left open at exit: the next start is whole all the same.
    ASSERT_NE(OpenCalibrationManager(*frame), nullptr);
    EXPECT_TRUE(frame->IsFullScreenLayout());
    Exit();
    EXPECT_EQ(ManagerWindow(), nullptr) << "closing the program ended the workflow";
    frame = Start();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(LayoutOf(*frame), whole);
    live = CGVLImageWnd::GetVideoWnd();
    ASSERT_NE(live, nullptr);
    EXPECT_FALSE(live->IsReticleOrCalibrationKind());
    EXPECT_TRUE(live->GetAnnotationManager() && live->GetAnnotationManager()->IsShow());
    EXPECT_TRUE(live->GetInputManager() && live->GetInputManager()->IsShow());
}

TEST_F(Journey, TheFirstStartSpeaksTheDisplayLanguageAndFillsTheScreen)
{
    struct
    {
        int language;
        const char* mesMissing;
    } const cases[] = {
        {9, "The CARVOY communication module does not exist. Reinstall it as the manual describes."},
        {0x12, "CARVOY 통신 모듈이 존재하지 않습니다. 메뉴얼을 참조하여 재설치 하십시오."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        {
            CLQRegistry reg;
            const CLQAppInfo& info = LQF_GetGlobalAppInfo();
            ASSERT_TRUE(
                reg.CreateKey(CLQRegistry::HKeyCurrentUser, info.GetRegistryTotalRootKey().GetString()));
            ASSERT_TRUE(reg.SetValue(info.GetRegistryLanguage().GetString(), c.language));
            // A first start: no placement stored.
            if (reg.OpenKey(CLQRegistry::HKeyCurrentUser,
                            (info.GetRegistryTotalRootKey() + "\\WindowPos").GetString()))
                reg.DeleteValue(CGVLMainFrameWnd::kPlacementName);
        }
        if (c.language == 0x12)
            fs::copy_file(QUENDAL_KOREAN_MODULE, m_program.UI() / "Quendal ko.so",
                          fs::copy_options::overwrite_existing);
        m_boxes.ClearQuestions();
        CGVLMainFrameWnd* frame = Start();
        ASSERT_NE(frame, nullptr);
        // The build folder holds no site MES module: the frame says so in the display language.
        EXPECT_EQ(m_boxes.Questions(), std::vector<std::string>{c.mesMissing});

        // Maximised on the screen's work area, and centred when the user restores it.
        const QRect area = frame->screen()->availableGeometry();
        EXPECT_TRUE(frame->isMaximized());
        EXPECT_TRUE(area.contains(frame->geometry())) << "inside the work area";
        const QRect normal = frame->normalGeometry();
        EXPECT_LE(std::abs(normal.center().x() - area.center().x()), 1);
        EXPECT_LE(std::abs(normal.center().y() - area.center().y()), 1);
        EXPECT_TRUE(area.contains(normal));
        Exit();
    }
}

} // namespace
