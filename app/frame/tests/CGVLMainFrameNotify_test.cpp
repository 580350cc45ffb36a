// The frame's notifications from the panes, the tab row, the tool panels and the preference dialogs,
// its keyboard relays, and the services it offers the commands: the zoom and report combos, the frame
// rate text and the focused pane.

#include <quendalframe/CGVLMainFrameWnd.h>

#include "FrameTestScene.h"

#include <quendalpanes/CGVLDiagramWnd.h>

#include <quendalimage/CGVLChildFrameWnd.h>
#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>

#include <quendalsettings/CGVLAdminLockPropertyWnd.h>
#include <quendalsettings/CGVLAlignPropertyWnd.h>
#include <quendalsettings/CGVLConfig.h>
#include <quendalsettings/CGVLDisplayPropertyWnd.h>
#include <quendalsettings/CGVLGeneralPropertyWnd.h>
#include <quendalsettings/CGVLHistoryPropertyWnd.h>

#include <lquimanager/CLQPreferenceDialog.h>
#include <lquimanager/CLQWindowLayoutManager.h>
#include <lquimanager/CLQZoomNavigatorPropertyWnd.h>
#include <lquimanager/LQUIManagerMessages.h>

#include <gaugeengine/CGEAnglePropertyWnd.h>
#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGETool.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>
#include <lqacquisitionmanager/CLQAcquisitionServerInfo.h>

#include <lqreportmanager/CLQReportPropertyManager.h>

#include <lqui/LQUiControlComboBox.h>
#include <lqui/LQUiTaskPanel.h>

#include <lquiex/CLQPreferencePanelGroup.h>

#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqdata/CLQImage.h>

#include <mfc/CMenu.h>

#include <win32/WindowInput.h>

#include <testsupport/DialogLayout.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDockWidget>
#include <QFont>
#include <QFontMetrics>
#include <QTabBar>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Records the popups the frame shows and answers with `choice`.
class PopupRecorder
{
public:
    PopupRecorder()
    {
        m_previous = LQUiCommandBars::SetPopupMenuHook([this](const CMenu& menu) -> UINT {
            std::vector<std::string> items;
            for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
                CString text;
                menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
                items.emplace_back(text.GetString());
            }
            shown.push_back(items);
            return choice;
        });
    }
    ~PopupRecorder() { LQUiCommandBars::SetPopupMenuHook(m_previous); }
    PopupRecorder(const PopupRecorder&) = delete;
    PopupRecorder& operator=(const PopupRecorder&) = delete;

    UINT choice = 0;
    std::vector<std::vector<std::string>> shown;

private:
    LQUiCommandBars::PopupMenuHook m_previous;
};

class Notify : public FrameTestScene
{
protected:
    void SetUp() override
    {
        FrameTestScene::SetUp();
        CGVLConfig::SetDefaults();
    }
    void TearDown() override
    {
        if (m_frame) {
            m_frame->m_pZoomCombo = nullptr;
            m_frame->m_pReportBasicCombo = nullptr;
            m_frame->m_pReportAdvancedCombo = nullptr;
        }
        CGVLMainFrameWnd::SetPreferenceHost(nullptr, nullptr);
        CGVLConfig::SetDefaults();
        // The panels are the frame's children: they go before it does.
        m_panels.clear();
        FrameTestScene::TearDown();
    }

    // A tool panel of the panes' kind (its control id), holding one item for the command.
    LQUiTaskPanelItem* PanelItem(UINT panelId, UINT commandId)
    {
        auto panel = std::make_unique<LQUiTaskPanel>();
        EXPECT_TRUE(panel->Create(WS_CHILD, RECT{0, 0, 100, 200}, m_frame.get(), panelId));
        panel->SetOwner(m_frame->GetSafeHwnd());
        LQUiTaskPanelItem* item = panel->AddGroup(1)->AddLinkItem(commandId);
        m_panels.push_back(std::move(panel));
        return item;
    }
    CGVLImageWnd* ImageFrame()
    {
        CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr);
        EXPECT_NE(child, nullptr);
        return child ? child->GetContainer().GetActiveImageWnd() : nullptr;
    }

    std::vector<std::unique_ptr<LQUiTaskPanel>> m_panels;
};

// A tool of the manager, within the program's command range, whose kind passes the test.
UINT CommandOf(CGEToolManager& manager, const std::function<bool(const CLQGUID&)>& kind)
{
    for (int i = 0; i < manager.GetShowToolCount(); ++i)
        if (const CGETool* tool = manager.GetShowTools()[i]; tool && kind(tool->GetToolID()))
            return tool->GetCmdID();
    return 0;
}

} // namespace

TEST_F(Notify, OnlyTheWindowLayoutLockInForceRefusesAPaneAction)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    const struct
    {
        const char* what;
        int authenticated;
        int lockUse; // -1: no lock 0 at all
        BOOL refused;
    } cases[] = {
        {"lock in use, not in force", 0, 1, FALSE},
        {"lock in use and in force", 1, 1, TRUE},
        {"lock not in use", 1, 0, FALSE},
        {"no lock property", 1, -1, FALSE},
    };
    for (const auto& c : cases) {
        CLQAdminInfoManager& admin = LQF_AdminInfoManager();
        admin.RemoveAll();
        admin.SetAuthenticated(c.authenticated);
        if (c.lockUse >= 0)
            admin.AddAdminLockProperty(new CLQAdminLockProperty(0, c.lockUse));
        LQUiDockingPaneAction action;
        action.action = LQUI_PANE_ACTION_CLOSING;
        EXPECT_EQ(
            frame.SendMessage(LQUI_DOCKINGPANE_NOTIFY, LQUI_DPN_ACTION, reinterpret_cast<LPARAM>(&action)), 1)
            << c.what;
        EXPECT_EQ(action.bCancel, c.refused) << c.what;
        // The same through the kit: the user closes the history pane.
        LQUiDockingPane* history = frame.GetPaneManager().FindPane(142);
        ASSERT_NE(history, nullptr);
        frame.GetPaneManager().ShowPane(history);
        history->GetDockWidget()->close();
        EXPECT_EQ(history->IsClosed(), !c.refused) << c.what;
    }
    EXPECT_EQ(frame.SendMessage(LQUI_DOCKINGPANE_NOTIFY, LQUI_DPN_ACTION, 0), 0) << "no record";
    EXPECT_EQ(frame.SendMessage(LQUI_DOCKINGPANE_NOTIFY, 7, 0), 0) << "a code of its own";
}

TEST_F(Notify, AShownPaneWithoutWindowGetsItsWindow)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    LQUiDockingPaneManager& panes = frame.GetPaneManager();
    LQUiDockingPane* history = panes.FindPane(142);
    ASSERT_NE(history, nullptr);
    history->Attach(nullptr);
    panes.ClosePane(history);
    panes.ShowPane(history);
    EXPECT_EQ(history->GetChild(), &frame.m_wndHistory) << "the kit asked when the pane came up";

    // The template pane has no window of its own; the answer still says it was seen.
    LQUiDockingPane* pane = panes.CreatePane(CGVLMainFrameWnd::kTemplatePaneId, CRect(), LQUI_DOCK_LEFT);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(frame.SendMessage(LQUI_DOCKINGPANE_NOTIFY, LQUI_DPN_SHOWWINDOW, reinterpret_cast<LPARAM>(pane)),
              1);
    EXPECT_EQ(pane->GetChild(), nullptr);
    EXPECT_EQ(frame.SendMessage(LQUI_DOCKINGPANE_NOTIFY, LQUI_DPN_SHOWWINDOW, 0), 0);
}

TEST_F(Notify, TheTabRowGivesTheImageItsFocusWhileOneGroupIsOpen)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    frame.activateWindow();
    CGVLImageWnd* window = ImageFrame();
    ASSERT_NE(window, nullptr);
    QApplication::processEvents();
    QTabBar* tabs = frame.GetTabClient().GetTabBar();
    ASSERT_NE(tabs, nullptr);
    const QPoint tab = tabs->mapTo(&frame.GetTabClient(), tabs->tabRect(0).center());
    frame.SetFocus();
    EXPECT_EQ(frame.SendMessage(LQUI_TABCLIENT_CLICK, 0, MAKELPARAM(-20, -20)), 1) << "no tab there";
    EXPECT_NE(QApplication::focusWidget(), window);
    EXPECT_EQ(frame.SendMessage(LQUI_TABCLIENT_CLICK, 0, MAKELPARAM(tab.x(), tab.y())), 1);
    EXPECT_EQ(QApplication::focusWidget(), window);
    ASSERT_NE(ImageFrame(), nullptr);
    EXPECT_EQ(frame.SendMessage(LQUI_TABCLIENT_CLICK, 0, MAKELPARAM(tab.x(), tab.y())), 0)
        << "with two groups the tab row does its own work";
}

TEST_F(Notify, TheToolPanelsMenusFollowTheLocksAndTheirTools)
{
    MakeFrame();
    CGEInputToolManager& inputs = GetGEInputToolManager();
    CGEMeasureProgramToolManager& measures = GetGEMeasureProgramToolManager();
    inputs.SetCmdIDRange(LQRange<unsigned int>(1520, 1549));
    measures.SetCmdIDRange(LQRange<unsigned int>(1550, 1579));
    inputs.Initialize();
    measures.Initialize();
    const UINT keyIn = CommandOf(inputs, [](const CLQGUID& kind) { return CGEHelper::IsKeyInputTool(kind); });
    const UINT probe = CommandOf(inputs, [](const CLQGUID& kind) {
        return !CGEHelper::IsKeyInputTool(kind) && !CGEHelper::IsSelecterInputTool(kind);
    });
    const UINT builtIn = CommandOf(measures, [](const CLQGUID& kind) {
        return CGEMeasureProgramToolManager::IsBuiltInMeasureProgram(kind) != 0;
    });
    ASSERT_TRUE(keyIn && probe && builtIn);
    using Items = std::vector<std::string>;
    const struct
    {
        const char* what;
        int lockType; // -1: no lock in force
        UINT panel;
        UINT command;
        LRESULT answer;
        std::vector<Items> shown;
    } cases[] = {
        {"input tool", -1, 1510, probe, 0, {{"&Property"}}},
        {"input tool under its lock", 8, 1510, probe, 1, {}},
        {"input tool under the part-program lock", 9, 1510, probe, 0, {{"&Property"}}},
        {"key-in tool", -1, 1510, keyIn, 0, {}},
        {"part program", -1, 1512, 1580, 0, {{"&Property", "&Delete"}}},
        {"part program under its lock", 9, 1512, 1580, 1, {}},
        {"part program under the input lock", 8, 1512, 1580, 0, {{"&Property", "&Delete"}}},
        {"built-in measure program", -1, 1511, builtIn, 0, {{"&Property"}}},
        {"measure program under both locks", 8, 1511, builtIn, 0, {{"&Property"}}},
        {"a panel of no pane", -1, 1600, 1601, 0, {}},
    };
    for (const auto& c : cases) {
        CLQAdminInfoManager& admin = LQF_AdminInfoManager();
        admin.RemoveAll();
        admin.SetAuthenticated(0);
        if (c.lockType >= 0)
            Lock(c.lockType, 1);
        PopupRecorder popups;
        LQUiTaskPanelItem* item = PanelItem(c.panel, c.command);
        EXPECT_EQ(item->GetTaskPanel()->NotifyOwner(LQUI_TPN_RCLICK, reinterpret_cast<LPARAM>(item)),
                  c.answer)
            << c.what;
        EXPECT_EQ(popups.shown, c.shown) << c.what;
    }
    // A left click still arms the tool under the lock.
    Lock(8, 1);
    LQUiTaskPanelItem* item = PanelItem(1510, probe);
    EXPECT_EQ(item->GetTaskPanel()->NotifyOwner(LQUI_TPN_CLICK, reinterpret_cast<LPARAM>(item)), 1);
    EXPECT_EQ(m_frame->SendMessage(LQUI_TASKPANEL_NOTIFY, LQUI_TPN_CLICK, 0), 0) << "no item";
    EXPECT_EQ(m_frame->SendMessage(LQUI_TASKPANEL_NOTIFY, 3, reinterpret_cast<LPARAM>(item)), 0);
    inputs.RemoveAll();
    measures.RemoveAll();
}

TEST_F(Notify, AppliedPagesAreAnsweredAndTheUserInterfacePageAsksForARestart)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    const struct
    {
        WPARAM code;
        LPARAM id;
        LRESULT answer;
        size_t boxes;
    } cases[] = {
        {LQPREFERENCE_APPLIED, 1202, 1, 1},
        {LQPREFERENCE_APPLIED, 1203, 1, 0},
        {LQPREFERENCE_APPLIED, 1204, 1, 0},
        {LQPREFERENCE_APPLIED, 1205, 1, 0},
        {LQPREFERENCE_APPLIED, 1210, 1, 0},
        {LQPREFERENCE_OK, 1237, 1, 0},
        {LQPREFERENCE_CANCEL, 1237, 1, 0},
        {LQPREFERENCE_CANCEL, 0, 1, 0},
        {7, 1202, 0, 0},
    };
    for (const auto& c : cases) {
        m_boxes->ClearQuestions();
        EXPECT_EQ(frame.SendMessage(CGVLMainFrameWnd::kPreferenceNotify, c.code, c.id), c.answer)
            << c.code << " " << c.id;
        ASSERT_EQ(m_boxes->Questions().size(), c.boxes) << c.code << " " << c.id;
        if (c.boxes) {
            EXPECT_EQ(m_boxes->Questions()[0], "Please restart Quendal to change configuration.");
        }
    }
}

TEST_F(Notify, TheDisplayPageAndTheChartDialogWorkOnTheActiveWindow)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    CGVLImageWnd* window = ImageFrame();
    ASSERT_NE(window, nullptr);
    window->GetDisplayProperty().SetZoomScale(3.0f);
    frame.SendMessage(CGVLMainFrameWnd::kPreferenceNotify, LQPREFERENCE_APPLIED, 1204);
    EXPECT_FLOAT_EQ(CGVLConfig::DisplayProperty.GetZoomScale(), 3.0f)
        << "the window's settings are the default";

    // The chart property dialog closes: the window leaves its reticle work for the mode it had.
    window->CreateReticleManager();
    for (const WPARAM code : {LQPREFERENCE_OK, LQPREFERENCE_CANCEL}) {
        // Setting the current pair again would switch it off.
        window->SetMode(CGVLImageWnd::kKindView, CGVLImageWnd::kModeHand);
        window->SetMode(CGVLImageWnd::kKindAnnotation, CGVLImageWnd::kModeSelect);
        window->SaveMode();
        window->SetMode(CGVLImageWnd::kKindReticle, CGVLImageWnd::kModeSelect);
        window->GetAnnotationManager()->SetShow(0);
        EXPECT_EQ(frame.SendMessage(CGVLMainFrameWnd::kPreferenceNotify, code,
                                    CGVLMainFrameWnd::kChartPropertyDialogId),
                  1);
        EXPECT_EQ(window->GetKind(), CGVLImageWnd::kKindAnnotation) << code;
        EXPECT_EQ(window->GetMode(), CGVLImageWnd::kModeSelect) << code;
        EXPECT_TRUE(window->GetAnnotationManager()->IsShow()) << code;
    }
}

TEST_F(Notify, ThePreferenceDialogHoldsTheSevenPagesAndTellsTheFrame)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    CLQWindowLayoutManager layouts;
    layouts.Load((m_home->Path() / "ui").string().c_str());
    int language = 9;
    CGVLMainFrameWnd::SetPreferenceHost(&language, &layouts);
    const std::filesystem::path list =
        std::string(layouts.GetLayoutFolder().GetString()) + "WindowLayout.cfg";
    std::filesystem::remove(list);

    // Each page in its place, of its class.
    std::vector<bool> kinds;
    CString section;
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<CLQPreferenceDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        section = dialog->GetSection();
        ASSERT_EQ(dialog->GetPageCount(), 7);
        kinds = {dynamic_cast<CGVLGeneralPropertyWnd*>(dialog->GetPage(0)) != nullptr,
                 dynamic_cast<CGVLAdminLockPropertyWnd*>(dialog->GetPage(1)) != nullptr,
                 dynamic_cast<CGVLDisplayPropertyWnd*>(dialog->GetPage(2)) != nullptr,
                 dynamic_cast<CLQZoomNavigatorPropertyWnd*>(dialog->GetPage(3)) != nullptr,
                 dynamic_cast<CGVLHistoryPropertyWnd*>(dialog->GetPage(4)) != nullptr,
                 dynamic_cast<CGEAnglePropertyWnd*>(dialog->GetPage(5)) != nullptr,
                 dynamic_cast<CGVLAlignPropertyWnd*>(dialog->GetPage(6)) != nullptr};
        EXPECT_EQ(dialog->GetCurrentPageID(), 1202u);
        dialog->GetPage(0)->SetModified(TRUE);
        dialog->OnOK();
    });
    m_boxes->ClearQuestions();
    EXPECT_EQ(frame.ShowPreferenceDialog(0), IDOK);
    EXPECT_EQ(section, CGVLMainFrameWnd::kPreferenceSection);
    EXPECT_EQ(kinds, std::vector<bool>(7, true));
    EXPECT_EQ(m_boxes->Questions(),
              (std::vector<std::string>{"Please restart Quendal to change configuration."}));
    EXPECT_TRUE(std::filesystem::exists(list)) << "OK stores the saved layouts";
    EXPECT_EQ(language, 9);

    // A start page in range is shown first; one outside is no fault; Cancel stores nothing.
    std::filesystem::remove(list);
    for (const auto& [start, shown] : {std::pair<int, UINT>{6, 1209}, {3, 1205}, {42, 1202}, {-1, 1202}}) {
        UINT current = 0;
        int pages = 0;
        QTimer::singleShot(0, [&current, &pages] {
            auto* dialog = dynamic_cast<CLQPreferenceDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            current = dialog->GetCurrentPageID();
            pages = dialog->GetPageCount();
            dialog->OnCancel();
        });
        EXPECT_EQ(frame.ShowPreferenceDialog(start), IDCANCEL);
        EXPECT_EQ(current, shown) << start;
        EXPECT_EQ(pages, 7) << start;
    }
    EXPECT_FALSE(std::filesystem::exists(list));
}

TEST_F(Notify, TheCustomizeToolsDialogHasSixToolPagesAndItsOwnTitle)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    int pages = 0;
    QString title;
    CString section;
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<CLQPreferenceDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        pages = dialog->GetPageCount();
        title = dialog->windowTitle();
        section = dialog->GetSection();
        dialog->OnCancel();
    });
    EXPECT_EQ(frame.ShowCustomizeToolsDialog(0), IDCANCEL);
    EXPECT_EQ(pages, 6);
    EXPECT_EQ(title, "Customize Tools");
    EXPECT_EQ(section, CGVLMainFrameWnd::kCustomizeToolsSection);
}

namespace {

// Shows each page of the open preference dialog in turn, as a click on its group does, and checks that the
// navigator names it and that it fills the page's place without a fault a user would see.
struct ShownPage
{
    UINT id;
    const char* caption;
    const char* description;
};

void CheckEveryPage(CLQPreferenceDialog& dialog, const std::vector<ShownPage>& pages,
                    const std::string& shots)
{
    ASSERT_EQ(dialog.GetPageCount(), static_cast<int>(pages.size()));
    for (size_t i = 0; i < pages.size(); ++i) {
        const ShownPage& p = pages[i];
        SCOPED_TRACE(p.caption);
        auto* group = dynamic_cast<CLQPreferencePanelGroup*>(dialog.GetPanel().FindGroup(p.id));
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->GetCaption(), p.caption);
        CString description;
        group->GetDescription(description);
        EXPECT_EQ(description, p.description);
        // What a click on the group does: the navigator opens it and tells the dialog.
        dialog.GetPanel().ExpandGroup(group, TRUE);
        dialog.SendMessage(LQUI_TASKPANEL_NOTIFY, LQUI_TPN_CLICK, reinterpret_cast<LPARAM>(group));
        QApplication::processEvents();
        QFont bold = dialog.GetPanel().font();
        bold.setBold(true);
        EXPECT_LE(QFontMetrics(bold).horizontalAdvance(p.caption) + 16, group->GetItemRect().width());
        const QRect box = group->FindItem(LQ_DESCRIPTION_ITEM_ID)->GetItemRect();
        const QRect needed =
            QFontMetrics(dialog.GetPanel().font()).boundingRect(box, Qt::TextWordWrap, p.description);
        EXPECT_TRUE(box.contains(needed)) << "the description shows whole";
        CLQPreferencePage* page = dialog.GetCurrentPage();
        ASSERT_EQ(page, dialog.GetPage(static_cast<int>(i)));
        EXPECT_TRUE(page->isVisible());
        const CRect place = dialog.GetPageRect();
        EXPECT_EQ(page->geometry(), QRect(place.left, place.top, place.Width(), place.Height()));
        EXPECT_EQ(lqtest::LayoutFaults(*page), std::vector<std::string>{});
        lqtest::KeepShot(dialog, shots + "_" + std::to_string(p.id));
    }
}

} // namespace

TEST_F(Notify, EveryPreferencePageFitsItsPlace)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    int language = 9;
    CGVLMainFrameWnd::SetPreferenceHost(&language, nullptr);
    const struct
    {
        const char* name;
        std::function<int()> show;
        std::vector<ShownPage> pages;
    } dialogs[] = {
        {"preference",
         [&] { return frame.ShowPreferenceDialog(0); },
         {
             {1202, "User Interface", "Changes the language and window layout property."},
             {1203, "Administrator Lock", "Changes the administartor lock property."},
             {1204, "Display", "Changes the image window and live window property."},
             {1205, "Zoom & Navigator", "Changes the zoom & navigator window property."},
             {1208, "History", "Changes the history property."},
             {1210, "Angle", "Angle output"},
             {1209, "PCS", "Changes the PCS property."},
         }},
        {"tools",
         [&] { return frame.ShowCustomizeToolsDialog(0); },
         {
             {480, "Input Tool", "Changes the input tool property."},
             {481, "Measure Tool", "Changes the measure tool property."},
             {482, "Part-Program Tool", "Changes the part-program tool property."},
             {484, "Align Tool", "Changes the align tool property."},
             {485, "Construct Tool", "Changes the construct tool property."},
             {486, "Relation Tool", "Changes the relation tool property."},
         }},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.name);
        QTimer::singleShot(0, [&d] {
            auto* dialog = dynamic_cast<CLQPreferenceDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            CheckEveryPage(*dialog, d.pages, d.name);
            dialog->OnCancel();
        });
        EXPECT_EQ(d.show(), IDCANCEL);
    }
}

TEST_F(Notify, TheZoomComboListsTheStepsAndTheWindowsOwnScale)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    LQUiControlComboBox combo;
    frame.RefreshZoomCombo();
    frame.m_pZoomCombo = &combo;
    frame.RefreshZoomCombo();
    EXPECT_EQ(combo.GetCount(), 0) << "without an image window nothing changes";
    CGVLImageWnd* window = ImageFrame();
    ASSERT_NE(window, nullptr);
    const struct
    {
        float scale;
        int count;
        const char* text;
    } cases[] = {{0.33f, 19, "33%"}, {1.0f, 18, "100%"}, {0.05f, 18, "5%"}, {12.5f, 19, "1250%"}};
    for (const auto& c : cases) {
        window->SetScale(c.scale);
        frame.RefreshZoomCombo();
        EXPECT_EQ(combo.GetCount(), c.count) << c.text;
        EXPECT_EQ(combo.GetLBText(0), "5%") << c.text;
        EXPECT_EQ(combo.GetLBText(17), "1000%") << c.text;
        EXPECT_EQ(combo.GetLBText(combo.GetCount() - 1), c.count == 19 ? c.text : "1000%") << c.text;
        EXPECT_EQ(combo.GetEditText(), c.text);
    }
    frame.m_pZoomCombo = nullptr;
}

TEST_F(Notify, TheReportCombosOfferTheSettingsInUseOnceAndKeepTheLastChoice)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    EXPECT_TRUE(frame.RefreshReportCombos()) << "without combos";
    EXPECT_EQ(frame.GetSelectedReportSetting(), nullptr);
    CLQReportPropertyManager& reports = LQF_GetReportPropertyManager();
    while (reports.GetPropertyCount() > 0)
        reports.DeleteProperty(0);
    const auto add = [&reports](const char* name, int use) {
        auto* setting = new CLQReportSettingProperty;
        setting->SetName(name);
        setting->SetUse(use);
        setting->SetID(CLQGUID(1));
        reports.AddProperty(setting);
        return setting;
    };
    add("Plate", 1);
    add("Hidden", 0);
    add("Plate", 1);
    CLQReportSettingProperty* shaft = add("Shaft", 1);
    LQUiControlComboBox basic;
    LQUiControlComboBox advanced;
    frame.m_pReportBasicCombo = &basic;
    frame.m_pReportAdvancedCombo = &advanced;

    frame.RefreshReportCombos();
    ASSERT_EQ(basic.GetCount(), 2);
    EXPECT_EQ(basic.GetLBText(0), "Plate");
    EXPECT_EQ(basic.GetLBText(1), "Shaft");
    EXPECT_EQ(basic.GetCurSel(), 0) << "no last choice: the first";
    reports.SaveLastPropertyName(shaft);
    frame.RefreshReportCombos();
    EXPECT_EQ(basic.GetCurSel(), 1);
    EXPECT_EQ(frame.GetSelectedReportSetting(), shaft);
    reports.DeleteProperty(shaft);
    EXPECT_EQ(frame.GetSelectedReportSetting(), nullptr) << "a setting gone since the combo was filled";

    CGVLConfig::ExcelReportProperties.SetSize(2);
    CGVLConfig::ExcelReportProperties[0].SetName("Sheet A");
    CGVLConfig::ExcelReportProperties[1].SetName("Sheet B");
    for (const auto& [index, selection] : {std::pair{-1, -1}, {1, 1}, {2, 0}, {7, 0}}) {
        CGVLConfig::ExcelReportIndex = index;
        frame.RefreshReportCombos();
        ASSERT_EQ(advanced.GetCount(), 2);
        EXPECT_EQ(advanced.GetLBText(1), "Sheet B");
        EXPECT_EQ(advanced.GetCurSel(), selection) << index;
    }
    CGVLConfig::ExcelReportProperties.RemoveAll();
    frame.RefreshReportCombos();
    EXPECT_EQ(advanced.GetCount(), 0);
    EXPECT_EQ(advanced.GetCurSel(), -1);
    while (reports.GetPropertyCount() > 0)
        reports.DeleteProperty(0);
}

TEST_F(Notify, TheFrameRateStaysEmptyForTheCameraThatShowsItsOwn)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    const std::filesystem::path list = m_home->Path() / "AcquisitionDevice.cfg";
    std::ofstream(list) << "[GVCam-V300]\nFile=v300.so\n[Simulated]\nFile=sim.so\n";
    CLQAcquisitionServerInfo& servers = LQF_GetAcquisitionManager().GetAcquisitionServerInfo();
    CLQAcquisitionServerInfo saved;
    saved = servers;
    servers.LoadConfig(list.string().c_str());
    for (const auto& [server, text] :
         {std::pair<const char*, const char*>{"Simulated", "25 fps"}, {"GVCam-V300", ""}}) {
        servers.SetCurSever(server);
        frame.ShowFrameRate("25 fps");
        EXPECT_EQ(frame.GetStatusBar().GetPaneText(1), text) << server;
    }
    servers = saved;
}

TEST_F(Notify, RelaysCloseStillImagesAndOpenAnExistingHelpFile)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    CGVLImageWnd* live = ImageFrame();
    ASSERT_NE(live, nullptr);
    live->SetVideoWindow(TRUE);
    frame.SendMessage(WM_COMMAND, CGVLMainFrameWnd::kCloseCommand);
    EXPECT_EQ(CGVLImageWndContainer::GetContainerCount(), 1) << "the live window stays";
    ASSERT_NE(ImageFrame(), nullptr);
    frame.SendMessage(WM_COMMAND, CGVLMainFrameWnd::kCloseCommand);
    QApplication::processEvents();
    EXPECT_EQ(CGVLImageWndContainer::GetContainerCount(), 1) << "the still window went";
    live->SetVideoWindow(FALSE);

    // The file address the desktop would open goes to a browser's source slot.
    QTextBrowser opened;
    QDesktopServices::setUrlHandler("file", &opened, "setSource");
    std::filesystem::create_directories(m_home->Path() / "prog");
    CLQRegistry reg;
    ASSERT_TRUE(reg.CreateKey(CLQRegistry::HKeyCurrentUser, "SOFTWARE\\HelpTest"));
    reg.SetValue("Program", (m_home->Path() / "prog" / "Quendal").string().c_str());
    CLQAppInfo info;
    info.LoadDefaultInfo(LQPRODUCT_QUENDAL);
    ASSERT_TRUE(info.Initialize("SOFTWARE\\HelpTest", "Program"));
    LQF_GetProductManager().SetAppInfo(info);
    LQF_GetProductManager().SetGlobalAppInfo(LQPRODUCT_QUENDAL);
    const std::string help = LQF_GetGlobalAppInfo().GetHelpPathName().GetString();
    frame.SendMessage(WM_COMMAND, CGVLMainFrameWnd::kHelpTopicsCommand);
    EXPECT_TRUE(opened.source().isEmpty()) << "no help file";
    std::ofstream(help) << "help";
    frame.SendMessage(WM_COMMAND, CGVLMainFrameWnd::kHelpTopicsCommand);
    EXPECT_EQ(opened.source(), QUrl::fromLocalFile(QString::fromStdString(help)));
    QDesktopServices::unsetUrlHandler("file");
}

TEST_F(Notify, TheFocusedPaneAndTheDiagram)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    frame.activateWindow();
    QApplication::processEvents();
    frame.SetFocus();
    EXPECT_EQ(frame.GetFocusedPaneWindow(), nullptr);
    EXPECT_FALSE(frame.IsDiagramFocused());
    for (CWnd* window : std::initializer_list<CWnd*>{frame.m_pDiagramWnd, &frame.m_wndObserver}) {
        window->setFocusPolicy(Qt::StrongFocus);
        window->SetFocus();
        EXPECT_EQ(frame.GetFocusedPaneWindow(), window);
        EXPECT_EQ(frame.IsDiagramFocused(), window == frame.m_pDiagramWnd);
    }
}
