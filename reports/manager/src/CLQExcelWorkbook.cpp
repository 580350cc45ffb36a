/*
 * Represents one open workbook: it saves, closes and names the book and keeps a list of sheet
 * objects that mirrors the engine's sheets. The book is known by an id, and the engine is reached
 * through the application object. The workbook owns its sheet objects, and each points back to it
 * to find the engine and its own index. Sheet names are tested before a sheet is added or renamed,
 * so that no two clash. Most engine errors end in a message box here.
 */
#include <lqreportmanager/CLQExcelWorkbook.h>

#include <lqreportmanager/CLQExcelApp.h>

#include <lqbase/CLQMessageBoxEx.h>

#include <mfcwnd/MessageBox.h>

using lqexcel::WorkbookError;

namespace {

void ShowError(const WorkbookError& e) { CLQMessageBoxEx::Show(e.what(), "", MB_OK | MB_ICONEXCLAMATION); }

} // namespace

CLQExcelWorkbook::CLQExcelWorkbook(CLQExcelApp* app, lqexcel::BookId book) : m_pApp(app), m_nBook(book)
{
    // Needs the application and book id already set, as it asks the engine for the sheets.
    CollectSheetInfo();
}

CLQExcelWorkbook::CLQExcelWorkbook(const CLQExcelWorkbook& other) { *this = other; }

CLQExcelWorkbook& CLQExcelWorkbook::operator=(const CLQExcelWorkbook& other)
{
    if (this == &other)
        return *this;
    m_pApp = other.m_pApp;
    m_nBook = other.m_nBook;
    // Deletes the old sheet objects, so pointers from an earlier GetSheet on this workbook become
    // invalid.
    DeleteAllSheet();
    for (INT_PTR i = 0; i < other.m_arrSheets.GetSize(); ++i) {
        const CLQExcelSheet* sheet = other.m_arrSheets.GetAt(i);
        // New objects are made with this workbook as parent. Copied pointers would lead back to
        // the other workbook and be deleted twice.
        m_arrSheets.Add(new CLQExcelSheet(this, sheet->HasWorksheet() ? sheet->Name() : CString()));
    }
    return *this;
}

CLQExcelWorkbook::~CLQExcelWorkbook()
{
    DeleteAllSheet();
    Close();
}

// Null without an application, so callers test the result before using it.
lqexcel::WorkbookEngine* CLQExcelWorkbook::GetEngine() const
{
    return m_pApp ? m_pApp->GetExcelComApp().get() : nullptr;
}

void CLQExcelWorkbook::Save()
{
    try {
        if (HasWorkbook() && GetEngine())
            GetEngine()->Save(m_nBook);
    } catch (const WorkbookError& e) {
        ShowError(e);
    }
}

void CLQExcelWorkbook::SaveAs(const CString& path)
{
    if (path.IsEmpty())
        return;
    try {
        if (HasWorkbook() && GetEngine())
            GetEngine()->SaveAs(m_nBook, path.str());
    } catch (const WorkbookError& e) {
        ShowError(e);
    }
}

// Closes the book in the engine once. Errors are shown and not thrown, which matters because the
// destructor calls this.
void CLQExcelWorkbook::Close()
{
    if (!HasWorkbook())
        return;
    try {
        if (lqexcel::WorkbookEngine* engine = GetEngine())
            engine->CloseBook(m_nBook);
    } catch (const WorkbookError& e) {
        ShowError(e);
    }
    // Cleared even if the engine failed to close the book, so the old id is not used again.
    m_nBook = 0;
}

// Rebuilds the sheet list from the engine, which invalidates sheet pointers handed out before. If
// the engine throws midway, the sheets added so far stay in the list.
void CLQExcelWorkbook::CollectSheetInfo()
{
    DeleteAllSheet();
    try {
        lqexcel::WorkbookEngine* engine = HasWorkbook() ? GetEngine() : nullptr;
        if (!engine)
            return;
        const int count = engine->SheetCount(m_nBook);
        for (int i = 0; i < count; ++i)
            m_arrSheets.Add(new CLQExcelSheet(this, engine->SheetName(m_nBook, i)));
    } catch (const WorkbookError& e) {
        ShowError(e);
    }
}

// Finds a sheet by exact name, case included, whereas CheckSheetNameValid compares through
// SameSheetName. The workbook keeps ownership of the result, and null means not found.
CLQExcelSheet* CLQExcelWorkbook::GetSheet(const CString& name)
{
    for (INT_PTR i = 0; i < m_arrSheets.GetSize(); ++i) {
        CLQExcelSheet* sheet = m_arrSheets.GetAt(i);
        if (sheet->HasWorksheet() && sheet->GetSheetName() == name)
            return sheet;
    }
    return nullptr;
}

void CLQExcelWorkbook::DeleteAllSheet()
{
    for (INT_PTR i = 0; i < m_arrSheets.GetSize(); ++i)
        delete m_arrSheets.GetAt(i);
    m_arrSheets.RemoveAll();
}

// Asks the engine and not the local list. Without an engine it gives -1, the same as for an
// unknown name.
int CLQExcelWorkbook::FindSheetIndex(const CString& name)
{
    lqexcel::WorkbookEngine* engine = HasWorkbook() ? GetEngine() : nullptr;
    return engine ? lqexcel::FindSheet(*engine, m_nBook, name.str()) : -1;
}

// Returns 1 if the name is well formed and no sheet of the list bears it.
int CLQExcelWorkbook::CheckSheetNameValid(const CString& name)
{
    if (!lqexcel::IsValidSheetName(name.str()))
        return 0;
    for (INT_PTR i = 0; i < m_arrSheets.GetSize(); ++i) {
        CLQExcelSheet* sheet = m_arrSheets.GetAt(i);
        if (sheet->HasWorksheet() && lqexcel::SameSheetName(sheet->GetSheetName().str(), name.str()))
            return 0;
    }
    return 1;
}

// Returns base if it can be used, else the first free number from 0 up. With sheets 0, 1 and Data,
// asking for Data gives 2. Empty means that no name was found or the application is gone.
CString CLQExcelWorkbook::GenerateNewSheetName(const CString& base)
{
    if (!m_pApp || !m_pApp->CheckAppValid())
        return CString();
    if (CheckSheetNameValid(base))
        return base;
    // At most one more name than there are sheets can be taken.
    for (INT_PTR n = 0; n <= m_arrSheets.GetSize(); ++n) {
        CString candidate;
        candidate.Format("%d", static_cast<int>(n));
        if (CheckSheetNameValid(candidate))
            return candidate;
    }
    return CString();
}

// May replace name with a generated one, so the caller must use name as it stands after the call.
int CLQExcelWorkbook::AddSheet(CString& name)
{
    if (!m_pApp || !m_pApp->CheckAppValid())
        return 0;
    if (!CheckSheetNameValid(name))
        name = GenerateNewSheetName(name);
    if (!HasWorkbook() || name.IsEmpty())
        return 0;
    try {
        lqexcel::WorkbookEngine* engine = GetEngine();
        if (!engine)
            return 0;
        engine->AddSheet(m_nBook, name.str());
        // Added after the engine call, so an error there leaves the list without a sheet that does
        // not exist.
        m_arrSheets.Add(new CLQExcelSheet(this, name));
        return 1;
    } catch (const WorkbookError& e) {
        ShowError(e);
        return 0;
    }
}

void CLQExcelWorkbook::SelectSheet(const CString& name)
{
    if (!GetSheet(name))
        return;
    try {
        const int index = FindSheetIndex(name);
        // GetEngine needs no test here, since FindSheetIndex gives an index of 0 or more just when
        // there is an engine.
        if (index >= 0)
            GetEngine()->ActivateSheet(m_nBook, index);
    } catch (const WorkbookError& e) {
        ShowError(e);
    }
}

CString CLQExcelWorkbook::GetBookName()
{
    lqexcel::WorkbookEngine* engine = HasWorkbook() ? GetEngine() : nullptr;
    return engine ? CString(engine->BookName(m_nBook)) : CString();
}

CString CLQExcelWorkbook::GetBookPath()
{
    lqexcel::WorkbookEngine* engine = HasWorkbook() ? GetEngine() : nullptr;
    return engine ? CString(engine->BookFolder(m_nBook)) : CString();
}
