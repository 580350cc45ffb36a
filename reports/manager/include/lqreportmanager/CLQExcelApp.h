#pragma once
// The root of the report manager's workbook layer: the connection to the workbook engine and the workbooks
// it knows. The engine is the office engine unless a test sets another; it connects on first use.

#include <lqreportmanager/lqreportmanager_export.h>

#include <lqreportmanager/CLQExcelWorkbook.h>

#include <lqexcel/WorkbookEngine.h>

#include <mfc/CArray.h>
#include <mfc/CString.h>

#include <functional>
#include <memory>

class LQREPORTMANAGER_EXPORT CLQExcelApp
{
public:
    // Makes the engine of a connection; null when none can be had. Null brings back the office engine.
    using EngineFactory = std::function<std::shared_ptr<lqexcel::WorkbookEngine>()>;
    static void SetEngineFactory(EngineFactory factory);

    CLQExcelApp() = default;
    CLQExcelApp(const CLQExcelApp&) = delete;
    CLQExcelApp& operator=(const CLQExcelApp&) = delete;
    // Releases the engine; the workbook wrappers are not deleted.
    virtual ~CLQExcelApp();

    // Connects on first use and lists the books already open; null when no engine can be had.
    std::shared_ptr<lqexcel::WorkbookEngine> GetExcelComApp();
    int IsExcelInstalled();
    int CheckAppValid() { return 1; }
    void Show(int visible);
    // The new book's index in the list; -1 without an engine.
    int CreateNewBook();
    int OpenBook(const CString& path, int visible);
    CLQExcelWorkbook* GetWorkBook(const CString& name);
    // Folder, "/" and name compared with the path ignoring case.
    CLQExcelWorkbook* GetWorkBookByPathName(const CString& path);
    int AddWorkBook(CLQExcelWorkbook* book);
    void DeleteBook(CLQExcelWorkbook* book);
    void DeleteAllBooks();
    // "10.0" for the office; empty without an engine.
    CString GetVersion();
    int RemoveAll();
    CArray<CLQExcelWorkbook*>& GetBookArray() { return m_arrBooks; }

private:
    std::shared_ptr<lqexcel::WorkbookEngine> m_engine;
    CArray<CLQExcelWorkbook*> m_arrBooks;
};

// The process-wide workbook layer; it connects on first use.
LQREPORTMANAGER_EXPORT CLQExcelApp& LQF_GetExcelApp();
