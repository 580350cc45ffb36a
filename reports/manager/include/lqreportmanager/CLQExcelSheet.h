#pragma once
// One worksheet of a CLQExcelWorkbook in the report manager's workbook layer, and the cell-name functions.
// Cells: a column index from 0 (A is 0) and a row number from 1; pixels become points by 0.75. Operations
// return 1 on success and 0 (or the value named) when they do nothing; an engine failure shows its text in
// a message box and gives the failure value, except in the pixel conversions, the default sizes and
// GetSheetName, which let it pass to the caller.

#include <lqreportmanager/lqreportmanager_export.h>

#include <lqexcel/WorkbookEngine.h>

#include <lqdata/LQRectF.h>

#include <mfc/CRect.h>
#include <mfc/CSize.h>
#include <mfc/CString.h>

class CLQExcelWorkbook;

// Values passed to the application unchanged (its constants of the same meaning).
enum LQXlHAlign
{
    LQXL_HALIGN_GENERAL = 1,
    LQXL_HALIGN_LEFT = -4131,
    LQXL_HALIGN_CENTER = -4108,
    LQXL_HALIGN_RIGHT = -4152,
    LQXL_HALIGN_FILL = 5,
    LQXL_HALIGN_JUSTIFY = -4130
};
enum LQXlVAlign
{
    LQXL_VALIGN_TOP = -4160,
    LQXL_VALIGN_CENTER = -4108,
    LQXL_VALIGN_BOTTOM = -4107
};
enum LQXlLineStyle
{
    LQXL_LINE_CONTINUOUS = 1,
    LQXL_LINE_DASH = -4115,
    LQXL_LINE_DOT = -4118,
    LQXL_LINE_DOUBLE = -4119,
    LQXL_LINE_NONE = -4142
};
enum LQXlBorderWeight
{
    LQXL_WEIGHT_HAIRLINE = 1,
    LQXL_WEIGHT_THIN = 2,
    LQXL_WEIGHT_MEDIUM = -4138,
    LQXL_WEIGHT_THICK = 4
};
enum LQXlPattern
{
    LQXL_PATTERN_SOLID = 1,
    LQXL_PATTERN_NONE = -4142
};
enum LQXlPageOrientation
{
    LQXL_PORTRAIT = 1,
    LQXL_LANDSCAPE = 2
};

class LQREPORTMANAGER_EXPORT CLQExcelSheet
{
public:
    CLQExcelSheet() = default;
    explicit CLQExcelSheet(CLQExcelWorkbook* parent) : m_pParent(parent) {}
    // The sheet of that name in the parent's book.
    CLQExcelSheet(CLQExcelWorkbook* parent, const CString& name) : m_pParent(parent), m_strName(name) {}
    CLQExcelSheet(const CLQExcelSheet& other) = default;
    CLQExcelSheet& operator=(const CLQExcelSheet& other) = default;
    virtual ~CLQExcelSheet() = default;

    // A..Z for 0..25, then two letters up to ZZ (701).
    static CString GetColumnString(int col);
    // Empty for a negative column.
    static CString GetCellColumnString(int col);
    static CString GetCellString(int col, int row);
    static CString GetCellString(int col1, int row1, int col2, int row2);
    // 0 for an empty text or one of more than two characters.
    static int GetCellIndex(const CString& letters);
    // cx the column index, cy the row number; (0, 0) for an empty text.
    static CSize GetCellIndexPos(const CString& cellName);

    CLQExcelWorkbook* GetWorkbook() const { return m_pParent; }
    bool HasWorksheet() const { return m_pParent && !m_strName.IsEmpty(); }
    // The name the wrapper knows its sheet by (GetSheetName without the checks).
    const CString& Name() const { return m_strName; }

    int GetCellHFromPixel(int px);
    int GetCellVFromPixel(int px);
    double GetDefaultCellHeight();
    double GetDefaultCellWidth();
    // Values: rows of columns, the top-left at (col, row).
    int TextCell(int col, int row, const lqexcel::CellBlock& values, const CString& numberFormat);
    int TextCell(int col, int row, const char* text, const CString& numberFormat);
    CString GetTextCell(int col, int row);
    // Points; (-1, -1, -1, -1) without a worksheet or for a text that names no cells.
    LQRectF GetCellPosition(const CString& cell);
    int SetFormat(int col1, int row1, int col2, int row2, const CString& numberFormat);
    int Group(int first, int last);
    int AutoFitColumn(int col1, int row1, int col2, int row2);
    int SetAlign(int col1, int row1, int col2, int row2, LQXlHAlign h, LQXlVAlign v);
    int SetBorderStyle(int col, int row, LQXlLineStyle style, LQXlBorderWeight weight, unsigned long color);
    int SetBorderStyle(int col1, int row1, int col2, int row2, LQXlLineStyle style, LQXlBorderWeight weight,
                       unsigned long color);
    int SetFillStyle(int col, int row, LQXlPattern pattern, unsigned long color);
    int SetFillStyle(int col1, int row1, int col2, int row2, LQXlPattern pattern, unsigned long color);
    int SetColumnWidth(int firstCol, int lastCol, long width);
    int SetMergeCells(int col1, int row1, int col2, int row2);
    // From version 11.0 on only; 1 either way.
    int PageOrientation(LQXlPageOrientation orientation);
    int SetShapeFillColor(int shape, unsigned long color);
    // The font operations cover the whole range.
    int SetFontStyleBold(int col1, int row1, int col2, int row2, int value);
    int SetFontStyleItalic(int col1, int row1, int col2, int row2, int value);
    int SetFontStyleUnderline(int col1, int row1, int col2, int row2, int value);
    int SetFontStyle(int col1, int row1, int col2, int row2, int bold, int italic, int underline);
    int SetFontStyleColor(int col1, int row1, int col2, int row2, unsigned long color);
    int SetInteriorStyleColor(int col1, int row1, int col2, int row2, unsigned long color);
    int AddPicture(const LQRectF& rect, const char* file);
    // A single cell: the picture at its corner, width x height pixels by 0.75; a range: filling it.
    // right and bottom (may be null) get the truncated right and bottom edges in points.
    int AddPicture(const CString& cell, int width, int height, const char* file, int* right, int* bottom);
    // The rectangle in pixels.
    int TextFrame(const CRect& rect, const char* text);
    // 0 when the parent refuses the name.
    int SetSheetName(CString& name);
    CString GetSheetName();

private:
    // The engine, book and position of this sheet; false (nothing to do) without a worksheet.
    bool Target(lqexcel::WorkbookEngine*& engine, lqexcel::BookId& book, int& sheet);
    // Runs `op` on the sheet, `failure` without a worksheet; Guarded also turns an engine failure into
    // its message box and `failure`.
    template <class R, class Op> R Unguarded(R failure, Op op);
    template <class R, class Op> R Guarded(R failure, Op op);

    CLQExcelWorkbook* m_pParent = nullptr;
    CString m_strName;
};
