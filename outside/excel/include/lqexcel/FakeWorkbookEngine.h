/*
 * Keeps each book as a plain tree of sheets, cells and pictures behind a handle, so a test can
 * drive code through the WorkbookEngine interface and then look straight at what it left. FindBook
 * and FindCell look into the running engine, while the static Load and FindSheet work on a saved
 * file without one. Call counts and faults are both kept by operation name, which a test gives as
 * text.
 */
#pragma once
// An in-memory workbook engine for tests: books, sheets, cells, formats and pictures held in memory, saved
// as small JSON files, with faults on demand.

#include <lqexcel/lqexcellayer_export.h>

#include <lqexcel/WorkbookEngine.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace lqexcel {

class LQEXCELLAYER_EXPORT FakeWorkbookEngine : public WorkbookEngine
{
public:
    // The value is held as text even when number is set, so a test compares strings in both cases.
    struct Cell
    {
        std::string text;
        bool number = false;
        std::string format;
    };
    // Holds the name of the picture file and its place in points, not the image itself.
    struct Picture
    {
        std::string file;
        PointRect rect;
    };
    struct Sheet
    {
        std::string name;
        // Sparse, with the column first in the key: B3 is {1, 3}. Iterating therefore runs down
        // one column before it goes on to the next.
        std::map<std::pair<int, int>, Cell> cells; // (col, row)
        // Keyed by column index and held in points, not in the character units of ColumnWidth.
        std::map<int, double> columnPoints;
        std::vector<Picture> pictures;
        std::vector<CellRange> merges;
        int shapes = 0;
    };
    struct Book
    {
        std::string path; // empty before the first save
        int number = 0;   // "Book<n>"
        // In the book's order, so a sheet's position is its index here. Inserting a sheet can move
        // the others in memory, so a Sheet pointer or reference must not be kept across it.
        std::vector<Sheet> sheets;
        int active = 0;
    };

    FakeWorkbookEngine();
    ~FakeWorkbookEngine() override;

    // Faults: every call throws kNoOffice while unavailable; FailOn makes call number `after` (from 0)
    // of the operation (its member name, "WriteCells") throw `code` once.
    void SetAvailable(bool available) { m_available = available; }
    void SetVersion(const std::string& version) { m_version = version; }
    void FailOn(const std::string& operation, int code = WorkbookError::kRefused, int after = 0);
    // Calls made so far, by operation.
    int Calls(const std::string& operation) const;
    bool Visible() const { return m_visible; }

    Book* FindBook(BookId book);
    // A book as saved by this engine; false for any other file.
    static bool Load(const std::string& path, Book& book);
    // The sheet of that exact name; null when none.
    static const Sheet* FindSheet(const Book& book, const std::string& name);
    const Cell* FindCell(BookId book, const std::string& sheet, int col, int row);

    std::string Version() override;
    void SetVisible(bool visible) override;
    std::vector<BookId> Books() override;
    BookId NewBook() override;
    BookId OpenBook(const std::string& path) override;
    void CloseBook(BookId book) override;
    std::string BookName(BookId book) override;
    std::string BookFolder(BookId book) override;
    void Save(BookId book) override;
    void SaveAs(BookId book, const std::string& path) override;
    int SheetCount(BookId book) override;
    std::string SheetName(BookId book, int sheet) override;
    int ActiveSheet(BookId book) override;
    void ActivateSheet(BookId book, int sheet) override;
    int AddSheet(BookId book, const std::string& name) override;
    void RenameSheet(BookId book, int sheet, const std::string& name) override;
    void WriteCells(BookId book, int sheet, int col, int row, const CellBlock& values,
                    const std::string& numberFormat) override;
    std::string ReadCell(BookId book, int sheet, int col, int row) override;
    PointRect CellRect(BookId book, int sheet, const CellRange& range) override;
    double ColumnWidth(BookId book, int sheet, int col) override;
    void SetColumnWidth(BookId book, int sheet, int firstCol, int lastCol, double characters) override;
    void AutoFitColumns(BookId book, int sheet, const CellRange& range) override;
    void SetNumberFormat(BookId book, int sheet, const CellRange& range, const std::string& format) override;
    void Merge(BookId book, int sheet, const CellRange& range) override;
    void SetAlignment(BookId book, int sheet, const CellRange& range, int horizontal, int vertical) override;
    void SetBorder(BookId book, int sheet, const CellRange& range, int lineStyle, int weight,
                   std::uint32_t color) override;
    void SetFill(BookId book, int sheet, const CellRange& range, int pattern, std::uint32_t color) override;
    void SetFont(BookId book, int sheet, const CellRange& range, FontField field,
                 std::uint32_t value) override;
    void SetPageOrientation(BookId book, int sheet, int orientation) override;
    void AddPicture(BookId book, int sheet, const std::string& file, const PointRect& rect) override;
    int AddTextBox(BookId book, int sheet, const PointRect& rect, const std::string& text) override;
    void GroupShapes(BookId book, int sheet, int first, int last) override;
    void SetShapeFill(BookId book, int sheet, const std::string& shapeName, std::uint32_t color) override;

private:
    void Enter(const char* operation);
    Book& TheBook(BookId book);
    Sheet& TheSheet(BookId book, int sheet);
    void Write(const Book& book, const std::string& path);

    bool m_available = true;
    bool m_visible = false;
    // The same text the office engine reports, until a test sets another.
    std::string m_version = "10.0";
    // A map leaves its entries in place when others come or go, so a pointer to a Book lasts until
    // that book is erased.
    std::map<BookId, Book> m_books;
    // Handles and "Book<n>" numbers are counted apart: the handle identifies a book in calls, the
    // number only makes its name.
    BookId m_next = 1;
    int m_bookNumber = 0;
    std::map<std::string, int> m_calls;
    // What FailOn arranges for one operation. The map below holds one entry a name, so an
    // operation has at most one fault pending at a time.
    struct Fault
    {
        int code;
        int at;
    };
    std::map<std::string, Fault> m_faults;
};

} // namespace lqexcel
