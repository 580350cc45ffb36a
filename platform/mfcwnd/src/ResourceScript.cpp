#include <mfcwnd/ResourceScript.h>

#include <win32/Resource.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const std::string& file, int line, const std::string& what)
{
    throw std::runtime_error(file + ":" + std::to_string(line) + ": " + what);
}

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
                if (text[i] == '\\' && i + 1 < text.size())
                    raw += text[i++];
                raw += text[i++];
            }
            if (i == text.size())
                fail(file, line, "unterminated text");
            ++i;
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
constexpr DWORD kChildVisible = 0x50000000;
constexpr ShortItem kShortItems[] = {
    {"EDITTEXT", "EDIT", 0x00810000},       // WS_BORDER | WS_TABSTOP | ES_LEFT
    {"COMBOBOX", "COMBOBOX", 0x00010001},   // WS_TABSTOP | CBS_SIMPLE
    {"LISTBOX", "LISTBOX", 0x00800001},     // WS_BORDER | LBS_NOTIFY
    {"SCROLLBAR", "SCROLLBAR", 0x00000000}, // SBS_HORZ
};

void readResources(const std::string& folder, const std::string& file, ResourceScript& script)
{
    std::ifstream in(file);
    if (!in)
        fail(file, 0, "cannot read the file");
    std::string text;
    DialogTemplate dialog;
    long dialogId = -1;
    for (int line = 1; std::getline(in, text); ++line) {
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        const auto w = words(text, file, line);
        if (w.empty() || w[0][0] == '#')
            continue;
        auto n = [&](std::size_t i) { return number(w.at(i), file, line); };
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
        if (w[0] == "DIALOG") {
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
            script.files[{type, static_cast<UINT>(n(1))}] =
                std::vector<BYTE>(std::istreambuf_iterator<char>(data), std::istreambuf_iterator<char>());
        } else {
            fail(file, line, "unknown statement " + w[0]);
        }
    }
    if (dialogId >= 0)
        fail(file, 0, "DIALOG without END");
}

} // namespace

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
