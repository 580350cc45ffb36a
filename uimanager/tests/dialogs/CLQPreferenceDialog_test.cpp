/*
 * Drives the preference dialog with recording pages and a recording owner window, and checks which
 * pages are told to apply, reset or cancel and which notes the owner gets. Pages and owner write
 * to one Log, the pages their calls and the owner its notification messages. Templates and group
 * texts are registered as module resources before a page is made. A test adds its pages, registers
 * a step for the modal loop, runs DoModal and compares the log afterwards.
 */
#include <lquimanager/CLQPreferenceDialog.h>

#include <lquimanager/LQUIManagerMessages.h>

#include "../common/UIManagerTestSupport.h"

#include <mfc/Exceptions.h>
#include <mfcwnd/AfxModuleState.h>
#include <mfcwnd/DialogMessages.h>
#include <mfcwnd/WindowFunctions.h>

#include <win32/Resource.h>

#include <testsupport/TempHome.h>
#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

namespace {

// Two template sizes, 120 x 60 and 220 x 150 dialog units, let the sizing test tell the largest
// page from the other.
constexpr UINT kSmallPage = 34001;
constexpr UINT kLargePage = 34002;
// Page ids are the string ids of their navigator groups.
constexpr UINT kDisplay = 34101;
constexpr UINT kZoom = 34102;
constexpr UINT kGrid = 34103;

// Builds the resources in memory: one dialog template for each page size and one string for each
// navigator group. Page creation and the group captions look them up by these ids, so the fixture
// calls this before any page exists.
void RegisterResources()
{
    for (const auto& [id, cx, cy] :
         {std::tuple<UINT, short, short>{kSmallPage, 120, 60}, {kLargePage, 220, 150}}) {
        DialogTemplate d;
        d.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
        d.cx = cx;
        d.cy = cy;
        d.items = {{1100, BS_AUTOCHECKBOX | WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10, 100, 12, "BUTTON",
                    "Live", 0}};
        const auto bytes = BuildDialogTemplate(d);
        AddModuleResource(nullptr, RT_DIALOG, id, bytes.data(), bytes.size());
    }
    for (const auto& [id, text] : {std::pair<UINT, const char*>{kDisplay, "Display\nThe image window."},
                                   {kZoom, "Zoom\nZoom steps."},
                                   {kGrid, "Grid\nThe grid."}}) {
        AddModuleResource(nullptr, RT_STRING, id, text, std::strlen(text));
    }
}

// Shared by reference between the fixture, its pages and its owner windows, so it must outlive
// them all. Notes and calls are separate lists; the order between a note and a call is not
// recorded.
struct Log
{
    std::vector<std::pair<WPARAM, LPARAM>> notes;
    std::vector<std::string> calls;
};

// Writes its name to the log before handing on to the base class, so a call that the base makes in
// turn appears after the one that caused it. The base is always called, which keeps the page's
// normal behaviour in the test.
class Page : public CLQPreferencePage
{
public:
    Page(UINT templateId, const char* name, Log& log)
        : CLQPreferencePage(templateId, nullptr), m_name(name), m_log(log)
    {
    }
    void OnPreferenceApply() override
    {
        m_log.calls.push_back(std::string("apply ") + m_name);
        CLQPreferencePage::OnPreferenceApply();
    }
    void OnPreferenceReset() override
    {
        m_log.calls.push_back(std::string("reset ") + m_name);
        CLQPreferencePage::OnPreferenceReset();
    }
    void Cancel() override
    {
        m_log.calls.push_back(std::string("cancel ") + m_name);
        CLQPreferencePage::Cancel();
    }
    LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam) override
    {
        ++idles;
        return CLQPreferencePage::OnKickIdle(wParam, lParam);
    }
    // Counted on the page and not in the log, since idle messages may come any number of times.
    int idles = 0;

private:
    const char* m_name;
    Log& m_log;
};

class Owner : public CWnd
{
public:
    explicit Owner(Log& log) : m_log(log)
    {
        Create(nullptr, "owner", WS_POPUP, RECT{0, 0, 300, 200}, nullptr, 0);
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Notes are recorded and then still passed to the base, so the window answers as a plain
        // one would.
        if (message == LQMSG_PREFERENCE_NOTIFY)
            m_log.notes.emplace_back(wParam, lParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    Log& m_log;
};

class PreferenceHost : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        RegisterResources();
    }
    // A page made as the callers make it: embedded, its messages to the owner.
    Page* MakePage(UINT templateId, const char* name, CWnd* owner)
    {
        // The page is made with new and not deleted by the tests: once added, it goes with the
        // dialog's window, as the page count of 0 after OK shows.
        auto* page = new Page(templateId, name, m_log);
        // Embedding and the message window are set before Create, so the page already has both
        // when its window comes up.
        page->SetPage(TRUE);
        page->SetMessageWnd(owner);
        EXPECT_TRUE(page->Create(owner));
        return page;
    }

    lqtest::TempHome m_home;
    Log m_log;
};

using Notes = std::vector<std::pair<WPARAM, LPARAM>>;

} // namespace

TEST_F(PreferenceHost, OkAppliesTheModifiedPagesInTheirOrderThenTellsTheClose)
{
    Owner owner(m_log);
    CLQPreferenceDialog dialog(&owner, "Settings");
    dialog.SetDialogID(77);
    Page* display = MakePage(kSmallPage, "display", &owner);
    Page* zoom = MakePage(kLargePage, "zoom", &owner);
    Page* grid = MakePage(kSmallPage, "grid", &owner);
    dialog.AddPage(kDisplay, display);
    dialog.AddPage(kZoom, zoom);
    dialog.AddPage(kGrid, grid);
    // The index counts from 0 in the order of adding, so 1 opens on the zoom page.
    dialog.SetInitialPage(1);
    CString title;
    uimtest::WhenModal([&] {
        title = GetWindowTextString(dialog.m_hWnd);
        EXPECT_EQ(dialog.GetCurrentPageID(), kZoom);
        EXPECT_EQ(dialog.GetCurrentPage(), zoom);
        // The last page is marked before the first on purpose: the expected order, display then
        // grid, must come from the order of adding and not from the order of change.
        grid->SetModified(TRUE);
        display->SetModified(TRUE);
        uimtest::Click(&dialog, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(title, "Settings");
    // Each applied page is told by its id and the close by the dialog's id, 77. The untouched zoom
    // page appears in neither list.
    EXPECT_EQ(
        m_log.notes,
        (Notes{{LQPREFERENCE_APPLIED, kDisplay}, {LQPREFERENCE_APPLIED, kGrid}, {LQPREFERENCE_OK, 77}}));
    EXPECT_EQ(m_log.calls, (std::vector<std::string>{"apply display", "apply grid"}));
    EXPECT_EQ(dialog.GetPageCount(), 0) << "the pages went with the window";
}

TEST_F(PreferenceHost, CancelCancelsOnlyModifiedPagesAndTellsOnlyTheClose)
{
    Owner owner(m_log);
    CLQPreferenceDialog dialog(&owner);
    dialog.SetDialogID(5);
    Page* display = MakePage(kSmallPage, "display", &owner);
    Page* zoom = MakePage(kSmallPage, "zoom", &owner);
    dialog.AddPage(kDisplay, display);
    dialog.AddPage(kZoom, zoom);
    uimtest::WhenModal([&] {
        zoom->SetModified(TRUE);
        uimtest::Click(&dialog, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(m_log.notes, (Notes{{LQPREFERENCE_CANCEL, 5}}));
    // The changed page gets a cancel followed by a reset, the untouched display page gets neither,
    // and no note is sent for a single page.
    EXPECT_EQ(m_log.calls, (std::vector<std::string>{"cancel zoom", "reset zoom"}));
}

TEST_F(PreferenceHost, ApplyAndResetWorkOnTheShownPageAndAreEnabledWhileItIsModified)
{
    Owner owner(m_log);
    CLQPreferenceDialog dialog(&owner);
    Page* display = MakePage(kSmallPage, "display", &owner);
    Page* zoom = MakePage(kSmallPage, "zoom", &owner);
    dialog.AddPage(kDisplay, display);
    dialog.AddPage(kZoom, zoom);
    std::vector<bool> enabled;
    uimtest::WhenModal([&] {
        // The idle message brings the buttons up to date with the shown page, so it is sent before
        // their state is read, here and after each change below.
        dialog.SendMessage(WM_KICKIDLE, 0, 0);
        enabled.push_back(uimtest::IsEnabled(&dialog, IDC_LQPREFERENCE_APPLY));
        enabled.push_back(uimtest::IsEnabled(&dialog, IDC_LQPREFERENCE_RESET));
        // Apply on a page without changes still tells the owner.
        dialog.SendMessage(
            WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDC_LQPREFERENCE_APPLY), static_cast<WORD>(BN_CLICKED)),
            0);

        // The navigator's group click shows the other page.
        dialog.SendMessage(LQUI_TASKPANEL_NOTIFY, LQUX_TASKPANEL_GROUPCLICK,
                           reinterpret_cast<LPARAM>(dialog.GetPanel().FindGroup(kZoom)));
        EXPECT_EQ(dialog.GetCurrentPage(), zoom);
        EXPECT_GT(display->idles, 0) << "the idle message reaches the shown page";
        // Counted anew after the switch: one more idle message must leave this number alone,
        // because the hidden page no longer gets any.
        const int displayIdles = display->idles;
        dialog.SendMessage(WM_KICKIDLE, 0, 0);
        EXPECT_EQ(display->idles, displayIdles) << "and only that one";
        EXPECT_GT(zoom->idles, 0);
        EXPECT_FALSE(display->isVisible());
        EXPECT_TRUE(zoom->isVisible());
        EXPECT_EQ(zoom->parentWidget(), &dialog);
        zoom->SetModified(TRUE);
        dialog.SendMessage(WM_KICKIDLE, 0, 0);
        enabled.push_back(uimtest::IsEnabled(&dialog, IDC_LQPREFERENCE_APPLY));
        enabled.push_back(uimtest::IsEnabled(&dialog, IDC_LQPREFERENCE_RESET));
        uimtest::Click(&dialog, IDC_LQPREFERENCE_RESET);
        // Reset has cleared the change, so the page is marked again to give Apply something to do.
        zoom->SetModified(TRUE);
        uimtest::Click(&dialog, IDC_LQPREFERENCE_APPLY);
        // An id without a page shows nothing.
        dialog.SendMessage(LQUI_TASKPANEL_NOTIFY, LQUX_TASKPANEL_GROUPCLICK, 0);
        // Ending the dialog directly goes past OK and Cancel, so the notes hold the two applies
        // and no close.
        dialog.EndDialog(IDABORT);
    });
    EXPECT_EQ(dialog.DoModal(), IDABORT);
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, true, true}));
    // Apply on the unchanged display page is told as well, while the reset of zoom leaves no note.
    EXPECT_EQ(m_log.notes, (Notes{{LQPREFERENCE_APPLIED, kDisplay}, {LQPREFERENCE_APPLIED, kZoom}}));
    EXPECT_EQ(m_log.calls, (std::vector<std::string>{"apply display", "reset zoom", "apply zoom"}));
}

TEST_F(PreferenceHost, WithoutAWorkingNotifyWindowTheParentHears)
{
    Owner parent(m_log);
    Log other;
    // Made with new so that the second case can destroy it between setting it as the notify window
    // and opening the dialog.
    auto* gone = new Owner(other);
    const struct
    {
        const char* what;
        CWnd* notify;
        bool destroy;
    } cases[] = {{"no notify window", nullptr, false}, {"a notify window that is gone", gone, true}};
    for (const auto& c : cases) {
        m_log.notes.clear();
        CLQPreferenceDialog dialog(&parent);
        dialog.SetDialogID(9);
        // The window is still alive here in both cases; it goes just before DoModal in the second,
        // and the dialog has to notice that when it sends the close note.
        dialog.SetNotifyWnd(c.notify);
        dialog.AddPage(kDisplay, MakePage(kSmallPage, "display", &parent));
        if (c.destroy)
            delete gone;
        uimtest::WhenModal([&] { uimtest::Click(&dialog, IDOK); });
        EXPECT_EQ(dialog.DoModal(), IDOK) << c.what;
        EXPECT_EQ(m_log.notes, (Notes{{LQPREFERENCE_OK, 9}})) << c.what;
    }
    EXPECT_TRUE(other.notes.empty());
}

TEST_F(PreferenceHost, ADialogWithoutParentTellsTheMainWindow)
{
    Owner main(m_log);
    CWnd* previous = AfxGetMainWnd();
    // The previous main window is put back below, after the inner block has destroyed the dialog,
    // so later tests don't see a pointer to this local window.
    AfxSetMainWnd(&main);
    {
        CLQPreferenceDialog dialog(nullptr, "Preference");
        Page* display = MakePage(kSmallPage, "display", nullptr);
        dialog.AddPage(kDisplay, display);
        uimtest::WhenModal([&] {
            display->SetModified(TRUE);
            uimtest::Click(&dialog, IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }
    AfxSetMainWnd(previous);
    // SetDialogID was not called, so the close note carries 0.
    EXPECT_EQ(m_log.notes, (Notes{{LQPREFERENCE_APPLIED, kDisplay}, {LQPREFERENCE_OK, 0}}));
}

TEST_F(PreferenceHost, ADialogWithoutPagesClosesAtOnceAsWithOk)
{
    Owner owner(m_log);
    CLQPreferenceDialog dialog(&owner);
    dialog.SetDialogID(3);
    // No step is registered, as no loop may wait here: DoModal has to return by itself, and the
    // close note is still sent.
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(m_log.notes, (Notes{{LQPREFERENCE_OK, 3}}));
}

TEST_F(PreferenceHost, TheFirstOpeningTakesTheSmallestSizeThatShowsTheLargestPage)
{
    Owner owner(m_log);
    CLQPreferenceDialog dialog(&owner);
    Page* small = MakePage(kSmallPage, "small", &owner);
    Page* large = MakePage(kLargePage, "large", &owner);
    // Read before the page is added, while it still has the size its template gave it.
    const CSize largest = large->GetPageSize();
    dialog.AddPage(kDisplay, small);
    dialog.AddPage(kZoom, large);
    // Two pages allow the indexes 0 and 1, so 2 is the first one refused.
    EXPECT_THROW(dialog.SetInitialPage(2), CInvalidArgException);
    QSize minimum;
    QSize size;
    CRect page;
    CRect panel;
    uimtest::WhenModal([&] {
        minimum = dialog.minimumSize();
        size = dialog.size();
        page = dialog.GetPageRect();
        panel = dialog.GetPanelRect();
        dialog.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_EQ(size, minimum) << "the first opening";
    EXPECT_GE(page.Width(), largest.cx);
    EXPECT_GE(page.Height(), largest.cy);
    EXPECT_EQ(panel.right, page.left);
    // The panel takes 30 percent of the width, cut to a whole number: a width of 505 gives 151,
    // not 152. The page begins where the panel ends.
    EXPECT_EQ(panel.Width(), static_cast<int>(0.3 * size.width()));
    EXPECT_EQ(page.bottom, size.height() - 47);
}
