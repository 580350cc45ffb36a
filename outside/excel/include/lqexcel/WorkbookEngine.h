#pragma once
// The workbook engine: the spreadsheet application the report writers drive. Books are handles the engine
// hands out; sheets are positions from 0 in the book's order; cells are a column index from 0 (A is 0)
// and a row number from 1; lengths are points. Every call that the engine cannot carry out throws
// WorkbookError, which carries a code and a text naming the operation.

#include <lqexcel/lqexcellayer_export.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace lqexcel {

class LQEXCELLAYER_EXPORT WorkbookError : public std::runtime_error
{
public:
    enum Code
    {
        kNoOffice = 1,   // the application cannot be started or reached
        kNoBook = 2,     // an unknown book handle
        kNoSheet = 3,    // a sheet position out of range
        kBadCell = 4,    // a cell or range text that names no cells
        kBadName = 5,    // a sheet name refused (invalid or taken)
        kFile = 6,       // a file that cannot be opened, saved or inserted
        kTimeout = 7,    // the application did not answer in time
        kRefused = 8,    // any other call the application refused
        kUnsupported = 9 // a call this engine does not carry out
    };

    WorkbookError(int code, const std::string& text) : std::runtime_error(text), m_code(code) {}
    int Code() const { return m_code; }

private:
    int m_code;
};

using BookId = int;

struct PointRect
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Corners of a block, both included: columns from 0, rows from 1.
struct CellRange
{
    int col1 = 0;
    int row1 = 1;
    int col2 = 0;
    int row2 = 1;
    int Columns() const { return col2 - col1 + 1; }
    int Rows() const { return row2 - row1 + 1; }
};

// Rows of texts; a text is stored as a number only when the whole text is a C-locale number.
using CellBlock = std::vector<std::vector<std::string>>;

// One cell's text at a column from 0 and a row from 1.
struct CellText
{
    int col = 0;
    int row = 1;
    std::string text;
};

// A block with its top-left cell.
struct PlacedBlock
{
    int col = 0;
    int row = 1;
    CellBlock values;
};

enum class FontField
{
    kBold,
    kItalic,
    kUnderline,
    kColor
};

class LQEXCELLAYER_EXPORT WorkbookEngine
{
public:
    // The largest sheet: Excel 97-2003's limits, which every format the engine writes can hold.
    static constexpr int kMaxColumns = 256;
    static constexpr int kMaxRows = 65536;
    // A new sheet's column width and row height.
    static constexpr double kDefaultColumnPoints = 48.0;
    static constexpr double kDefaultRowPoints = 15.0;

    virtual ~WorkbookEngine() = default;

    // The application's version text ("10.0"); connects on first use.
    virtual std::string Version() = 0;
    virtual void SetVisible(bool visible) = 0;

    // Books open in the application, in the order they were opened.
    virtual std::vector<BookId> Books() = 0;
    // A new book with one sheet "Sheet1".
    virtual BookId NewBook() = 0;
    virtual BookId OpenBook(const std::string& path) = 0;
    // Closes without saving; the handle is gone afterwards.
    virtual void CloseBook(BookId book) = 0;
    // The file name ("Report.xls"; "Book<n>" before the first save) and its folder (empty before then).
    virtual std::string BookName(BookId book) = 0;
    virtual std::string BookFolder(BookId book) = 0;
    // Both save through a temporary file in the target's folder renamed over the target. SaveAs takes
    // the format from the extension (.xls or .xlsx, any case) and refuses others; the book then lives
    // at that path.
    virtual void Save(BookId book) = 0;
    virtual void SaveAs(BookId book, const std::string& path) = 0;

    virtual int SheetCount(BookId book) = 0;
    virtual std::string SheetName(BookId book, int sheet) = 0;
    // Every sheet's name in the book's order, in one call where the engine can.
    virtual std::vector<std::string> SheetNames(BookId book);
    virtual int ActiveSheet(BookId book) = 0;
    virtual void ActivateSheet(BookId book, int sheet) = 0;
    // Inserts a sheet before the active one, activates it and returns its position. A name that
    // IsValidSheetName refuses, or that a sheet of the book bears ignoring case, is refused (kBadName).
    virtual int AddSheet(BookId book, const std::string& name) = 0;
    virtual void RenameSheet(BookId book, int sheet, const std::string& name) = 0;

    // Writes the block with its top-left cell at (col, row) in one call, the number format first (empty:
    // the cells keep theirs). Rows shorter than the longest leave their remaining cells empty.
    virtual void WriteCells(BookId book, int sheet, int col, int row, const CellBlock& values,
                            const std::string& numberFormat) = 0;
    // Writes scattered cells of one sheet (each cell once) as the fewest blocks that cover exactly them,
    // in one call where the engine can; cells between them keep what they hold.
    virtual void WriteCellList(BookId book, int sheet, const std::vector<CellText>& cells);
    // The cell's text; a number as the shortest text that reads back to it.
    virtual std::string ReadCell(BookId book, int sheet, int col, int row) = 0;
    // The block's rectangle in points (left and top from the sheet's top-left corner).
    virtual PointRect CellRect(BookId book, int sheet, const CellRange& range) = 0;
    // Column width in the application's character units (8.43 for the default 48 points).
    virtual double ColumnWidth(BookId book, int sheet, int col) = 0;
    virtual void SetColumnWidth(BookId book, int sheet, int firstCol, int lastCol, double characters) = 0;
    virtual void AutoFitColumns(BookId book, int sheet, const CellRange& range) = 0;
    virtual void SetNumberFormat(BookId book, int sheet, const CellRange& range,
                                 const std::string& format) = 0;
    virtual void Merge(BookId book, int sheet, const CellRange& range) = 0;
    // Excel's alignment constants (xlLeft -4131, xlCenter -4108, xlRight -4152, xlTop -4160, xlBottom -4107).
    virtual void SetAlignment(BookId book, int sheet, const CellRange& range, int horizontal,
                              int vertical) = 0;
    // A border around the block; colours are RGB with red in the low byte.
    virtual void SetBorder(BookId book, int sheet, const CellRange& range, int lineStyle, int weight,
                           std::uint32_t color) = 0;
    virtual void SetFill(BookId book, int sheet, const CellRange& range, int pattern,
                         std::uint32_t color) = 0;
    virtual void SetFont(BookId book, int sheet, const CellRange& range, FontField field,
                         std::uint32_t value) = 0;
    virtual void SetPageOrientation(BookId book, int sheet, int orientation) = 0;

    // Inserts the picture file (embedded, not linked) at the rectangle.
    virtual void AddPicture(BookId book, int sheet, const std::string& file, const PointRect& rect) = 0;
    // A text box; returns its shape number (from 1 in the sheet's order).
    virtual int AddTextBox(BookId book, int sheet, const PointRect& rect, const std::string& text) = 0;
    virtual void GroupShapes(BookId book, int sheet, int first, int last) = 0;
    virtual void SetShapeFill(BookId book, int sheet, const std::string& shapeName, std::uint32_t color) = 0;
};

// Sheet names as the spreadsheet application takes them: 1 to 31 characters, none of []:*?/\, not
// starting or ending with an apostrophe.
LQEXCELLAYER_EXPORT bool IsValidSheetName(const std::string& name);
// Names compare ignoring case, as the application compares them.
LQEXCELLAYER_EXPORT bool SameSheetName(const std::string& a, const std::string& b);
// -1 when no sheet of the book bears the name (ignoring case).
LQEXCELLAYER_EXPORT int FindSheet(WorkbookEngine& engine, BookId book, const std::string& name);

// Rectangles that cover exactly the given cells (each given once): rows of neighbouring cells, joined
// downwards while their columns match. Row by row from the top, left to right.
LQEXCELLAYER_EXPORT std::vector<PlacedBlock> CellBlocks(std::vector<CellText> cells);

// "B3", "$B$3", "B3:D8" (corners in any order) within the sheet's limits; false for anything else.
LQEXCELLAYER_EXPORT bool ParseRange(const std::string& text, CellRange& range);
// The number a cell text stands for: the whole text a finite C-locale number (no blanks, no hex, no
// "inf"/"nan").
LQEXCELLAYER_EXPORT bool CellNumber(const std::string& text, double& value);
// The shortest C-locale text that reads back to the number ("-2000", "1.5", "1e+300").
LQEXCELLAYER_EXPORT std::string FormatCellNumber(double value);
// The format SaveAs uses for the path's extension: "xls", "xlsx", or empty when refused.
LQEXCELLAYER_EXPORT std::string SaveFormat(const std::string& path);

} // namespace lqexcel
