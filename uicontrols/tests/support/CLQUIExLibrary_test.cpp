/*
 * Checks where the UI library finds its texts and how it lends its resources to the running code.
 * A language switch picks the resource module, a scoped guard puts that module into the MFC module
 * state, and string loading follows whatever handle is current there. Further tests cover the
 * dialog base and the string manager built on the same state, and a hook that gives registered
 * windows dialog keys. The library object, module state and hook are shared by the whole process,
 * so the tests put back what they change.
 */
#include <lquiex/CLQUIExLibrary.h>

#include <lquiex/CLQDialogMessageHook.h>
#include <lquiex/CLQDialogState.h>
#include <lquiex/CLQManageState.h>
#include <lquiex/CLQResourceManager.h>

#include <lqappinfo/CLQLanguageInfo.h>
#include <lqappinfo/CLQProductManager.h>

#include <mfcwnd/AfxModuleState.h>
#include <mfcwnd/CButton.h>
#include <mfcwnd/CDialog.h>
#include <mfcwnd/WindowFunctions.h>

#include <win32/LastError.h>
#include <win32/Resource.h>

#include <testsupport/LanguageFolder.h>
#include <testsupport/TestApp.h>

#include <QApplication>
#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// LoadString searches from the current module state, so the same ID can give another text while a
// CLQManageState guard is alive.
CString Text(UINT id)
{
    CString s;
    s.LoadString(id);
    return s;
}

// A program folder with a UI folder holding language files and the tests' modules: ALT and ALT2 are
// resource modules, NOEXP has no resource export, BAD has tables that do not parse, OUT is a link to a
// module outside the UI folder.
class UIFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            m_folder.Install({{9, "ENG"}, {1, "ALT"}, {2, "ALT2"}, {3, "NOEXP"}, {4, "BAD"}, {5, "OUT"}}));
        const fs::path modules = LQ_UIEX_TEST_MODULES;
        for (const char* name : {"ALT", "ALT2", "NOEXP", "BAD"})
            fs::copy_file(modules / ("liblqUIEx " + std::string(name) + ".so"), Module(name));
        // The English module is the library's real one, taken from a different directory than the
        // test modules.
        fs::copy_file(fs::path(LQ_UIEX_MODULES) / "liblqUIEx ENG.so", Module("ENG"));
        // The link target is a copy of the working ALT module, so its place outside the UI folder
        // is the one reason left to refuse it.
        fs::copy_file(modules / "liblqUIEx ALT.so", m_folder.Root() / "outside.so");
        fs::create_symlink(m_folder.Root() / "outside.so", Module("OUT"));
    }

    fs::path Module(const char* name) const
    {
        return m_folder.Module(CLQUIExLibrary::GetModuleHandle(), name);
    }

    lqtest::LanguageFolder m_folder;
};

} // namespace

TEST_F(UIFolder, LanguageSwitchKeepsWorkingResourcesWhateverTheModule)
{
    CLQUIExLibrary& library = LQF_GetUIExLibrary();
    EXPECT_EQ(&library, &LQF_GetUIExLibrary());
    EXPECT_EQ(library.GetLanguage(), 9u);
    EXPECT_EQ(Text(17266), "OK"); // built in

    // An ID without a file must change nothing: the language stays 9 and no module is loaded.
    library.UpdateLanguage(0x77); // no language file
    EXPECT_EQ(library.GetLanguage(), 9u);
    EXPECT_EQ(library.GetResourceLibrary(), nullptr);

    library.UpdateLanguage(1);
    ASSERT_NE(library.GetResourceLibrary(), nullptr);
    EXPECT_EQ(library.GetLanguage(), 1u);
    EXPECT_TRUE(lqtest::LanguageFolder::IsLoaded(Module("ALT")));
    // The switch also hands the new module to the guard class, which is where later guards take
    // their handle from.
    EXPECT_EQ(CLQManageState::GetResourceHandle(), library.GetResourceLibrary());
    {
        // The inner scopes matter: the guard has to end before the unguarded lookup below can show
        // the library's own text.
        CLQManageState state;
        EXPECT_EQ(Text(17266), "Alt OK");
        EXPECT_EQ(Text(17261), "&Help") << "what the module lacks comes from the rest of the search";
    }
    EXPECT_EQ(Text(17266), "OK") << "without the guard the library's own resources answer first";

    // Selecting the loaded file again must not leave the library with a released module.
    library.UpdateLanguage(1); // the same file again
    EXPECT_EQ(library.GetLanguage(), 1u);
    {
        CLQManageState state;
        EXPECT_EQ(Text(17266), "Alt OK");
    }

    // Each ID has a file that is refused for another reason: no resource export, tables that do
    // not parse, and a link leading out of the folder. The previous language must keep working
    // after each failure.
    for (UINT foreign : {3u, 4u, 5u}) {
        library.UpdateLanguage(foreign);
        EXPECT_EQ(library.GetLanguage(), 1u) << foreign;
        CLQManageState state;
        EXPECT_EQ(Text(17266), "Alt OK") << foreign;
    }
    // Refused modules must not stay mapped in the process either.
    EXPECT_FALSE(lqtest::LanguageFolder::IsLoaded(Module("NOEXP")));
    EXPECT_FALSE(lqtest::LanguageFolder::IsLoaded(Module("BAD")));
    EXPECT_FALSE(lqtest::LanguageFolder::IsLoaded(m_folder.Root() / "outside.so"));

    HMODULE first = library.GetResourceLibrary();
    library.UpdateLanguage(2);
    EXPECT_NE(library.GetResourceLibrary(), first);
    // The former module is released once the new one has taken over.
    EXPECT_FALSE(lqtest::LanguageFolder::IsLoaded(Module("ALT")));
    {
        CLQManageState state;
        EXPECT_EQ(Text(17266), "Second OK");
        // ALT has just been found unloaded, so this text cannot be read from that module any more,
        // yet the ID still resolves.
        EXPECT_EQ(Text(60001), "Only in ALT") << "a language repeats the first one where it gives nothing";
    }

    // Ends on language 9, the one the test expects at its start.
    library.UpdateLanguage(9); // the library's own English module
    EXPECT_EQ(library.GetLanguage(), 9u);
    CLQManageState state;
    EXPECT_EQ(Text(17266), "OK");
    EXPECT_EQ(Text(17273), "Y&es to All");
}

TEST(CLQManageState, GuardsNestAndRestoreWhatTheyFound)
{
    AFX_MODULE_STATE* state = AfxGetModuleState();
    // The module info is static and shared with the library, so it is saved here and put back at
    // the end.
    HINSTANCE savedResource = CLQManageState::GetResourceHandle();
    HINSTANCE savedInstance = CLQManageState::GetInstanceHandle();
    // Made-up handles that are compared as values and never used to load anything.
    auto* a = reinterpret_cast<HINSTANCE>(0x10);
    auto* b = reinterpret_cast<HINSTANCE>(0x20);
    auto* own = reinterpret_cast<HINSTANCE>(0x30);
    CLQManageState::SetModuleInfo(a, b);
    // Starts from empty handles, because the guard fills the instance handle only where none is
    // set.
    state->m_hCurrentResourceHandle = nullptr;
    state->m_hCurrentInstanceHandle = nullptr;
    {
        CLQManageState outer;
        EXPECT_EQ(state->m_hCurrentResourceHandle, a);
        EXPECT_EQ(state->m_hCurrentInstanceHandle, b);
        // Stands for code that sets its own instance while a guard is active. The inner guard must
        // respect it, and the outer one must still restore null at its end.
        state->m_hCurrentInstanceHandle = own;
        {
            CLQManageState inner;
            EXPECT_EQ(state->m_hCurrentInstanceHandle, own) << "an instance module already set stays";
            inner.Undo();
            // A second Undo in a row has no further effect. Redo then applies the guard again, and
            // its destructor undoes it once more.
            inner.Undo();
            EXPECT_EQ(state->m_hCurrentInstanceHandle, own);
            inner.Redo();
            EXPECT_EQ(state->m_hCurrentResourceHandle, a);
        }
    }
    EXPECT_EQ(state->m_hCurrentResourceHandle, nullptr);
    EXPECT_EQ(state->m_hCurrentInstanceHandle, nullptr);

    // Without a resource module the guard has nothing to offer and leaves the current handle
    // alone, before and after its scope.
    CLQManageState::SetModuleInfo(nullptr, b);
    state->m_hCurrentResourceHandle = own;
    {
        CLQManageState idle;
        EXPECT_EQ(state->m_hCurrentResourceHandle, own);
    }
    EXPECT_EQ(state->m_hCurrentResourceHandle, own);
    state->m_hCurrentResourceHandle = nullptr;
    CLQManageState::SetModuleInfo(savedResource, savedInstance);
}

TEST(CLQDialogState, HoldsTheLibraryContextUntilReverted)
{
    // The using-declaration makes the base class method callable from the test.
    struct Dialog : CLQDialogState
    {
        using CLQDialogState::RevertResourceContext;
    };
    AFX_MODULE_STATE* state = AfxGetModuleState();
    state->m_hCurrentResourceHandle = nullptr;
    {
        Dialog dialog;
        EXPECT_EQ(state->m_hCurrentResourceHandle, CLQManageState::GetResourceHandle());
        dialog.RevertResourceContext();
        EXPECT_EQ(state->m_hCurrentResourceHandle, nullptr);
        // Reverting twice, and then once more through the destructor, must still leave the handle
        // at null.
        dialog.RevertResourceContext();
    }
    EXPECT_EQ(state->m_hCurrentResourceHandle, nullptr);
}

TEST(CLQResourceManager, ModuleTextsFirstThenTheKitsOwn)
{
    // The module holds a text for the close ID but none for the customize ID, so the two lookups
    // below take different paths: the module's "Zu" first, then the kit's own text.
    const auto table = BuildResourceTables({{RT_STRING, LQUI_IDS_CLOSE, {'Z', 'u'}}, {RT_STRING, 7, {'x'}}});
    HMODULE module = reinterpret_cast<HMODULE>(0x4711);
    ASSERT_TRUE(RegisterModuleResources(module, table.data(), table.size()));
    CLQResourceManager manager(module);
    CString text;
    EXPECT_TRUE(manager.LoadString(&text, LQUI_IDS_CLOSE));
    EXPECT_EQ(text, "Zu");
    EXPECT_TRUE(manager.LoadString(&text, LQUI_IDS_CUSTOMIZE));
    EXPECT_EQ(text, "Customize...");
    text = "kept";
    // An ID known to neither source reports FALSE and leaves the caller's string untouched.
    EXPECT_FALSE(manager.LoadString(&text, 0xBEEF));
    EXPECT_EQ(text, "kept");
    // The lookups leave no handle behind in the module state.
    EXPECT_EQ(AfxGetModuleState()->m_hCurrentResourceHandle, nullptr);

    CLQResourceManager copy = manager;
    // With no instance the module is skipped, and the same ID gives the kit's "Close" instead of
    // "Zu".
    copy.SetInstance(nullptr);
    EXPECT_TRUE(copy.LoadString(&text, LQUI_IDS_CLOSE));
    EXPECT_EQ(text, "Close");
    UnregisterModuleResources(module);
}

namespace {

// A modeless window with three buttons and an edit field; counts the commands it receives.
class KeyWindow : public CWnd
{
public:
    KeyWindow()
    {
        Create(nullptr, "keys", WS_POPUP, RECT{0, 0, 300, 200}, nullptr, 0);
        // The buttons get the IDs 100 to 102, and WS_TABSTOP makes them stations for the Tab key.
        for (int i = 0; i < 3; ++i)
            buttons[i].Create("b", WS_VISIBLE | WS_TABSTOP, RECT{10 + 60 * i, 10, 60 + 60 * i, 40}, this,
                              100 + i);
        // The edit field is a plain Qt widget without a control ID. The window owns it as its
        // parent and deletes it.
        edit = new QLineEdit(this);
        edit->setGeometry(10, 60, 100, 25);
        show();
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The control ID is noted before the base class handles the message, in order of arrival.
        if (message == WM_COMMAND)
            commands.push_back(LOWORD(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    CButton buttons[3];
    QLineEdit* edit;
    std::vector<UINT> commands;
};

} // namespace

TEST(CLQDialogMessageHook, RegisteredWindowsGetDialogKeysOnce)
{
    lqtest::TestApp();
    KeyWindow window;
    // Key and focus checks need an active window, as Qt reports no focus widget otherwise.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.buttons[0].setFocus();
    QTest::keyClick(window.buttons[0].GetButtonWidget(), Qt::Key_Return);
    EXPECT_TRUE(window.commands.empty()) << "an unregistered window has no dialog keys";

    EXPECT_FALSE(CLQDialogMessageHook::IsHookInstalled());
    // Installing twice succeeds but registers the window once: one Tab still moves one control,
    // and a single uninstall below removes the hook.
    EXPECT_EQ(CLQDialogMessageHook::InstallHook(window.m_hWnd), S_OK);
    EXPECT_EQ(CLQDialogMessageHook::InstallHook(window.m_hWnd), S_OK);
    EXPECT_TRUE(CLQDialogMessageHook::IsHookInstalled());
    // Removing a handle that was never registered is refused and must not disturb the window that
    // is.
    EXPECT_EQ(CLQDialogMessageHook::UninstallHook(reinterpret_cast<HWND>(0x1234)), E_INVALIDARG);
    EXPECT_TRUE(CLQDialogMessageHook::IsHookInstalled());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(GetFocus(), window.buttons[1].m_hWnd) << "one Tab moves the focus one control";
    // Return presses the focused button, here the second with ID 101, and Escape becomes IDCANCEL.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(window.commands, std::vector<UINT>{101});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(window.commands, (std::vector<UINT>{101, IDCANCEL}));
    // Ordinary characters must pass through to the field without being swallowed or doubled.
    // Return in the field has no button to press and falls back to IDOK.
    window.edit->setFocus();
    QTest::keyClicks(window.edit, "ab");
    EXPECT_EQ(window.edit->text(), "ab") << "other keys reach the control once";
    QTest::keyClick(window.edit, Qt::Key_Return);
    EXPECT_EQ(window.commands.back(), static_cast<UINT>(IDOK)) << "Enter without a default button is IDOK";

    EXPECT_EQ(CLQDialogMessageHook::UninstallHook(window.m_hWnd), S_OK);
    EXPECT_FALSE(CLQDialogMessageHook::IsHookInstalled());
    EXPECT_EQ(CLQDialogMessageHook::UninstallHook(window.m_hWnd), E_INVALIDARG);
    // After the removal the same key must add nothing, so the count is compared and not the last
    // command.
    const size_t count = window.commands.size();
    QTest::keyClick(window.edit, Qt::Key_Return);
    EXPECT_EQ(window.commands.size(), count);
}
