/*
 * Checks that customised bars and shortcuts survive a save and a load through the registry, that
 * damaged data is refused without touching the bars, and that the customise pages and drops change
 * the bars as expected. Frame builds a window with two bars, as a start-up would. The registry
 * tests change or hand-write a state under kRoot and kSection and load it into a Frame that
 * already has its bars, so each result can be compared with the bars as created. The remaining
 * tests open a sheet on such a frame and look at its pages, or drop a command while the sheet
 * runs.
 */
#include <lquiex/CLQCustomizeSheet.h>

#include <lquiex/CLQControlButtonArrowStyle.h>
#include <lquiex/CLQControlButtonDashStyle.h>
#include <lquiex/CLQControlButtonLineWeight.h>
#include <lquiex/CLQControlStatic.h>
#include <lquiex/CLQCustomizeKeyboardPage.h>

#include <lqui/LQUiCommandBars.h>

#include <lqbase/CLQRegistry.h>

#include <testsupport/TempRegistry.h>
#include <testsupport/TestApp.h>

#include <mfc/CMenu.h>

#include <win32/LastError.h>
#include <win32/Registry.h>

#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr const char* kRoot = "SOFTWARE\\Company\\Product";
constexpr const char* kSection = "CommandBarLayouts\\COMMAND_BARS_VERSION_1.3";
constexpr UINT ID_FILE_OPEN = 0xE101;
constexpr UINT ID_FILE_CLOSE = 0xE102;
constexpr UINT ID_FILE_SAVE = 0xE103;
constexpr UINT ID_EDIT_COPY = 0xE122;
constexpr UINT kStandardBar = 0xE800;
constexpr UINT kDrawingBar = 0xE801;

std::unique_ptr<LQUiControl> Button(UINT id, const char* caption)
{
    auto button = std::make_unique<LQUiControl>();
    button->SetID(id);
    button->SetCaption(caption);
    return button;
}

// The frame's bars as the program creates them at start-up.
struct Frame
{
    Frame()
    {
        site.Create(nullptr, "frame", WS_POPUP, RECT{0, 0, 600, 400}, nullptr, 0);
        bars = std::make_unique<LQUiCommandBars>(&site);
        LQUiToolBar* standard = bars->Add("Standard", kStandardBar);
        standard->AddControl(Button(ID_FILE_OPEN, "Open"));
        standard->AddControl(Button(ID_FILE_SAVE, "Save"));
        LQUiToolBar* drawing = bars->Add("Drawing", kDrawingBar);
        drawing->AddControl(std::make_unique<CLQControlButtonArrowStyle>());
        drawing->AddControl(std::make_unique<CLQControlButtonDashStyle>());
        drawing->AddControl(std::make_unique<CLQControlButtonLineWeight>());
    }
    // The bars were built with a pointer to site, so they must be gone before the window is; the
    // member order gives the same result.
    ~Frame() { bars.reset(); }
    // Lists the command IDs in bar order. A null bar gives an empty list, because the loop tests
    // the pointer before it asks for the count.
    std::vector<UINT> Ids(UINT barId) const
    {
        std::vector<UINT> ids;
        const LQUiToolBar* bar = bars->GetToolBar(barId);
        for (int i = 0; bar && i < bar->GetControlCount(); ++i)
            ids.push_back(bar->GetControl(i)->GetID());
        return ids;
    }

    CWnd site;
    std::unique_ptr<LQUiCommandBars> bars;
};

// Builds four top-level entries: File, a plain About command, a popup with empty text, and Edit.
// The odd two are there to show what must not become a category. The category tests count on File
// being first and on its separator, so a change here alters their expected numbers.
void MakeMenu(CMenu& menu)
{
    CMenu file;
    file.CreatePopupMenu();
    file.AppendMenu(MF_STRING, ID_FILE_OPEN, "&Open...\tCtrl+O");
    file.AppendMenu(MF_STRING, ID_FILE_CLOSE, "&Close");
    file.AppendMenu(MF_SEPARATOR);
    file.AppendMenu(MF_STRING, ID_FILE_SAVE, "&Save");
    CMenu edit;
    edit.CreatePopupMenu();
    edit.AppendMenu(MF_STRING, ID_EDIT_COPY, "&Copy");
    CMenu untitled;
    untitled.CreatePopupMenu();
    menu.CreateMenu();
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(file.GetSafeHmenu()), "&File");
    menu.AppendMenu(MF_STRING, 0x8001, "&About");
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(untitled.GetSafeHmenu()), "");
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(edit.GetSafeHmenu()), "&Edit");
}

// Gives the row of the first item whose whole text equals the caption, or -1 when there is none.
int RowOf(const LQUiCustomizeCategoryPage& page, const char* caption)
{
    const auto items = page.GetCommandList()->findItems(caption, Qt::MatchExactly);
    return items.isEmpty() ? -1 : page.GetCommandList()->row(items.front());
}

class CommandBarsState : public lqtest::TempRegistry
{
protected:
    void SetUp() override
    {
        lqtest::TempRegistry::SetUp();
        lqtest::TestApp();
    }
    std::string Base() const { return std::string(kRoot) + "\\" + kSection; }
};

} // namespace

TEST_F(CommandBarsState, ACustomisedLayoutComesBackAfterARestart)
{
    {
        // The first frame lives in this block alone, so what the second one shows after the load
        // cannot come from the first frame's objects.
        Frame frame;
        CLQCustomizeSheet sheet(frame.bars.get());
        CLQCustomizeKeyboardPage keyboard(&sheet);
        sheet.AddPage(&keyboard);
        CMenu menu;
        MakeMenu(menu);
        ASSERT_TRUE(sheet.GetLQCommandsPage()->AddCategories(menu, TRUE));
        ASSERT_TRUE(keyboard.AddCategories(menu, TRUE));

        // Drag "Close" from the commands page onto the first button of the standard bar.
        CLQCustomizeCommandsPage* commands = sheet.GetLQCommandsPage();
        // Category 0 is File, the first popup of the menu; "Close" has to be looked up among its
        // commands.
        commands->SelectCategory(0);
        // The test owns the dragged data, and DropCommand gets a plain pointer to it. The same
        // object can therefore serve the refused drop and the accepted one.
        std::unique_ptr<QMimeData> dragged(commands->CreateDragData(RowOf(*commands, "Close")));
        ASSERT_NE(dragged, nullptr);
        LQUiToolBar* standard = frame.bars->GetToolBar(kStandardBar);
        EXPECT_EQ(standard->DropCommand(CPoint(5, 10), dragged.get()), nullptr) << "only while customising";
        frame.bars->SetCustomizeMode(TRUE);
        // At x = 5 the drop falls on the first button and the new one goes in front of it: Open,
        // Save becomes Close, Open, Save.
        ASSERT_NE(standard->DropCommand(CPoint(5, 10), dragged.get()), nullptr);
        EXPECT_EQ(frame.Ids(kStandardBar), (std::vector<UINT>{ID_FILE_CLOSE, ID_FILE_OPEN, ID_FILE_SAVE}));

        // Hide the drawing bar on the tool bars page.
        sheet.GetToolbarsPage()->RefreshToolbarsList();
        QListWidget* list = sheet.GetToolbarsPage()->GetToolbarList();
        ASSERT_EQ(list->count(), 2);
        // Row 1 is the drawing bar, as rows follow the order in which the bars were added.
        // Changing the check mark acts on the bar at once, without closing the sheet.
        list->item(1)->setCheckState(Qt::Unchecked);
        EXPECT_FALSE(frame.bars->GetToolBar(kDrawingBar)->IsVisible());

        // Give "Close" the key Ctrl+W, which "Save" had.
        frame.bars->GetShortcutManager()->SetAccelerators({{FVIRTKEY | FCONTROL, 'W', ID_FILE_SAVE}});
        keyboard.SelectCategory(0);
        keyboard.GetCommandList()->setCurrentRow(RowOf(keyboard, "Close"));
        // The command in this ACCEL is 0: the key goes to the command of the selected row, which
        // is why the row has to be set first.
        ASSERT_TRUE(keyboard.AssignShortcut(ACCEL{FVIRTKEY | FCONTROL, 'W', 0}));
        EXPECT_EQ(keyboard.GetCurrentShortcuts(), (std::vector<CString>{"Ctrl+W"}));
        frame.bars->SetCustomizeMode(FALSE);

        // The drawing buttons carry their own values.
        LQUiToolBar* drawing = frame.bars->GetToolBar(kDrawingBar);
        // The buttons from start-up are replaced by ones with values of their own. The widths 90
        // and 70 and the weight 2.5 differ from the defaults 110, 130 and 1.0, so a load that fell
        // back to the defaults would be noticed.
        drawing->RemoveAllControls();
        auto arrow = std::make_unique<CLQControlButtonArrowStyle>(LQAS_END_ARROW);
        arrow->SetWidth(90);
        drawing->AddControl(std::move(arrow));
        drawing->AddControl(std::make_unique<CLQControlButtonDashStyle>(LQDS_DASHDOT));
        auto weight = std::make_unique<CLQControlButtonLineWeight>(2.5f, FALSE);
        weight->SetWidth(70);
        drawing->AddControl(std::move(weight));
        // The start-up code puts no static control on this bar. Finding it after the load shows
        // that controls are made from the stored state and that the existing three are not merely
        // filled in.
        auto label = std::make_unique<CLQControlStatic>();
        label->SetCaption("Width");
        drawing->AddControl(std::move(label));
        // The page is a local declared after the sheet and is destroyed before it, so it is taken
        // out first; the sheet is then not left with a pointer to a dead page.
        sheet.RemovePage(&keyboard);
        ASSERT_TRUE(frame.bars->SaveCommandBars(kRoot, kSection));
    }

    // A restart: the store is read again from its file, by a new frame that creates its bars as before. The
    // program flushes the store at exit; the copy is taken after that flush.
    ASSERT_EQ(::RegFlushKey(HKEY_CURRENT_USER), ERROR_SUCCESS);
    // The copy has a path of its own, so that once LQ_REGISTRY_FILE names it the values are read
    // from a file and not taken from what is still in memory.
    const std::string copy = (m_home->Path() / "registry-restarted").string();
    std::filesystem::copy_file(m_file, copy);
    ::setenv("LQ_REGISTRY_FILE", copy.c_str(), 1);
    Frame frame;
    ASSERT_TRUE(frame.bars->LoadCommandBars(kRoot, kSection));
    EXPECT_EQ(frame.Ids(kStandardBar), (std::vector<UINT>{ID_FILE_CLOSE, ID_FILE_OPEN, ID_FILE_SAVE}));
    EXPECT_EQ(frame.bars->GetToolBar(kStandardBar)->GetControl(0)->GetCaption(), "Close");
    EXPECT_TRUE(frame.bars->GetToolBar(kStandardBar)->IsVisible());
    LQUiToolBar* drawing = frame.bars->GetToolBar(kDrawingBar);
    EXPECT_FALSE(drawing->IsVisible());
    ASSERT_EQ(drawing->GetControlCount(), 4);
    // A control of another class gives a null pointer here, which the assertion below catches
    // before any value is read.
    auto* arrow = dynamic_cast<CLQControlButtonArrowStyle*>(drawing->GetControl(0));
    auto* dash = dynamic_cast<CLQControlButtonDashStyle*>(drawing->GetControl(1));
    auto* weight = dynamic_cast<CLQControlButtonLineWeight*>(drawing->GetControl(2));
    auto* label = dynamic_cast<CLQControlStatic*>(drawing->GetControl(3));
    ASSERT_TRUE(arrow && dash && weight && label);
    EXPECT_EQ(arrow->GetArrowStyle(), LQAS_END_ARROW);
    EXPECT_EQ(arrow->GetWidth(), 90);
    EXPECT_EQ(dash->GetDashStyle(), LQDS_DASHDOT);
    // No width was set on the dash button before the save, so it comes back with its default.
    EXPECT_EQ(dash->GetWidth(), 110);
    EXPECT_FLOAT_EQ(weight->GetLineWeight(), 2.5f);
    EXPECT_FALSE(weight->IsDrawText());
    EXPECT_EQ(weight->GetWidth(), 70);
    EXPECT_EQ(label->GetCaption(), "Width");
    CString shortcut;
    ASSERT_TRUE(frame.bars->GetShortcutManager()->FindDefaultAccelerator(ID_FILE_CLOSE, &shortcut));
    EXPECT_EQ(shortcut, "Ctrl+W");
    EXPECT_FALSE(frame.bars->GetShortcutManager()->FindDefaultAccelerator(ID_FILE_SAVE, &shortcut));
}

TEST_F(CommandBarsState, ControlsWithoutTheirPropertiesTakeTheDefaults)
{
    {
        // The state is written by hand: one bar with four controls, each holding a class name and
        // nothing more. Style, width, weight and text flag therefore have no stored value to come
        // from.
        CLQRegistry reg;
        ASSERT_TRUE(reg.CreateKey(CLQRegistry::HKeyCurrentUser, Base().c_str()));
        reg.SetValue("Bars", 1);
        CLQRegistry bar;
        ASSERT_TRUE(bar.CreateKey(CLQRegistry::HKeyCurrentUser, (Base() + "\\Bar0").c_str()));
        bar.SetValue("Title", "Drawing");
        bar.SetValue("Id", static_cast<DWORD>(kDrawingBar));
        bar.SetValue("Visible", 1);
        bar.SetValue("DockArea", LQUI_BAR_LEFT);
        bar.SetValue("Row", 0);
        bar.SetValue("Controls", 4);
        // The unknown class stands between known ones to show that the load carries on after it:
        // the line weight button is stored as Control3 and ends up at index 2.
        const char* classes[] = {"CLQControlButtonArrowStyle", "CLQControlButtonDashStyle", "NoSuchControl",
                                 "CLQControlButtonLineWeight"};
        for (int i = 0; i < 4; ++i) {
            CLQRegistry control;
            ASSERT_TRUE(control.CreateKey(CLQRegistry::HKeyCurrentUser,
                                          (Base() + "\\Bar0\\Control" + std::to_string(i)).c_str()));
            control.SetValue("Class", classes[i]);
        }
    }
    Frame frame;
    LQUiToolBar* drawing = frame.bars->GetToolBar(kDrawingBar);
    drawing->RemoveAllControls();
    // The bar already holds one button when the load starts. Ending with three controls and not
    // four shows that the load replaces the old ones.
    drawing->AddControl(std::make_unique<CLQControlButtonArrowStyle>(LQAS_START_ROUND));
    ASSERT_TRUE(frame.bars->LoadCommandBars(kRoot, kSection));
    // The unknown class is left out; the others come back with their defaults, on a vertical bar.
    ASSERT_EQ(drawing->GetControlCount(), 3);
    EXPECT_EQ(drawing->GetPosition(), LQUI_BAR_LEFT);
    EXPECT_TRUE(drawing->GetControl(0)->IsVerticalBar());
    auto* arrow = dynamic_cast<CLQControlButtonArrowStyle*>(drawing->GetControl(0));
    auto* dash = dynamic_cast<CLQControlButtonDashStyle*>(drawing->GetControl(1));
    auto* weight = dynamic_cast<CLQControlButtonLineWeight*>(drawing->GetControl(2));
    ASSERT_TRUE(arrow && dash && weight);
    EXPECT_EQ(static_cast<unsigned>(arrow->GetArrowStyle()), 0x10001u);
    EXPECT_EQ(arrow->GetWidth(), 110);
    EXPECT_EQ(dash->GetDashStyle(), LQDS_SOLID);
    EXPECT_EQ(dash->GetWidth(), 110);
    EXPECT_FLOAT_EQ(weight->GetLineWeight(), 1.0f);
    EXPECT_TRUE(weight->IsDrawText());
    EXPECT_EQ(weight->GetWidth(), 130);
    // The standard bar was not in the state: it stays as created.
    EXPECT_EQ(frame.Ids(kStandardBar), (std::vector<UINT>{ID_FILE_OPEN, ID_FILE_SAVE}));
}

TEST_F(CommandBarsState, ADamagedStateLeavesTheBarsAsCreated)
{
    struct Case
    {
        // The name of the case, which SCOPED_TRACE prints with a failure, and the step that spoils
        // the state saved under base.
        const char* what;
        std::function<void(const std::string& base)> damage;
    };
    // Overwrites one value that the save has just stored. It writes a DWORD, so using it on the
    // string "Title" changes the type of the value as well as its content.
    auto set = [](const std::string& key, const char* name, DWORD value) {
        CLQRegistry reg;
        reg.CreateKey(CLQRegistry::HKeyCurrentUser, key.c_str());
        reg.SetValue(name, value);
    };
    const Case cases[] = {
        {"no state",
         [](const std::string& base) {
             // The bar keys stay in place here; what goes is the shortcuts key and the count in
             // "Bars". Without the count the load must not take up the bars that are still stored.
             CLQRegistry reg;
             reg.DeleteKey(CLQRegistry::HKeyCurrentUser, (base + "\\Shortcuts").c_str());
             reg.CreateKey(CLQRegistry::HKeyCurrentUser, base.c_str());
             reg.DeleteValue("Bars");
         }},
        {"too many bars", [&](const std::string& base) { set(base, "Bars", 100000); }},
        {"too many controls", [&](const std::string& base) { set(base + "\\Bar0", "Controls", 0x7FFFFFFF); }},
        {"unknown dock area", [&](const std::string& base) { set(base + "\\Bar1", "DockArea", 9); }},
        {"a title of the wrong type", [&](const std::string& base) { set(base + "\\Bar0", "Title", 5); }},
        {"a missing control key",
         [](const std::string& base) {
             // The drawing bar is saved with three controls, so this leaves a gap in the middle,
             // with Control0 and Control2 still present.
             CLQRegistry reg;
             reg.DeleteKey(CLQRegistry::HKeyCurrentUser, (base + "\\Bar1\\Control1").c_str());
         }},
        {"shortcuts cut short",
         [](const std::string& base) {
             CLQRegistry reg;
             reg.CreateKey(CLQRegistry::HKeyCurrentUser, (base + "\\Shortcuts").c_str());
             // An ACCEL takes six bytes, so seven bytes are one record and a remainder. The load
             // has to refuse the value and not keep the whole record before the cut.
             const BYTE seven[7] = {FVIRTKEY, 0, 'W', 0, 0x02, 0xE1, 0};
             reg.SetValue("Accelerators", seven, 7);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // Each pass saves a good state again before it is damaged, so that a case does not
            // build on the damage of the one before.
            Frame saved;
            // The saved state differs from a new frame in both parts, with one button fewer and
            // one shortcut more. A load that applied some of it before it failed would show up in
            // the checks below.
            saved.bars->GetToolBar(kStandardBar)->RemoveControl(0);
            saved.bars->GetShortcutManager()->SetAccelerators({{FVIRTKEY | FCONTROL, 'W', ID_FILE_CLOSE}});
            ASSERT_TRUE(saved.bars->SaveCommandBars(kRoot, kSection));
        }
        c.damage(Base());
        Frame frame;
        EXPECT_FALSE(frame.bars->LoadCommandBars(kRoot, kSection));
        EXPECT_EQ(frame.Ids(kStandardBar), (std::vector<UINT>{ID_FILE_OPEN, ID_FILE_SAVE}));
        EXPECT_EQ(frame.bars->GetToolBar(kDrawingBar)->GetControlCount(), 3);
        EXPECT_TRUE(frame.bars->GetShortcutManager()->GetAccelerators().empty());
    }
}

TEST(CLQCustomizeSheet, CategoriesComeFromTheMenusPopups)
{
    lqtest::TestApp();
    Frame frame;
    CLQCustomizeSheet sheet(frame.bars.get());
    // The sheet brings two pages of its own, tool bars first, before any page is added.
    ASSERT_EQ(sheet.GetPageCount(), 2);
    EXPECT_NE(sheet.GetLQToolbarsPage(), nullptr);
    ASSERT_NE(sheet.GetLQCommandsPage(), nullptr);
    EXPECT_EQ(sheet.GetPage(0), sheet.GetToolbarsPage());
    CMenu menu;
    MakeMenu(menu);
    CLQCustomizeCommandsPage* commands = sheet.GetLQCommandsPage();
    ASSERT_TRUE(commands->AddCategories(menu, TRUE));
    // The plain command and the popup without text give no category.
    ASSERT_EQ(commands->GetCategoryCount(), 2);
    EXPECT_EQ(commands->GetCategory(0)->name, "File");
    EXPECT_EQ(commands->GetCategory(1)->name, "Edit");
    // The separator gives no command, so four menu entries make three commands.
    ASSERT_EQ(commands->GetCategory(0)->commands.size(), 3u);
    // The mnemonic sign and the key text after the tab are cut off: "&Open...\tCtrl+O" becomes
    // "Open...".
    EXPECT_EQ(commands->GetCategory(0)->commands[0].caption, "Open...");
    EXPECT_EQ(commands->GetCategory(0)->commands[0].id, ID_FILE_OPEN);
    // A category the page refuses (the same name again) stops the rest; what was added stays.
    CMenu again;
    MakeMenu(again);
    EXPECT_FALSE(commands->AddCategories(again, TRUE));
    EXPECT_EQ(commands->GetCategoryCount(), 2);
    EXPECT_TRUE(commands->AddAllCommandsCategory());
    // Three commands from File and one from Edit make four; About is in no category and so is not
    // among them.
    EXPECT_EQ(commands->GetCategory(2)->commands.size(), 4u);
}

TEST(CLQCustomizeToolbarsPage, ListsContextMenuBarsAndKeepsTheSelection)
{
    lqtest::TestApp();
    Frame frame;
    // A menu bar and a bar kept out of the context menu get no row, whereas a merely hidden bar
    // does. Of the five bars, three are listed.
    frame.bars->Add("Menu Bar", 0xE880)->SetType(LQUI_BARTYPE_MENUBAR);
    frame.bars->Add("Secret", 0xE881)->SetContextMenuPresent(FALSE);
    frame.bars->Add("Measure", 0xE882)->SetVisible(FALSE);
    CLQCustomizeSheet sheet(frame.bars.get());
    CLQCustomizeToolbarsPage* page = sheet.GetLQToolbarsPage();
    page->RefreshToolbarsList();
    QListWidget* list = page->GetToolbarList();
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(2)->text(), "Measure");
    EXPECT_EQ(list->item(2)->checkState(), Qt::Unchecked);
    // Row and bar index differ as soon as a bar is left out: "Measure" is row 2 but bar 4, counted
    // from 0. The user data holds the index that leads from a row back to its bar.
    EXPECT_EQ(list->item(2)->data(Qt::UserRole).toInt(), 4);
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
    list->setCurrentRow(2);
    // The bar changes without the list being told, so the refresh has to pick up the new state and
    // still keep the row selected.
    frame.bars->GetToolBar(0xE882)->SetVisible(TRUE);
    page->RefreshToolbarsList();
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(), "Measure");
    EXPECT_EQ(list->currentItem()->checkState(), Qt::Checked);
}

TEST(CLQCustomizeSheet, WhileItRunsACommandDroppedOnABarBecomesAButton)
{
    lqtest::TestApp();
    Frame frame;
    CLQCustomizeSheet sheet(frame.bars.get());
    std::unique_ptr<QMimeData> dragged(LQUiToolBar::CreateCommandMimeData(ID_EDIT_COPY, "Copy"));
    LQUiToolBar* standard = frame.bars->GetToolBar(kStandardBar);
    // The bar's drag events, as a drag over it delivers them (Qt hands drag events to a widget only
    // while a drag runs, so they go to the bar's event handler here).
    auto drop = [&] {
        // Aims at the middle of the second button, whose place the new button takes: Open, Save
        // becomes Open, Copy, Save. The position is read on each call, as it belongs to the
        // present layout.
        const QPointF at(standard->GetControl(1)->GetRect().CenterPoint().x, 10);
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
        // QObject::event is public while QWidget's override is protected, hence the cast. The
        // function is virtual, so the bar's own handler still runs.
        static_cast<QObject*>(standard)->event(&move);
        QDropEvent event(at, Qt::CopyAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
        static_cast<QObject*>(standard)->event(&event);
        return move.isAccepted() && event.isAccepted();
    };
    EXPECT_FALSE(drop()) << "not while the bars are in use";
    bool customising = false;
    bool dropped = false;
    // DoModal does not return until the sheet closes, so the drop is queued beforehand and runs
    // inside the modal loop. The accept call at its end is what lets DoModal return with IDOK.
    QTimer::singleShot(0, &sheet, [&] {
        customising = frame.bars->IsCustomizeMode();
        dropped = drop();
        sheet.accept();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_TRUE(customising);
    EXPECT_TRUE(dropped);
    EXPECT_FALSE(frame.bars->IsCustomizeMode());
    EXPECT_EQ(frame.Ids(kStandardBar), (std::vector<UINT>{ID_FILE_OPEN, ID_EDIT_COPY, ID_FILE_SAVE}));
    EXPECT_EQ(standard->GetControl(1)->GetCaption(), "Copy");
}
