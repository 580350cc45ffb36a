// Compiles a module's lang/ folder for one language into a C++ source holding its resource table:
// lqrc <output.cpp> builtin|module <lang folder> <short name> [<fallback short name>]
//   <short>.txt  string table, lines "<id><TAB><UTF-8 text>" with the escapes \n \t \\ ; '#' starts a comment
//   <short>.rc   DIALOG <id> <x> <y> <cx> <cy> <style> <exstyle> "<caption>" <points> "<face>"
//                  CONTROL <id> <class> <x> <y> <cx> <cy> <style> "<text>" | #<string id>
//                END
//                BITMAP|ICON|ANIMATION <id> "<file relative to the folder>"
// Resources missing in the language are taken from the fallback language. "builtin" registers the table
// for the library it is linked into; "module" exports it as LQF_GetResourceTables of a language module.

#include <mfcwnd/DialogTemplate.h>

#include <win32/Resource.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using Items = std::map<std::pair<WORD, UINT>, std::vector<BYTE>>;

// Never returns, so callers need no return path after it. The text reads "file:line: what" and
// main prints it before exiting with 1.
[[noreturn]] void fail(const std::string& file, int line, const std::string& what)
{
    throw std::runtime_error(file + ":" + std::to_string(line) + ": " + what);
}

// Base 0 lets the prefix choose the base: "16" and "0x10" both give 16, while "010" gives 8. A
// rest that strtol did not take, as in "12a", is refused. Empty text needs its own test, because
// there the end pointer already stands on the terminator.
long number(const std::string& text, const std::string& file, int line)
{
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 0);
    if (text.empty() || *end)
        fail(file, line, "not a number: " + text);
    return v;
}

// Shared by both file formats. The escape \" is accepted besides the string table's own, since a
// quoted word of an .rc line can hold a quote only that way.
std::string unescape(const std::string& text, const std::string& file, int line)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps onto the character after the backslash, so the loop's own increment then passes
        // the whole pair. A backslash that ends the text has no partner and is refused.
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

void readStrings(const std::string& file, Items& items)
{
    std::ifstream in(file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        // getline removes only the line feed; without this a CR LF file would leave a CR at the
        // end of every text.
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (text.empty() || text[0] == '#')
            continue;
        // Only the first tab separates; later ones stay in the text. The line "57<TAB>Open\nfile"
        // becomes id 57 with a real line break in its text.
        const auto tab = text.find('\t');
        if (tab == std::string::npos)
            fail(file, line, "expected <id><TAB><text>");
        const long id = number(text.substr(0, tab), file, line);
        const std::string value = unescape(text.substr(tab + 1), file, line);
        // Assignment lets a later line with the same id replace the earlier one. The bytes are
        // stored without a terminator.
        items[{RT_STRING, static_cast<UINT>(id)}] = std::vector<BYTE>(value.begin(), value.end());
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
                // Takes the backslash together with its partner, so that an escaped quote does not
                // end the word. Both stay in raw for unescape: "a\"b" is collected as a\"b and
                // comes out as a"b.
                if (text[i] == '\\' && i + 1 < text.size())
                    raw += text[i++];
                raw += text[i++];
            }
            if (i == text.size())
                fail(file, line, "unterminated text");
            ++i;
            // The leading quote stays as a mark that the word was quoted. It keeps an empty text
            // from being an empty word, and tells the text "#5" from the string reference #5.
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

// Checks the mark left by words and takes it off; a bare word is refused.
std::string quoted(const std::string& word, const std::string& file, int line)
{
    if (word.empty() || word[0] != '"')
        fail(file, line, "expected a quoted text");
    return word.substr(1);
}

void readResources(const std::string& folder, const std::string& file, Items& items)
{
    std::ifstream in(file);
    std::string text;
    DialogTemplate dialog;
    // Doubles as the state of the parser: -1 means that no dialog is open, zero or more is the id
    // of the one being filled.
    long dialogId = -1;
    for (int line = 1; std::getline(in, text); ++line) {
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        const auto w = words(text, file, line);
        if (w.empty() || w[0][0] == '#')
            continue;
        auto n = [&](std::size_t i) { return number(w.at(i), file, line); };
        if (w[0] == "DIALOG") {
            if (w.size() != 11 || dialogId >= 0)
                fail(file, line, "DIALOG needs 10 values and comes outside another dialog");
            // Starts from an empty template; otherwise the controls of the previous dialog would
            // carry over into this one.
            dialog = DialogTemplate{};
            dialogId = n(1);
            dialog.x = static_cast<short>(n(2));
            dialog.y = static_cast<short>(n(3));
            dialog.cx = static_cast<short>(n(4));
            dialog.cy = static_cast<short>(n(5));
            // Styles go through strtoul because a value with the top bit set, such as 0x80000000,
            // does not fit a signed long of 32 bits.
            dialog.style = static_cast<DWORD>(std::strtoul(w[6].c_str(), nullptr, 0));
            dialog.exStyle = static_cast<DWORD>(std::strtoul(w[7].c_str(), nullptr, 0));
            dialog.caption = quoted(w[8], file, line);
            dialog.pointSize = static_cast<WORD>(n(9));
            dialog.faceName = quoted(w[10], file, line);
        } else if (w[0] == "CONTROL") {
            if (w.size() != 9 || dialogId < 0)
                fail(file, line, "CONTROL needs 8 values inside a dialog");
            DialogItemTemplate item;
            item.id = static_cast<UINT>(n(1));
            item.className = w[2].c_str();
            item.x = static_cast<short>(n(3));
            item.y = static_cast<short>(n(4));
            item.cx = static_cast<short>(n(5));
            item.cy = static_cast<short>(n(6));
            item.style = static_cast<DWORD>(std::strtoul(w[7].c_str(), nullptr, 0));
            // An unquoted #12 stores string id 12 instead of a text, so the caption can come from
            // the string table.
            if (w[8][0] == '#')
                item.textId = static_cast<UINT>(number(w[8].substr(1), file, line));
            else
                item.text = quoted(w[8], file, line).c_str();
            dialog.items.push_back(item);
        } else if (w[0] == "END") {
            if (dialogId < 0)
                fail(file, line, "END without DIALOG");
            // The dialog enters the map only here, once its controls are complete. A second dialog
            // with the same id replaces the first.
            items[{RT_DIALOG, static_cast<UINT>(dialogId)}] = BuildDialogTemplate(dialog);
            dialogId = -1;
        } else if (w[0] == "BITMAP" || w[0] == "ICON" || w[0] == "ANIMATION") {
            if (w.size() != 3)
                fail(file, line, w[0] + " needs an id and a file");
            const WORD type = w[0] == "BITMAP" ? RT_BITMAP : w[0] == "ICON" ? RT_ICON : RT_ANIMATION;
            std::ifstream data(folder + "/" + quoted(w[2], file, line), std::ios::binary);
            if (!data)
                fail(file, line, "cannot read " + w[2].substr(1));
            items[{type, static_cast<UINT>(n(1))}] =
                std::vector<BYTE>(std::istreambuf_iterator<char>(data), std::istreambuf_iterator<char>());
        } else {
            fail(file, line, "unknown statement " + w[0]);
        }
    }
    if (dialogId >= 0)
        fail(file, 0, "DIALOG without END");
}

Items readLanguage(const std::string& folder, const std::string& shortName)
{
    Items items;
    const std::string base = folder + "/" + shortName;
    // Either file may be absent. Then its kinds of resource are simply missing from the result,
    // and a fallback language can supply them.
    if (std::ifstream(base + ".txt"))
        readStrings(base + ".txt", items);
    if (std::ifstream(base + ".rc"))
        readResources(folder, base + ".rc", items);
    return items;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5 || (std::string(argv[2]) != "builtin" && std::string(argv[2]) != "module")) {
        std::cerr << "usage: lqrc <output.cpp> builtin|module <lang folder> <short name> [<fallback>]\n";
        return 2;
    }
    try {
        Items items = readLanguage(argv[3], argv[4]);
        // Entries are matched by type and id and taken whole. If the language has string 5 and the
        // fallback has 5 and 6, the result is the language's 5 and the fallback's 6.
        if (argc > 5)
            items.merge(readLanguage(argv[3], argv[5])); // keeps the language's own entries
        std::vector<ResourceItem> list;
        // The map yields its keys sorted by type, then id, so the order of lines in the sources
        // does not affect the list. The bytes are moved out, which leaves items spent.
        for (auto& [key, bytes] : items)
            list.push_back(ResourceItem{key.first, key.second, std::move(bytes)});
        const std::vector<BYTE> table = BuildResourceTables(list);

        // The source is composed in memory and the output file opened last, so an error in the
        // inputs leaves an existing output untouched.
        std::ostringstream out;
        out << "// Generated by lqrc from " << argv[3] << "/" << argv[4] << ".*\n#include <cstddef>\n";
        if (std::string(argv[2]) == "builtin")
            out << "#include <win32/Resource.h>\n";
        out << "namespace {\nalignas(4) const unsigned char kTables[] = {";
        // Writes 16 values to a row. The cast makes the stream print a byte as a number instead of
        // a character.
        for (std::size_t i = 0; i < table.size(); ++i)
            out << (i % 16 ? "" : "\n") << static_cast<int>(table[i]) << ",";
        out << "\n};\n";
        // The two forms close the unnamed namespace at different places. The builtin one keeps its
        // constant inside, whose initializer registers the table at start-up. The module one
        // closes it first, since the exported function needs external linkage; it returns the
        // static array itself, so the caller must not free it.
        if (std::string(argv[2]) == "builtin") {
            out << "[[maybe_unused]] const bool kRegistered =\n"
                   "    (RegisterBuiltinResources(kTables, kTables, sizeof kTables), true);\n}\n";
        } else {
            out << "}\nextern \"C\" __attribute__((visibility(\"default\"))) const void* "
                << kResourceTablesExport << "(std::size_t* size)\n{\n    *size = sizeof kTables;\n"
                << "    return kTables;\n}\n";
        }
        std::ofstream file(argv[1]);
        file << out.str();
        // A failed open leaves the stream bad as well, so this one test covers both the open and
        // the write.
        if (!file)
            throw std::runtime_error(std::string("cannot write ") + argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "lqrc: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
