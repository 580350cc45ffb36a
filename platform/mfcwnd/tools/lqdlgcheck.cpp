// Finds push buttons that do nothing: lqdlgcheck <source root>
// Every dialog template of every lang/ folder (read as lqrc reads it) is matched with the dialog classes
// of the sources that use it; each enabled push button must be IDOK, IDCANCEL or IDHELP or have a
// BN_CLICKED handler (OnCommand) in that class or one of its bases. The sources are read with a C++
// tokenizer, their integer constants evaluated; whatever the tool cannot evaluate is reported as such,
// never taken as handled. Prints "<lang folder> dialog <id> button <id> <caption>" for each dead button
// and exits with 1 when there is any; a button whose handler may sit in code the tool cannot evaluate
// is listed as unverified and fails the check as well.

#include <mfcwnd/DialogMessages.h>
#include <mfcwnd/ResourceScript.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Literal covers quoted strings and character constants alike. It is kept apart from Punct so that
// a brace or comma between quotes cannot disturb the bracket counting in Matching and
// SplitArguments.
enum class Kind
{
    Ident,
    Number,
    Punct,
    Literal,
};

// The line is 1-based and serves the "path:line" texts of the report. Tokens the tool builds
// itself carry 0, and those of a #define value count from 1, because the value is tokenized as a
// text of its own.
struct Token
{
    Kind kind;
    std::string text;
    int line;
};

struct SourceFile
{
    // Relative to the source root. LibraryOf, the include lookup and the scope test in main all
    // compare parts of this path, so an absolute path here would change their results.
    std::string path;
    std::vector<Token> tokens;
    std::vector<std::string> includes;
    // Replacement tokens by macro name. When a file defines a name twice the later value replaces
    // the earlier one; a macro with an empty value stays in the map with no tokens and evaluates
    // to nothing.
    std::map<std::string, std::vector<Token>> defines;
};

// a + b as the compiler wraps it, never undefined.
std::int64_t Plus(std::int64_t a, std::int64_t b)
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

// The cast matters: std::isalpha is undefined for a negative char, and bytes above 0x7F are
// negative where char is signed.
bool identStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool identChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Comments, literals and preprocessor lines out; #include and object-like #define kept aside.
SourceFile Tokenize(const std::string& path, const std::string& text)
{
    SourceFile file;
    file.path = path;
    std::size_t i = 0;
    int line = 1;
    // True while nothing but white space has been seen on the line. A '#' opens a directive only
    // then, so one inside a statement falls through to the punctuation below.
    bool lineStart = true;
    const std::size_t n = text.size();
    auto push = [&](Kind kind, std::string t) { file.tokens.push_back(Token{kind, std::move(t), line}); };
    while (i < n) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            ++i;
            lineStart = true;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (c == '#' && lineStart) {
            std::string directive;
            while (i < n && text[i] != '\n') {
                // A continued directive is joined into one string with a blank for the line break,
                // and the line is counted here because the main loop will not see this newline.
                if (text[i] == '\\' && i + 1 < n && text[i + 1] == '\n') {
                    directive += ' ';
                    i += 2;
                    ++line;
                    continue;
                }
                if (text.compare(i, 2, "//") == 0)
                    break;
                directive += text[i++];
            }
            // Without its '#', the text is read word by word, and since extraction skips blanks "#
            // define" reads the same as "#define".
            std::istringstream in(directive.substr(1));
            std::string word;
            in >> word;
            if (word == "include") {
                std::string name;
                in >> name;
                // Strips the pair of quotes or angle brackets: <mfcwnd/CDialog.h> becomes
                // mfcwnd/CDialog.h. The length test makes sure that something is left between
                // them.
                if (name.size() > 2)
                    file.includes.push_back(name.substr(1, name.size() - 2));
            } else if (word == "define") {
                std::string name;
                in >> name;
                // A parenthesis in the first word marks a function-like macro, which has no single
                // value and is left out. "#define F(x) x" reads the word "F(x)" and is dropped,
                // while "#define A (1)" reads "A" and keeps "(1)".
                if (!name.empty() && name.find('(') == std::string::npos) {
                    std::string rest;
                    std::getline(in, rest);
                    SourceFile value = Tokenize(path, rest);
                    file.defines[name] = value.tokens;
                }
            }
            // The position is left on the newline, or on a trailing // comment, with lineStart
            // still true. The main loop then counts the line itself; stepping over the newline
            // here would shift the later line numbers.
            continue;
        }
        lineStart = false;
        if (text.compare(i, 2, "//") == 0) {
            while (i < n && text[i] != '\n')
                ++i;
            continue;
        }
        if (text.compare(i, 2, "/*") == 0) {
            i += 2;
            while (i < n && text.compare(i, 2, "*/") != 0) {
                if (text[i] == '\n')
                    ++line;
                ++i;
            }
            // Steps over the closing mark. For a comment that is never closed the position ends up
            // beyond n, which simply ends the main loop.
            i += 2;
            continue;
        }
        if (identStart(c)) {
            std::size_t j = i;
            while (j < n && identChar(text[j]))
                ++j;
            std::string word = text.substr(i, j - i);
            // Raw strings and prefixed literals.
            if (j < n && text[j] == '"' && (word == "R" || word == "u8R" || word == "LR")) {
                // The text between the quote and the parenthesis is the raw string's own
                // delimiter: R"x(a)b)x" ends at )x" and not at the first ")". When no end is found
                // the literal runs to the end of the text.
                const std::size_t open = text.find('(', j);
                const std::string delimiter = ")" + text.substr(j + 1, open - j - 1) + "\"";
                const std::size_t close = text.find(delimiter, open);
                const std::size_t end = close == std::string::npos ? n : close + delimiter.size();
                // Newlines inside the raw string pass by the main loop, so they are counted here;
                // the token therefore carries the line on which the literal ends.
                for (std::size_t k = i; k < end; ++k)
                    line += text[k] == '\n';
                push(Kind::Literal, "");
                i = end;
                continue;
            }
            // The prefix is dropped and the position set on the quote, so the next turn reads L"x"
            // just as it reads "x". Otherwise the prefix would stand as an identifier and could be
            // taken for a name.
            if (j < n && (text[j] == '"' || text[j] == '\'') &&
                (word == "u8" || word == "L" || word == "u" || word == "U")) {
                i = j;
                continue;
            }
            push(Kind::Ident, word);
            i = j;
            continue;
        }
        // Takes hex digits, suffixes, digit separators and the decimal point into one token
        // without checking them; ParseNumber decides later whether the text is an integer.
        if (std::isdigit(static_cast<unsigned char>(c))) {
            std::size_t j = i;
            while (j < n && (identChar(text[j]) || text[j] == '\'' || text[j] == '.'))
                ++j;
            push(Kind::Number, text.substr(i, j - i));
            i = j;
            continue;
        }
        if (c == '"' || c == '\'') {
            std::size_t j = i + 1;
            while (j < n && text[j] != c) {
                // A backslash takes the next character with it, so an escaped quote does not end
                // the literal. On an unclosed literal j may pass n; substr cuts the length and the
                // main loop ends.
                if (text[j] == '\\')
                    ++j;
                ++j;
            }
            push(Kind::Literal, text.substr(i, j + 1 - i));
            i = j + 1;
            continue;
        }
        // The first match wins, so a longer operator has to stand before its own beginning: "<<="
        // before "<<" and "<=". A character that starts none of them becomes a token of one
        // character.
        static const char* const puncts[] = {"::", "->", "<<=", ">>=", "<<", ">>", "<=", ">=", "==",
                                             "!=", "&&", "||",  "++",  "--", "+=", "-=", "|=", "&="};
        std::string p(1, c);
        for (const char* candidate : puncts)
            if (text.compare(i, std::char_traits<char>::length(candidate), candidate) == 0) {
                p = candidate;
                break;
            }
        // ">>" may close two templates: two tokens, which the expression parser reads as a shift.
        if (p == ">>" || p == ">>=") {
            push(Kind::Punct, ">");
            push(Kind::Punct, ">");
            i += 2;
            continue;
        }
        push(Kind::Punct, p);
        i += p.size();
    }
    return file;
}

// Removes digit separators and the u/l suffixes, then lets stoll find the base from the prefix:
// "1'000u" gives 1000, "0x0300" gives 768 and "010" gives 8. Fractions, left-over characters and
// values beyond 64 signed bits give no result, so a number is either read whole or reported as
// unknown.
std::optional<std::int64_t> ParseNumber(const std::string& text)
{
    std::string digits;
    for (char c : text)
        if (c != '\'')
            digits += c;
    while (!digits.empty() &&
           (digits.back() == 'u' || digits.back() == 'U' || digits.back() == 'l' || digits.back() == 'L'))
        digits.pop_back();
    if (digits.empty() || digits.find('.') != std::string::npos)
        return std::nullopt;
    try {
        std::size_t used = 0;
        const std::int64_t v = std::stoll(digits, &used, 0);
        if (used != digits.size())
            return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

// Index of the token closing the bracket at `open` (or tokens.size()).
std::size_t Matching(const std::vector<Token>& t, std::size_t open)
{
    // Only brackets of the kind found at `open` are counted; other kinds in between are passed
    // over. `open` must be a valid index. Since the result may be tokens.size(), callers have to
    // check it before they use it as a position.
    const std::string o = t[open].text;
    const std::string c = o == "(" ? ")" : o == "[" ? "]" : o == "{" ? "}" : ">";
    int depth = 0;
    for (std::size_t i = open; i < t.size(); ++i) {
        if (t[i].kind != Kind::Punct)
            continue;
        if (t[i].text == o)
            ++depth;
        else if (t[i].text == c && --depth == 0)
            return i;
        else if (o == "<" && (t[i].text == ";" || t[i].text == "{"))
            return t.size();
    }
    return t.size();
}

// Compares the spelling of identifiers, numbers and punctuation. Literals are ruled out first, so
// source text held in a string cannot pass for code.
bool Is(const Token& t, const char* text) { return t.kind != Kind::Literal && t.text == text; }

// The integer constants of the tree: enumerators, constexpr/const integers, #defines, and constant
// arrays of integers, each by (file, name).
struct Constant
{
    // The file in which the expression is written. Its names are looked up from there and not from
    // the file that asks, since the two may include different headers.
    const SourceFile* file;
    std::vector<Token> expr;
    // An enumerator without initializer: the previous one plus one.
    std::string previous;
    // Distance from the last enumerator with an initializer. In {A = 5, B, C}, B is stored as "A"
    // with 1 and C as "A" with 2, giving 6 and 7.
    std::int64_t offset = 0;
};

// Holds the tokenized files and answers what a name or expression is worth from a given file. The
// order of use is fixed: Add every file, call Index once, then query. The maps are keyed by the
// addresses of the vector's elements, so an Add after Index could move the files and leave those
// keys dangling.
class Tree
{
public:
    void Add(SourceFile file) { m_files.push_back(std::move(file)); }
    void Index();

    std::vector<SourceFile>& Files() { return m_files; }
    // The value of an identifier seen from `file`: its own constants, then its includes, then a name
    // with one value in the whole tree.
    std::optional<std::int64_t> Value(const SourceFile& file, const std::string& name, int depth = 0) const;
    // All or nothing: one element that cannot be evaluated makes the whole array unknown, so a
    // caller does not work with a partial list of ids.
    std::optional<std::vector<std::int64_t>> Array(const SourceFile& file, const std::string& name) const;
    // A braced constant seen from `file`: an array's elements, or a struct's one initializer.
    struct Aggregate
    {
        const SourceFile* file = nullptr;
        std::string type;
        bool array = false;
        // For an array, one token list for each element with its own braces kept. For a single
        // struct, one list holding everything between the outer braces.
        std::vector<std::vector<Token>> elements;
        std::vector<std::string> fields; // of an unnamed struct type declared with it
    };
    // Returns null when nothing matches and also when the tree-wide search is ambiguous. The
    // pointer leads into m_arrays and lives as long as the Tree.
    const Aggregate* FindAggregate(const SourceFile& file, const std::string& name) const;
    // The depth is handed round between Evaluate, Parser and Value. It is what ends a definition
    // that leads back to itself, such as a macro that names its own name.
    std::optional<std::int64_t> Evaluate(const SourceFile& file, const std::vector<Token>& expr,
                                         int depth = 0) const;

private:
    void Collect(SourceFile& file);
    const Constant* Find(const SourceFile& file, const std::string& name,
                         std::set<const SourceFile*>& seen) const;
    std::vector<const SourceFile*> Includes(const SourceFile& file) const;

    std::vector<SourceFile> m_files;
    // A multimap, because one file may define the same name in several scopes. The tree-wide
    // search in Value compares all of these definitions before it trusts a name.
    std::map<const SourceFile*, std::multimap<std::string, Constant>> m_constants;
    std::map<const SourceFile*, std::map<std::string, Aggregate>> m_arrays;
    std::map<std::string, std::vector<const SourceFile*>> m_byName; // file name -> files
};

// Finds candidates by bare file name, then keeps those whose path ends with the include text:
// "mfcwnd/CDialog.h" fits "platform/mfcwnd/include/mfcwnd/CDialog.h". Headers outside the tree
// have no entry and are skipped; several matches are all returned.
std::vector<const SourceFile*> Tree::Includes(const SourceFile& file) const
{
    std::vector<const SourceFile*> found;
    for (const std::string& include : file.includes) {
        const auto it = m_byName.find(fs::path(include).filename().string());
        if (it == m_byName.end())
            continue;
        for (const SourceFile* candidate : it->second) {
            const std::string& p = candidate->path;
            // The length test has to come first, since the unsigned subtraction below it would
            // wrap for a path shorter than the include text.
            if (p.size() >= include.size() &&
                p.compare(p.size() - include.size(), include.size(), include) == 0)
                found.push_back(candidate);
        }
    }
    return found;
}

void Tree::Index()
{
    // Collect stores expressions without evaluating them, so the files can come in any order: a
    // constant may refer to one from a file that is collected later.
    for (SourceFile& file : m_files) {
        m_byName[fs::path(file.path).filename().string()].push_back(&file);
        Collect(file);
    }
}

void Tree::Collect(SourceFile& file)
{
    auto& constants = m_constants[&file];
    for (const auto& [name, tokens] : file.defines)
        constants.emplace(name, Constant{&file, tokens, "", 0});
    const std::vector<Token>& t = file.tokens;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (Is(t[i], "enum")) {
            std::size_t j = i + 1;
            // Passes over "class", the name and the underlying type. Reaching ';' first means a
            // declaration without a list, which defines no constants.
            while (j < t.size() && !Is(t[j], "{") && !Is(t[j], ";"))
                ++j;
            if (j >= t.size() || !Is(t[j], "{"))
                continue;
            const std::size_t end = Matching(t, j);
            std::string previous;
            std::int64_t offset = 0;
            for (std::size_t k = j + 1; k < end;) {
                if (t[k].kind != Kind::Ident) {
                    ++k;
                    continue;
                }
                const std::string name = t[k].text;
                std::size_t e = k + 1;
                std::vector<Token> expr;
                if (e < end && Is(t[e], "=")) {
                    ++e;
                    int depth = 0;
                    // Reads up to the comma that ends this enumerator. The depth keeps commas
                    // within parentheses or braces inside the expression, so A = F(1, 2) stays one
                    // value.
                    while (e < end && !(depth == 0 && Is(t[e], ","))) {
                        if (Is(t[e], "(") || Is(t[e], "{"))
                            ++depth;
                        if (Is(t[e], ")") || Is(t[e], "}"))
                            --depth;
                        expr.push_back(t[e++]);
                    }
                    constants.emplace(name, Constant{&file, expr, "", 0});
                    previous = name;
                    offset = 0;
                } else {
                    // Before the first initializer the position itself is the value; after one,
                    // the name is tied to that enumerator. For {A, B, C = 10, D} this stores 0 and
                    // 1 for A and B, the expression 10 for C, and "C" plus 1 for D, which gives
                    // 11.
                    ++offset;
                    if (previous.empty())
                        constants.emplace(
                            name,
                            Constant{&file, {Token{Kind::Number, std::to_string(offset - 1), 0}}, "", 0});
                    else
                        constants.emplace(name, Constant{&file, {}, previous, offset});
                }
                k = e + 1;
            }
            i = end;
            continue;
        }
        if (Is(t[i], "constexpr") || Is(t[i], "const")) {
            // [static] constexpr|const <type> NAME [ [] ] = expr ;  or  = { list } ;
            std::size_t j = i + 1;
            // Looks for the '=' or '{' that starts the value. The body of an unnamed struct type
            // is jumped over as a whole, since its own semicolons would end the search. A '('
            // stops it too: that is a function or a parameter list and not a constant.
            while (j + 1 < t.size() && !Is(t[j], "=") && !Is(t[j], ";") && !Is(t[j], "(") &&
                   !(Is(t[j], "{") && !Is(t[j - 1], "struct")))
                j = Is(t[j], "{") ? Matching(t, j) + 1 : j + 1;
            // "const T name{...};" is a braced constant too; step back so that j names the '='.
            const bool braced = j < t.size() && Is(t[j], "{") && j > i + 2 && t[j - 1].kind == Kind::Ident &&
                                t[j - 2].kind == Kind::Ident;
            if (braced)
                --j;
            if (j >= t.size() || !(Is(t[j], "=") || braced) || j < 2)
                continue;
            if (braced)
                ++j; // j at '{': treat as "= {"
            // With '=' the name stands before it; in the braced form there is no '=', so the name
            // itself takes its place. Either way j + 1 is then the first token of the value, and
            // the code below handles both forms alike.
            const std::size_t assign = braced ? j - 1 : j;
            std::size_t nameAt = assign == j ? j - 1 : assign;
            if (assign != j)
                j = assign; // e = j + 1 is the '{'
            bool array = false;
            // For NAME[N] the token before the '=' is ']'. Walks back to the '[' and one token
            // further to reach the name.
            if (Is(t[nameAt], "]")) {
                array = true;
                while (nameAt > i && !Is(t[nameAt], "["))
                    --nameAt;
                --nameAt;
            }
            if (t[nameAt].kind != Kind::Ident)
                continue;
            std::size_t e = j + 1;
            if (array || (e < t.size() && Is(t[e], "{"))) {
                if (e >= t.size() || !Is(t[e], "{"))
                    continue;
                const std::size_t close = Matching(t, e);
                std::vector<std::vector<Token>> elements(1);
                int depth = 0;
                // Splits the list at its outer commas only, so {{1, 2}, {3, 4}} gives two elements
                // that still hold their own commas.
                for (std::size_t k = e + 1; k < close; ++k) {
                    if (Is(t[k], "{") || Is(t[k], "("))
                        ++depth;
                    if (Is(t[k], "}") || Is(t[k], ")"))
                        --depth;
                    if (depth == 0 && Is(t[k], ","))
                        elements.emplace_back();
                    else
                        elements.back().push_back(t[k]);
                }
                // A trailing comma, or an empty list, leaves an empty last entry. Dropped, because
                // evaluating it would fail and make the whole array unknown.
                if (!elements.empty() && elements.back().empty())
                    elements.pop_back();
                Aggregate aggregate;
                aggregate.file = &file;
                aggregate.array = array;
                std::size_t typeAt = nameAt - 1;
                if (Is(t[typeAt], "::") && typeAt > i + 2) // T Class::name = {...}
                    typeAt -= 2;
                while (typeAt > i && (Is(t[typeAt], "&") || Is(t[typeAt], "*")))
                    --typeAt;
                // Walks back over the template arguments to the name before the '<', so
                // std::pair<int, UINT> gives the type "pair", which Field knows by its members
                // first and second.
                if (Is(t[typeAt], ">")) {
                    int angle = 0;
                    for (; typeAt > i; --typeAt) {
                        angle += Is(t[typeAt], ">") - Is(t[typeAt], "<");
                        if (angle == 0)
                            break;
                    }
                    --typeAt;
                }
                if (t[typeAt].kind == Kind::Ident)
                    aggregate.type = t[typeAt].text;
                // The type has no name to look up later, so its field names are read here and kept
                // with the constant in the order they are declared.
                if (Is(t[typeAt], "}")) { // const struct { T a; U (X::*b)(); } name[] = ...
                    std::size_t open = typeAt;
                    for (int depth = 0; open > i; --open) {
                        depth += Is(t[open], "}") - Is(t[open], "{");
                        if (depth == 0)
                            break;
                    }
                    std::size_t last = 0;
                    for (std::size_t k = open + 1; k < typeAt; ++k) {
                        // A pointer to member has its name after "::*" and a parameter list behind
                        // it. Once that name is found, later identifiers do not replace it: for "U
                        // (X::*b)(int n);" the field is b, while for a plain "T a;" it is the last
                        // identifier, a.
                        if (Is(t[k], "*") && k + 1 < typeAt && t[k + 1].kind == Kind::Ident && k > 0 &&
                            Is(t[k - 1], "::"))
                            last = k + 1;
                        else if (t[k].kind == Kind::Ident && !last)
                            last = k;
                        else if (t[k].kind == Kind::Ident && !(k > 0 && Is(t[k - 1], "::")) &&
                                 !Is(t[last - 1], "*"))
                            last = k;
                        if (Is(t[k], ";")) {
                            if (last)
                                aggregate.fields.push_back(t[last].text);
                            last = 0;
                        }
                    }
                }
                if (array)
                    aggregate.elements = elements;
                else
                    aggregate.elements.emplace_back(t.begin() + static_cast<long>(e) + 1,
                                                    t.begin() + static_cast<long>(close));
                m_arrays[&file][t[nameAt].text] = aggregate;
                i = close;
                continue;
            }
            std::vector<Token> expr;
            // The value ends at ';' or at a comma. A parenthesised group is copied whole first, so
            // the commas between the arguments of a call or cast do not cut the expression short.
            while (e < t.size() && !Is(t[e], ";") && !Is(t[e], ",")) {
                if (Is(t[e], "(")) {
                    const std::size_t close = Matching(t, e);
                    for (; e <= close && e < t.size(); ++e)
                        expr.push_back(t[e]);
                    continue;
                }
                expr.push_back(t[e++]);
            }
            constants.emplace(t[nameAt].text, Constant{&file, expr, "", 0});
            i = e;
        }
    }
}

// Searches the file itself, then its includes depth first, and returns the first hit, so a file's
// own constant comes before one from a header. The set `seen` is shared by the whole search: it
// ends include cycles and keeps a header from being searched twice.
const Constant* Tree::Find(const SourceFile& file, const std::string& name,
                           std::set<const SourceFile*>& seen) const
{
    if (!seen.insert(&file).second)
        return nullptr;
    const auto own = m_constants.find(&file);
    if (own != m_constants.end()) {
        const auto it = own->second.find(name);
        if (it != own->second.end())
            return &it->second;
    }
    for (const SourceFile* include : Includes(file))
        if (const Constant* c = Find(*include, name, seen))
            return c;
    return nullptr;
}

std::optional<std::int64_t> Tree::Value(const SourceFile& file, const std::string& name, int depth) const
{
    // A chain of definitions deeper than this is taken as circular and has no value.
    if (depth > 40)
        return std::nullopt;
    // The codes of a click, as the window layer defines them.
    if (name == "BN_CLICKED")
        return BN_CLICKED;
    if (name == "CN_COMMAND")
        return CN_COMMAND;
    std::set<const SourceFile*> seen;
    const Constant* c = Find(file, name, seen);
    // The header of the same name (a class's constants used in its source).
    if (!c) {
        const fs::path header = fs::path(file.path).replace_extension(".h");
        // The header is matched by file name alone, wherever it lies in the tree. Headers that do
        // not know the name are passed over, and each one is searched with a fresh `seen` so that
        // its own includes count too.
        for (const auto& [other, unused] : m_constants)
            if (fs::path(other->path).filename() == header.filename()) {
                std::set<const SourceFile*> again;
                if ((c = Find(*other, name, again)))
                    break;
            }
    }
    if (!c) {
        std::optional<std::int64_t> unique;
        for (const auto& [owner, constants] : m_constants) {
            const auto [begin, end] = constants.equal_range(name);
            for (auto it = begin; it != end; ++it) {
                const Constant& candidate = it->second;
                const auto v = candidate.previous.empty()
                                   ? Evaluate(*candidate.file, candidate.expr, depth + 1)
                                   : Value(*candidate.file, candidate.previous, depth + 1);
                // Every definition in the tree has to evaluate, and to the same number. If two
                // files give a name the value 5 the answer is 5; if one says 6, or cannot be read,
                // there is no answer, since picking one could mark a button as handled by mistake.
                if (!v || (unique && *unique != Plus(*v, candidate.previous.empty() ? 0 : candidate.offset)))
                    return std::nullopt;
                unique = Plus(*v, candidate.previous.empty() ? 0 : candidate.offset);
            }
        }
        return unique;
    }
    if (!c->previous.empty()) {
        // The earlier enumerator is looked up in the file that holds the enum, whichever file
        // asked, and the distance is added to its value.
        const auto v = Value(*c->file, c->previous, depth + 1);
        return v ? std::optional<std::int64_t>(Plus(*v, c->offset)) : std::nullopt;
    }
    return Evaluate(*c->file, c->expr, depth + 1);
}

const Tree::Aggregate* Tree::FindAggregate(const SourceFile& file, const std::string& name) const
{
    // The file itself and the headers it includes directly, in that order. Unlike Find, this does
    // not follow the includes of those headers.
    std::vector<const SourceFile*> order{&file};
    for (const SourceFile* include : Includes(file))
        order.push_back(include);
    for (const SourceFile* f : order) {
        const auto own = m_arrays.find(f);
        if (own == m_arrays.end())
            continue;
        const auto it = own->second.find(name);
        if (it != own->second.end())
            return &it->second;
    }
    // A class's static constant defined in its source: the one of that name in the tree.
    const Aggregate* unique = nullptr;
    for (const auto& [owner, aggregates] : m_arrays)
        if (const auto it = aggregates.find(name); it != aggregates.end()) {
            // A second file that defines the name makes it ambiguous. Returning null leads to an
            // unresolved handler, where a guess could hide a dead button.
            if (unique)
                return nullptr;
            unique = &it->second;
        }
    return unique;
}

// An array of records gives no result here, because a braced element is no integer expression. For
// such arrays the callers fall back on the aggregate and take one field of each element.
std::optional<std::vector<std::int64_t>> Tree::Array(const SourceFile& file, const std::string& name) const
{
    const Aggregate* aggregate = FindAggregate(file, name);
    if (!aggregate || !aggregate->array)
        return std::nullopt;
    std::vector<std::int64_t> values;
    for (const auto& element : aggregate->elements) {
        const auto v = Evaluate(*aggregate->file, element);
        if (!v)
            return std::nullopt;
        values.push_back(*v);
    }
    return values;
}

// Integer expressions: numbers, constants, ( ), casts, unary - ~, * / + - << >> & | ^.
class Parser
{
public:
    Parser(const Tree& tree, const SourceFile& file, const std::vector<Token>& t, int depth)
        : m_tree(tree), m_file(file), m_t(t), m_depth(depth)
    {
    }
    // Requires that the whole token list is used up. "IDC_A.x" would yield a value for IDC_A
    // alone, and the left-over tokens turn that into no result.
    std::optional<std::int64_t> Parse()
    {
        const auto v = Binary(0);
        if (!v || m_i != m_t.size())
            return std::nullopt;
        return v;
    }

private:
    // Higher numbers bind tighter. Anything not listed, such as a comparison or '?', gives -1 and
    // ends Binary; the rest of the expression then makes Parse fail.
    static int Precedence(const std::string& op)
    {
        if (op == "|")
            return 1;
        if (op == "^")
            return 2;
        if (op == "&")
            return 3;
        if (op == "<<" || op == ">>")
            return 4;
        if (op == "+" || op == "-")
            return 5;
        if (op == "*" || op == "/")
            return 6;
        return -1;
    }
    // Precedence climbing: takes operators of at least `minimum` and reads the right side with p +
    // 1. So 10 - 3 - 2 groups from the left and gives 5, while in 1 | 2 << 3 the right side first
    // becomes 16 and the result is 17.
    std::optional<std::int64_t> Binary(int minimum)
    {
        auto left = Unary();
        while (left && m_i < m_t.size() && m_t[m_i].kind == Kind::Punct) {
            std::string op = m_t[m_i].text;
            // The tokenizer splits ">>", so two neighbouring '>' are joined again here and count
            // as two tokens when the position moves on.
            const bool shift = op == ">" && m_i + 1 < m_t.size() && Is(m_t[m_i + 1], ">");
            if (shift)
                op = ">>";
            const int p = Precedence(op);
            if (p < 0 || p < minimum)
                break;
            m_i += shift ? 2 : 1;
            const auto right = Binary(p + 1);
            if (!right)
                return std::nullopt;
            // Two's-complement arithmetic on the unsigned values: what the compiler computes for the
            // 32-bit ids, and never undefined for odd constants.
            const auto a = static_cast<std::uint64_t>(*left), b = static_cast<std::uint64_t>(*right);
            std::uint64_t r = 0;
            if (op == "|")
                r = a | b;
            else if (op == "^")
                r = a ^ b;
            else if (op == "&")
                r = a & b;
            else if (op == "<<" || op == ">>") {
                // Shifting a 64-bit value by a negative count or by more than 63 is undefined, so
                // such an expression has no value.
                if (*right < 0 || *right > 63)
                    return std::nullopt;
                // The right shift works on the signed value to keep its sign: -8 >> 1 gives -4.
                r = op == "<<" ? a << b : static_cast<std::uint64_t>(*left >> *right);
            } else if (op == "+")
                r = a + b;
            else if (op == "-")
                r = a - b;
            else if (op == "*")
                r = a * b;
            else if (op == "/") {
                // The two divisions that would stop the program: by zero, and the smallest value
                // by -1, whose result does not fit.
                if (*right == 0 || (*right == -1 && *left == INT64_MIN))
                    return std::nullopt;
                r = static_cast<std::uint64_t>(*left / *right);
            }
            left = static_cast<std::int64_t>(r);
        }
        return left;
    }
    std::optional<std::int64_t> Unary()
    {
        if (m_i >= m_t.size())
            return std::nullopt;
        const Token& t = m_t[m_i];
        if (Is(t, "-") || Is(t, "~") || Is(t, "+")) {
            ++m_i;
            const auto v = Unary();
            if (!v)
                return std::nullopt;
            const auto u = static_cast<std::uint64_t>(*v);
            // Negation is done as complement plus one on the unsigned value, so 1 becomes -1 and
            // the smallest integer wraps round instead of overflowing.
            return static_cast<std::int64_t>(Is(t, "-") ? ~u + 1 : Is(t, "~") ? ~u : u);
        }
        if (Is(t, "(")) {
            ++m_i;
            const auto v = Binary(0);
            if (!v || m_i >= m_t.size() || !Is(m_t[m_i], ")"))
                return std::nullopt;
            ++m_i;
            return v;
        }
        if (t.kind == Kind::Number) {
            ++m_i;
            return ParseNumber(t.text);
        }
        if (t.kind != Kind::Ident)
            return std::nullopt;
        // static_cast<T>(x), T(x), T{x}
        if (t.text == "static_cast" || t.text == "reinterpret_cast") {
            ++m_i;
            if (m_i >= m_t.size() || !Is(m_t[m_i], "<"))
                return std::nullopt;
            // Skips the type in the angle brackets; the parenthesised operand is then read as an
            // ordinary group. Without a closing '>' the position passes the end, and the next
            // Unary gives no result.
            m_i = Matching(m_t, m_i) + 1;
            return Unary();
        }
        // A qualified name: the last part.
        std::string name = t.text;
        ++m_i;
        // Constants are stored under their bare names, so the qualifiers are dropped: Ids::IDC_OK
        // is looked up as IDC_OK.
        while (m_i + 1 < m_t.size() && Is(m_t[m_i], "::") && m_t[m_i + 1].kind == Kind::Ident) {
            name = m_t[m_i + 1].text;
            m_i += 2;
        }
        static const std::set<std::string> types = {"UINT", "WORD",  "DWORD", "int",  "unsigned",
                                                    "long", "short", "LONG",  "BYTE", "INT"};
        if (types.count(name) && m_i < m_t.size() && (Is(m_t[m_i], "(") || Is(m_t[m_i], "{"))) {
            const std::size_t close = Matching(m_t, m_i);
            std::vector<Token> inner(m_t.begin() + static_cast<long>(m_i) + 1,
                                     m_t.begin() + static_cast<long>(std::min(close, m_t.size())));
            m_i = close + 1;
            return m_tree.Evaluate(m_file, inner, m_depth + 1);
        }
        // MAKEINTRESOURCE turns an id into a resource name, so its argument already is the id and
        // is read as a group.
        if (name == "MAKEINTRESOURCE" && m_i < m_t.size() && Is(m_t[m_i], "("))
            return Unary();
        // Any other name must be a constant. If it is followed by a '(', as in a call, that
        // bracket stays unread and Parse rejects the expression.
        return m_tree.Value(m_file, name, m_depth + 1);
    }

    const Tree& m_tree;
    // The parser keeps references to the tree, the file and the tokens, so it must not outlive
    // them. Evaluate uses it as a temporary within one expression.
    const SourceFile& m_file;
    const std::vector<Token>& m_t;
    // The next token to read. It can stand one past the size after a bracket without its partner,
    // which is why the checks use >= or < and not equality.
    std::size_t m_i = 0;
    int m_depth;
};

std::optional<std::int64_t> Tree::Evaluate(const SourceFile& file, const std::vector<Token>& expr,
                                           int depth) const
{
    // An empty list is the value of a bare "#define NAME", which is no number.
    if (expr.empty() || depth > 40)
        return std::nullopt;
    return Parser(*this, file, expr, depth).Parse();
}

// A class as the sources define it: its bases, the template ids it names, the handlers it registers.
// A handler whose id is a field of a function's parameter is resolved from the calls of that function.
struct Deferred
{
    // The function whose parameter gives the id, matched by name against the recorded calls.
    // Within a loop binding an empty name marks a plain constant, whose value then stands in
    // `shift`.
    std::string function;
    std::size_t index = 0;
    std::string type;
    // Empty when the parameter is itself the id, as in OnCommand(id, ...); otherwise the member
    // read from it, as in OnCommand(p.id, ...).
    std::string field;
    // A constant added to the value found: for OnCommand(base + 2, ...) called with 100, the 2 is
    // kept here and the id becomes 102.
    std::int64_t shift = 0;
};

struct Handler
{
    std::set<std::int64_t> ids;
    std::vector<Deferred> deferred;
    // False when the id or the code could not be read. A registration that waits on a parameter
    // counts as resolved at first; HandledIds reports it if no call supplies a value.
    bool resolved = true;
    std::string where;
};

struct Call
{
    // Where the call is written, so its arguments are evaluated with the constants visible there.
    const SourceFile* file;
    std::string callee;
    std::vector<std::vector<Token>> args;
    // The calling function and its parameters, for arguments that pass a parameter on.
    std::string caller;
    // Parameter name to position in the calling function. When an argument is just one of these
    // names, ParameterValues goes one call further up to find the value.
    std::map<std::string, std::size_t> callerParams;
};

struct ClassInfo
{
    std::string name;
    std::string key; // the name, qualified by its library where two libraries define a class of it
    // The first file in which the class definition was met. It decides whether the class belongs
    // to the library or subsystem whose dialog is being checked.
    std::string file;
    // Stored as keys, with the library added where a name is defined in several, so that following
    // a base leads to the right one of two equally named classes.
    std::set<std::string> bases;
    std::set<std::int64_t> templates;
    // Template ids passed by a parameter: taken from the classes and call sites that construct it.
    bool parametrised = false;
    std::vector<Handler> handlers;
    std::vector<Call> calls;
    std::map<std::string, std::string> members; // name -> type
    // The order is what counts: Field finds a member's position here and takes the initializer at
    // the same position.
    std::vector<std::string> fields;            // data members in order (aggregate initialization)
    // Members a constructor sets from its parameter: "m_ids(ids)".
    std::map<std::string, Deferred> memberOrigins;
    // Member functions "T f() const { return expr; }": their expressions.
    std::map<std::string, std::vector<Token>> getters;
    // Default arguments of the constructors, by parameter index.
    std::map<std::size_t, std::vector<Token>> defaults;
    // The file with the constructor's default arguments, in which the names used in them are
    // looked up.
    const SourceFile* declaration = nullptr;
    // Template ids a constructor passes on from its parameters.
    std::vector<Deferred> templateDeferred;
};

// Buttons that do nothing by design: a caption only, or hidden by the dialog itself.
const struct
{
    // The plain class name, without a library. An exception applies only where class and button id
    // both match, so the same id in another dialog is still checked.
    const char* dialogClass;
    std::int64_t button;
    const char* reason;
} kByDesign[] = {
    {"CGVLDROWnd", 810, "the distance button is a caption only"},
    {"CGEMeasureToolPropertyDlg", 19267, "Reset is hidden in this dialog"},
};

// Controls that act on a click themselves, so a push button they subclass needs no handler of its
// dialog: the colour picker opens its colour list and notifies the choice; the repeat button sends its
// value message to the window it was given.
const std::set<std::string> kSelfActingControls = {"CLQColorPicker", "CLQButtonEx"};

// Splits a bracketed list at its outer commas and keeps the tokens between them. A handler lambda
// with commas or calls in its body stays one argument, which is what makes the argument counts
// tested by the callers reliable.
std::vector<std::vector<Token>> SplitArguments(const std::vector<Token>& t, std::size_t open)
{
    const std::size_t close = Matching(t, open);
    std::vector<std::vector<Token>> args(1);
    int depth = 0;
    for (std::size_t k = open + 1; k < close && k < t.size(); ++k) {
        if (Is(t[k], "(") || Is(t[k], "{") || Is(t[k], "["))
            ++depth;
        if (Is(t[k], ")") || Is(t[k], "}") || Is(t[k], "]"))
            --depth;
        if (depth == 0 && Is(t[k], ","))
            args.emplace_back();
        else
            args.back().push_back(t[k]);
    }
    // Tells "f()" with no arguments from "f(x)": both start out with one list, and an empty one
    // means that there was nothing between the brackets.
    if (args.size() == 1 && args[0].empty())
        args.clear();
    return args;
}

// The library folder of a source: its path before "/src/", "/include/" or "/tests/".
std::string LibraryOf(const std::string& path)
{
    // The parts are tried in this order, and the first one found decides:
    // platform/mfcwnd/tests/dlgcheck/src/CFixtureDlg.cpp gives platform/mfcwnd/tests/dlgcheck,
    // because "/src/" is tried before "/tests/". A path with none of them gives its own folder.
    for (const char* part : {"/src/", "/include/", "/tests/"})
        if (const auto at = path.find(part); at != std::string::npos)
            return path.substr(0, at);
    return fs::path(path).parent_path().string();
}

// Builds the picture of the classes from the token lists and answers which template ids and button
// ids belong to each. Run has to be called once, after the tree is indexed and before any query.
// The parts that depend on a parameter stay open until a query names a concrete class, since each
// derived class may pass other values.
class Analysis
{
public:
    explicit Analysis(Tree& tree) : m_tree(tree) {}
    void Run();

    std::map<std::string, ClassInfo>& Classes() { return m_classes; }
    bool IsDialog(const std::string& name, int depth = 0) const;
    bool DerivesFrom(const std::string& name, const std::set<std::string>& bases, int depth = 0) const;
    // The ids class `name` handles (with its bases); unresolved registrations in `unresolved`.
    std::set<std::int64_t> HandledIds(const std::string& name, std::vector<std::string>& unresolved) const;
    std::set<std::int64_t> TemplatesOf(const std::string& name) const
    {
        // main asks this again for every class and every dialog, so the result is kept. It may be
        // cached because Run has finished and the classes no longer change.
        if (const auto cached = m_templates.find(name); cached != m_templates.end())
            return cached->second;
        std::vector<const ClassInfo*> chain;
        Chain(name, chain);
        // Only the class's own ids are taken directly; those of its bases are not inherited. What
        // the bases contribute are the ids that reach them through constructor parameters, worked
        // out for this class just below.
        std::set<std::int64_t> ids = chain.empty() ? std::set<std::int64_t>{} : chain.front()->templates;
        for (const ClassInfo* c : chain)
            for (const Deferred& d : c->templateDeferred)
                ParameterValues(chain, d, ids);
        m_templates[name] = ids;
        return ids;
    }
    // The values a parameter (its field, when given) takes in the calls of `function` by the chain.
    bool ParameterValues(const std::vector<const ClassInfo*>& chain, const Deferred& d,
                         std::set<std::int64_t>& out, int depth = 0) const;

private:
    // What a name in a function body stands for.
    struct Binding
    {
        // The values a name takes, when all are known: those of a loop over numbers, a counted
        // loop or an integer array. Unset means unknown, which differs from an empty list.
        std::optional<std::vector<std::int64_t>> ints;
        const Tree::Aggregate* aggregate = nullptr;
        std::optional<std::size_t> field;     // a structured binding: this field of each element
        std::optional<std::size_t> parameter; // the function's parameter of this index
        std::string type;
        std::string function; // of the parameter, when not the function being read (a member set from it)
        std::vector<Deferred> deferred; // a loop over a list of parameters' fields
    };
    using Env = std::map<std::string, Binding>;

    void ScanScope(const SourceFile& file, std::size_t begin, std::size_t end, const std::string& owner);
    void ScanBody(const SourceFile& file, std::size_t begin, std::size_t end, const std::string& owner,
                  const std::string& function, Env env);
    void ScanConstruction(const SourceFile& file);
    // Puts the class itself first and then its bases, depth first. TemplatesOf and ParameterValues
    // rely on the first entry being the class that was asked for.
    void Chain(const std::string& name, std::vector<const ClassInfo*>& out, int depth = 0) const;
    Handler Resolve(const SourceFile& file, const std::vector<Token>& id, const Env& env,
                    const std::string& function, const std::string& owner = "") const;
    std::optional<std::int64_t> Field(const std::vector<Token>& element, const std::string& type,
                                      const std::string& field, const SourceFile& file,
                                      const std::vector<std::string>* fields = nullptr) const;
    std::optional<std::int64_t> FieldAt(const std::vector<Token>& element, std::size_t index,
                                        const SourceFile& file) const;
    std::optional<std::int64_t> FirstArgument(const SourceFile& file, std::size_t open,
                                              std::string* parameter = nullptr) const;

    Tree& m_tree;
    std::map<std::string, ClassInfo> m_classes;
    // These two flags tell ScanScope which pass is running. With both off it reads function
    // bodies; Run sets them in a fixed order.
    bool m_declarationsOnly = false;
    bool m_definitionsOnly = false;
    // Libraries that define a class of each name: private classes of two plug-ins stay apart.
    std::map<std::string, std::set<std::string>> m_definedIn;
    std::string Key(const std::string& name, const SourceFile& file) const
    {
        const auto it = m_definedIn.find(name);
        // Adds the library only where more than one library defines the name, for example
        // CFoo@plugins/a. The answer depends on m_definedIn being complete, so keys made during
        // the first pass are not final.
        return it != m_definedIn.end() && it->second.size() > 1 ? name + "@" + LibraryOf(file.path) : name;
    }
    // Mutable because TemplatesOf is const and fills it on demand.
    mutable std::map<std::string, std::set<std::int64_t>> m_templates;
    std::map<std::string, std::vector<Call>> m_constructions;
};

bool Analysis::DerivesFrom(const std::string& name, const std::set<std::string>& bases, int depth) const
{
    // A class counts as derived from itself. The walk ends at classes the sources do not define,
    // and the depth limit ends a circular chain of bases.
    if (bases.count(name))
        return true;
    const auto it = m_classes.find(name);
    if (it == m_classes.end() || depth > 30)
        return false;
    for (const std::string& base : it->second.bases)
        if (DerivesFrom(base, bases, depth + 1))
            return true;
    return false;
}

bool Analysis::IsDialog(const std::string& name, int depth) const
{
    return DerivesFrom(name, {"CDialog"}, depth);
}

void Analysis::Chain(const std::string& name, std::vector<const ClassInfo*>& out, int depth) const
{
    const auto it = m_classes.find(name);
    // A base that the sources do not define, such as one from a system header, ends this branch
    // without an error.
    if (it == m_classes.end() || depth > 30)
        return;
    out.push_back(&it->second);
    for (const std::string& base : it->second.bases)
        Chain(base, out, depth + 1);
}

std::vector<std::vector<Token>> ElementFields(const std::vector<Token>& element)
{
    std::vector<Token> inner = element;
    // The outer braces are removed only if the first one closes at the very end. "{1}, {2}" begins
    // and ends with a brace too, but those belong to two separate fields.
    if (!inner.empty() && Is(inner.front(), "{") && Matching(inner, 0) == inner.size() - 1)
        inner = std::vector<Token>(inner.begin() + 1, inner.end() - 1);
    // Wraps the tokens in parentheses so that SplitArguments can do the splitting: {"looped",
    // IDC_LOOPED} gives the two fields "looped" and IDC_LOOPED.
    inner.insert(inner.begin(), Token{Kind::Punct, "(", 0});
    inner.push_back(Token{Kind::Punct, ")", 0});
    return SplitArguments(inner, 0);
}

std::optional<std::int64_t> Analysis::FieldAt(const std::vector<Token>& element, std::size_t index,
                                              const SourceFile& file) const
{
    const auto fields = ElementFields(element);
    // A field left out of the initializer gives no value and is not read as 0, so it does not turn
    // into an id.
    if (index >= fields.size())
        return std::nullopt;
    return m_tree.Evaluate(file, fields[index]);
}

std::optional<std::int64_t> Analysis::Field(const std::vector<Token>& element, const std::string& type,
                                            const std::string& field, const SourceFile& file,
                                            const std::vector<std::string>* fields) const
{
    // A named initializer such as .id = 5 is looked for first, because its place in the list need
    // not match a position worked out by counting.
    for (const auto& f : ElementFields(element)) // designated initializers
        if (f.size() > 2 && Is(f[0], ".") && Is(f[1], field.c_str()) && Is(f[2], "="))
            return m_tree.Evaluate(file, std::vector<Token>(f.begin() + 3, f.end()));
    // The position of the field comes from the unnamed struct's own list, from std::pair, or from
    // the members of a known class. In the fixture, Row has {name, id}, so "id" is position 1 and
    // {"looped", IDC_LOOPED} gives 102.
    std::vector<std::string> order;
    if (fields && !fields->empty())
        order = *fields;
    else if (type == "pair")
        order = {"first", "second"};
    else if (const auto it = m_classes.find(type); it != m_classes.end())
        order = it->second.fields;
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] == field)
            return FieldAt(element, i, file);
    return std::nullopt;
}

std::set<std::int64_t> Analysis::HandledIds(const std::string& name,
                                            std::vector<std::string>& unresolved) const
{
    std::vector<const ClassInfo*> chain;
    Chain(name, chain);
    std::set<std::int64_t> ids;
    // Bases count as well, because a handler registered in a base constructor serves the derived
    // dialog too.
    for (const ClassInfo* info : chain)
        for (const Handler& h : info->handlers) {
            ids.insert(h.ids.begin(), h.ids.end());
            if (!h.resolved)
                unresolved.push_back(h.where);
            // Resolved afresh for each class asked about. The fixture's base registers its
            // parameter baseButton; CFixtureDlg passes IDC_BASE in that place, so the id found for
            // it is 105, while another derived class could yield a different one.
            for (const Deferred& d : h.deferred)
                if (!ParameterValues(chain, d, ids))
                    unresolved.push_back(h.where);
        }
    return ids;
}

bool Analysis::ParameterValues(const std::vector<const ClassInfo*>& chain, const Deferred& d,
                               std::set<std::int64_t>& out, int depth) const
{
    // Ends parameters that are passed round in a circle, as by a function that calls itself with
    // its own argument.
    if (depth > 10)
        return false;
    bool found = false;
    // The class itself built by name (or with its default argument), besides its bases' initializers.
    std::vector<Call> direct;
    // Calls that construct the class by name matter only if the function sought is the constructor
    // of the class asked about. For a base's constructor, the value comes from the initializers
    // recorded within the chain.
    if (!chain.empty() && d.function == chain.front()->name) {
        if (const auto c = m_constructions.find(d.function); c != m_constructions.end())
            direct = c->second;
        if (const auto def = chain.front()->defaults.find(d.index); def != chain.front()->defaults.end()) {
            // A default argument is treated as one more call: the list is made long enough for the
            // parameter and the default placed at its position, so the loop below needs no special
            // case.
            Call call{
                chain.front()->declaration, d.function, std::vector<std::vector<Token>>(d.index + 1), "", {}};
            call.args[d.index] = def->second;
            direct.push_back(call);
        }
    }
    std::vector<const std::vector<Call>*> lists{&direct};
    for (const ClassInfo* caller : chain)
        lists.push_back(&caller->calls);
    for (const std::vector<Call>* list : lists)
        for (const Call& call : *list) {
            // A call with fewer arguments than the parameter's position says nothing about it.
            if (call.callee != d.function || d.index >= call.args.size())
                continue;
            const std::vector<Token>& arg = call.args[d.index];
            // Passed on from the caller's own parameter.
            if (arg.size() == 1 && call.callerParams.count(arg[0].text)) {
                // The same question is put one level up, with the field and the shift kept. If
                // Init(id) calls Add(id), the values of Add's parameter are those that Init is
                // called with.
                Deferred next = d;
                next.function = call.caller;
                next.index = call.callerParams.at(arg[0].text);
                // The recursive call stands first on purpose: with `found` in front, a value found
                // earlier would skip it and lose the ids it adds to `out`.
                found = ParameterValues(chain, next, out, depth + 1) || found;
                continue;
            }
            if (d.field.empty()) {
                if (const auto v = m_tree.Evaluate(*call.file, arg)) {
                    out.insert(Plus(*v, d.shift));
                    found = true;
                }
                continue;
            }
            std::vector<std::vector<Token>> elements;
            std::string type = d.type;
            const SourceFile* file = call.file;
            // A named constant supplies its elements, each with the field wanted, and they are
            // evaluated in the file that defines it. The type written with the constant replaces
            // the parameter's, since it tells the order of the fields.
            if (arg.size() == 1 && arg[0].kind == Kind::Ident) {
                if (const Tree::Aggregate* a = m_tree.FindAggregate(*call.file, arg[0].text)) {
                    elements = a->elements;
                    file = a->file;
                    if (!a->type.empty())
                        type = a->type;
                }
            } else if (!arg.empty() && Is(arg[0], "{")) {
                elements.push_back(arg);
            }
            const Tree::Aggregate* named =
                arg.size() == 1 ? m_tree.FindAggregate(*call.file, arg[0].text) : nullptr;
            for (const auto& element : elements)
                if (const auto v = Field(element, type, d.field, *file, named ? &named->fields : nullptr)) {
                    out.insert(Plus(*v, d.shift));
                    found = true;
                }
        }
    return found;
}

std::optional<std::int64_t> Analysis::FirstArgument(const SourceFile& file, std::size_t open,
                                                    std::string* parameter) const
{
    const auto args = SplitArguments(file.tokens, open);
    if (args.empty())
        return std::nullopt;
    // The name is handed back before the value is tried, so the caller learns which parameter was
    // passed even when the argument is no constant.
    if (parameter && args[0].size() == 1 && args[0][0].kind == Kind::Ident)
        *parameter = args[0][0].text;
    return m_tree.Evaluate(file, args[0]);
}

void Analysis::Run()
{
    // Four passes, each needing the one before. The first learns which libraries define each class
    // name. Only then are the keys final, so the entries it made under provisional keys are thrown
    // away before the second pass collects members, defaults and getters.
    m_definitionsOnly = true;
    for (const SourceFile& file : m_tree.Files())
        ScanScope(file, 0, file.tokens.size(), "");
    m_definitionsOnly = false;
    m_classes.clear();
    // Classes and their members first, so that bodies in any file see every member's type.
    m_declarationsOnly = true;
    for (const SourceFile& file : m_tree.Files())
        ScanScope(file, 0, file.tokens.size(), "");
    m_declarationsOnly = false;
    // Reads the bodies with every class known. It also marks the classes whose template id comes
    // from a parameter, which the last pass over the constructions depends on.
    for (const SourceFile& file : m_tree.Files())
        ScanScope(file, 0, file.tokens.size(), "");
    // Classes whose template comes from who constructs them.
    for (const SourceFile& file : m_tree.Files())
        ScanConstruction(file);
}

// Namespace or class scope: class definitions, inline and out-of-line member functions.
void Analysis::ScanScope(const SourceFile& file, std::size_t begin, std::size_t end, const std::string& owner)
{
    const auto& t = file.tokens;
    std::size_t statement = begin; // start of the current declaration in a class body
    for (std::size_t i = begin; i < end; ++i) {
        if (Is(t[i], ";") || Is(t[i], "}") ||
            (Is(t[i], ":") && i > begin &&
             (Is(t[i - 1], "public") || Is(t[i - 1], "private") || Is(t[i - 1], "protected")))) {
            // Data members of the class: "Type a [N] [= init], b;".
            if (m_declarationsOnly && !owner.empty() && Is(t[i], ";") && i > statement + 1) {
                bool function = false;
                for (std::size_t k = statement; k < i; ++k)
                    function = function || Is(t[k], "(") || Is(t[k], "using") || Is(t[k], "typedef") ||
                               Is(t[k], "friend") || Is(t[k], "static") || Is(t[k], "enum");
                // The declarators: split at top-level commas; each name ends before '=', '{' or '['.
                std::vector<std::pair<std::size_t, std::size_t>> parts;
                std::size_t from = statement;
                int depth = 0;
                for (std::size_t k = statement; k <= i; ++k) {
                    // Angle brackets count here as well, so the comma in map<int, int> does not
                    // separate two declarators.
                    if (k < i && (Is(t[k], "(") || Is(t[k], "{") || Is(t[k], "[") || Is(t[k], "<")))
                        ++depth;
                    if (k < i && (Is(t[k], ")") || Is(t[k], "}") || Is(t[k], "]") || Is(t[k], ">")))
                        --depth;
                    if (k == i || (depth == 0 && Is(t[k], ","))) {
                        parts.emplace_back(from, k);
                        from = k + 1;
                    }
                }
                std::string type;
                for (std::size_t part = 0; part < parts.size() && !function; ++part) {
                    std::size_t stop = parts[part].second;
                    // Cuts off the array size or the initializer, which leaves the name as the
                    // last token: "int a[4] = {}" stops at the '[' and names a.
                    for (std::size_t k = parts[part].first; k < parts[part].second; ++k)
                        if (Is(t[k], "=") || Is(t[k], "{") || Is(t[k], "[")) {
                            stop = k;
                            break;
                        }
                    if (stop == 0 || stop <= parts[part].first)
                        continue;
                    const std::size_t nameAt = stop - 1;
                    if (t[nameAt].kind != Kind::Ident)
                        continue;
                    if (part == 0) {
                        if (nameAt == statement)
                            break;
                        std::size_t typeAt = nameAt - 1;
                        // Pointer and reference marks are passed over, so "CLQButtonEx* m_b" has
                        // the type CLQButtonEx. Later declarators of the statement take the same
                        // type, as it is written only once.
                        while (typeAt > statement && (Is(t[typeAt], "*") || Is(t[typeAt], "&")))
                            --typeAt;
                        if (t[typeAt].kind != Kind::Ident)
                            break;
                        type = t[typeAt].text;
                    }
                    ClassInfo& info = m_classes[owner];
                    info.members[t[nameAt].text] = type;
                    info.fields.push_back(t[nameAt].text);
                }
            }
            statement = i + 1;
            continue;
        }
        if ((Is(t[i], "class") || Is(t[i], "struct")) && i + 1 < end && t[i + 1].kind == Kind::Ident &&
            !(i > 0 && Is(t[i - 1], "enum"))) {
            std::size_t j = i + 1;
            // class EXPORT_MACRO Name
            while (j + 1 < end && t[j + 1].kind == Kind::Ident && !Is(t[j + 1], "final"))
                ++j;
            const std::string name = t[j].text;
            std::size_t k = j + 1;
            if (k < end && Is(t[k], "final"))
                ++k;
            std::set<std::string> bases;
            if (k < end && Is(t[k], ":")) {
                ++k;
                while (k < end && !Is(t[k], "{") && !Is(t[k], ";")) {
                    if (t[k].kind == Kind::Ident && t[k].text != "public" && t[k].text != "protected" &&
                        t[k].text != "private" && t[k].text != "virtual") {
                        std::string base = t[k].text;
                        // Of a qualified base only the last part is kept, in line with how classes
                        // are stored. Template arguments are jumped over just below so that they
                        // do not count as bases.
                        while (k + 2 < end && Is(t[k + 1], "::") && t[k + 2].kind == Kind::Ident) {
                            k += 2;
                            base = t[k].text;
                        }
                        bases.insert(Key(base, file));
                        if (k + 1 < end && Is(t[k + 1], "<"))
                            k = Matching(t, k + 1);
                    }
                    ++k;
                }
            }
            if (k >= end || !Is(t[k], "{"))
                continue; // a declaration
            const std::size_t close = Matching(t, k);
            if (m_definitionsOnly)
                m_definedIn[name].insert(LibraryOf(file.path));
            // Each pass meets the class again, and the entry is added to and not replaced. Bases
            // and template ids are sets, so repeating them changes nothing.
            ClassInfo& info = m_classes[Key(name, file)];
            info.name = name;
            info.key = Key(name, file);
            if (info.file.empty())
                info.file = file.path;
            info.bases.insert(bases.begin(), bases.end());
            // IDD inside the class.
            for (std::size_t m = k + 1; m + 2 < close; ++m)
                if (Is(t[m], "IDD") && Is(t[m + 1], "=")) {
                    std::vector<Token> expr;
                    for (std::size_t e = m + 2;
                         e < close && !Is(t[e], ";") && !Is(t[e], ",") && !Is(t[e], "}"); ++e)
                        expr.push_back(t[e]);
                    if (const auto v = m_tree.Evaluate(file, expr))
                        info.templates.insert(*v);
                }
            // The body is scanned as a scope of its own with this class as owner, so inline
            // functions and members are credited to it and a nested class gets its own entry.
            ScanScope(file, k + 1, close, info.key);
            i = close;
            // "struct X {...} name;" is no member of the enclosing class.
            while (i + 1 < end && !Is(t[i + 1], ";"))
                ++i;
            statement = i + 2;
            ++i;
            continue;
        }
        // A function definition: name ( params ) [qualifiers] [: initializers] { body }
        if (Is(t[i], "(") && i > begin && t[i - 1].kind == Kind::Ident) {
            std::string cls = owner;
            std::string function = t[i - 1].text;
            // An out-of-line definition names its class before the "::", and this replaces the
            // surrounding scope. The test below does the same for a destructor, where the '~'
            // moves the class name one token further back.
            if (i >= begin + 3 && Is(t[i - 2], "::") && t[i - 3].kind == Kind::Ident)
                cls = Key(t[i - 3].text, file);
            if (i >= begin + 4 && Is(t[i - 2], "~") && Is(t[i - 3], "::"))
                cls = Key(t[i - 4].text, file);
            if (m_definitionsOnly)
                continue;
            // The class's own name, for telling its constructors.
            const std::string clsName = cls.substr(0, cls.find('@'));
            const std::size_t close = Matching(t, i);
            if (close >= end)
                continue;
            std::size_t k = close + 1;
            while (k < end && t[k].kind == Kind::Ident &&
                   (t[k].text == "const" || t[k].text == "override" || t[k].text == "noexcept" ||
                    t[k].text == "final"))
                ++k;
            if (k < end && Is(t[k], "->")) // trailing return type
                while (k < end && !Is(t[k], "{") && !Is(t[k], ";"))
                    ++k;
            std::vector<std::pair<std::string, std::size_t>> initializers;
            if (k < end && Is(t[k], ":") && !cls.empty()) {
                ++k;
                // Each initializer is taken together with its brackets, so a braced one such as
                // m_a{1} is used up with its name. The '{' that ends this loop is therefore the
                // function body.
                while (k < end && !Is(t[k], "{")) {
                    if (t[k].kind == Kind::Ident && k + 1 < end && (Is(t[k + 1], "(") || Is(t[k + 1], "{"))) {
                        initializers.emplace_back(t[k].text, k + 1);
                        k = Matching(t, k + 1) + 1;
                        if (k < end && Is(t[k], ","))
                            ++k;
                        continue;
                    }
                    if (t[k].kind == Kind::Ident && k + 1 < end && Is(t[k + 1], "<")) {
                        k = Matching(t, k + 1) + 1;
                        continue;
                    }
                    ++k;
                }
            }
            // Defaults stand in the declaration inside the class, not in the out-of-line
            // definition. They are kept by position: for CFoo(UINT id = IDD_FOO); entry 0 becomes
            // IDD_FOO, and ParameterValues uses it as if a call had passed it.
            if (m_declarationsOnly && function == clsName && !owner.empty() && k < end && Is(t[k], ";")) {
                ClassInfo& info = m_classes[cls];
                const auto params = SplitArguments(t, i);
                for (std::size_t p = 0; p < params.size(); ++p)
                    for (std::size_t q = 0; q < params[p].size(); ++q)
                        if (Is(params[p][q], "=")) {
                            info.defaults[p] = std::vector<Token>(
                                params[p].begin() + static_cast<long>(q) + 1, params[p].end());
                            info.declaration = &file;
                            break;
                        }
            }
            if (k >= end || !Is(t[k], "{") || cls.empty())
                continue;
            const std::size_t bodyEnd = Matching(t, k);
            // Recognizes a function without parameters whose body runs from "return" to a last
            // ';', and keeps the tokens in between. Resolve puts them in place of the call when an
            // id is written as GetId().
            if (m_declarationsOnly && close == i + 1 && k + 1 < bodyEnd && Is(t[k + 1], "return") &&
                Is(t[bodyEnd - 1], ";"))
                m_classes[cls].getters[function] = std::vector<Token>(
                    t.begin() + static_cast<long>(k) + 2, t.begin() + static_cast<long>(bodyEnd) - 1);
            // Bodies are left for the next pass: the members and getters of classes in later files
            // are not collected yet.
            if (m_declarationsOnly) {
                i = bodyEnd;
                statement = i + 1;
                continue;
            }
            ClassInfo& info = m_classes[cls];
            info.name = clsName;
            info.key = cls;
            // The parameters: "Type name [= default]".
            Env env;
            std::map<std::string, std::size_t> callerParams;
            const auto params = SplitArguments(t, i);
            for (std::size_t p = 0; p < params.size(); ++p) {
                std::vector<Token> param = params[p];
                // Cuts off the default value so that the last token is the name. A parameter with
                // a type but no name has fewer than two tokens or ends in punctuation, and is
                // skipped below.
                for (std::size_t q = 0; q < param.size(); ++q)
                    if (Is(param[q], "=")) {
                        param.resize(q);
                        break;
                    }
                if (param.size() < 2 || param.back().kind != Kind::Ident)
                    continue;
                Binding binding;
                binding.parameter = p;
                std::size_t typeAt = param.size() - 2;
                while (typeAt > 0 && (Is(param[typeAt], "&") || Is(param[typeAt], "*")))
                    --typeAt;
                binding.type = param[typeAt].text;
                env[param.back().text] = binding;
                callerParams[param.back().text] = p;
            }
            for (const auto& [base, open] : initializers) {
                const auto args = SplitArguments(t, open);
                // Recorded like a call of the base constructor. This is how a value that a derived
                // class hands to its base is found again by ParameterValues.
                info.calls.push_back(Call{&file, base, args, function, callerParams});
                if (function != clsName)
                    continue;
                // A member set straight from a constructor parameter is remembered with that
                // parameter. ScanBody can then treat an id held in m_id as if the parameter itself
                // were named there.
                if (base.rfind("m_", 0) == 0) {
                    if (args.size() == 1 && args[0].size() == 1 && env.count(args[0][0].text) &&
                        env[args[0][0].text].parameter) {
                        const Binding& b = env[args[0][0].text];
                        info.memberOrigins[base] = Deferred{function, *b.parameter, b.type, "", 0};
                    }
                    continue;
                }
                std::string parameter;
                // A constant first argument to a base is taken as the template id:
                // CFixtureBaseDlg(IDD_FIXTURE, IDC_BASE) gives CFixtureDlg the id 100.
                if (const auto v = FirstArgument(file, open, &parameter)) {
                    info.templates.insert(*v);
                    continue;
                }
                if (!args.empty()) {
                    // When the id is one of the constructor's own parameters, it is kept open and
                    // worked out later for each class that passes a value, as for templateId in
                    // the fixture's base.
                    const Handler passed = Resolve(file, args[0], env, function);
                    info.templateDeferred.insert(info.templateDeferred.end(), passed.deferred.begin(),
                                                 passed.deferred.end());
                }
                // "emplate" fits both "template" and "Template". The name decides whether
                // ScanConstruction may read the first argument of each construction as a template
                // id; other parameters must not be taken for one.
                if (!parameter.empty() && (parameter.find("emplate") != std::string::npos ||
                                           parameter == "id" || parameter == "idd"))
                    info.parametrised = true;
            }
            ScanBody(file, k, bodyEnd, cls, function, env);
            i = bodyEnd;
            statement = i + 1;
        }
    }
}

Handler Analysis::Resolve(const SourceFile& file, const std::vector<Token>& id, const Env& env,
                          const std::string& function, const std::string& owner) const
{
    // A getter of the class: its expression.
    if (id.size() == 3 && id[0].kind == Kind::Ident && Is(id[1], "(") && Is(id[2], ")")) {
        std::vector<const ClassInfo*> chain;
        Chain(owner, chain);
        for (const ClassInfo* c : chain)
            if (const auto g = c->getters.find(id[0].text); g != c->getters.end())
                return Resolve(file, g->second, env, function, "");
    }
    Handler handler;
    // Tried before the bindings: an expression that is constant by itself needs no knowledge of
    // the function around it.
    if (const auto v = m_tree.Evaluate(file, id)) {
        handler.ids.insert(*v);
        return handler;
    }
    handler.resolved = false;
    // An expression of one loop variable: evaluated for each of its values.
    std::string loopVar;
    // Works for one variable only; with two of them every combination would be needed, so the id
    // then stays unresolved unless a later form fits.
    for (const Token& token : id)
        if (token.kind == Kind::Ident && env.count(token.text) && env.at(token.text).ints) {
            if (!loopVar.empty() && loopVar != token.text) {
                loopVar.clear();
                break;
            }
            loopVar = token.text;
        }
    if (!loopVar.empty()) {
        bool ok = true;
        for (std::int64_t value : *env.at(loopVar).ints) {
            // Puts each value in the variable's place and evaluates the whole expression. IDC_A +
            // 2 * i with i over 0, 1 and 2 gives IDC_A, IDC_A + 2 and IDC_A + 4.
            std::vector<Token> substituted = id;
            for (Token& token : substituted)
                if (token.kind == Kind::Ident && token.text == loopVar)
                    token = Token{Kind::Number, std::to_string(value), token.line};
            const auto v = m_tree.Evaluate(file, substituted);
            ok = ok && v.has_value();
            if (v)
                handler.ids.insert(*v);
        }
        // One value that cannot be computed discards the others, so a half-known list is not
        // reported as complete.
        if (ok) {
            handler.resolved = true;
            return handler;
        }
        handler.ids.clear();
    }
    if (id.empty() || id[0].kind != Kind::Ident)
        return handler;
    // NAME[...] of a constant array: any of its values.
    if (id.size() >= 3 && Is(id[1], "[") && Matching(id, 1) == id.size() - 1) {
        if (const auto values = m_tree.Array(file, id[0].text)) {
            handler.ids.insert(values->begin(), values->end());
            handler.resolved = true;
        }
        return handler;
    }
    const auto it = env.find(id[0].text);
    if (it == env.end())
        return handler;
    const Binding& b = it->second;
    std::size_t rest = 1;
    std::string field;
    if (id.size() >= 3 && (Is(id[1], ".") || Is(id[1], "->")) && id[2].kind == Kind::Ident) {
        field = id[2].text;
        rest = 3;
    }
    std::int64_t shift = 0;
    if (rest < id.size()) {
        std::vector<Token> tail(id.begin() + static_cast<long>(rest), id.end());
        // A leading 0 turns what follows the name into a full expression: "+ 2" becomes 0 + 2 and
        // gives 2, "- 1" gives -1. With nothing behind the name the shift stays 0.
        tail.insert(tail.begin(), Token{Kind::Number, "0", 0});
        const auto s = m_tree.Evaluate(file, tail);
        if (!s)
            return handler;
        shift = *s;
    }
    if (field.empty() && !b.deferred.empty() && rest == id.size()) {
        for (const Deferred& d : b.deferred)
            if (d.function.empty())
                handler.ids.insert(d.shift);
            else
                handler.deferred.push_back(d);
        handler.resolved = true;
    } else if (field.empty() && b.ints) {
        for (std::int64_t v : *b.ints)
            handler.ids.insert(Plus(v, shift));
        handler.resolved = true;
    } else if (b.aggregate && (b.field || !field.empty())) {
        bool ok = true;
        // One id for each record of the table: in the fixture row.id over kRows gives 102. A
        // record that cannot be read leaves the handler unresolved, though the ids found so far
        // are kept.
        for (const auto& element : b.aggregate->elements) {
            const auto v =
                b.field ? FieldAt(element, *b.field, *b.aggregate->file)
                        : Field(element, b.aggregate->type, field, *b.aggregate->file, &b.aggregate->fields);
            ok = ok && v.has_value();
            if (v)
                handler.ids.insert(Plus(*v, shift));
        }
        handler.resolved = ok;
    } else if (b.parameter) {
        // The value is not known in this function, so a note of where to look is stored and counts
        // as resolved for now. A member set by a constructor names that constructor, because its
        // calls hold the value.
        handler.deferred.push_back(
            Deferred{b.function.empty() ? function : b.function, *b.parameter, b.type, field, shift});
        handler.resolved = true;
    }
    return handler;
}

// OnCommand(id, code, ...), Create(id, ...), subclassed controls and the calls of a member function;
// loops and references that give names their values.
void Analysis::ScanBody(const SourceFile& file, std::size_t begin, std::size_t end, const std::string& owner,
                        const std::string& function, Env env)
{
    const auto& t = file.tokens;
    {
        std::vector<const ClassInfo*> chain;
        Chain(owner, chain);
        // Makes members set from constructor parameters known by name in this body. A parameter of
        // the function with the same name was bound earlier and is left alone, as it hides the
        // member.
        for (const ClassInfo* c : chain)
            for (const auto& [member, origin] : c->memberOrigins)
                if (!env.count(member)) {
                    Binding b;
                    b.parameter = origin.index;
                    b.type = origin.type;
                    b.function = origin.function;
                    env[member] = b;
                }
    }
    // The reference stays good through the whole body: std::map does not move its entries, and the
    // lookups below add no class.
    ClassInfo& info = m_classes[owner];
    // Local lambdas that register a click handler for their parameter: name -> parameter index.
    std::map<std::string, std::size_t> clickWrappers;
    for (std::size_t i = begin; i < end; ++i) {
        if (Is(t[i], "auto") && i + 3 < end && t[i + 1].kind == Kind::Ident && Is(t[i + 2], "=") &&
            Is(t[i + 3], "[")) {
            const std::size_t captureEnd = Matching(t, i + 3);
            // A lambda without a parameter list cannot pass an id on. It is not skipped, so
            // registrations in its body are read like the code around it.
            if (captureEnd + 1 < end && Is(t[captureEnd + 1], "(")) {
                const std::size_t paramsEnd = Matching(t, captureEnd + 1);
                const auto params = SplitArguments(t, captureEnd + 1);
                std::size_t body = paramsEnd + 1;
                while (body < end && !Is(t[body], "{"))
                    ++body;
                const std::size_t bodyEnd = body < end ? Matching(t, body) : end;
                for (std::size_t k = body; k + 1 < bodyEnd; ++k) {
                    if (!Is(t[k], "OnCommand") || !Is(t[k + 1], "("))
                        continue;
                    const auto args = SplitArguments(t, k + 1);
                    if (args.size() < 3 || args[0].size() != 1)
                        continue;
                    const auto code = m_tree.Evaluate(file, args[1]);
                    // The lambda is a click wrapper if the id in its OnCommand is one of its own
                    // parameters and the code evaluates to BN_CLICKED. For auto click =
                    // [this](UINT id) { OnCommand(id, BN_CLICKED, f); }; the entry is "click" with
                    // 0.
                    for (std::size_t p = 0; p < params.size(); ++p)
                        if (code && *code == BN_CLICKED && !params[p].empty() &&
                            params[p].back().text == args[0][0].text)
                            clickWrappers[t[i + 1].text] = p;
                }
                // The body is skipped because its id is the lambda's parameter and cannot be
                // resolved there. Each call of the wrapper is recorded as a registration instead.
                i = bodyEnd;
                continue;
            }
        }
        if (t[i].kind == Kind::Ident && clickWrappers.count(t[i].text) && i + 1 < end && Is(t[i + 1], "(")) {
            const auto args = SplitArguments(t, i + 1);
            const std::size_t p = clickWrappers[t[i].text];
            if (p < args.size()) {
                Handler handler = Resolve(file, args[p], env, function, owner);
                handler.where = file.path + ":" + std::to_string(t[i].line);
                info.handlers.push_back(handler);
            }
            i = Matching(t, i + 1);
            continue;
        }
        if (Is(t[i], "for") && i + 1 < end && Is(t[i + 1], "(")) {
            const std::size_t close = Matching(t, i + 1);
            std::size_t colon = i + 2;
            while (colon < close && !Is(t[colon], ":") && !Is(t[colon], ";"))
                ++colon;
            // Leaves out a header whose first part is empty, such as for (;;), because the code
            // below looks at the token before the ':' or ';'.
            if (colon >= close || colon < i + 3)
                continue;
            if (Is(t[colon], ":")) {
                // for (T v : {a, b}) / (T v : NAME) / (auto& [a, b] : NAME)
                std::vector<std::string> names;
                if (Is(t[colon - 1], "]")) {
                    // Collected from right to left and inserted in front, so the names keep their
                    // order; the position of a name is the field it stands for.
                    for (std::size_t k = colon - 2; k > i && !Is(t[k], "["); --k)
                        if (t[k].kind == Kind::Ident)
                            names.insert(names.begin(), t[k].text);
                } else {
                    names.push_back(t[colon - 1].text);
                }
                Binding binding;
                if (Is(t[colon + 1], "{")) {
                    std::vector<std::int64_t> list;
                    bool ok = true;
                    std::vector<Token> listTokens(t.begin() + static_cast<long>(colon) + 1,
                                                  t.begin() + static_cast<long>(close));
                    listTokens.front().text = "(";
                    listTokens.back().text = ")";
                    std::vector<Deferred> deferred;
                    // Elements may be constants, loop variables or parameters. If one stays
                    // unresolved the name gets an empty binding, and ids built from it are
                    // reported as unreadable.
                    for (const auto& element : SplitArguments(listTokens, 0)) {
                        const Handler h = Resolve(file, element, env, function, owner);
                        ok = ok && h.resolved;
                        list.insert(list.end(), h.ids.begin(), h.ids.end());
                        deferred.insert(deferred.end(), h.deferred.begin(), h.deferred.end());
                    }
                    if (ok && deferred.empty())
                        binding.ints = list;
                    else if (ok) {
                        binding.deferred = deferred;
                        binding.ints.reset();
                        for (std::int64_t v : list) // constants among the fields: a field-less entry each
                            binding.deferred.push_back(Deferred{"", 0, "", "", v});
                    }
                } else if (colon + 2 == close && t[colon + 1].kind == Kind::Ident) {
                    // Both lookups are made because the array may hold numbers or records. For
                    // kRows the first fails on the braced elements and the second supplies the
                    // table, from which row.id is then read.
                    binding.ints = m_tree.Array(file, t[colon + 1].text);
                    binding.aggregate = m_tree.FindAggregate(file, t[colon + 1].text);
                    // A constant not declared as an array has one initializer and no list of
                    // elements, so it cannot supply values for a loop.
                    if (binding.aggregate && !binding.aggregate->array)
                        binding.aggregate = nullptr;
                }
                for (std::size_t n = 0; n < names.size(); ++n) {
                    Binding b = binding;
                    // With several names each stands for one field of the record, so the list of
                    // whole values does not apply to them.
                    if (names.size() > 1) {
                        b.ints.reset();
                        b.field = n;
                    }
                    // The loop's header and body are scanned next, so the binding has to exist by
                    // then. It replaces an earlier one of the same name, even if nothing is known
                    // about the new loop.
                    env[names[n]] = b;
                }
            } else {
                // for (T v = a; v <= b; ++v) / v < b
                const std::string var = t[colon - 1].text;
                std::size_t eq = i + 2;
                while (eq < colon && !Is(t[eq], "="))
                    ++eq;
                const std::string name = eq < colon && eq > i + 2 ? t[eq - 1].text : "";
                const std::size_t second = colon + 1;
                std::size_t secondEnd = second;
                while (secondEnd < close && !Is(t[secondEnd], ";"))
                    ++secondEnd;
                Binding binding;
                // Accepts a condition that begins with the loop variable, followed by an operator
                // and a bound of at least one token.
                if (!name.empty() && secondEnd > second + 2 && Is(t[second], name.c_str())) {
                    const std::string op = t[second + 1].text;
                    const auto low =
                        m_tree.Evaluate(file, std::vector<Token>(t.begin() + static_cast<long>(eq) + 1,
                                                                 t.begin() + static_cast<long>(colon)));
                    const auto high =
                        m_tree.Evaluate(file, std::vector<Token>(t.begin() + static_cast<long>(second) + 2,
                                                                 t.begin() + static_cast<long>(secondEnd)));
                    // Both bounds must be constants, and the span is capped to keep the list
                    // small. From 110 with "id <= 112" the list is 110, 111, 112; with "id < 112"
                    // it ends at 111.
                    if (low && high && (op == "<=" || op == "<") && *high - *low < 100000) {
                        std::vector<std::int64_t> list;
                        for (std::int64_t v = *low; op == "<=" ? v <= *high : v < *high; ++v)
                            list.push_back(v);
                        binding.ints = list;
                    }
                }
                if (!name.empty())
                    env[name] = binding;
            }
            continue;
        }
        // T& v = NAME[...];  binds v to NAME's elements.
        if (t[i].kind == Kind::Ident && i + 3 < end && Is(t[i + 1], "=") && t[i + 2].kind == Kind::Ident &&
            Is(t[i + 3], "[") && i > begin && (Is(t[i - 1], "&") || t[i - 1].kind == Kind::Ident)) {
            Binding binding;
            binding.aggregate = m_tree.FindAggregate(file, t[i + 2].text);
            binding.ints = m_tree.Array(file, t[i + 2].text);
            env[t[i].text] = binding;
            continue;
        }
        // A call of this class: kept for parameters resolved later; OnCommand, Create, subclassing.
        if (t[i].kind != Kind::Ident || i + 1 >= end || !Is(t[i + 1], "("))
            continue;
        const bool member = i > begin && (Is(t[i - 1], ".") || Is(t[i - 1], "->"));
        // A call counts as the class's own when nothing stands before it or when it goes through
        // `this`. A call on another object, such as m_list.Create(...), says nothing about this
        // dialog.
        const bool ownMember = !member || (i > begin + 1 && Is(t[i - 2], "this"));
        auto args = SplitArguments(t, i + 1);
        if (ownMember) {
            std::map<std::string, std::size_t> callerParams;
            for (const auto& [name, binding] : env)
                if (binding.parameter)
                    callerParams[name] = *binding.parameter;
            // Every own call is recorded, whatever its name, since any member function may turn
            // out to register one of its parameters as a button id.
            info.calls.push_back(Call{&file, t[i].text, args, function, callerParams});
        }
        const std::string where = file.path + ":" + std::to_string(t[i].line);
        if ((Is(t[i], "SubclassDlgItem") && member && args.size() >= 1) ||
            (Is(t[i], "DDX_Control") && args.size() >= 3)) {
            // The receiver's type: a member of the class (or a base), or a local "T& name".
            std::string receiver;
            std::vector<Token> idExpr;
            if (Is(t[i], "SubclassDlgItem")) {
                std::size_t r = i - 2;
                // For an array element such as m_buttons[2].SubclassDlgItem(...), walks back over
                // the index to the array's name.
                if (Is(t[r], "]")) {
                    while (r > begin && !Is(t[r], "["))
                        --r;
                    --r;
                }
                receiver = t[r].text;
                idExpr = args[0];
            } else {
                if (!args[2].empty())
                    receiver = args[2][0].text;
                idExpr = args[1];
            }
            std::string type;
            std::vector<const ClassInfo*> chain;
            Chain(owner, chain);
            // The type comes from the nearest class in the chain that declares the member. Failing
            // that, the body up to this point is searched for a reference declared as "T& name".
            for (const ClassInfo* c : chain)
                if (const auto m = c->members.find(receiver); m != c->members.end() && type.empty())
                    type = m->second;
            for (std::size_t k = begin; k < i && type.empty(); ++k)
                if (Is(t[k], receiver.c_str()) && k > begin + 1 && Is(t[k - 1], "&") &&
                    t[k - 2].kind == Kind::Ident)
                    type = t[k - 2].text;
            // Only controls that act on a click by themselves are entered as handlers. A button
            // with another wrapper class still needs an OnCommand of its dialog.
            if (!type.empty() && DerivesFrom(type, kSelfActingControls)) {
                Handler handler = Resolve(file, idExpr, env, function);
                handler.where = where;
                info.handlers.push_back(handler);
            }
            continue;
        }
        if (!ownMember)
            continue;
        if (Is(t[i], "Create")) {
            // One or two arguments with a constant first one name a dialog template. Calls with
            // more arguments create other kinds of window and are not counted.
            if (const auto v =
                    args.size() == 2 || args.size() == 1 ? m_tree.Evaluate(file, args[0]) : std::nullopt)
                info.templates.insert(*v);
            continue;
        }
        if (!Is(t[i], "OnCommand") || args.size() < 3)
            continue;
        const auto code = m_tree.Evaluate(file, args[1]);
        // A registration for a known other code does not make a button work. The fixture registers
        // 103 with kEditChange, 0x0300, and so button 103 still counts as dead.
        if (code && *code != BN_CLICKED)
            continue;
        Handler handler = Resolve(file, args[0], env, function, owner);
        if (!code) { // perhaps a click handler, perhaps not: it proves nothing
            handler.ids.clear();
            handler.deferred.clear();
            handler.resolved = false;
        }
        handler.where = where;
        info.handlers.push_back(handler);
    }
}

// Who constructs a parametrised dialog with which template: X var(id, ...), new X(id, ...),
// make_unique<X>(id, ...), and the mem-initializers of derived classes (found by ScanScope).
void Analysis::ScanConstruction(const SourceFile& file)
{
    const auto& t = file.tokens;
    for (std::size_t i = 0; i + 2 < t.size(); ++i) {
        if (t[i].kind != Kind::Ident)
            continue;
        // The key is formed for this file, so a name defined in several libraries leads to the
        // class of the library in which it is constructed.
        const auto it = m_classes.find(Key(t[i].text, file));
        if (it == m_classes.end())
            continue;
        std::size_t open = 0;
        if (Is(t[i + 1], "(") && i > 0 && Is(t[i - 1], "new"))
            open = i + 1;
        else if (t[i + 1].kind == Kind::Ident && (Is(t[i + 2], "(") || Is(t[i + 2], "{")))
            open = i + 2;
        else if (Is(t[i + 1], ">") && Is(t[i + 2], "(") && i > 1 && Is(t[i - 1], "<"))
            open = i + 2;
        // Zero can mark "no match" because an opening bracket found here stands at least one token
        // after the name.
        if (!open)
            continue;
        // Kept for every class, since ParameterValues needs the arguments of direct constructions.
        // It looks them up by plain constructor name, and so they are stored under that.
        m_constructions[t[i].text].push_back(Call{&file, t[i].text, SplitArguments(t, open), "", {}});
        if (!it->second.parametrised)
            continue;
        if (const auto v = FirstArgument(file, open))
            it->second.templates.insert(*v);
    }
}

bool IsPushButton(const DialogItemTemplate& item)
{
    CString cls = item.className;
    // Works on a copy in upper case, because Windows compares window class names without regard to
    // case.
    cls.MakeUpper();
    if (cls != "BUTTON")
        return false;
    // The low four bits of a button's style hold its kind. Check boxes, radio buttons and group
    // boxes are the same window class with other values there, and they need no click handler.
    const DWORD type = item.style & 0xF;
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

bool Skipped(const fs::path& path)
{
    // The path is relative to the source root, so folder names above the root do not matter: the
    // fixture below "tests" is skipped in a run over the whole tree but read when it is itself the
    // root. Each part is tested, the file name included.
    for (const fs::path& part : path) {
        const std::string name = part.string();
        if (name.starts_with(".") && name.size() > 1 && name != "..")
            return true;
        if (name.starts_with("build") || name == "tests" || name == "fuzz" || name == "bench")
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: lqdlgcheck <source root>\n";
        // Wrong usage has its own exit code, so that a script can tell it from 1, the result of a
        // failed check.
        return 2;
    }
    const fs::path root = argv[1];
    Tree tree;
    std::vector<fs::path> langFolders;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path relative = fs::relative(it->path(), root);
        if (Skipped(relative)) {
            // Keeps the walk out of the folder altogether; without this each file below it would
            // still be visited and tested.
            if (it->is_directory())
                it.disable_recursion_pending();
            continue;
        }
        if (it->is_directory() && it->path().filename() == "lang")
            langFolders.push_back(it->path());
        const std::string ext = it->path().extension().string();
        if (it->is_regular_file() && (ext == ".cpp" || ext == ".h")) {
            std::ifstream in(it->path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            tree.Add(Tokenize(relative.string(), text.str()));
        }
    }
    // Comes after the last Add, because the index holds pointers to the files.
    tree.Index();
    Analysis analysis(tree);
    analysis.Run();

    int dead = 0, unverified = 0;
    // The report lines printed so far. A button that appears twice with the same text is printed
    // and counted once.
    std::set<std::string> reported;
    for (const fs::path& lang : langFolders) {
        const fs::path library = fs::relative(lang.parent_path(), root);
        std::vector<fs::path> scripts;
        for (auto it = fs::recursive_directory_iterator(lang); it != fs::recursive_directory_iterator(); ++it)
            if (it->path().extension() == ".rc")
                scripts.push_back(it->path());
        for (const fs::path& script : scripts) {
            ResourceScript resources;
            std::string error;
            if (!ReadResourceScript(script.parent_path().string(), script.string(), &resources, &error)) {
                std::cout << error << "\n";
                // A script that cannot be read counts as a failure, since none of its buttons were
                // checked and the exit code must show it.
                ++dead;
                continue;
            }
            // The classes of this library first, then of its subsystem folder, then of the tree.
            const std::string top = library.begin()->string();
            for (const auto& [id, dialog] : resources.dialogs) {
                std::vector<const ClassInfo*> users;
                // The search widens step by step and stops at the first scope that has a class for
                // the template, because different libraries may use the same id for different
                // dialogs. The slash at the end keeps "plugins/a" from matching "plugins/ab"; the
                // empty string matches every file.
                for (const std::string& scope : {library.string() + "/", top + "/", std::string()}) {
                    for (const auto& [name, info] : analysis.Classes())
                        if (analysis.IsDialog(name) && analysis.TemplatesOf(name).count(id) &&
                            info.file.rfind(scope, 0) == 0)
                            users.push_back(&info);
                    if (!users.empty())
                        break;
                }
                for (const DialogItemTemplate& item : dialog.items) {
                    if (!IsPushButton(item) || (item.style & WS_DISABLED) ||
                        item.id == static_cast<UINT>(IDOK) || item.id == static_cast<UINT>(IDCANCEL) ||
                        item.id == static_cast<UINT>(IDHELP))
                        continue;
                    // Dead: a class uses the template and every registration of it was read.
                    // Unverified: what the tool could not read might handle the button.
                    std::vector<std::string> problems;
                    // Without a class nothing is proved about the button, so it is listed as
                    // unverified and not as dead.
                    bool verified = !users.empty();
                    if (users.empty())
                        problems.push_back("no dialog class found for the template");
                    // Each class that uses the template has to handle the button: one with a
                    // handler does not excuse another without it, as either may be the dialog on
                    // the screen.
                    for (const ClassInfo* user : users) {
                        bool byDesign = false;
                        for (const auto& entry : kByDesign)
                            byDesign =
                                byDesign || (user->name == entry.dialogClass && entry.button == item.id);
                        if (byDesign)
                            continue;
                        std::vector<std::string> unresolved;
                        // Asked by key, so that of two classes with the same name the handlers of
                        // the right one are used.
                        if (analysis.HandledIds(user->key, unresolved).count(item.id))
                            continue;
                        std::string problem = "no handler in " + user->name;
                        for (const std::string& where : unresolved)
                            problem += "; cannot evaluate the id or code at " + where;
                        // One class with an unreadable registration is enough to turn the finding
                        // into "unverified", since that registration might be the handler.
                        verified = verified && unresolved.empty();
                        problems.push_back(problem);
                    }
                    if (problems.empty())
                        continue;
                    std::ostringstream line;
                    line << library.string() << " dialog " << id << " button " << item.id << " \""
                         << item.text.GetString() << "\" (" << fs::relative(script, root).string() << ": ";
                    for (std::size_t p = 0; p < problems.size(); ++p)
                        line << (p ? "; " : "") << problems[p];
                    line << ")";
                    if (reported.insert(line.str()).second) {
                        std::cout << (verified ? "" : "unverified: ") << line.str() << "\n";
                        (verified ? dead : unverified) += 1;
                    }
                }
            }
        }
    }
    // Unverified buttons fail too: a handler the tool cannot read is one nobody checks.
    if (unverified)
        std::cout << unverified
                  << " push button(s) the sources do not show a handler for in a form this tool reads\n";
    if (dead)
        std::cout << dead << " push button(s) without a handler\n";
    // Both kinds of finding fail the check, and the result is 0 only if neither was counted.
    return dead || unverified ? 1 : 0;
}
