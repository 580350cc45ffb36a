/*
 * Writes, reads and formats one worksheet, which it knows by name and reaches through its parent
 * workbook. Each operation goes through Target, which finds the engine, the book id and the
 * sheet's current index, and then runs as a small function on the engine. Guarded operations show
 * a workbook error and return a failure value, while the unguarded ones let it pass to the caller.
 * Columns count from 0 and rows from 1, so column 0, row 1 is A1. Positions and sizes go to the
 * engine in points.
 */
#include <lqreportmanager/CLQExcelSheet.h>

#include <lqreportmanager/CLQExcelApp.h>
#include <lqreportmanager/CLQExcelWorkbook.h>

#include <lqbase/CLQMessageBoxEx.h>

#include <mfcwnd/MessageBox.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

using lqexcel::CellRange;
using lqexcel::WorkbookError;

namespace {

// Puts the corners in order, so callers may name any two opposite ones: (3, 5) and (1, 2) become
// {1, 2, 3, 5}.
CellRange Block(int col1, int row1, int col2, int row2)
{
    return {std::min(col1, col2), std::min(row1, row2), std::max(col1, col2), std::max(row1, row2)};
}

// The layout of a colour handed to the engine: red in the low byte, as given.
std::uint32_t Color(unsigned long color) { return static_cast<std::uint32_t>(color & 0xFFFFFF); }

} // namespace

// Turns a column counted from 0 into letters: 25 gives Z, 26 gives AA, 701 gives ZZ and 702 gives
// AAA. It expects no negative column, for -1 would give "@"; GetCellColumnString screens that case
// out.
CString CLQExcelSheet::GetColumnString(int col)
{
    if (col < 26)
        return CString(static_cast<char>(65 + col));
    // Letters count from A = 1 with no zero digit, so past ZZ comes AAA, not a character after Z.
    std::string text;
    // Builds the letters from the right. For 27, n is 28: 27 % 26 = 1 gives B, then n = 1 gives A,
    // so the text is AB. The wide type keeps col + 1 from overflowing.
    for (long long n = static_cast<long long>(col) + 1; n > 0; n = (n - 1) / 26)
        text.insert(text.begin(), static_cast<char>('A' + (n - 1) % 26));
    return CString(text.c_str());
}

CString CLQExcelSheet::GetCellColumnString(int col) { return col < 0 ? CString() : GetColumnString(col); }

// The column counts from 0 but the row is printed as given, so (27, 5) gives AB5.
CString CLQExcelSheet::GetCellString(int col, int row)
{
    CString text;
    text.Format("%s%d", GetColumnString(col).GetString(), row);
    return text;
}

// The corners stay in the order given; nothing here sorts them as Block does.
CString CLQExcelSheet::GetCellString(int col1, int row1, int col2, int row2)
{
    return GetCellString(col1, row1) + ":" + GetCellString(col2, row2);
}

// Reads one or two letters in either case as a column counted from 0: C gives 2, AB gives 27, ZZ
// gives 701. Empty or longer text gives 0, the same result as A.
int CLQExcelSheet::GetCellIndex(const CString& letters)
{
    const std::string& s = letters.str();
    if (s.empty() || s.size() > 2)
        return 0;
    const int first = std::toupper(static_cast<unsigned char>(s[0]));
    if (s.size() == 1)
        return first - 65;
    const int second = std::toupper(static_cast<unsigned char>(s[1]));
    return (first - 65 + 1) * 26 + (second - 65);
}

// Splits a cell name into column (cx, from 0) and row (cy, as written): AB12 gives 27 and 12.
// Letters count only in the first two places.
CSize CLQExcelSheet::GetCellIndexPos(const CString& cellName)
{
    const std::string& s = cellName.str();
    CSize pos(0, 0);
    if (s.empty())
        return pos;
    int letters[2] = {-1, -1};
    long long row = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const int c = std::toupper(static_cast<unsigned char>(s[i]));
        if (c >= '0' && c <= '9') {
            // A row that grows past any sheet stops growing instead of overflowing.
            if (row < 100000000)
                row = row * 10 + (c - '0');
        } else if (c >= 'A' && c <= 'Z' && i < 2) {
            letters[i] = c - 'A';
        }
    }
    // Two letters combine as in GetCellIndex. The last branch serves a name whose first character
    // is no letter: in "$B$3" the B stands second, so cx is 1.
    if (letters[0] >= 0 && letters[1] >= 0)
        pos.cx = (letters[0] + 1) * 26 + letters[1];
    else if (letters[0] >= 0)
        pos.cx = letters[0];
    else if (letters[1] >= 0)
        pos.cx = letters[1];
    // Fits a 32-bit value, because the limit above lets the row reach 999999999 at most.
    pos.cy = static_cast<LONG>(row);
    return pos;
}

// Has three outcomes. It returns true with all three outputs set, false when the sheet, workbook,
// application or engine is not there, and throws when the book has no sheet of this name.
bool CLQExcelSheet::Target(lqexcel::WorkbookEngine*& engine, lqexcel::BookId& book, int& sheet)
{
    if (!HasWorksheet() || !m_pParent->HasWorkbook() || !m_pParent->GetExcelApp()->CheckAppValid())
        return false;
    engine = m_pParent->GetEngine();
    if (!engine)
        return false;
    book = m_pParent->GetBookId();
    // Looked up by name on each call and not kept, so the index is right even after sheets were
    // added or moved.
    sheet = m_pParent->FindSheetIndex(m_strName);
    if (sheet < 0)
        throw WorkbookError(WorkbookError::kNoSheet, "no sheet \"" + m_strName.str() + "\"");
    return true;
}

// Returns failure when there is no target, but lets a WorkbookError from Target or op reach the
// caller.
template <class R, class Op> R CLQExcelSheet::Unguarded(R failure, Op op)
{
    lqexcel::WorkbookEngine* engine = nullptr;
    lqexcel::BookId book = 0;
    int sheet = -1;
    if (!Target(engine, book, sheet))
        return failure;
    return op(*engine, book, sheet);
}

// Does the work of Unguarded, but shows a WorkbookError in a message box and returns failure.
// Other exception types still pass through.
template <class R, class Op> R CLQExcelSheet::Guarded(R failure, Op op)
{
    try {
        return Unguarded(failure, op);
    } catch (const WorkbookError& e) {
        CLQMessageBoxEx::Show(e.what(), "", MB_OK | MB_ICONEXCLAMATION);
        return failure;
    }
}

// Gives how many default columns fit in px pixels, using A1 as the measure: 640 pixels are 480
// points, and at a width of 48 that is 10. The fraction is cut off, and -1 means there was no
// target.
int CLQExcelSheet::GetCellHFromPixel(int px)
{
    // The design divides by the width in character units; we divide points by points.
    return Unguarded(-1, [px](lqexcel::WorkbookEngine& e, lqexcel::BookId book, int sheet) {
        const double w = e.CellRect(book, sheet, {0, 1, 0, 1}).width;
        // A width of zero would divide by zero, so the plain point value is returned instead.
        return static_cast<int>(w == 0 ? px * 0.75 : px * 0.75 / w);
    });
}

// Works like GetCellHFromPixel but on height, and adds 1 because rows count from 1: 100 pixels are
// 75 points, and at a height of 15 that is 5, so row 6.
int CLQExcelSheet::GetCellVFromPixel(int px)
{
    return Unguarded(-1, [px](lqexcel::WorkbookEngine& e, lqexcel::BookId book, int sheet) {
        const double h = e.CellRect(book, sheet, {0, 1, 0, 1}).height;
        return static_cast<int>(h == 0 ? px * 0.75 : px * 0.75 / h) + 1;
    });
}

double CLQExcelSheet::GetDefaultCellHeight()
{
    return Unguarded(0.0, [](lqexcel::WorkbookEngine& e, lqexcel::BookId book, int sheet) {
        return e.CellRect(book, sheet, {0, 1, 0, 1}).height;
    });
}

double CLQExcelSheet::GetDefaultCellWidth()
{
    return Unguarded(0.0, [](lqexcel::WorkbookEngine& e, lqexcel::BookId book, int sheet) {
        return e.ColumnWidth(book, sheet, 0);
    });
}

// Writes a whole block with its top left value at (col, row) in one engine call.
int CLQExcelSheet::TextCell(int col, int row, const lqexcel::CellBlock& values, const CString& numberFormat)
{
    return Guarded(0, [&](lqexcel::WorkbookEngine& e, lqexcel::BookId book, int sheet) {
        e.WriteCells(book, sheet, col, row, values, numberFormat.str());
        return 1;
    });
}

int CLQExcelSheet::TextCell(int col, int row, const char* text, const CString& numberFormat)
{
    // Wraps the text as a block of one cell. A null pointer becomes empty text, since a
    // std::string cannot be built from null.
    return TextCell(col, row, lqexcel::CellBlock{{text ? text : ""}}, numberFormat);
}

// An empty result can mean an empty cell or a failure; the message box is the sign of an error.
CString CLQExcelSheet::GetTextCell(int col, int row)
{
    return Guarded(CString(), [&](lqexcel::WorkbookEngine& e, lqexcel::BookId book, int sheet) {
        return CString(e.ReadCell(book, sheet, col, row));
    });
}

// Returns the place of a cell or range in points. All four fields stay -1 if there is no target or
// an error was shown.
LQRectF CLQExcelSheet::GetCellPosition(const CString& cell)
{
    // Filled field by field: the rectangle family's constructors would normalise the -1 extents.
    LQRectF rect;
    rect.X = rect.Y = rect.Width = rect.Height = -1;
    try {
        lqexcel::WorkbookEngine* engine = nullptr;
        lqexcel::BookId book = 0;
        int sheet = -1;
        if (!Target(engine, book, sheet))
            return rect;
        CellRange range;
        if (!lqexcel::ParseRange(cell.str(), range))
            throw WorkbookError(WorkbookError::kBadCell, "no such cell \"" + cell.str() + "\"");
        // Taken in full before any field is set, so an engine error leaves no half-filled
        // rectangle.
        const lqexcel::PointRect r = engine->CellRect(book, sheet, range);
        rect.X = static_cast<float>(r.left);
        rect.Y = static_cast<float>(r.top);
        rect.Width = static_cast<float>(r.width);
        rect.Height = static_cast<float>(r.height);
    } catch (const WorkbookError& e) {
        CLQMessageBoxEx::Show(e.what(), "", MB_OK | MB_ICONEXCLAMATION);
    }
    return rect;
}

int CLQExcelSheet::SetFormat(int col1, int row1, int col2, int row2, const CString& numberFormat)
{
    return Guarded(0, [&](lqexcel::WorkbookEngine& e, lqexcel::BookId book, int sheet) {
        e.SetNumberFormat(book, sheet, Block(col1, row1, col2, row2), numberFormat.str());
        return 1;
    });
}

int CLQExcelSheet::Group(int first, int last)
{
    return Guarded(0, [&](lqexcel::WorkbookEngine& e, lqexcel::BookId book, int sheet) {
        e.GroupShapes(book, sheet, first, last);
        return 1;
    });
}

int CLQExcelSheet::AutoFitColumn(int col1, int row1, int col2, int row2)
{
    return Guarded(0, [&](lqexcel::WorkbookEngine& e, lqexcel::BookId book, int sheet) {
        e.AutoFitColumns(book, sheet, Block(col1, row1, col2, row2));
        return 1;
    });
}

int CLQExcelSheet::SetAlign(int col1, int row1, int col2, int row2, LQXlHAlign h, LQXlVAlign v)
{
    return Guarded(0, [&](lqexcel::WorkbookEngine& e, lqexcel::BookId book, int sheet) {
        e.SetAlignment(book, sheet, Block(col1, row1, col2, row2), h, v);
        return 1;
    });
}

int CLQExcelSheet::SetBorderStyle(int col, int row, LQXlLineStyle style, LQXlBorderWeight weight,
                                  unsigned long color)
{
    return SetBorderStyle(col, row, col, row, style, weight, color);
}

int CLQExcelSheet::SetBorderStyle(int col1, int row1, int col2, int row2, LQXlLineStyle style,
                                  LQXlBorderWeight weight, unsigned long color)
{
    return Guarded(0, [&](lqexcel::WorkbookEngine& e, lqexcel::BookId book, int sheet) {
        e.SetBorder(book, sheet, Block(col1, row1, col2, row2), style, weight, Color(color));
        return 1;
    });
}

int CLQExcelSheet::SetFillStyle(int col, int row, LQXlPattern pattern, unsigned long color)
{
    return SetFillStyle(col, row, col, row, pattern, color);
}

int CLQExcelSheet::SetFillStyle(int col1, int row1, int col2, int row2, LQXlPattern pattern,
                                unsigned long color)
{
    return Guarded(0, [&](lqexcel::WorkbookEngine& e, lqexcel::BookId book, int sheet) {
        e.SetFill(book, sheet, Block(col1, row1, col2, row2), pattern, Color(color));
        return 1;
    });
}

// Takes the two columns in either order; they are sorted here because Block needs rows too.
int CLQExcelSheet::SetColumnWidth(int firstCol, int lastCol, long width)
{
    return Guarded(0, [&](lqexcel::WorkbookEngine& e, lqexcel::BookId book, int sheet) {
        e.SetColumnWidth(book, sheet, std::min(firstCol, lastCol), std::max(firstCol, lastCol),
                         static_cast<double>(width));
        return 1;
    });
}

int CLQExcelSheet::SetMergeCells(int col1, int row1, int col2, int row2)
{
    return Guarded(0, [&](lqexcel::WorkbookEngine& e, lqexcel::BookId book, int sheet) {
        e.Merge(book, sheet, Block(col1, row1, col2, row2));
        return 1;
    });
}

int CLQExcelSheet::PageOrientation(LQXlPageOrientation orientation)
{
    return Guarded(0, [&](lqexcel::WorkbookEngine& e, lqexcel::BookId book, int sheet) {
        // Below version 11.0 the orientation is left alone and the result is still 1. With "10.0"
        // nothing is set, so 1 means no error, not that the page was turned.
        if (std::atof(m_pParent->GetExcelApp()->GetVersion().GetString()) >= 11.0)
            e.SetPageOrientation(book, sheet, orientation);
        return 1;
    });
}

int CLQExcelSheet::SetShapeFillColor(int shape, unsigned long color)
{
    return Guarded(0, [&](lqexcel::WorkbookEngine& e, lqexcel::BookId book, int sheet) {
        // The engine finds shapes by name, so shape 3 is looked for as "3".
        e.SetShapeFill(book, sheet, std::to_string(shape), Color(color));
        return 1;
    });
}

// Any value other than 0 switches bold on, and 0 switches it off; italic and underline work the
// same way.
int CLQExcelSheet::SetFontStyleBold(int col1, int row1, int col2, int row2, int value)
{
    return Guarded(0, [&](lqexcel::WorkbookEngine& e, lqexcel::BookId book, int sheet) {
        e.SetFont(book, sheet, Block(col1, row1, col2, row2), lqexcel::FontField::kBold, value != 0);
        return 1;
    });
}

int CLQExcelSheet::SetFontStyleItalic(int col1, int row1, int col2, int row2, int value)
{
    return Guarded(0, [&](lqexcel::WorkbookEngine& e, lqexcel::BookId book, int sheet) {
        e.SetFont(book, sheet, Block(col1, row1, col2, row2), lqexcel::FontField::kItalic, value != 0);
        return 1;
    });
}

int CLQExcelSheet::SetFontStyleUnderline(int col1, int row1, int col2, int row2, int value)
{
    return Guarded(0, [&](lqexcel::WorkbookEngine& e, lqexcel::BookId book, int sheet) {
        e.SetFont(book, sheet, Block(col1, row1, col2, row2), lqexcel::FontField::kUnderline, value != 0);
        return 1;
    });
}

// Makes three separate calls and stops at the first that fails. If italic fails, bold stays
// applied and underline is not touched, and the user sees one message instead of three.
int CLQExcelSheet::SetFontStyle(int col1, int row1, int col2, int row2, int bold, int italic, int underline)
{
    return SetFontStyleBold(col1, row1, col2, row2, bold) &&
                   SetFontStyleItalic(col1, row1, col2, row2, italic) &&
                   SetFontStyleUnderline(col1, row1, col2, row2, underline)
               ? 1
               : 0;
}

int CLQExcelSheet::SetFontStyleColor(int col1, int row1, int col2, int row2, unsigned long color)
{
    return Guarded(0, [&](lqexcel::WorkbookEngine& e, lqexcel::BookId book, int sheet) {
        e.SetFont(book, sheet, Block(col1, row1, col2, row2), lqexcel::FontField::kColor, Color(color));
        return 1;
    });
}

int CLQExcelSheet::SetInteriorStyleColor(int col1, int row1, int col2, int row2, unsigned long color)
{
    return SetFillStyle(col1, row1, col2, row2, LQXL_PATTERN_SOLID, color);
}

// Takes the rectangle as points, unlike the version below, whose width and height are pixels.
int CLQExcelSheet::AddPicture(const LQRectF& rect, const char* file)
{
    return Guarded(0, [&](lqexcel::WorkbookEngine& e, lqexcel::BookId book, int sheet) {
        e.AddPicture(book, sheet, file ? file : "", {rect.X, rect.Y, rect.Width, rect.Height});
        return 1;
    });
}

// Places a picture by cell name. A single cell gives just the top left corner and the size comes
// from width and height, while a range such as B2:D8 gives the size too and the pixel values are
// ignored.
int CLQExcelSheet::AddPicture(const CString& cell, int width, int height, const char* file, int* right,
                              int* bottom)
{
    return Guarded(0, [&](lqexcel::WorkbookEngine& e, lqexcel::BookId book, int sheet) {
        CellRange range;
        if (!lqexcel::ParseRange(cell.str(), range))
            throw WorkbookError(WorkbookError::kBadCell, "no such cell \"" + cell.str() + "\"");
        lqexcel::PointRect rect = e.CellRect(book, sheet, range);
        if (cell.Find(':') < 0) {
            // Pixels become points: 200 x 100 is placed as 150 x 75.
            rect.width = width * 0.75;
            rect.height = height * 0.75;
        }
        e.AddPicture(book, sheet, file ? file : "", rect);
        // The far edges are reported in whole points, after the picture was added, so a failure
        // leaves the caller's values as they were. With left at 48 and a width of 150, right is
        // 198.
        if (right)
            *right = static_cast<int>(rect.left + rect.width);
        if (bottom)
            *bottom = static_cast<int>(rect.top + rect.height);
        return 1;
    });
}

// Takes pixels and converts them to points: left 100, top 40, right 300, bottom 80 becomes
// position 75, 30 with size 150 x 30.
int CLQExcelSheet::TextFrame(const CRect& rect, const char* text)
{
    return Guarded(0, [&](lqexcel::WorkbookEngine& e, lqexcel::BookId book, int sheet) {
        e.AddTextBox(book, sheet,
                     {rect.left * 0.75, rect.top * 0.75, (rect.right - rect.left) * 0.75,
                      (rect.bottom - rect.top) * 0.75},
                     text ? text : "");
        return 1;
    });
}

// Refuses a malformed name and one that a sheet of the book already bears, this sheet included.
int CLQExcelSheet::SetSheetName(CString& name)
{
    if (!m_pParent || !m_pParent->CheckSheetNameValid(name))
        return 0;
    return Guarded(0, [&](lqexcel::WorkbookEngine& e, lqexcel::BookId book, int sheet) {
        e.RenameSheet(book, sheet, name.str());
        // Changed after the engine has renamed the sheet. Target searches by this name, so if it
        // changed while the rename failed, later calls would find no sheet.
        m_strName = name;
        return 1;
    });
}

// Gives an empty name when the application is gone, but throws when there is no worksheet. Callers
// that loop over sheets therefore test HasWorksheet first.
CString CLQExcelSheet::GetSheetName()
{
    if (!m_pParent || !m_pParent->GetExcelApp() || !m_pParent->GetExcelApp()->CheckAppValid())
        return CString();
    if (!HasWorksheet())
        throw WorkbookError(WorkbookError::kNoSheet, "GetSheetName: no worksheet");
    return m_strName;
}
