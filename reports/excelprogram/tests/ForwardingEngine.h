/*
 * Each override first hands its own method name to one callback, then makes the same call on the
 * wrapped engine with unchanged arguments and returns its result. The callback therefore runs
 * before the wrapped engine has seen the call, and whatever it does there, such as ending the
 * office, meets that very operation. The wrapper keeps no state of its own besides the engine and
 * the callback, so ids and indexes mean the same on both sides.
 */
#pragma once
// An engine that passes every call to another and lets a test act before each one (count calls, end the
// office in the middle of a run).

#include <lqexcel/WorkbookEngine.h>

#include <functional>
#include <memory>
#include <string>

class ForwardingEngine : public lqexcel::WorkbookEngine
{
public:
    using Before = std::function<void(const char* operation)>;
    // Takes over the inner engine and makes no call on it, so the callback sees nothing until the
    // first operation. Both arguments must be usable: inner is dereferenced without a check, and
    // an empty std::function throws std::bad_function_call when called.
    ForwardingEngine(std::unique_ptr<lqexcel::WorkbookEngine> inner, Before before)
        : m_inner(std::move(inner)), m_before(std::move(before))
    {
    }

    std::string Version() override
    {
        // The pattern for all overrides: the callback has to finish first. If it throws, the inner
        // engine is not called and the exception reaches whoever made the call.
        m_before("Version");
        return m_inner->Version();
    }
    void SetVisible(bool visible) override
    {
        m_before("SetVisible");
        return m_inner->SetVisible(visible);
    }
    std::vector<lqexcel::BookId> Books() override
    {
        m_before("Books");
        return m_inner->Books();
    }
    lqexcel::BookId NewBook() override
    {
        // The id comes from the inner engine and is handed out as it is, so later calls can pass
        // it straight back.
        m_before("NewBook");
        return m_inner->NewBook();
    }
    lqexcel::BookId OpenBook(const std::string& path) override
    {
        m_before("OpenBook");
        return m_inner->OpenBook(path);
    }
    void CloseBook(lqexcel::BookId book) override
    {
        m_before("CloseBook");
        return m_inner->CloseBook(book);
    }
    std::string BookName(lqexcel::BookId book) override
    {
        m_before("BookName");
        return m_inner->BookName(book);
    }
    std::string BookFolder(lqexcel::BookId book) override
    {
        m_before("BookFolder");
        return m_inner->BookFolder(book);
    }
    void Save(lqexcel::BookId book) override
    {
        // Save and SaveAs report different names; a callback that compares whole names can tell
        // them apart, while a prefix match would catch both.
        m_before("Save");
        return m_inner->Save(book);
    }
    void SaveAs(lqexcel::BookId book, const std::string& path) override
    {
        m_before("SaveAs");
        return m_inner->SaveAs(book, path);
    }
    int SheetCount(lqexcel::BookId book) override
    {
        m_before("SheetCount");
        return m_inner->SheetCount(book);
    }
    std::string SheetName(lqexcel::BookId book, int sheet) override
    {
        m_before("SheetName");
        return m_inner->SheetName(book, sheet);
    }
    std::vector<std::string> SheetNames(lqexcel::BookId book) override
    {
        // Differs from SheetName by one letter, so a callback must compare the full text.
        m_before("SheetNames");
        return m_inner->SheetNames(book);
    }
    int ActiveSheet(lqexcel::BookId book) override
    {
        m_before("ActiveSheet");
        return m_inner->ActiveSheet(book);
    }
    void ActivateSheet(lqexcel::BookId book, int sheet) override
    {
        m_before("ActivateSheet");
        return m_inner->ActivateSheet(book, sheet);
    }
    int AddSheet(lqexcel::BookId book, const std::string& name) override
    {
        // The sheet index returned is the inner engine's own, ready for the calls that take a
        // sheet.
        m_before("AddSheet");
        return m_inner->AddSheet(book, name);
    }
    void RenameSheet(lqexcel::BookId book, int sheet, const std::string& name) override
    {
        m_before("RenameSheet");
        return m_inner->RenameSheet(book, sheet, name);
    }
    // Column comes before row. Columns count from 0 and rows from 1, so col 0, row 1 is cell A1.
    void WriteCells(lqexcel::BookId book, int sheet, int col, int row, const lqexcel::CellBlock& values,
                    const std::string& numberFormat) override
    {
        m_before("WriteCells");
        return m_inner->WriteCells(book, sheet, col, row, values, numberFormat);
    }
    void WriteCellList(lqexcel::BookId book, int sheet, const std::vector<lqexcel::CellText>& cells) override
    {
        // One report for the whole list, however many cells it holds. A test that counts these
        // calls counts batches, not cells.
        m_before("WriteCellList");
        return m_inner->WriteCellList(book, sheet, cells);
    }
    std::string ReadCell(lqexcel::BookId book, int sheet, int col, int row) override
    {
        m_before("ReadCell");
        return m_inner->ReadCell(book, sheet, col, row);
    }
    lqexcel::PointRect CellRect(lqexcel::BookId book, int sheet, const lqexcel::CellRange& range) override
    {
        // Queries are reported just like changes, so a callback that counts all operations also
        // counts reads such as this one.
        m_before("CellRect");
        return m_inner->CellRect(book, sheet, range);
    }
    double ColumnWidth(lqexcel::BookId book, int sheet, int col) override
    {
        m_before("ColumnWidth");
        return m_inner->ColumnWidth(book, sheet, col);
    }
    void SetColumnWidth(lqexcel::BookId book, int sheet, int firstCol, int lastCol,
                        double characters) override
    {
        m_before("SetColumnWidth");
        return m_inner->SetColumnWidth(book, sheet, firstCol, lastCol, characters);
    }
    void AutoFitColumns(lqexcel::BookId book, int sheet, const lqexcel::CellRange& range) override
    {
        m_before("AutoFitColumns");
        return m_inner->AutoFitColumns(book, sheet, range);
    }
    void SetNumberFormat(lqexcel::BookId book, int sheet, const lqexcel::CellRange& range,
                         const std::string& format) override
    {
        m_before("SetNumberFormat");
        return m_inner->SetNumberFormat(book, sheet, range, format);
    }
    void Merge(lqexcel::BookId book, int sheet, const lqexcel::CellRange& range) override
    {
        m_before("Merge");
        return m_inner->Merge(book, sheet, range);
    }
    void SetAlignment(lqexcel::BookId book, int sheet, const lqexcel::CellRange& range, int horizontal,
                      int vertical) override
    {
        m_before("SetAlignment");
        return m_inner->SetAlignment(book, sheet, range, horizontal, vertical);
    }
    void SetBorder(lqexcel::BookId book, int sheet, const lqexcel::CellRange& range, int lineStyle,
                   int weight, std::uint32_t color) override
    {
        // The callback gets the name only. A test that needs the range, style or colour has to
        // read them back from the inner engine or the saved book.
        m_before("SetBorder");
        return m_inner->SetBorder(book, sheet, range, lineStyle, weight, color);
    }
    void SetFill(lqexcel::BookId book, int sheet, const lqexcel::CellRange& range, int pattern,
                 std::uint32_t color) override
    {
        m_before("SetFill");
        return m_inner->SetFill(book, sheet, range, pattern, color);
    }
    void SetFont(lqexcel::BookId book, int sheet, const lqexcel::CellRange& range, lqexcel::FontField field,
                 std::uint32_t value) override
    {
        m_before("SetFont");
        return m_inner->SetFont(book, sheet, range, field, value);
    }
    void SetPageOrientation(lqexcel::BookId book, int sheet, int orientation) override
    {
        m_before("SetPageOrientation");
        return m_inner->SetPageOrientation(book, sheet, orientation);
    }
    void AddPicture(lqexcel::BookId book, int sheet, const std::string& file,
                    const lqexcel::PointRect& rect) override
    {
        m_before("AddPicture");
        return m_inner->AddPicture(book, sheet, file, rect);
    }
    int AddTextBox(lqexcel::BookId book, int sheet, const lqexcel::PointRect& rect,
                   const std::string& text) override
    {
        // The inner engine's result is returned untouched, as with the other calls that yield a
        // value.
        m_before("AddTextBox");
        return m_inner->AddTextBox(book, sheet, rect, text);
    }
    void GroupShapes(lqexcel::BookId book, int sheet, int first, int last) override
    {
        m_before("GroupShapes");
        return m_inner->GroupShapes(book, sheet, first, last);
    }
    void SetShapeFill(lqexcel::BookId book, int sheet, const std::string& shapeName,
                      std::uint32_t color) override
    {
        m_before("SetShapeFill");
        return m_inner->SetShapeFill(book, sheet, shapeName, color);
    }

private:
    // Owned here and destroyed with the wrapper. There is no callback for that, so the end of an
    // engine goes unreported. Members are destroyed in reverse order, so m_before is already gone
    // when the inner engine shuts down.
    std::unique_ptr<lqexcel::WorkbookEngine> m_inner;
    // Called with string literals, so the pointer stays valid, but it must be compared as text and
    // not by address. Whatever the callback captured by reference has to outlive this engine.
    Before m_before;
};
