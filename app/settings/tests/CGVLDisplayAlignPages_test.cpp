// The Display and PCS preference pages: working copies committed on apply, the registry values behind
// the capture format and the live synchronisation, and the deletions of coordinate systems.

#include <quendalsettings/CGVLAlignPropertyWnd.h>
#include <quendalsettings/CGVLDisplayPropertyWnd.h>

#include <gaugeengine/CGEAlignBase.h>
#include <gaugeengine/CGEAlignObjectXYOrigin.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEMeasureObjectPoint.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>

#include <lquimanager/CLQUIRenameDlg.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQRegistry.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CComboBox.h>
#include <mfcwnd/CDialog.h>
#include <mfcwnd/CEdit.h>
#include <mfcwnd/CListBox.h>
#include <mfcwnd/WindowFunctions.h>

#include <testsupport/LanguageFolder.h>
#include <testsupport/TempRegistry.h>
#include <testsupport/TestApp.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kFormat = "CaptureSaveFormat";
constexpr const char* kSyncLive = "ObjectSyncLive";
// Lies outside the numbers that the tests store, which run from -1 to 7, so an absent value cannot
// be mistaken for a stored -1.
constexpr int kMissing = -100;

class DisplayAlignPages : public lqtest::TempRegistry
{
protected:
    void SetUp() override
    {
        // The base comes first, because it prepares the registry in which the key below is
        // created.
        lqtest::TempRegistry::SetUp();
        lqtest::TestApp();
        ASSERT_TRUE(m_program.Install({{9, "en"}}));
        ASSERT_TRUE(Registry().CreateKey(CLQRegistry::HKeyCurrentUser, Root()));
        // Both values are removed so that a page opened without further preparation meets them
        // missing. The key stays open in m_registry, and the tests later store their values
        // through it.
        Registry().DeleteValue(kFormat);
        Registry().DeleteValue(kSyncLive);
    }
    void TearDown() override
    {
        // Both handlers are static, and the tests install lambdas that refer to their own local
        // variables. Left in place, they would be called after those variables are gone.
        CGVLDisplayPropertyWnd::SetDockingSiteMover(nullptr);
        CGVLAlignPropertyWnd::SetAppliedHandler(nullptr);
        lqtest::TempRegistry::TearDown();
    }

    static CString Root() { return LQF_GetGlobalAppInfo().GetRegistryTotalRootKey(); }
    CLQRegistry& Registry() { return m_registry; }
    int Stored(const char* name)
    {
        // Uses a registry object of its own, so the answer does not depend on the state of the one
        // in the fixture. A missing key and a missing value both give kMissing.
        CLQRegistry registry;
        int value = kMissing;
        if (!registry.OpenKey(CLQRegistry::HKeyCurrentUser, Root()) || !registry.GetValue(name, value))
            return kMissing;
        return value;
    }
    template <class Page> void Open(Page& page)
    {
        page.SetPage(TRUE);
        ASSERT_TRUE(page.Create(nullptr));
    }
    static CButton* Button(CDialog& page, UINT id)
    {
        return dynamic_cast<CButton*>(page.GetDlgItem(static_cast<int>(id)));
    }
    // A click as the user makes it; the check (expected afterwards) follows the button's own rules.
    static void Click(CDialog& page, UINT id, int check)
    {
        // Clicking the Qt button toggles it and sends its signals, so the page's handlers run as
        // they do for a user. A disabled button ignores the click, and the check below then fails.
        Button(page, id)->GetButtonWidget()->click();
        EXPECT_EQ(Button(page, id)->GetCheck(), check) << id;
    }
    static CComboBox* Formats(CDialog& page) { return dynamic_cast<CComboBox*>(page.GetDlgItem(957)); }

    lqtest::LanguageFolder m_program;
    CLQRegistry m_registry;
};

TEST_F(DisplayAlignPages, MissingValuesAreWrittenWithTheirDefaults)
{
    // Nothing is stored at this point, and opening the page is enough to write both defaults; no
    // apply is involved.
    CLQDisplayProperty live;
    CGVLDisplayPropertyWnd page(live);
    Open(page);
    EXPECT_EQ(Stored(kFormat), 1);
    EXPECT_EQ(Stored(kSyncLive), 1);
    EXPECT_EQ(Formats(page)->GetCount(), 5);
    EXPECT_EQ(Formats(page)->GetCurSel(), 1);
    EXPECT_EQ(Button(page, 889)->GetCheck(), BST_CHECKED);
    page.DestroyWindow();
}

TEST_F(DisplayAlignPages, TheFormatListShowsTheStoredValueAndKeepsOneOutsideTheList)
{
    // The list has five entries, so 0 to 4 can be shown. A stored 5 shows no selection and is
    // still 5 after applying, which means the empty selection is not written over it. With a
    // stored 7 and entry 3 chosen, 3 is stored.
    const struct
    {
        int stored;
        int shown;
        int choose; // -1: no choice
        int afterApply;
    } cases[] = {
        {0, 0, -1, 0}, {4, 4, 2, 2}, {5, -1, -1, 5}, {-1, -1, -1, -1}, {7, -1, 3, 3},
    };
    for (const auto& c : cases) {
        Registry().SetValue(kFormat, c.stored);
        CLQDisplayProperty live;
        CGVLDisplayPropertyWnd page(live);
        Open(page);
        EXPECT_EQ(Formats(page)->GetCurSel(), c.shown) << c.stored;
        if (c.choose >= 0) {
            QComboBox* combo = Formats(page)->GetComboWidget();
            combo->setCurrentIndex(c.choose);
            // Qt emits activated for a choice made by the user but not for setCurrentIndex, so the
            // test has to send the signal itself for the page to notice.
            Q_EMIT combo->activated(c.choose);
            EXPECT_TRUE(page.IsModified());
        }
        page.OnPreferenceApply();
        EXPECT_EQ(Stored(kFormat), c.afterApply) << c.stored;
        page.DestroyWindow();
    }
}

TEST_F(DisplayAlignPages, TheSyncBoxIsOnForAnyStoredNumberButZeroAndApplyStoresOneOrZero)
{
    // Reading is wide and writing is narrow: 7 and -1 both show a checked box, and applying turns
    // either of them into 1.
    const struct
    {
        int stored;
        int check;
    } cases[] = {{0, BST_UNCHECKED}, {1, BST_CHECKED}, {7, BST_CHECKED}, {-1, BST_CHECKED}};
    for (const auto& c : cases) {
        Registry().SetValue(kSyncLive, c.stored);
        CLQDisplayProperty live;
        CGVLDisplayPropertyWnd page(live);
        Open(page);
        EXPECT_EQ(Button(page, 889)->GetCheck(), c.check) << c.stored;
        page.OnPreferenceApply();
        EXPECT_EQ(Stored(kSyncLive), c.check == BST_CHECKED ? 1 : 0) << c.stored;
        page.DestroyWindow();
    }
}

TEST_F(DisplayAlignPages, TheFocusBoxIsTheInverseOfTheFlagBothWays)
{
    // With the flag at 0 the box starts checked, and clicking it clears the box and sets the flag
    // to 1; with the flag at 1 everything runs the other way. Both starting points are tried so
    // that a missing inversion in either direction is found.
    for (int flag : {0, 1}) {
        CLQDisplayProperty live;
        live.SetFocusImage(flag);
        CGVLDisplayPropertyWnd page(live);
        Open(page);
        EXPECT_EQ(Button(page, 886)->GetCheck(), flag ? BST_UNCHECKED : BST_CHECKED) << flag;
        Click(page, 886, flag ? BST_CHECKED : BST_UNCHECKED);
        // GetProperty gives the page's working copy; the live settings are not changed before an
        // apply.
        EXPECT_EQ(page.GetProperty().IsFocusImage(), flag ? 0 : 1);
        EXPECT_TRUE(page.IsModified());
        // Back to where it was: nothing differs from the live settings.
        Click(page, 886, flag ? BST_UNCHECKED : BST_CHECKED);
        EXPECT_FALSE(page.IsModified());
        page.DestroyWindow();
    }
}

TEST_F(DisplayAlignPages, ANewDockingSiteMovesTheLiveWindowOnce)
{
    std::vector<int> moves;
    // Records every call with its site, so the comparison at the end checks both the number of
    // moves and their target.
    CGVLDisplayPropertyWnd::SetDockingSiteMover([&](int site) { moves.push_back(site); });
    CLQDisplayProperty live;
    // Site 0 belongs to button 883 and site 1 to button 884. The two exclude each other, so
    // clicking one clears the other.
    live.SetDockingSite(static_cast<CLQDisplayProperty::VIDEO_DOCKING_SITE>(0));
    CGVLDisplayPropertyWnd page(live);
    Open(page);
    EXPECT_EQ(Button(page, 883)->GetCheck(), BST_CHECKED);
    Click(page, 884, BST_CHECKED);
    EXPECT_EQ(Button(page, 883)->GetCheck(), BST_UNCHECKED);
    EXPECT_TRUE(page.IsModified());
    page.OnPreferenceApply();
    EXPECT_EQ(static_cast<int>(live.GetDockingSite()), 1);
    EXPECT_FALSE(page.IsModified());
    // The live settings already hold site 1, so this second apply must not move the window again.
    page.OnPreferenceApply();
    EXPECT_EQ(moves, std::vector<int>{1});
    page.DestroyWindow();
}

TEST_F(DisplayAlignPages, ResetTakesTheLiveSettingsAndKeepsTheRegistryControls)
{
    CLQDisplayProperty live;
    live.SetAutoSave(0);
    CGVLDisplayPropertyWnd page(live);
    Open(page);
    Click(page, 887, BST_CHECKED);
    // Button 887 belongs to the display settings and 889 to a registry value. Reset brings back
    // the first from the live settings but leaves the second as the user set it, so the next apply
    // still stores 0 for it.
    Click(page, 889, BST_UNCHECKED);
    EXPECT_EQ(page.GetProperty().IsAutoSave(), 1);
    page.OnPreferenceReset();
    EXPECT_FALSE(page.IsModified());
    EXPECT_EQ(page.GetProperty().IsAutoSave(), 0);
    EXPECT_EQ(Button(page, 887)->GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(Button(page, 889)->GetCheck(), BST_UNCHECKED);
    page.OnPreferenceApply();
    EXPECT_EQ(Stored(kSyncLive), 0);
    EXPECT_EQ(live.IsAutoSave(), 0);
    page.DestroyWindow();
}

// ---- PCS page ----------------------------------------------------------------------------------------

class AlignPage : public DisplayAlignPages
{
protected:
    void SetUp() override
    {
        DisplayAlignPages::SetUp();
        m_live.RemoveAll();
        m_live.Initialize();
        // In single mode a new system replaces the part system.
        m_live.SetMultiPCS(1);
        for (const char* name : {"PCS 1", "PCS 2", "PCS 3"})
            m_systems.push_back(Add(name));
    }
    void TearDown() override
    {
        CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
        // The measures sit in a global manager and would otherwise carry over into the next test.
        measures.UnSelectObjects();
        measures.DeleteAllObjects();
        m_live.RemoveAll();
        DisplayAlignPages::TearDown();
    }
    CGEAlignBase* Add(const char* name)
    {
        auto* system = new CGEAlignObjectXYOrigin();
        CLQGUID id;
        id.Create();
        // The qualified name calls the base's own SetID and passes by anything that the derived
        // class declares under the same name.
        system->CGEAlignBase::SetID(id);
        if (CLQGraphicObjectBase* shape = system->GetGraphicObject())
            if (shape->GetObjectProperty())
                shape->GetObjectProperty()->SetName(name);
        m_live.AddAlign(system);
        return system;
    }
    // Reads the texts from the list control, so the tests compare what the user sees and not the
    // data behind it.
    static std::vector<std::string> Lines(CGVLAlignPropertyWnd& page)
    {
        std::vector<std::string> lines;
        CListBox* list = page.GetList();
        for (int i = 0; list && i < list->GetCount(); ++i) {
            CString text;
            list->GetText(i, text);
            lines.emplace_back(text.GetString());
        }
        return lines;
    }

    CGEAlignManager m_live;
    // Plain pointers into m_live. An apply replaces the live systems, so ids or names needed after
    // that have to be copied beforehand.
    std::vector<CGEAlignBase*> m_systems;
};

TEST_F(AlignPage, TheListShowsTheSystemsWithTheActiveOneCurrent)
{
    m_live.SetActiveAlign(m_systems[1]);
    CGVLAlignPropertyWnd page(&m_live);
    Open(page);
    EXPECT_EQ(Lines(page), (std::vector<std::string>{"MCS", "PCS 1", "PCS 2", "PCS 3"}));
    EXPECT_EQ(page.GetList()->GetCurSel(), 2);
    // The id is the same but the object is another one. Ids survive the copying and are the way to
    // match a line with its live system.
    EXPECT_EQ(page.GetLineAlign(2)->GetID(), m_systems[1]->GetID());
    EXPECT_NE(page.GetLineAlign(2), m_systems[1]) << "lines point into the working copy";
    page.DestroyWindow();
}

TEST_F(AlignPage, DeletingKeepsTheActiveSystem)
{
    // The active system outlasts both ways of deleting. With all three part systems selected and
    // the middle one active, "PCS 2" remains next to "MCS"; deleting all keeps whichever one is
    // active.
    const struct
    {
        const char* name;
        int active; // index into the part systems
        bool all;
        std::vector<std::string> left;
    } cases[] = {
        {"selected with the active", 1, false, {"MCS", "PCS 2"}},
        {"all, active last", 2, true, {"MCS", "PCS 3"}},
        {"all, active first", 0, true, {"MCS", "PCS 1"}},
    };
    for (const auto& c : cases) {
        // No case applies its page, so m_live and the pointers in m_systems stay valid from one
        // case to the next.
        m_live.SetActiveAlign(m_systems[c.active]);
        CGVLAlignPropertyWnd page(&m_live);
        Open(page);
        if (c.all) {
            page.OnDeleteAll();
        } else {
            page.SelectLines({1, 2, 3}, 3);
            page.OnDelete();
        }
        EXPECT_EQ(Lines(page), c.left) << c.name;
        EXPECT_EQ(page.GetList()->GetCurSel(), 0) << c.name;
        EXPECT_TRUE(page.IsModified()) << c.name;
        EXPECT_EQ(m_live.GetAlignCount(), 4) << "nothing live before apply: " << c.name;
        page.DestroyWindow();
    }
}

TEST_F(AlignPage, DeletingOnlyTheActiveSystemChangesNothing)
{
    m_live.SetActiveAlign(m_systems[0]);
    CGVLAlignPropertyWnd page(&m_live);
    Open(page);
    page.SelectLines({1}, 1);
    page.OnDelete();
    EXPECT_EQ(Lines(page).size(), 4u);
    EXPECT_FALSE(page.IsModified());
    page.DestroyWindow();
}

TEST_F(AlignPage, MeasuresOfDeletedSystemsFallBackToTheNearestEarlierSurvivor)
{
    m_live.SetActiveAlign(m_systems[2]);
    // The live systems are replaced on apply: keep their ids.
    std::vector<CLQGUID> ids;
    for (CGEAlignBase* system : m_systems)
        ids.push_back(system->GetID());
    const CLQGUID mcs = m_live.GetAlign(0)->GetID();
    // An id that no system carries. A measure with it goes to the active system, here ids[2], and
    // not to a neighbour in the list.
    CLQGUID unknown;
    unknown.Create();
    CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
    const struct
    {
        const char* name;
        CLQGUID before;
        std::vector<int> deleted; // lines
        CLQGUID after;
    } cases[] = {
        {"deleted, earlier survives", ids[1], {2}, ids[0]},
        {"deleted with all earlier part systems", ids[1], {1, 2}, mcs},
        {"kept", ids[0], {2}, ids[0]},
        {"no system at all", unknown, {2}, ids[2]},
    };
    for (const auto& c : cases) {
        CGEAlignManager saved;
        // Applying changes m_live, so each case works from this copy and puts it back at the end.
        // The ids are kept in the copy, which is why the table can be filled once before the loop.
        saved = m_live;
        auto* measure = new CGEMeasureObjectPoint();
        measure->SetAlignID(c.before);
        // The manager takes over the new measure, and DeleteAllObjects removes it at the end of
        // the case. The pointer is therefore read before that call.
        measures.AddObject(measure);
        int applied = 0;
        CGVLAlignPropertyWnd::SetAppliedHandler([&] { ++applied; });
        CGVLAlignPropertyWnd page(&m_live);
        Open(page);
        // The last deleted line also serves as the current one, so a case needs at least one line.
        page.SelectLines(c.deleted, c.deleted.back());
        page.OnDelete();
        page.OnPreferenceApply();
        EXPECT_EQ(applied, 1) << c.name;
        EXPECT_EQ(m_live.GetAlignCount(), 4 - static_cast<int>(c.deleted.size())) << c.name;
        EXPECT_EQ(measure->GetAlignID(), c.after) << c.name;
        page.DestroyWindow();
        measures.DeleteAllObjects();
        m_live = saved;
    }
}

TEST_F(AlignPage, SingleModeMovesEveryMeasureToTheActiveSystem)
{
    m_live.SetMultiPCS(1);
    m_live.SetActiveAlign(m_systems[0]);
    // Copied now, because the system behind m_systems[0] is replaced when the page applies.
    const CLQGUID active = m_systems[0]->GetID();
    auto* m = new CGEMeasureObjectPoint();
    // The measure starts on a system other than the active one, so the move can be seen.
    m->SetAlignID(m_systems[2]->GetID());
    GetGEMeasureObjectManager().AddObject(m);
    CGVLAlignPropertyWnd page(&m_live);
    Open(page);
    Click(page, 916, BST_CHECKED);
    EXPECT_TRUE(page.IsModified());
    page.OnPreferenceApply();
    EXPECT_EQ(m_live.IsMultiPCS(), 0);
    EXPECT_EQ(m->GetAlignID(), active);
    EXPECT_FALSE(page.IsModified());
    page.DestroyWindow();
}

TEST_F(AlignPage, RenameTakesTheNewNameAndACancelChangesNothing)
{
    // The cancelled pass runs first on untouched systems; if it changed anything live, the second
    // pass would not find "PCS 2" to start from.
    for (const int answer : {IDCANCEL, IDOK}) {
        CGVLAlignPropertyWnd page(&m_live);
        Open(page);
        page.SelectLines({2}, 2);
        // OnRename opens a modal dialog and does not return until it closes. The timer is queued
        // beforehand and fires inside the dialog's event loop, where it can fill in the name and
        // press the button.
        QTimer::singleShot(0, [answer] {
            auto* dialog = dynamic_cast<CDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* edit = dynamic_cast<CEdit*>(dialog->GetDlgItem(static_cast<int>(IDC_LQUI_RENAME_EDIT)));
            ASSERT_NE(edit, nullptr);
            // The name is typed in both passes, so that Cancel really has an entry to discard.
            edit->GetLineEdit()->setText("Datum A");
            dynamic_cast<CButton*>(dialog->GetDlgItem(answer))->GetButtonWidget()->click();
        });
        page.OnRename();
        if (answer == IDCANCEL) {
            EXPECT_EQ(Lines(page)[2], "PCS 2");
            EXPECT_FALSE(page.IsModified());
        } else {
            EXPECT_EQ(Lines(page)[2], "Datum A");
            EXPECT_EQ(page.GetList()->GetCurSel(), 2);
            EXPECT_EQ(std::string(page.GetLineAlign(2)->GetGraphicObject()->GetObjectProperty()->GetName()),
                      "Datum A");
            EXPECT_TRUE(page.IsModified());
            // Until here the new name exists just in the working copy; applying carries it to the
            // live system on the same line.
            page.OnPreferenceApply();
            EXPECT_EQ(std::string(m_live.GetAlign(2)->GetGraphicObject()->GetObjectProperty()->GetName()),
                      "Datum A");
        }
        page.DestroyWindow();
    }
}

} // namespace

namespace {

TEST_F(AlignPage, ButtonsFollowTheSelectionWhileIdle)
{
    const struct
    {
        std::vector<int> selected;
        int current;
        bool rename, remove;
    } cases[] = {
        {{}, 1, false, false},    {{0}, 0, true, false},     {{2}, 2, true, true},
        {{1, 2}, 2, false, true}, {{0, 1}, 0, false, false},
    };
    CGVLAlignPropertyWnd page(&m_live);
    Open(page);
    auto enabled = [&](int id) { return IsWindowEnabled(*page.GetDlgItem(id)) != FALSE; };
    for (const auto& c : cases) {
        page.SelectLines(c.selected, c.current);
        // The buttons are brought up to date in the idle handler and not by the selection itself,
        // so the test has to call it before looking.
        page.OnKickIdle(0, 0);
        EXPECT_EQ(enabled(921), c.rename) << c.current;
        EXPECT_EQ(enabled(925), c.rename) << c.current;
        EXPECT_EQ(enabled(922), c.remove) << c.current;
        EXPECT_TRUE(enabled(923));
    }
    // No part system has been made active in this test, so none is kept and a single line remains.
    // Button 923 depends on the number of lines and not on the selection.
    page.OnDeleteAll();
    page.OnKickIdle(0, 0);
    EXPECT_FALSE(enabled(923)) << "one line left";
    page.DestroyWindow();
}

} // namespace
