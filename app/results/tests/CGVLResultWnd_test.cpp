// The result windows on their own (no result manager): columns made at creation, the header and row
// menus, the layout kept in the registry, the basic window's result columns and the statistic rows.

#include <quendalresults/CGVLResultBasicRecord.h>
#include <quendalresults/CGVLResultBasicWnd.h>
#include <quendalresults/CGVLResultColumnManager.h>
#include <quendalresults/CGVLResultRescanWnd.h>
#include <quendalresults/CGVLResultStatisticWnd.h>
#include <quendalresults/CGVLResultUserRecord.h>
#include <quendalresults/CGVLResultUserWnd.h>

#include <testsupport/ResultModelScene.h>
#include <testsupport/TempRegistry.h>
#include <testsupport/TestApp.h>

#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEResultElement.h>

#include <lquiex/CLQReportColumn.h>
#include <lquiex/CLQReportControl.h>

#include <lqui/LQUiCommandBars.h>
#include <lqui/LQUiReportInplaceEdit.h>
#include <lqui/LQUiReportRecord.h>
#include <lqui/LQUiReportRecordItem.h>
#include <lqui/LQUiReportRow.h>

#include <lqbase/CLQRegistry.h>

#include <mfc/CMenu.h>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using lqtest::ResultElementSpec;
using lqtest::ResultModelScene;

// Equal numbers give equal ids, so two measures built from the same number share their kinds. The
// other fields of the id stay zero.
CLQGUID kind(DWORD n)
{
    GUID g{};
    g.Data1 = 0x7E570000 + n;
    return CLQGUID(g);
}

// A menu as lines: "text" or "text*" (checked), a popup's items indented under it.
void describe(const CMenu& menu, std::vector<std::string>& lines, const std::string& indent = "")
{
    // Lines are appended and not replaced, which the recursion for submenus relies on. The caller
    // clears the list.
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        CString text;
        menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        // A popup's state holds its item count in the high byte.
        if (const CMenu* sub = menu.GetSubMenu(i)) {
            lines.push_back(indent + text.GetString());
            // The two extra spaces are what lets a test tell the items of a submenu from those of
            // the menu itself.
            describe(*sub, lines, indent + "  ");
            continue;
        }
        const UINT state = menu.GetMenuState(static_cast<UINT>(i), MF_BYPOSITION);
        // Separators are left out, so the lists compared in the tests hold nothing but items with
        // a text.
        if (state & MF_SEPARATOR)
            continue;
        lines.push_back(indent + text.GetString() + ((state & MF_CHECKED) ? "*" : ""));
    }
}

// Compares whole lines: a checked item is found only when the "*" is part of the text asked for.
bool has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Creates the windows under one hidden-from-user parent frame of fixed size, catches popup menus
// as text and puts the settings shared by the process back afterwards.
class ResultWindows : public lqtest::TempRegistry
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        TempRegistry::SetUp();
        GetGVLResultColumnManager().SetDefault();
        // The decimal size is a setting of the whole process, so it is kept here for TearDown. The
        // tests run with 3 decimals.
        m_decimals = CGEConfig::ResultProperty.GetDecimalSize();
        CGEConfig::ResultProperty.SetDecimalSize(3, 3);
        m_parent = std::make_unique<CWnd>();
        ASSERT_TRUE(m_parent->Create(nullptr, "parent", WS_VISIBLE, RECT{0, 0, 900, 400}, nullptr, 0));
        // The hook gets each popup as it is about to be shown, notes its lines and returns the
        // command to act on. With 0 no command is chosen.
        m_previousHook = LQUiCommandBars::SetPopupMenuHook([this](const CMenu& popup) {
            // Without this the lines of an earlier popup would stay in front of the new ones.
            m_menu.clear();
            describe(popup, m_menu);
            ++m_menus;
            return m_answer;
        });
    }
    void TearDown() override
    {
        // The hook captures the fixture, so it is taken out before anything is torn down. The
        // child windows then go before their parent.
        LQUiCommandBars::SetPopupMenuHook(m_previousHook);
        m_windows.clear();
        m_parent.reset();
        // Objects deleted with deleteLater wait for the event loop. Delivering those events now
        // keeps them from living on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CGEConfig::ResultProperty.SetDecimalSize(m_decimals, 3);
        TempRegistry::TearDown();
    }
    template <class Window> Window* Make()
    {
        // The fixture owns the window. The returned pointer is good until m_windows is cleared.
        m_windows.push_back(std::make_unique<Window>());
        auto* window = static_cast<Window*>(m_windows.back().get());
        EXPECT_EQ(window->CreatePane(m_parent.get()), window);
        window->MoveWindow(0, 0, 900, 400);
        return window;
    }
    static std::vector<std::string> VisibleCaptions(CGVLResultWnd* window)
    {
        std::vector<std::string> captions;
        LQUiReportColumns* columns = window->GetReportControl()->GetColumns();
        // Walks the columns in their visual order and skips hidden ones, so a test sees both a
        // wrong order and a wrong visibility.
        for (int i = 0; i < columns->GetCount(); ++i)
            if (columns->GetAtVisual(i)->IsVisible())
                captions.push_back(columns->GetAtVisual(i)->GetCaption().GetString());
        return captions;
    }
    // A header right click on the column at that position, answered with `answer`.
    void HeaderMenu(CGVLResultWnd* window, int position, UINT answer = 0)
    {
        // The answer must be set before the message, because the hook reads it while the message
        // is being handled.
        m_answer = answer;
        CLQReportControl* report = window->GetReportControl();
        const POINT at{5, 5};
        // The position is a visual one. It counts hidden columns too, which is why the user window
        // has a position 12 while it shows eight columns.
        report->SendMessageToParent(nullptr, nullptr, report->GetColumns()->GetAtVisual(position),
                                    LQUI_NM_REPORT_HEADER_RCLICK, &at);
    }
    // Makes one group in which the kinds count up from firstKind: {3.0, 4.0} with 3 gives kind 3
    // the value 3.0 and kind 4 the value 4.0.
    static CGEMeasureBase* Measure(ResultModelScene& scene, const char* name, std::vector<double> values,
                                   DWORD firstKind, CGEProgramBase* program = nullptr)
    {
        std::vector<ResultElementSpec> elements;
        for (std::size_t i = 0; i < values.size(); ++i) {
            ResultElementSpec spec;
            spec.id = kind(firstKind + static_cast<DWORD>(i));
            spec.measure = values[i];
            elements.push_back(spec);
        }
        return scene.AddMeasure(name, {elements}, program);
    }
    static void AddBasicRow(CGVLResultBasicWnd* window, CGEMeasureBase* measure)
    {
        // The columns come first because the record makes one cell for each column that exists
        // when it is built.
        window->EnsureResultColumns(measure);
        CLQReportControl* report = window->GetReportControl();
        report->AddRecordEx(new CGVLResultBasicRecord(report->GetColumns(), nullptr, measure, nullptr));
    }

    std::unique_ptr<CWnd> m_parent;
    std::vector<std::unique_ptr<CGVLResultWnd>> m_windows;
    LQUiCommandBars::PopupMenuHook m_previousHook;
    // Lines of the latest popup, and below it the number of popups so far. The number shows when a
    // click brought up no menu, as the old lines would then still be here.
    std::vector<std::string> m_menu;
    int m_menus = 0;
    UINT m_answer = 0;
    int m_decimals = 0;
    // The scene is destroyed after TearDown has run, so the measures outlive the windows whose
    // rows point at them.
    ResultModelScene m_scene;
};

TEST_F(ResultWindows, EachWindowShowsItsFirstColumns)
{
    EXPECT_EQ(VisibleCaptions(Make<CGVLResultUserWnd>()),
              (std::vector<std::string>{"Align", "Icon", "Tool", "Primitive", "Result", "Measure", "Nominal",
                                        "Diagram"}));
    EXPECT_EQ(VisibleCaptions(Make<CGVLResultRescanWnd>()),
              (std::vector<std::string>{"Icon", "Tool", "Primitive", "Result", "Measure", "Nominal"}));
    // The kind columns of this window come from the column manager, which holds no added kinds
    // after SetDefault.
    EXPECT_EQ(VisibleCaptions(Make<CGVLResultStatisticWnd>()), (std::vector<std::string>{"Name"}));
    // The result columns appear with the first measure, so an empty window has just the four fixed
    // ones.
    EXPECT_EQ(VisibleCaptions(Make<CGVLResultBasicWnd>()),
              (std::vector<std::string>{"Align", "Icon", "Tool", "Primitive"}));
    // Without a manager nothing can be deleted, and an empty window renames nothing.
    for (auto& window : m_windows) {
        EXPECT_FALSE(window->CanDelete());
        EXPECT_FALSE(window->CanDeleteAll());
        EXPECT_FALSE(window->CanRename());
        // The three calls are made although the window has just refused them, and must return
        // without a manager and without rows.
        window->DeleteSelected();
        window->DeleteAll();
        window->EditItem(2);
    }
}

TEST_F(ResultWindows, HeaderMenusOfferWhatTheClickedColumnAllows)
{
    CGVLResultUserWnd* user = Make<CGVLResultUserWnd>();
    CGVLResultRescanWnd* rescan = Make<CGVLResultRescanWnd>();
    CGVLResultStatisticWnd* statistic = Make<CGVLResultStatisticWnd>();
    const struct
    {
        // The positions 0, 3, 7 and 12 of the user window are Align, Primitive, Nominal and
        // Diagram. In the rescan window 0 is Icon and 2 is Primitive.
        CGVLResultWnd* window;
        int position;
        bool alignItems;
        bool hideItem;
        // Tool, Primitive, Result and Measure cannot be hidden and so are not in this list. An
        // empty list means that the submenu is not compared.
        std::vector<std::string> listed; // the "Columns" submenu, in order
    } cases[] = {
        {user,
         0,
         false,
         true,
         {"Align*", "Icon*", "Judgment", "Nominal*", "Upper Tolerance", "Lower Tolerance", "Deviation",
          "PASS/FAIL", "Diagram*"}},
        {user, 3, true, false, {}},
        {user, 7, true, true, {}},
        {user, 12, false, true, {}},
        {rescan,
         0,
         false,
         true,
         {"Icon*", "Judgment", "Nominal*", "Upper Tolerance", "Lower Tolerance", "Deviation", "PASS/FAIL"}},
        {rescan, 2, true, false, {}},
        {statistic, 0, true, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        // No answer is given, so the menu is recorded and changes nothing for the cases that
        // follow.
        HeaderMenu(c.window, c.position);
        ASSERT_FALSE(m_menu.empty());
        EXPECT_FALSE(has(m_menu, "Result &Property"));
        // The item may carry the check mark or not, so both spellings are looked for.
        EXPECT_EQ(has(m_menu, "Align &Left") || has(m_menu, "Align &Left*"), c.alignItems);
        EXPECT_EQ(has(m_menu, "&Hide Column"), c.hideItem);
        if (c.alignItems) // the left alignment (4) is the checked one
            EXPECT_TRUE(has(m_menu, "Align &Left*"));
        if (!c.listed.empty()) {
            std::vector<std::string> listed;
            // A line starting with two spaces comes from a popup. This needs "Columns" to be the
            // one popup in the header menu.
            for (const std::string& line : m_menu)
                if (line.rfind("  ", 0) == 0)
                    listed.push_back(line.substr(2));
            EXPECT_EQ(listed, c.listed);
        }
    }

    // "Hide All Columns" leaves the fixed columns; "Hide Column" and the alignment act on the clicked one.
    HeaderMenu(user, 0, CGVLResultWnd::ID_HIDE_ALL_COLUMNS);
    EXPECT_EQ(VisibleCaptions(user), (std::vector<std::string>{"Tool", "Primitive", "Result", "Measure"}));
    HeaderMenu(rescan, 0, CGVLResultWnd::ID_HIDE_ALL_COLUMNS);
    EXPECT_EQ(VisibleCaptions(rescan), (std::vector<std::string>{"Tool", "Primitive", "Result", "Measure"}));
    HeaderMenu(user, 0, CGVLResultWnd::ID_SHOW_ALL_COLUMNS);
    // Eight columns are visible at first. The five more are Judgment, the two tolerances,
    // Deviation and PASS/FAIL.
    EXPECT_EQ(VisibleCaptions(user).size(), 13u);
    HeaderMenu(user, 7, CGVLResultWnd::ID_ALIGN_RIGHT);
    // No column was moved, so the visual position 7 and the index 7 are the same column. The value
    // changes from 4 for left to 6 for right.
    EXPECT_EQ(user->GetReportControl()->GetColumns()->GetAt(7)->GetAlignment(), 6);
    HeaderMenu(user, 7, CGVLResultWnd::ID_HIDE_COLUMN);
    EXPECT_FALSE(user->GetReportControl()->GetColumns()->GetAt(7)->IsVisible());
}

TEST_F(ResultWindows, TheUserLayoutSurvivesARestartAndADamagedOneIsIgnored)
{
    CGVLResultUserWnd* user = Make<CGVLResultUserWnd>();
    // "Columns" items are 9000 + position: the two tolerances.
    HeaderMenu(user, 0, CGVLResultWnd::ID_COLUMN_FIRST + 8);
    // One popup returns one command, so switching two columns takes two menus.
    HeaderMenu(user, 0, CGVLResultWnd::ID_COLUMN_FIRST + 9);
    const std::vector<std::string> shown = VisibleCaptions(user);
    EXPECT_TRUE(std::find(shown.begin(), shown.end(), "Upper Tolerance") != shown.end());
    // The window is destroyed and its object freed, so the next one can get the layout from
    // nowhere but the registry.
    user->DestroyWindow();
    m_windows.clear();
    EXPECT_EQ(VisibleCaptions(Make<CGVLResultUserWnd>()), shown);

    // A stored value that does not parse leaves the default layout.
    m_windows.clear();
    // The earlier window is already gone here, so nothing it writes while closing can replace the
    // bytes stored below.
    CLQRegistry registry;
    // A window that was not created can already tell its registry key, so the temporary object is
    // enough.
    ASSERT_TRUE(
        registry.CreateKey(CLQRegistry::HKeyCurrentUser, CGVLResultUserWnd().GetRegistryKey().GetString()));
    const BYTE damaged[] = {'L', 'Q', 'R', 'S', 1, 0, 0, 0, 200, 0, 0, 0};
    // Until now the value held the layout with both tolerances. If the default columns show up
    // afterwards, the new bytes were in place and were rejected as a whole.
    ASSERT_GT(registry.SetValue(CGVLResultUserWnd::kStateName, damaged, static_cast<int>(sizeof(damaged))),
              0);
    EXPECT_EQ(VisibleCaptions(Make<CGVLResultUserWnd>()),
              (std::vector<std::string>{"Align", "Icon", "Tool", "Primitive", "Result", "Measure", "Nominal",
                                        "Diagram"}));
}

TEST_F(ResultWindows, BasicColumnsComeWithTheirKindsAndGoWithTheLastValue)
{
    CGVLResultBasicWnd* basic = Make<CGVLResultBasicWnd>();
    CLQReportControl* report = basic->GetReportControl();
    // The first four columns are the fixed ones, so the result columns start at index 4.
    const auto captions = [&] {
        std::vector<std::string> names;
        LQUiReportColumns* columns = report->GetColumns();
        for (int i = 4; i < columns->GetCount(); ++i)
            names.push_back(columns->GetAt(i)->GetCaption().GetString());
        return names;
    };
    // Rows and columns must keep the same count. A cell is found by its column's item index, so a
    // row with fewer cells would have none for the last columns.
    const auto cellsMatchColumns = [&] {
        for (int i = 0; i < report->GetRecords()->GetCount(); ++i)
            EXPECT_EQ(report->GetRecords()->GetAt(i)->GetItemCount(), report->GetColumns()->GetCount());
    };
    // A circle-like measure with kinds 1 to 3, a second one, then a line with kinds 3 and 4.
    CGEMeasureBase* first = Measure(m_scene, "C1", {10.0, 1.0, 2.0}, 1);
    AddBasicRow(basic, first);
    const std::size_t kinds = captions().size();
    EXPECT_EQ(kinds, 3u);
    // The width given to a result column that the window adds itself.
    EXPECT_EQ(report->GetColumns()->GetAt(4)->GetWidth(), 50);
    // The same three kinds again, so the row is added and the columns stay as they are.
    AddBasicRow(basic, Measure(m_scene, "C2", {10.5, 1.5, 2.5}, 1));
    EXPECT_EQ(captions().size(), kinds);
    CGEMeasureBase* line = Measure(m_scene, "L1", {3.0, 4.0}, 3);
    AddBasicRow(basic, line);
    // Kind 3 already has its column from the circles and kind 4 is new: 3 + 1 = 4.
    EXPECT_EQ(captions().size(), 4u);
    // The two circle rows were built with seven cells and must have gained an eighth with the new
    // column.
    cellsMatchColumns();
    for (int i = 0; i < report->GetColumns()->GetCount(); ++i)
        EXPECT_EQ(report->GetColumns()->GetAt(i)->GetItemIndex(), i);

    // The only row with kind 4 goes: its column goes, its record stays and brings it back in place.
    report->RemoveRecordsEx({report->GetRecords()->GetAt(2)});
    // Kinds 1 to 3 still have values in the circle rows. Kind 4 had its single value in the row
    // just removed, so its column is the one to go.
    basic->RemoveEmptyResultColumns();
    EXPECT_EQ(captions().size(), 3u);
    cellsMatchColumns();
    // The record in the column manager outlives the column. The test stops here if it is gone,
    // because records found by kind are dereferenced further down.
    ASSERT_NE(GetGVLResultColumnManager().Find(kind(4)), nullptr);
    // Removing the row did not touch the measure in the scene, so it can be shown again.
    AddBasicRow(basic, line);
    EXPECT_EQ(captions().size(), 4u);
    cellsMatchColumns();

    // Dragging the last result column (position 7) to position 5 rotates the records of 5 to 7 and the
    // cells follow their columns.
    CGVLResultColumnManager& records = GetGVLResultColumnManager();
    // The manager's index need not equal the column position, so the later checks are relative to
    // this one. It is copied as a number because the drag changes the record.
    const int index5 = records.Find(kind(2))->Index;
    LQUiReportColumns* columns = report->GetColumns();
    ASSERT_EQ(columns->GetCount(), 8);
    // Row 0 is C1 and column 5 is kind 2, so this is the text for the value 1.0. It is expected at
    // column 6 after the drag.
    const CString before = report->GetRecords()->GetAt(0)->GetItem(5)->GetCaption(nullptr);
    // This moves the column in the control. The window learns of it from the notification sent
    // next and then brings the records and cells in line.
    columns->ChangeColumnOrder(5, columns->GetAt(7));
    report->SendMessageToParent(nullptr, nullptr, columns->GetAt(7), LQUI_NM_REPORT_COLUMNORDERCHANGED,
                                nullptr);
    // Kinds 2, 3, 4 at positions 5 to 7 become 4, 2, 3: the dragged one takes the lowest index and
    // the others move up by one.
    EXPECT_EQ(records.Find(kind(4))->Index, index5);
    EXPECT_EQ(records.Find(kind(2))->Index, index5 + 1);
    EXPECT_EQ(records.Find(kind(3))->Index, index5 + 2);
    EXPECT_EQ(dynamic_cast<CLQReportColumn*>(columns->GetAt(5))->GetID(), kind(4));
    EXPECT_EQ(report->GetRecords()->GetAt(0)->GetItem(6)->GetCaption(nullptr), before);
    // The item indexes are numbered anew after the move, so position and cell index agree again.
    for (int i = 0; i < columns->GetCount(); ++i)
        EXPECT_EQ(columns->GetAt(i)->GetItemIndex(), i);
    cellsMatchColumns();

    // A column switched through "Columns" keeps its state in the record, "Hide Column" does not.
    HeaderMenu(basic, 6, CGVLResultWnd::ID_COLUMN_FIRST + 6);
    // After the drag position 6 holds kind 2, the column that was at 5 before.
    EXPECT_EQ(records.Find(kind(2))->Show, 0);
    HeaderMenu(basic, 7, CGVLResultWnd::ID_HIDE_COLUMN);
    EXPECT_FALSE(columns->GetAt(7)->IsVisible());
    // Kind 3 is now at position 7. Its column is hidden in this window while the shared record
    // still says that it is shown.
    EXPECT_EQ(records.Find(kind(3))->Show, 1);
}

TEST_F(ResultWindows, RowMenusLeaveOutWhatTheSelectionCannotDo)
{
    CGVLResultUserWnd* user = Make<CGVLResultUserWnd>();
    CLQReportControl* report = user->GetReportControl();
    CGEProgramBase* program = m_scene.AddProgram("PA");
    // Measure A belongs to the program and B has none. The renaming at the end needs a row with a
    // program.
    CGEMeasureBase* a = Measure(m_scene, "A", {1.0}, 1, program);
    CGEMeasureBase* b = Measure(m_scene, "B", {2.0}, 1);
    for (CGEMeasureBase* m : {a, b})
        report->AddRecordEx(
            new CGVLResultUserRecord(m->GetProgramBase(), m, ResultModelScene::Element(m, 0, 0), 0, nullptr));
    LQUiReportRows* rows = report->GetRows();
    // Leaves m_answer at 0, so the menus are recorded and no command follows.
    const auto rightClick = [&](LQUiReportRow* row) {
        const POINT at{5, 30};
        report->SendMessageToParent(row, nullptr, nullptr, LQUI_NM_REPORT_RCLICK, &at);
    };
    rightClick(nullptr);
    // A click beside the rows brings up no menu at all.
    EXPECT_EQ(m_menus, 0);
    // The message names the clicked row but does not select it, so the test selects it itself.
    rows->GetAt(0)->SetSelected(TRUE);
    rightClick(rows->GetAt(0));
    EXPECT_TRUE(has(m_menu, "&Rename"));
    // A point has no fitting method: no "Detail Result".
    EXPECT_FALSE(has(m_menu, "D&etail Result"));
    EXPECT_TRUE(has(m_menu, "&Statistic Result"));
    // Nothing is unselected in between, so row 0 stays selected next to row 1, and renaming needs
    // a single row.
    rows->GetAt(1)->SetSelected(TRUE);
    rightClick(rows->GetAt(1));
    EXPECT_FALSE(has(m_menu, "&Rename"));
    EXPECT_EQ(m_menus, 2);

    // A child row alone is not renamed either; a top-level row is, in the Tool column.
    CGVLResultRecord* top = static_cast<CGVLResultRecord*>(report->GetRecords()->GetAt(0));
    report->AddRecordEx(new CGVLResultUserRecord(program, a, ResultModelScene::Element(a, 0, 0), 1, top),
                        top);
    report->UnSelectRows(nullptr);
    // The child was inserted under its parent, so row 1 is now the child and no longer B.
    rows->GetAt(1)->SetSelected(TRUE);
    EXPECT_FALSE(user->CanRename());
    report->UnSelectRows(nullptr);
    rows->GetAt(0)->SetSelected(TRUE);
    ASSERT_TRUE(user->CanRename());
    // The command goes straight to the window, without a menu.
    user->SendMessage(WM_COMMAND, CGVLResultWnd::ID_EDIT_RENAME, 0);
    LQUiReportInplaceEdit* edit = report->GetInplaceEdit();
    ASSERT_TRUE(edit->IsEditing());
    // The confirmed text renames the row's program.
    edit->SetWindowText("Renamed");
    edit->EndEdit(TRUE);
    // Row 0 shows measure A, so the text typed in its Tool cell ends up as the name of that
    // measure's program.
    EXPECT_STREQ(program->GetProgramName().GetString(), "Renamed");
}

TEST_F(ResultWindows, TheDiagramHeaderCheckSwitchesEveryListedAnnotation)
{
    CGVLResultUserWnd* user = Make<CGVLResultUserWnd>();
    CLQReportControl* report = user->GetReportControl();
    std::vector<CGEResultElement*> elements;
    for (const char* name : {"A", "B", "C"}) {
        CGEMeasureBase* m = Measure(m_scene, name, {1.0}, 1);
        // The scene owns the elements. The list just keeps their addresses for the check after the
        // switch.
        elements.push_back(ResultModelScene::Element(m, 0, 0));
        report->AddRecordEx(new CGVLResultUserRecord(nullptr, m, elements.back(), 0, nullptr));
    }
    // The columns stand in the order of the row's cells, so the cell constant also finds the
    // column.
    auto* diagram =
        static_cast<CLQReportColumn*>(report->GetColumns()->GetAt(CGVLResultUserRecord::kItemDiagram));
    // Going to 1 and then to 0 makes at least one of the steps a real change, whatever state the
    // elements started with.
    for (int state : {1, 0}) {
        diagram->SetChecked(state, TRUE);
        for (CGEResultElement* element : elements)
            EXPECT_EQ(element->IsShowDiagram(), state);
    }
}

TEST_F(ResultWindows, StatisticRowsTable)
{
    const struct
    {
        const char* what;
        std::vector<double> values;
        // For 10.001, 10.003 and 10.005 the squared deviations add up to 0.000008. Divided by 3
        // and rooted that is 0.00163, shown as 0.002. The count is shown as "3" without decimals,
        // and an empty list gives empty texts, even for the count.
        std::vector<std::string> rows; // Average ... Sample
    } cases[] = {
        {"three diameters",
         {10.001, 10.003, 10.005},
         {"10.003", "0.002", "10.005", "10.001", "0.004", "30.009", "3"}},
        {"one value", {10.001}, {"10.001", "0.000", "10.001", "10.001", "0.000", "10.001", "1"}},
        {"no values", {}, {"", "", "", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CArray<double, double> values;
        for (double v : c.values)
            values.Add(v);
        // The kinds are numbered as in the rows of the window: 0 is the average, 1 the deviation
        // and 6 the sample count.
        for (int kind = 0; kind < 7; ++kind)
            EXPECT_EQ(std::string(CGVLResultStatisticWnd::FormatStatistic(kind, values, "%.3f").GetString()),
                      c.rows[static_cast<std::size_t>(kind)]);
    }
    // A large offset keeps the deviation's precision.
    CArray<double, double> offset;
    // The mean of these is 0.00002 and their variance about 2.96e-8. The squares of the shifted
    // values are near 1e12, where neighbouring doubles lie about 1e-4 apart, so subtracting the
    // squared mean from the mean square would lose the result.
    const double noise[] = {1e-4, -2e-4, 3e-4, 0.0, -1e-4};
    long double mean = 0;
    for (double n : noise) {
        offset.Add(1e6 + n);
        mean += 1e6L + n;
    }
    mean /= 5;
    long double squares = 0;
    for (double n : noise)
        squares += (1e6L + n - mean) * (1e6L + n - mean);
    // Divides by the count, 5, and not by 4, so the expected deviation is that of the whole set.
    const double reference = static_cast<double>(std::sqrt(squares / 5));
    // The deviation is about 0.000172, so the format needs many decimals. With three it would read
    // as 0.
    const double got = std::atof(CGVLResultStatisticWnd::FormatStatistic(1, offset, "%.12f").GetString());
    EXPECT_NEAR(got, reference, reference * 1e-6);
}

TEST_F(ResultWindows, StatisticColumnsFollowTheKindsAndCountTheirOwnValues)
{
    CGVLResultStatisticWnd* statistic = Make<CGVLResultStatisticWnd>();
    // Records for the kinds, kind 3 first in order.
    CGVLResultColumnManager& records = GetGVLResultColumnManager();
    records.AddColumn(kind(3), "Z", 50);
    records.AddColumn(kind(1), "D", 50);
    records.AddColumn(kind(2), "X", 50);
    // The window was made before these records existed, so its rows are built again to have cells
    // for the new kinds.
    statistic->ResetRows();
    CGEMeasurePtrArray measures;
    // Both circles have the kinds 1 and 2, the line has kind 3 alone. The columns therefore differ
    // in how many values they hold.
    measures.Add(Measure(m_scene, "C1", {10.001, 1.0}, 1));
    measures.Add(Measure(m_scene, "C2", {10.003, 3.0}, 1));
    measures.Add(Measure(m_scene, "L1", {7.0}, 3));
    // Old columns go first, then the measures are added, then the numbers are worked out from
    // them.
    statistic->RemoveStatisticColumns();
    statistic->AddMeasures(measures);
    ASSERT_EQ(statistic->UpdateStatistics(), 1);
    CLQReportControl* report = statistic->GetReportControl();
    // The columns follow the order of the manager's records, with kind 3 first, although the
    // circles were added before the line.
    EXPECT_EQ(VisibleCaptions(statistic), (std::vector<std::string>{"Name", "Z", "D", "X"}));
    // Row 6 is the sample count. Cell 1 is kind 3 with one value and cell 2 is kind 1 with two, so
    // a count of measures, 3, would be wrong in both.
    LQUiReportRecord* sample = report->GetRecords()->GetAt(6);
    EXPECT_STREQ(sample->GetItem(1)->GetCaption(nullptr).GetString(), "1");
    EXPECT_STREQ(sample->GetItem(2)->GetCaption(nullptr).GetString(), "2");
    // The average of 10.001 and 10.003. The 7.0 of the line is of another kind and stays out of
    // it.
    EXPECT_STREQ(report->GetRecords()->GetAt(0)->GetItem(2)->GetCaption(nullptr).GetString(), "10.002");

    // Nothing selected: no result columns, empty rows.
    statistic->RemoveStatisticColumns();
    // An update without measures still succeeds. It leaves the name column and the seven rows.
    ASSERT_EQ(statistic->UpdateStatistics(), 1);
    EXPECT_EQ(report->GetColumns()->GetCount(), 1);
    EXPECT_EQ(report->GetRecords()->GetCount(), 7);
}

} // namespace
