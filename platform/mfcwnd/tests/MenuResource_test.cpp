// Menus and accelerator tables from resource scripts: compiled by the script reader, loaded back as a
// menu tree and a working table; bytes that do not parse give nothing.

#include <mfcwnd/MenuResource.h>

#include <mfcwnd/ResourceScript.h>

#include <testsupport/TempDir.h>

#include <win32/Resource.h>
#include <win32/WindowInput.h>

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Writes text as en.rc and compiles it. With error given, the caller gets the message, or an empty
// string on success; without it, a script that fails to read fails the test.
ResourceScript read(const lqtest::TempDir& dir, const std::string& text, std::string* error = nullptr)
{
    // The temporary stream closes at the end of this statement, so the reader finds the text
    // complete.
    std::ofstream(dir.File("en.rc")) << text;
    ResourceScript script;
    std::string e;
    const bool ok = ReadResourceScript(dir.Path().string(), dir.File("en.rc"), &script, &e);
    if (error)
        *error = ok ? "" : e;
    else
        EXPECT_TRUE(ok) << e;
    return script;
}

TEST(MenuResource, AMenuScriptLoadsAsItsTree)
{
    lqtest::TempDir dir;
    // Positions count separators and popups too: under File, 0 is Open, 1 the separator, 2 Recent
    // and 3 Exit.
    const ResourceScript script = read(dir, "MENU 110\n"
                                            "  POPUP \"&File\"\n"
                                            "    MENUITEM \"&Open...\\tCtrl+O\" 57601\n"
                                            "    MENUITEM SEPARATOR\n"
                                            "    POPUP \"Recent\"\n"
                                            "      MENUITEM \"None\" 1 GRAYED\n"
                                            "    END\n"
                                            "    MENUITEM \"E&xit\" 57665\n"
                                            "  END\n"
                                            "  POPUP \"&Help\"\n"
                                            "    MENUITEM \"&About\" 57664 CHECKED\n"
                                            "  END\n"
                                            "END\n");
    ASSERT_EQ(script.menus.count(110), 1u);
    const std::vector<BYTE>& bytes = script.menus.at(110);
    HMENU handle = ParseMenuResource(bytes.data(), bytes.size());
    CMenu* menu = CMenu::FromHandle(handle);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->GetMenuItemCount(), 2);
    CString text;
    // By position, because a popup has no command id to look it up with.
    menu->GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(text, "&File");
    CMenu* file = menu->GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->GetMenuItemCount(), 4);
    EXPECT_EQ(file->GetMenuItemID(0), 57601u);
    file->GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(text, "&Open...\tCtrl+O");
    // The separator takes a position and reports id 0.
    EXPECT_EQ(file->GetMenuItemID(1), 0u);
    ASSERT_NE(file->GetSubMenu(2), nullptr);
    EXPECT_TRUE(file->GetSubMenu(2)->GetMenuState(0, MF_BYPOSITION) & MF_GRAYED);
    EXPECT_EQ(file->GetMenuItemID(3), 57665u);
    EXPECT_TRUE(menu->GetSubMenu(1)->GetMenuState(57664, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(DestroyMenu(handle));
    // The handle is dead after the first call, so destroying it again must fail.
    EXPECT_FALSE(DestroyMenu(handle));

    // Every cut of the bytes is refused or gives a whole menu, never a read past the end.
    for (std::size_t n = 0; n < bytes.size(); ++n)
        if (HMENU cut = ParseMenuResource(bytes.data(), n))
            EXPECT_TRUE(DestroyMenu(cut));
    // Cutting just the last byte already makes the whole menu unreadable.
    EXPECT_EQ(ParseMenuResource(bytes.data(), bytes.size() - 1), nullptr);
}

TEST(MenuResource, AcceleratorScriptsGiveWorkingTables)
{
    lqtest::TempDir dir;
    const ResourceScript script = read(dir, "ACCELERATORS 110\n"
                                            "  \"o\" 57601 VIRTKEY CONTROL\n"
                                            "  VK_F5 32771 VIRTKEY\n"
                                            "  VK_DELETE 57632 VIRTKEY SHIFT ALT\n"
                                            "END\n");
    ASSERT_EQ(script.accelerators.count(110), 1u);
    const std::vector<BYTE>& bytes = script.accelerators.at(110);
    // Three entries of 8 bytes each; the 16 bytes parsed at the end of the test are therefore two
    // whole entries without the end mark.
    EXPECT_EQ(bytes.size(), 24u);
    HACCEL table = ParseAcceleratorResource(bytes.data(), bytes.size());
    ASSERT_NE(table, nullptr);
    ACCEL entries[3] = {};
    ASSERT_EQ(CopyAcceleratorTableA(table, entries, 3), 3);
    // A letter given as VIRTKEY becomes its virtual key code, which is the capital, so o is read
    // as O.
    EXPECT_EQ(entries[0].key, 'O');
    EXPECT_EQ(entries[0].fVirt, FVIRTKEY | FCONTROL);
    EXPECT_EQ(entries[0].cmd, 57601);
    EXPECT_EQ(entries[1].key, VK_F1 + 4);
    EXPECT_EQ(entries[2].key, VK_DELETE);
    // The end mark that the last entry has in the bytes does not show in the flags of the table.
    EXPECT_EQ(entries[2].fVirt, FVIRTKEY | FSHIFT | FALT);
    DestroyAcceleratorTable(table);

    // As a resource of the program, found by id.
    AddModuleResource(nullptr, RT_ACCELERATOR, 4242, bytes.data(), bytes.size());
    HACCEL loaded = LoadAcceleratorsA(nullptr, MAKEINTRESOURCE(4242));
    ASSERT_NE(loaded, nullptr);
    // With no buffer the call copies nothing and returns the number of entries.
    EXPECT_EQ(CopyAcceleratorTableA(loaded, nullptr, 0), 3);
    DestroyAcceleratorTable(loaded);
    EXPECT_EQ(LoadAcceleratorsA(nullptr, MAKEINTRESOURCE(4243)), nullptr);
    EXPECT_EQ(LoadMenuA(nullptr, MAKEINTRESOURCE(4242)), nullptr) << "a table is no menu";
    // Without its last entry marked, a table is not taken.
    EXPECT_EQ(ParseAcceleratorResource(bytes.data(), 16), nullptr);
}

TEST(MenuResource, ScriptErrorsNameTheirLine)
{
    const struct
    {
        const char* text;
        const char* where;
    } cases[] = {
        {"MENU 1\n  MENUITEM \"x\" 5 BOLD\nEND\n", ":2:"},    {"MENU 1\n  POPUP \"x\"\n  END\n", ":0:"},
        {"ACCELERATORS 1\n  VK_F25 5 VIRTKEY\nEND\n", ":2:"}, {"ACCELERATORS 1\n  \"ab\" 5\nEND\n", ":2:"},
        {"MENU 1\n  EDITTEXT 1 0 0 1 1\nEND\n", ":2:"},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so no script is read from the one before.
        lqtest::TempDir dir;
        std::string error;
        read(dir, c.text, &error);
        EXPECT_NE(error.find(c.where), std::string::npos) << c.text << " -> " << error;
    }
}

} // namespace
