#pragma once
// One workbook of the report manager's workbook layer, with the sheets it owns.

#include <lqreportmanager/lqreportmanager_export.h>

#include <lqreportmanager/CLQExcelSheet.h>

#include <lqexcel/WorkbookEngine.h>

#include <mfc/CArray.h>
#include <mfc/CString.h>

class CLQExcelApp;

class LQREPORTMANAGER_EXPORT CLQExcelWorkbook
{
public:
    CLQExcelWorkbook() = default;
    // The book `book` of the application's engine; collects its sheets.
    CLQExcelWorkbook(CLQExcelApp* app, lqexcel::BookId book);
    CLQExcelWorkbook(const CLQExcelWorkbook& other);
    CLQExcelWorkbook& operator=(const CLQExcelWorkbook& other);
    // Deletes the sheet wrappers and closes the book.
    virtual ~CLQExcelWorkbook();

    bool HasWorkbook() const { return m_pApp && m_nBook > 0; }
    lqexcel::BookId GetBookId() const { return m_nBook; }
    lqexcel::WorkbookEngine* GetEngine() const;

    void Save();
    void SaveAs(const CString& path);
    void Close();
    void CollectSheetInfo();
    CLQExcelSheet* GetSheet(const CString& name);
    void DeleteAllSheet();
    // 1 when the name is one the application takes and no sheet of the book bears it (ignoring case).
    int CheckSheetNameValid(const CString& name);
    // `base`, else "0", "1", ... the first that CheckSheetNameValid takes.
    CString GenerateNewSheetName(const CString& base);
    // Adds a sheet named `name`, or a generated name written back into `name`.
    int AddSheet(CString& name);
    void SelectSheet(const CString& name);
    CString GetBookName();
    // The book's folder, without the file name.
    CString GetBookPath();
    CLQExcelApp* GetExcelApp() const { return m_pApp; }
    CArray<CLQExcelSheet*>& GetSheets() { return m_arrSheets; }
    // The position in the book of the sheet of that name; -1 when none.
    int FindSheetIndex(const CString& name);

private:
    CLQExcelApp* m_pApp = nullptr;
    lqexcel::BookId m_nBook = 0;
    CArray<CLQExcelSheet*> m_arrSheets;
};
