/*
 * Holds the rules that do not depend on a particular engine: sheet names, cell ranges, number text
 * and file endings. The two WorkbookEngine methods here are built on the engine's own SheetCount,
 * SheetName and WriteCells. WriteCellList passes loose cells through CellBlocks, so that
 * neighbours are written together in fewer calls.
 */
#include <lqexcel/WorkbookEngine.h>

#include <QString>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>

namespace lqexcel {

bool IsValidSheetName(const std::string& name)
{
    const QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    // The length counts UTF-16 units, so a character outside the basic plane takes two of the 31.
    // Converting back to UTF-8 exposes malformed bytes, which the first conversion replaced.
    if (text.isEmpty() || text.size() > 31 || text.toUtf8().toStdString() != name)
        return false;
    if (text.front() == u'\'' || text.back() == u'\'')
        return false;
    for (QChar c : text) {
        if (c == u'[' || c == u']' || c == u':' || c == u'*' || c == u'?' || c == u'/' || c == u'\\' ||
            c.unicode() < 0x20)
            return false;
    }
    return true;
}

bool SameSheetName(const std::string& a, const std::string& b)
{
    return QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()))
               .compare(QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())), Qt::CaseInsensitive) ==
           0;
}

// Gives the index of the first match, ignoring case, or -1.
int FindSheet(WorkbookEngine& engine, BookId book, const std::string& name)
{
    const std::vector<std::string> names = engine.SheetNames(book);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (SameSheetName(names[i], name))
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<std::string> WorkbookEngine::SheetNames(BookId book)
{
    std::vector<std::string> names;
    const int count = SheetCount(book);
    for (int i = 0; i < count; ++i)
        names.push_back(SheetName(book, i));
    return names;
}

void WorkbookEngine::WriteCellList(BookId book, int sheet, const std::vector<CellText>& cells)
{
    // Blocks are written one at a time, so if one throws, those before it stay written.
    for (const PlacedBlock& block : CellBlocks(cells))
        WriteCells(book, sheet, block.col, block.row, block.values, "");
}

// Joins cells into rectangles. A1, B1, A2, B2 and A3 make two blocks: A1:B2, and A3 alone, because
// its span of columns differs from the row above. The list is taken by value since it is sorted
// and its texts are moved out.
std::vector<PlacedBlock> CellBlocks(std::vector<CellText> cells)
{
    std::sort(cells.begin(), cells.end(), [](const CellText& a, const CellText& b) {
        return a.row != b.row ? a.row < b.row : a.col < b.col;
    });
    std::vector<PlacedBlock> blocks;
    // Blocks that end on the previous row, by their first and last column.
    std::map<std::pair<int, int>, std::size_t> open;
    std::map<std::pair<int, int>, std::size_t> next;
    int openRow = 0;
    for (std::size_t i = 0; i < cells.size();) {
        const int row = cells[i].row;
        // A skipped row ends all open blocks, as a block has no way to leave out a row.
        if (row != openRow + 1)
            open.clear();
        next.clear();
        while (i < cells.size() && cells[i].row == row) {
            // Extends the run while columns follow each other without a gap; A, B and D give the
            // runs A:B and D.
            std::size_t end = i + 1;
            while (end < cells.size() && cells[end].row == row && cells[end].col == cells[end - 1].col + 1)
                ++end;
            std::vector<std::string> line;
            line.reserve(end - i);
            for (std::size_t k = i; k < end; ++k)
                line.push_back(std::move(cells[k].text));
            const std::pair<int, int> span{cells[i].col, cells[end - 1].col};
            // Only a run with the same first and last column continues a block, which keeps each
            // block rectangular.
            const auto below = open.find(span);
            if (below != open.end()) {
                blocks[below->second].values.push_back(std::move(line));
                next[span] = below->second;
            } else {
                blocks.push_back({span.first, row, {std::move(line)}});
                next[span] = blocks.size() - 1;
            }
            i = end;
        }
        // Spans not continued on this row drop out, so they cannot be picked up again further
        // down.
        open.swap(next);
        openRow = row;
    }
    return blocks;
}

namespace {

// One cell name at `p`: optional "$", one or two letters, optional "$", a row number.
bool ParseCell(const char*& p, int& col, int& row)
{
    if (*p == '$')
        ++p;
    int letters = 0;
    col = 0;
    while (std::isalpha(static_cast<unsigned char>(*p))) {
        if (++letters > 2)
            return false;
        // Letters act as digits from 1 to 26: "AB" gives 1, then 1 * 26 + 2 = 28, and the
        // subtraction below makes it column 27, counted from 0.
        col = col * 26 + (std::toupper(static_cast<unsigned char>(*p)) - 'A' + 1);
        ++p;
    }
    if (letters == 0)
        return false;
    col -= 1;
    if (*p == '$')
        ++p;
    if (!std::isdigit(static_cast<unsigned char>(*p)) || *p == '0')
        return false;
    long long value = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        value = value * 10 + (*p - '0');
        // Tested after each digit, so a long run of digits is refused before the value can
        // overflow.
        if (value > WorkbookEngine::kMaxRows)
            return false;
        ++p;
    }
    row = static_cast<int>(value);
    return col < WorkbookEngine::kMaxColumns;
}

} // namespace

bool ParseRange(const std::string& text, CellRange& range)
{
    const char* p = text.c_str();
    int c1 = 0, r1 = 0;
    if (!ParseCell(p, c1, r1))
        return false;
    int c2 = c1, r2 = r1;
    if (*p == ':') {
        ++p;
        if (!ParseCell(p, c2, r2))
            return false;
    }
    // Anything left over, even a space, makes the text invalid. The range is written only after
    // this, so a failure leaves it untouched.
    if (*p != '\0')
        return false;
    // Corners may come in either order: "C5:A2" becomes columns 0 to 2 and rows 2 to 5.
    range = {std::min(c1, c2), std::min(r1, r2), std::max(c1, c2), std::max(r1, r2)};
    return true;
}

bool CellNumber(const std::string& text, double& value)
{
    if (text.empty() || text.size() > 64)
        return false;
    // Only digits, one sign, one point and an exponent: strtod alone would take hex, inf and nan.
    for (char c : text) {
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.' || c == 'e' ||
              c == 'E'))
            return false;
    }
    if (!std::isdigit(static_cast<unsigned char>(text[0])) && text[0] != '-' && text[0] != '+' &&
        text[0] != '.')
        return false;
    // The text is C-locale whatever LC_NUMERIC says: swap the point for the locale's decimal point.
    std::string local = text;
    const char* point = std::localeconv()->decimal_point;
    if (point && std::strcmp(point, ".") != 0) {
        for (std::size_t at = local.find('.'); at != std::string::npos; at = local.find('.', at + 1))
            local.replace(at, 1, point);
    }
    char* end = nullptr;
    const double number = std::strtod(local.c_str(), &end);
    // The whole text must be used up, which refuses "1-2" and a lone "+"; "1e999" overflows to
    // infinity and is refused too. The value is left alone on failure.
    if (end != local.c_str() + local.size() || !std::isfinite(number))
        return false;
    value = number;
    return true;
}

std::string FormatCellNumber(double value)
{
    char text[64];
    // Without a precision to_chars writes the shortest text that reads back as the same double,
    // whatever the locale. That is far below 64 characters.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// Judges by the ending alone, in any case: "Report.XLSX" gives "xlsx". An empty result means the
// name is not a workbook's.
std::string SaveFormat(const std::string& path)
{
    const QString lower = QString::fromStdString(path).toLower();
    if (lower.endsWith(".xlsx"))
        return "xlsx";
    if (lower.endsWith(".xls"))
        return "xls";
    return {};
}

} // namespace lqexcel
