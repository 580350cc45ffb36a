/*
 * Reads text scripts of menus, accelerators, dialogs and binary files, and tables of strings, into
 * maps keyed by id. Each script line is split into words, and readResources acts on the first word
 * and on which block is open. Menus and accelerators are compiled to the byte layout that
 * ParseMenuResource and ParseAcceleratorResource read. Errors travel as exceptions carrying file
 * and line, and the two public functions turn them into a false return and a message.
 */
#include <mfcwnd/ResourceScript.h>

#include <mfcwnd/Accelerator.h>
#include <mfcwnd/MenuResource.h>

#include <win32/Resource.h>
#include <win32/WindowInput.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const std::string& file, int line, const std::string& what)
{
    throw std::runtime_error(file + ":" + std::to_string(line) + ": " + what);
}

// Base 0 accepts 0x10 as 16, but also reads a leading zero as octal, so 010 is 8. The whole word
// must be a number: 12a fails because strtol stops at the a.
long number(const std::string& text, const std::string& file, int line)
{
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 0);
    if (text.empty() || *end)
        fail(file, line, "not a number: " + text);
    return v;
}

std::string unescape(const std::string& text, const std::string& file, int line)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size())
            fail(file, line, "escape at the end of the line");
        switch (text[i]) {
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case '\\':
            out += '\\';
            break;
        case '"':
            out += '"';
            break;
        default:
            fail(file, line, std::string("unknown escape \\") + text[i]);
        }
    }
    return out;
}

void readStrings(const std::string& file, std::map<UINT, std::string>& strings)
{
    std::ifstream in(file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (text.empty() || text[0] == '#')
            continue;
        // Only the first tab separates; later ones belong to the text.
        const auto tab = text.find('\t');
        if (tab == std::string::npos)
            fail(file, line, "expected <id><TAB><text>");
        const long id = number(text.substr(0, tab), file, line);
        const std::string value = unescape(text.substr(tab + 1), file, line);
        strings[static_cast<UINT>(id)] = value;
    }
}

// Words of a line; quoted words keep their blanks and escapes are resolved.
std::vector<std::string> words(const std::string& text, const std::string& file, int line)
{
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\t') {
            ++i;
            continue;
        }
        if (text[i] == '"') {
            std::string raw;
            ++i;
            while (i < text.size() && text[i] != '"') {
                // Copies the backslash together with the character after it, so an escaped quote
                // mark does not end the text. The escapes are resolved afterwards, in one go.
                if (text[i] == '\\' && i + 1 < text.size())
                    raw += text[i++];
                raw += text[i++];
            }
            if (i == text.size())
                fail(file, line, "unterminated text");
            ++i;
            // The opening quote mark stays on the word as a marker, the closing one is dropped.
            // This is how later code tells a quoted END or #5 from the bare word, and why an empty
            // text still gives a word that is not empty.
            out.push_back("\"" + unescape(raw, file, line));
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t')
            ++i;
        out.push_back(text.substr(start, i - start));
    }
    return out;
}

// Strips the marker left by words(). An empty text arrives as the mark alone and comes back as an
// empty string.
std::string quoted(const std::string& word, const std::string& file, int line)
{
    if (word.empty() || word[0] != '"')
        fail(file, line, "expected a quoted text");
    return word.substr(1);
}

// The class and default style of the short item statements.
struct ShortItem
{
    const char* keyword;
    const char* className;
    DWORD style;
};
// Added to each short item, whether its style is written out or taken from the table. CONTROL
// lines get their style exactly as written.
constexpr DWORD kChildVisible = 0x50000000;
constexpr ShortItem kShortItems[] = {
    {"EDITTEXT", "EDIT", 0x00810000},       // WS_BORDER | WS_TABSTOP | ES_LEFT
    {"COMBOBOX", "COMBOBOX", 0x00010001},   // WS_TABSTOP | CBS_SIMPLE
    {"LISTBOX", "LISTBOX", 0x00800001},     // WS_BORDER | LBS_NOTIFY
    {"SCROLLBAR", "SCROLLBAR", 0x00000000}, // SBS_HORZ
};

// One entry of a menu while it is being read. A popup uses children and leaves id unused; a
// separator has neither text nor an id of its own.
struct MenuNode
{
    WORD flags = 0;
    UINT id = 0;
    std::string text;
    std::vector<MenuNode> children;
};

// Low byte first, as the resource readers expect: 0x1234 becomes 34 12. Bits above the sixteenth
// are dropped.
void putWord(std::vector<BYTE>& out, unsigned value)
{
    out.push_back(static_cast<BYTE>(value & 0xFF));
    out.push_back(static_cast<BYTE>((value >> 8) & 0xFF));
}

// Writes a level depth first, with each popup's children right behind its text. The last item of a
// level carries kMenuEnd, the reader's only sign that the level is over.
void compileMenu(const std::vector<MenuNode>& items, std::vector<BYTE>& out)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MenuNode& item = items[i];
        putWord(out, item.flags | (i + 1 == items.size() ? kMenuEnd : 0u));
        if (!(item.flags & MF_POPUP))
            putWord(out, item.id);
        out.insert(out.end(), item.text.begin(), item.text.end());
        out.push_back(0);
        if (item.flags & MF_POPUP)
            compileMenu(item.children, out);
    }
}

struct VirtualKeyName
{
    const char* name;
    UINT key;
};
constexpr VirtualKeyName kVirtualKeys[] = {
    {"VK_BACK", VK_BACK},
    {"VK_TAB", VK_TAB},
    {"VK_RETURN", VK_RETURN},
    {"VK_ESCAPE", VK_ESCAPE},
    {"VK_SPACE", VK_SPACE},
    {"VK_PRIOR", VK_PRIOR},
    {"VK_NEXT", VK_NEXT},
    {"VK_END", VK_END},
    {"VK_HOME", VK_HOME},
    {"VK_LEFT", VK_LEFT},
    {"VK_UP", VK_UP},
    {"VK_RIGHT", VK_RIGHT},
    {"VK_DOWN", VK_DOWN},
    {"VK_INSERT", VK_INSERT},
    {"VK_DELETE", VK_DELETE},
    {"VK_ADD", VK_ADD},
    {"VK_SUBTRACT", VK_SUBTRACT},
    {"VK_MULTIPLY", VK_MULTIPLY},
    {"VK_DIVIDE", VK_DIVIDE},
    {"VK_PAUSE", VK_PAUSE},
};

// Takes a quoted character, a key name or a plain number from 1 to 0xFFFF. With VIRTKEY a small
// letter becomes its capital, because the virtual key codes of letters are those of the capitals:
// "a" gives 0x41, but 0x61 without VIRTKEY.
UINT acceleratorKey(const std::string& word, bool virtKey, const std::string& file, int line)
{
    if (word[0] == '"') {
        if (word.size() != 2)
            fail(file, line, "an accelerator character is one character");
        const char c = word[1];
        return virtKey && c >= 'a' && c <= 'z' ? static_cast<UINT>(c - 'a' + 'A') : static_cast<UINT>(c);
    }
    for (const VirtualKeyName& k : kVirtualKeys)
        if (word == k.name)
            return k.key;
    if (word.size() >= 4 && word.compare(0, 4, "VK_F") == 0) {
        const long n = number(word.substr(4), file, line);
        if (n < 1 || n > 24)
            fail(file, line, "no such function key: " + word);
        // The function keys have consecutive codes, so VK_F5 is VK_F1 plus 4.
        return VK_F1 + static_cast<UINT>(n - 1);
    }
    const long n = number(word, file, line);
    if (n <= 0 || n > 0xFFFF)
        fail(file, line, "not a key: " + word);
    return static_cast<UINT>(n);
}

// Works as a state machine over the lines: a block's opening statement sets its id, the lines
// inside add to a local, and END stores the result in script. When an error is thrown, script may
// already be partly filled.
void readResources(const std::string& folder, const std::string& file, ResourceScript& script)
{
    std::ifstream in(file);
    if (!in)
        fail(file, 0, "cannot read the file");
    std::string text;
    DialogTemplate dialog;
    // This and the ids of menus and accelerators are -1 while no such block is open.
    long dialogId = -1;
    long menuId = -1;
    std::vector<MenuNode> menu;
    // The path of open levels, innermost last. The pointers stay valid because a level gets no new
    // item while a popup inside it is open, so its vector does not reallocate.
    std::vector<std::vector<MenuNode>*> menuLevels;
    long accelId = -1;
    std::vector<ACCEL> accels;
    for (int line = 1; std::getline(in, text); ++line) {
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        const auto w = words(text, file, line);
        if (w.empty() || w[0][0] == '#')
            continue;
        auto n = [&](std::size_t i) { return number(w.at(i), file, line); };
        // Unsigned, since a style with the top bit set, such as 0x80000000, does not fit a 32-bit
        // long.
        auto style = [&](std::size_t i) {
            return static_cast<DWORD>(std::strtoul(w.at(i).c_str(), nullptr, 0));
        };
        auto place = [&](DialogItemTemplate& item, std::size_t at) {
            item.x = static_cast<short>(n(at));
            item.y = static_cast<short>(n(at + 1));
            item.cx = static_cast<short>(n(at + 2));
            item.cy = static_cast<short>(n(at + 3));
        };
        const ShortItem* shortItem = nullptr;
        for (const ShortItem& s : kShortItems)
            if (w[0] == s.keyword)
                shortItem = &s;
        const bool open = dialogId >= 0 || menuId >= 0 || accelId >= 0;
        // Open menus and accelerator tables are tested first, so that whatever is not valid inside
        // them is reported there and not taken for a statement of its own.
        if (menuId >= 0 && w[0] != "END") {
            if (w[0] == "POPUP" && w.size() == 2) {
                MenuNode popup;
                popup.flags = MF_POPUP;
                popup.text = quoted(w[1], file, line);
                menuLevels.back()->push_back(std::move(popup));
                menuLevels.push_back(&menuLevels.back()->back().children);
            } else if (w[0] == "MENUITEM" && w.size() == 2 && w[1] == "SEPARATOR") {
                MenuNode separator;
                separator.flags = MF_SEPARATOR;
                menuLevels.back()->push_back(separator);
            } else if (w[0] == "MENUITEM" && w.size() >= 3) {
                MenuNode item;
                item.text = quoted(w[1], file, line);
                item.id = static_cast<UINT>(n(2));
                for (std::size_t i = 3; i < w.size(); ++i) {
                    if (w[i] == "GRAYED")
                        item.flags |= MF_GRAYED;
                    else if (w[i] == "CHECKED")
                        item.flags |= MF_CHECKED;
                    else
                        fail(file, line, "unknown menu item option " + w[i]);
                }
                menuLevels.back()->push_back(std::move(item));
            } else {
                fail(file, line, "expected POPUP, MENUITEM or END inside a menu");
            }
        } else if (accelId >= 0 && w[0] != "END") {
            if (w.size() < 2)
                fail(file, line, "an accelerator needs a key and a command");
            ACCEL entry{0, 0, 0};
            // The options are read before the key, because VIRTKEY decides how a quoted letter is
            // converted.
            for (std::size_t i = 2; i < w.size(); ++i) {
                if (w[i] == "VIRTKEY")
                    entry.fVirt |= FVIRTKEY;
                else if (w[i] == "CONTROL")
                    entry.fVirt |= FCONTROL;
                else if (w[i] == "SHIFT")
                    entry.fVirt |= FSHIFT;
                else if (w[i] == "ALT")
                    entry.fVirt |= FALT;
                else
                    fail(file, line, "unknown accelerator option " + w[i]);
            }
            entry.key = static_cast<WORD>(acceleratorKey(w[0], entry.fVirt & FVIRTKEY, file, line));
            entry.cmd = static_cast<WORD>(n(1));
            accels.push_back(entry);
        } else if ((w[0] == "MENU" || w[0] == "ACCELERATORS") && w.size() == 2 && !open) {
            if (w[0] == "MENU") {
                menuId = n(1);
                menu.clear();
                menuLevels.assign(1, &menu);
            } else {
                accelId = n(1);
                accels.clear();
            }
        } else if (w[0] == "END" && menuId >= 0) {
            // Each END closes one level, and only the outermost compiles the menu. With one popup
            // the depth goes from 1 to 2, then back to 1 at the first END and to 0 at the second.
            menuLevels.pop_back();
            if (menuLevels.empty()) {
                std::vector<BYTE> bytes;
                putWord(bytes, 0); // version
                putWord(bytes, 0); // header size
                compileMenu(menu, bytes);
                script.menus[static_cast<UINT>(menuId)] = bytes;
                menuId = -1;
            }
        } else if (w[0] == "END" && accelId >= 0) {
            std::vector<BYTE> bytes;
            // Four words for each entry, the last a filler, with kAccelLast on the final entry as
            // the end mark.
            for (std::size_t i = 0; i < accels.size(); ++i) {
                putWord(bytes, accels[i].fVirt | (i + 1 == accels.size() ? kAccelLast : 0u));
                putWord(bytes, accels[i].key);
                putWord(bytes, accels[i].cmd);
                putWord(bytes, 0);
            }
            script.accelerators[static_cast<UINT>(accelId)] = bytes;
            accelId = -1;
        } else if (w[0] == "DIALOG") {
            if (w.size() != 11 || dialogId >= 0)
                fail(file, line, "DIALOG needs 10 values and comes outside another dialog");
            dialog = DialogTemplate{};
            dialogId = n(1);
            dialog.x = static_cast<short>(n(2));
            dialog.y = static_cast<short>(n(3));
            dialog.cx = static_cast<short>(n(4));
            dialog.cy = static_cast<short>(n(5));
            dialog.style = style(6);
            dialog.exStyle = style(7);
            dialog.caption = quoted(w[8], file, line);
            dialog.pointSize = static_cast<WORD>(n(9));
            dialog.faceName = quoted(w[10], file, line);
        } else if (w[0] == "CONTROL") {
            if (w.size() != 9 || dialogId < 0)
                fail(file, line, "CONTROL needs 8 values inside a dialog");
            DialogItemTemplate item;
            item.id = static_cast<UINT>(n(1));
            item.className = (w[2][0] == '"' ? w[2].substr(1) : w[2]).c_str();
            if (item.className.IsEmpty())
                fail(file, line, "CONTROL needs a class name");
            place(item, 3);
            item.style = style(7);
            // A bare #5 refers to text number 5, while a quoted "#5" still starts with its quote
            // mark and is taken as literal text.
            if (w[8][0] == '#')
                item.textId = static_cast<UINT>(number(w[8].substr(1), file, line));
            else
                item.text = quoted(w[8], file, line).c_str();
            dialog.items.push_back(item);
        } else if (shortItem) {
            if ((w.size() != 6 && w.size() != 7) || dialogId < 0)
                fail(file, line, w[0] + " needs 5 values and a style at most, inside a dialog");
            DialogItemTemplate item;
            item.id = static_cast<UINT>(n(1));
            item.className = shortItem->className;
            place(item, 2);
            // A seventh word replaces the default style completely; it is not added to it.
            item.style = (w.size() == 7 ? style(6) : shortItem->style) | kChildVisible;
            dialog.items.push_back(item);
        } else if (w[0] == "END") {
            if (dialogId < 0)
                fail(file, line, "END without DIALOG");
            script.dialogs[static_cast<UINT>(dialogId)] = dialog;
            dialogId = -1;
        } else if (w[0] == "BITMAP" || w[0] == "ICON" || w[0] == "ANIMATION") {
            if (w.size() != 3)
                fail(file, line, w[0] + " needs an id and a file");
            const WORD type = w[0] == "BITMAP" ? RT_BITMAP : w[0] == "ICON" ? RT_ICON : RT_ANIMATION;
            std::ifstream data(folder + "/" + quoted(w[2], file, line), std::ios::binary);
            if (!data)
                fail(file, line, "cannot read " + w[2].substr(1));
            // The type is part of the key, so a bitmap and an icon may share an id.
            script.files[{type, static_cast<UINT>(n(1))}] =
                std::vector<BYTE>(std::istreambuf_iterator<char>(data), std::istreambuf_iterator<char>());
        } else {
            fail(file, line, "unknown statement " + w[0]);
        }
    }
    if (dialogId >= 0)
        fail(file, 0, "DIALOG without END");
    if (menuId >= 0 || accelId >= 0)
        fail(file, 0, "MENU or ACCELERATORS without END");
}

} // namespace

// Parses into a local and moves it over only on success, so a failed read leaves the caller's
// script untouched. error may be null, script may not.
bool ReadResourceScript(const std::string& folder, const std::string& file, ResourceScript* script,
                        std::string* error)
{
    try {
        ResourceScript read;
        readResources(folder, file, read);
        *script = std::move(read);
        return true;
    } catch (const std::exception& e) {
        if (error)
            *error = e.what();
        return false;
    }
}

// Follows the same rule; on success the map is replaced as a whole, not merged with what it held.
bool ReadStringTable(const std::string& file, std::map<UINT, std::string>* strings, std::string* error)
{
    try {
        std::map<UINT, std::string> read;
        readStrings(file, read);
        *strings = std::move(read);
        return true;
    } catch (const std::exception& e) {
        if (error)
            *error = e.what();
        return false;
    }
}
