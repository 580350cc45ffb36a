/*
 * Keeps workbooks in memory behind the engine interface, so callers can run without an office and
 * be made to meet errors on demand. An engine call first goes through Enter, which counts it and
 * may throw, then usually through TheBook or TheSheet, which turn an id or index into a reference
 * or throw. OpenBook, Save and SaveAs carry a book to and from a small JSON file through Load and
 * Write. Book ids come from one rising counter; columns count from 0, rows and shapes from 1.
 */
#include <lqexcel/FakeWorkbookEngine.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cstdio>
#include <filesystem>

namespace lqexcel {
namespace {

// Chosen so that a column of default width measures 8.43 characters. SetColumnWidth multiplies by
// it and ColumnWidth divides by it, so the two must keep using the same factor.
constexpr double kPointsPerCharacter = WorkbookEngine::kDefaultColumnPoints / 8.43;

} // namespace

FakeWorkbookEngine::FakeWorkbookEngine() = default;
FakeWorkbookEngine::~FakeWorkbookEngine() = default;

// Arms one fault, counted from the calls already made. After two Save calls, FailOn("Save", code,
// 1) stores 2 + 1 = 3: the next call is number 2 and passes, the one after it is number 3 and
// throws. Arming the same operation again replaces the earlier fault.
void FakeWorkbookEngine::FailOn(const std::string& operation, int code, int after)
{
    m_faults[operation] = {code, Calls(operation) + after};
}

// Uses find rather than operator[], so asking about an operation does not add it to the map.
int FakeWorkbookEngine::Calls(const std::string& operation) const
{
    const auto it = m_calls.find(operation);
    return it == m_calls.end() ? 0 : it->second;
}

// Has to run before an operation changes anything, so that a fault leaves the books as they were.
void FakeWorkbookEngine::Enter(const char* operation)
{
    // Counted before any throw, so failed calls count too. The value before the increment is used,
    // which makes the first call number 0.
    const int call = m_calls[operation]++;
    if (!m_available)
        throw WorkbookError(WorkbookError::kNoOffice, std::string(operation) + ": no office");
    const auto fault = m_faults.find(operation);
    if (fault != m_faults.end() && fault->second.at == call) {
        // The code is copied out because erase invalidates the iterator. Erasing makes the fault
        // fire once; a retry then goes through.
        const int code = fault->second.code;
        m_faults.erase(fault);
        throw WorkbookError(code, std::string(operation) + ": fault on demand");
    }
}

// The pointer leads into a std::map node, so it stays good while other books are opened or closed,
// until this one is closed.
FakeWorkbookEngine::Book* FakeWorkbookEngine::FindBook(BookId book)
{
    const auto it = m_books.find(book);
    return it == m_books.end() ? nullptr : &it->second;
}

// Does not pass through Enter, so looking at a cell neither adds to the counts nor sets off a
// fault. An unknown book, an unknown sheet and an unwritten cell all give null. The sheet name
// must match in case, unlike in SameSheetName.
const FakeWorkbookEngine::Cell* FakeWorkbookEngine::FindCell(BookId book, const std::string& sheet, int col,
                                                             int row)
{
    Book* b = FindBook(book);
    if (!b)
        return nullptr;
    for (const Sheet& s : b->sheets) {
        if (s.name == sheet) {
            const auto it = s.cells.find({col, row});
            return it == s.cells.end() ? nullptr : &it->second;
        }
    }
    return nullptr;
}

const FakeWorkbookEngine::Sheet* FakeWorkbookEngine::FindSheet(const Book& book, const std::string& name)
{
    for (const Sheet& s : book.sheets) {
        if (s.name == name)
            return &s;
    }
    return nullptr;
}

FakeWorkbookEngine::Book& FakeWorkbookEngine::TheBook(BookId book)
{
    Book* b = FindBook(book);
    if (!b)
        throw WorkbookError(WorkbookError::kNoBook, "no such book");
    return *b;
}

// The index is tested while still signed, so a negative one is refused before the cast to size_t.
// The reference points into a vector: adding a sheet to the same book can invalidate it.
FakeWorkbookEngine::Sheet& FakeWorkbookEngine::TheSheet(BookId book, int sheet)
{
    Book& b = TheBook(book);
    if (sheet < 0 || sheet >= static_cast<int>(b.sheets.size()))
        throw WorkbookError(WorkbookError::kNoSheet, "no such sheet");
    return b.sheets[static_cast<std::size_t>(sheet)];
}

std::string FakeWorkbookEngine::Version()
{
    Enter("Version");
    return m_version;
}

void FakeWorkbookEngine::SetVisible(bool visible)
{
    Enter("SetVisible");
    m_visible = visible;
}

std::vector<BookId> FakeWorkbookEngine::Books()
{
    Enter("Books");
    std::vector<BookId> books;
    for (const auto& [id, book] : m_books)
        books.push_back(id);
    return books;
}

BookId FakeWorkbookEngine::NewBook()
{
    Enter("NewBook");
    Book book;
    // Numbers books made here from 1, for names such as "Book1"; opening a file does not use up a
    // number.
    book.number = ++m_bookNumber;
    book.sheets.push_back(Sheet{"Sheet1", {}, {}, {}, {}, 0});
    m_books[m_next] = book;
    // Returns the key just used and then moves on, so the id of a closed book is not given out
    // again.
    return m_next++;
}

// Reads what Write produces. Number formats, column widths and merges are not part of the file, so
// a loaded sheet starts without them.
bool FakeWorkbookEngine::Load(const std::string& path, Book& book)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Text that is not JSON gives an empty object here, and so fails the marker test below.
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    if (root.value("fake").toString() != "workbook")
        return false;
    book = Book();
    book.path = std::filesystem::absolute(path).lexically_normal().string();
    for (const QJsonValue& s : root.value("sheets").toArray()) {
        Sheet sheet;
        sheet.name = s.toObject().value("name").toString().toStdString();
        for (const QJsonValue& c : s.toObject().value("cells").toArray()) {
            const QJsonArray a = c.toArray();
            // A cell is stored as column, row, text and number flag: [0, 1, "12", true] is A1
            // holding the number 12. Missing or wrongly typed items read as 0, empty or false
            // instead of failing the load.
            sheet.cells[{a.at(0).toInt(), a.at(1).toInt()}] =
                Cell{a.at(2).toString().toStdString(), a.at(3).toBool(), {}};
        }
        for (const QJsonValue& p : s.toObject().value("pictures").toArray()) {
            const QJsonArray a = p.toArray();
            sheet.pictures.push_back(
                {a.at(0).toString().toStdString(),
                 {a.at(1).toDouble(), a.at(2).toDouble(), a.at(3).toDouble(), a.at(4).toDouble()}});
        }
        // Text boxes are not in the file, so shape numbering restarts from the pictures alone.
        sheet.shapes = static_cast<int>(sheet.pictures.size());
        book.sheets.push_back(sheet);
    }
    // Has to come before the clamp: with no sheets the upper bound would be -1, below the lower
    // one, which std::clamp does not allow. With three sheets a stored index of 7 becomes 2.
    if (book.sheets.empty())
        return false;
    book.active = std::clamp(root.value("active").toInt(), 0, static_cast<int>(book.sheets.size()) - 1);
    return true;
}

BookId FakeWorkbookEngine::OpenBook(const std::string& path)
{
    Enter("OpenBook");
    // Filled as a local, so a failed load leaves the open books and the id counter untouched.
    Book book;
    if (!Load(path, book))
        throw WorkbookError(WorkbookError::kFile, "OpenBook: cannot open the workbook " + path);
    m_books[m_next] = book;
    return m_next++;
}

void FakeWorkbookEngine::CloseBook(BookId book)
{
    Enter("CloseBook");
    // Called for its throw: erase alone would accept an unknown id in silence.
    TheBook(book);
    m_books.erase(book);
}

std::string FakeWorkbookEngine::BookName(BookId book)
{
    Enter("BookName");
    const Book& b = TheBook(book);
    if (b.path.empty())
        return "Book" + std::to_string(b.number);
    return std::filesystem::path(b.path).filename().string();
}

std::string FakeWorkbookEngine::BookFolder(BookId book)
{
    Enter("BookFolder");
    const Book& b = TheBook(book);
    return b.path.empty() ? std::string() : std::filesystem::path(b.path).parent_path().string();
}

// The order of items in the cell and picture arrays is the one Load reads by position, so both
// must change together.
void FakeWorkbookEngine::Write(const Book& book, const std::string& path)
{
    QJsonArray sheets;
    for (const Sheet& s : book.sheets) {
        QJsonArray cells;
        for (const auto& [at, cell] : s.cells)
            cells.append(QJsonArray{at.first, at.second, QString::fromStdString(cell.text), cell.number});
        QJsonArray pictures;
        for (const Picture& p : s.pictures)
            pictures.append(QJsonArray{QString::fromStdString(p.file), p.rect.left, p.rect.top, p.rect.width,
                                       p.rect.height});
        sheets.append(
            QJsonObject{{"name", QString::fromStdString(s.name)}, {"cells", cells}, {"pictures", pictures}});
    }
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed save
    // leaves an earlier file whole.
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(
            QJsonDocument(QJsonObject{{"fake", "workbook"}, {"sheets", sheets}, {"active", book.active}})
                .toJson()) < 0 ||
        !file.commit())
        throw WorkbookError(WorkbookError::kFile, "cannot save " + path);
}

void FakeWorkbookEngine::Save(BookId book)
{
    Enter("Save");
    Book& b = TheBook(book);
    if (b.path.empty())
        throw WorkbookError(WorkbookError::kFile, "Save: the book was never saved");
    Write(b, b.path);
}

void FakeWorkbookEngine::SaveAs(BookId book, const std::string& path)
{
    Enter("SaveAs");
    Book& b = TheBook(book);
    if (SaveFormat(path).empty())
        throw WorkbookError(WorkbookError::kFile, "SaveAs: not a workbook file name: " + path);
    Write(b, path);
    // Set after Write has succeeded, so a failed SaveAs keeps the old path. Making it absolute
    // keeps later saves on the same file if the working directory changes.
    b.path = std::filesystem::absolute(path).lexically_normal().string();
}

int FakeWorkbookEngine::SheetCount(BookId book)
{
    Enter("SheetCount");
    return static_cast<int>(TheBook(book).sheets.size());
}

std::string FakeWorkbookEngine::SheetName(BookId book, int sheet)
{
    Enter("SheetName");
    return TheSheet(book, sheet).name;
}

int FakeWorkbookEngine::ActiveSheet(BookId book)
{
    Enter("ActiveSheet");
    return TheBook(book).active;
}

void FakeWorkbookEngine::ActivateSheet(BookId book, int sheet)
{
    Enter("ActivateSheet");
    // Throws on a bad index before the active sheet is changed; the result is not needed.
    TheSheet(book, sheet);
    TheBook(book).active = sheet;
}

int FakeWorkbookEngine::AddSheet(BookId book, const std::string& name)
{
    Enter("AddSheet");
    Book& b = TheBook(book);
    if (!IsValidSheetName(name))
        throw WorkbookError(WorkbookError::kBadName, "AddSheet: invalid sheet name \"" + name + "\"");
    for (const Sheet& s : b.sheets) {
        if (SameSheetName(s.name, name))
            throw WorkbookError(WorkbookError::kBadName, "AddSheet: the name \"" + name + "\" is taken");
    }
    // The new sheet goes in before the active one and the index stays, so the new sheet becomes
    // the active one. With sheets A and B and B active, adding C gives A, C, B with C active at
    // index 1.
    const int at = b.active;
    b.sheets.insert(b.sheets.begin() + at, Sheet{name, {}, {}, {}, {}, 0});
    return at;
}

void FakeWorkbookEngine::RenameSheet(BookId book, int sheet, const std::string& name)
{
    Enter("RenameSheet");
    Book& b = TheBook(book);
    Sheet& target = TheSheet(book, sheet);
    if (!IsValidSheetName(name))
        throw WorkbookError(WorkbookError::kBadName, "RenameSheet: invalid sheet name \"" + name + "\"");
    for (const Sheet& s : b.sheets) {
        // The sheet itself is left out by address, so "data" can be renamed to "Data" although the
        // two count as the same name.
        if (&s != &target && SameSheetName(s.name, name))
            throw WorkbookError(WorkbookError::kBadName, "RenameSheet: the name \"" + name + "\" is taken");
    }
    target.name = name;
}

void FakeWorkbookEngine::WriteCells(BookId book, int sheet, int col, int row, const CellBlock& values,
                                    const std::string& numberFormat)
{
    Enter("WriteCells");
    Sheet& s = TheSheet(book, sheet);
    // The block is as wide as its longest line; shorter lines are filled up with blank cells.
    std::size_t width = 0;
    for (const auto& line : values)
        width = std::max(width, line.size());
    // Columns count from 0 and rows from 1, hence the row - 1. The sums use long long so they
    // cannot overflow int. The test precedes the first write, so a refused block leaves the sheet
    // unchanged.
    if (col < 0 || row < 1 || col + static_cast<long long>(width) > kMaxColumns ||
        row - 1 + static_cast<long long>(values.size()) > kMaxRows)
        throw WorkbookError(WorkbookError::kBadCell, "WriteCells: the block leaves the sheet");
    for (std::size_t r = 0; r < values.size(); ++r) {
        for (std::size_t c = 0; c < width; ++c) {
            // A fresh cell replaces the old one whole: a place past the end of a short line loses
            // its text, and an empty numberFormat clears an earlier format.
            Cell cell;
            if (c < values[r].size()) {
                cell.text = values[r][c];
                double number = 0;
                cell.number = CellNumber(cell.text, number);
            }
            cell.format = numberFormat;
            s.cells[{col + static_cast<int>(c), row + static_cast<int>(r)}] = cell;
        }
    }
}

std::string FakeWorkbookEngine::ReadCell(BookId book, int sheet, int col, int row)
{
    Enter("ReadCell");
    const Sheet& s = TheSheet(book, sheet);
    const auto it = s.cells.find({col, row});
    if (it == s.cells.end())
        return {};
    double number = 0;
    // A cell written as a number comes back in its shortest form, so "1.50" reads as "1.5". Other
    // text comes back as written.
    if (it->second.number && CellNumber(it->second.text, number))
        return FormatCellNumber(number);
    return it->second.text;
}

// Columns are summed one by one because each may have its own width, while rows share one height.
// For C3:D4 the left edge is the widths of columns 0 and 1, and the top is two rows down.
PointRect FakeWorkbookEngine::CellRect(BookId book, int sheet, const CellRange& range)
{
    Enter("CellRect");
    const Sheet& s = TheSheet(book, sheet);
    auto columnPoints = [&](int c) {
        const auto it = s.columnPoints.find(c);
        return it == s.columnPoints.end() ? kDefaultColumnPoints : it->second;
    };
    PointRect rect;
    for (int c = 0; c < range.col1; ++c)
        rect.left += columnPoints(c);
    for (int c = range.col1; c <= range.col2; ++c)
        rect.width += columnPoints(c);
    rect.top = (range.row1 - 1) * kDefaultRowPoints;
    rect.height = range.Rows() * kDefaultRowPoints;
    return rect;
}

double FakeWorkbookEngine::ColumnWidth(BookId book, int sheet, int col)
{
    Enter("ColumnWidth");
    const Sheet& s = TheSheet(book, sheet);
    const auto it = s.columnPoints.find(col);
    return (it == s.columnPoints.end() ? kDefaultColumnPoints : it->second) / kPointsPerCharacter;
}

void FakeWorkbookEngine::SetColumnWidth(BookId book, int sheet, int firstCol, int lastCol, double characters)
{
    Enter("SetColumnWidth");
    Sheet& s = TheSheet(book, sheet);
    // Both column ends are inclusive, so equal ends set a single column. Checked before the loop,
    // so a refusal changes no width.
    if (firstCol < 0 || lastCol < firstCol || lastCol >= kMaxColumns || characters < 0 || characters > 255)
        throw WorkbookError(WorkbookError::kRefused, "SetColumnWidth: refused");
    for (int c = firstCol; c <= lastCol; ++c)
        s.columnPoints[c] = characters * kPointsPerCharacter;
}

// Measures no text and leaves the widths alone, but still counts the call and refuses a bad book
// or sheet.
void FakeWorkbookEngine::AutoFitColumns(BookId book, int sheet, const CellRange&)
{
    Enter("AutoFitColumns");
    TheSheet(book, sheet);
}

void FakeWorkbookEngine::SetNumberFormat(BookId book, int sheet, const CellRange& range,
                                         const std::string& format)
{
    Enter("SetNumberFormat");
    Sheet& s = TheSheet(book, sheet);
    for (int c = range.col1; c <= range.col2; ++c) {
        // Indexing creates cells that were not there, so formatting an empty range leaves blank
        // cells that carry the format.
        for (int r = range.row1; r <= range.row2; ++r)
            s.cells[{c, r}].format = format;
    }
}

void FakeWorkbookEngine::Merge(BookId book, int sheet, const CellRange& range)
{
    Enter("Merge");
    TheSheet(book, sheet).merges.push_back(range);
}

// Stores nothing, as do the border, fill, font and orientation calls below; they still go through
// Enter and TheSheet, so faults and bad ids show up as they do elsewhere.
void FakeWorkbookEngine::SetAlignment(BookId book, int sheet, const CellRange&, int, int)
{
    Enter("SetAlignment");
    TheSheet(book, sheet);
}

void FakeWorkbookEngine::SetBorder(BookId book, int sheet, const CellRange&, int, int, std::uint32_t)
{
    Enter("SetBorder");
    TheSheet(book, sheet);
}

void FakeWorkbookEngine::SetFill(BookId book, int sheet, const CellRange&, int, std::uint32_t)
{
    Enter("SetFill");
    TheSheet(book, sheet);
}

void FakeWorkbookEngine::SetFont(BookId book, int sheet, const CellRange&, FontField, std::uint32_t)
{
    Enter("SetFont");
    TheSheet(book, sheet);
}

void FakeWorkbookEngine::SetPageOrientation(BookId book, int sheet, int)
{
    Enter("SetPageOrientation");
    TheSheet(book, sheet);
}

void FakeWorkbookEngine::AddPicture(BookId book, int sheet, const std::string& file, const PointRect& rect)
{
    Enter("AddPicture");
    Sheet& s = TheSheet(book, sheet);
    // The file has to exist, but its content is not read; the sheet keeps the path and the
    // rectangle.
    if (!std::filesystem::is_regular_file(file))
        throw WorkbookError(WorkbookError::kFile, "AddPicture: cannot read " + file);
    s.pictures.push_back({file, rect});
    ++s.shapes;
}

// Returns the number of the new shape, counted together with the pictures: after two pictures the
// first text box is 3. The rectangle and the text are not kept.
int FakeWorkbookEngine::AddTextBox(BookId book, int sheet, const PointRect&, const std::string&)
{
    Enter("AddTextBox");
    return ++TheSheet(book, sheet).shapes;
}

void FakeWorkbookEngine::GroupShapes(BookId book, int sheet, int first, int last)
{
    Enter("GroupShapes");
    const Sheet& s = TheSheet(book, sheet);
    // Shape numbers start at 1 and both ends are inclusive, so a group of one is accepted. The
    // grouping itself is not recorded.
    if (first < 1 || last < first || last > s.shapes)
        throw WorkbookError(WorkbookError::kRefused, "GroupShapes: no such shapes");
}

void FakeWorkbookEngine::SetShapeFill(BookId book, int sheet, const std::string& shapeName, std::uint32_t)
{
    Enter("SetShapeFill");
    const Sheet& s = TheSheet(book, sheet);
    char* end = nullptr;
    const long n = std::strtol(shapeName.c_str(), &end, 10);
    // A shape is named by its number in decimal. strtol stops at the first character it cannot
    // use, so "3x" leaves end on the x and is refused.
    if (shapeName.empty() || *end != '\0' || n < 1 || n > s.shapes)
        throw WorkbookError(WorkbookError::kRefused, "SetShapeFill: no shape " + shapeName);
}

} // namespace lqexcel
