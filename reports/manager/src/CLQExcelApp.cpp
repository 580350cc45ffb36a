/*
 * Keeps one lazily obtained workbook engine and a list of wrappers for its books. Nearly
 * everything that needs the engine goes through GetExcelComApp, which connects on first use and
 * lists the books already open. Creating or opening a book appends a wrapper and returns its list
 * index, or -1 without an engine. The two lookups search the list alone, so they find nothing
 * before a connection unless AddWorkBook has filled it.
 */
#include <lqreportmanager/CLQExcelApp.h>

#include <lqexcel/OfficeEngine.h>

using lqexcel::WorkbookError;

namespace {

CLQExcelApp::EngineFactory& Factory()
{
    static CLQExcelApp::EngineFactory factory;
    return factory;
}

} // namespace

// Affects the next connection only: an engine already held stays in use until RemoveAll drops it.
void CLQExcelApp::SetEngineFactory(EngineFactory factory) { Factory() = std::move(factory); }

CLQExcelApp::~CLQExcelApp()
{
    // The wrappers stay the caller's; without the engine they close nothing.
    for (INT_PTR i = 0; i < m_arrBooks.GetSize(); ++i)
        delete m_arrBooks.GetAt(i);
    m_arrBooks.RemoveAll();
    m_engine.reset();
}

std::shared_ptr<lqexcel::WorkbookEngine> CLQExcelApp::GetExcelComApp()
{
    if (m_engine)
        return m_engine;
    std::shared_ptr<lqexcel::WorkbookEngine> engine;
    if (Factory())
        engine = Factory()();
    else
        engine = lqexcel::SessionOfficeEngine();
    if (!engine)
        return nullptr;
    // Listing the books doubles as a test of the engine. It is stored only after this succeeds, so
    // a failure leaves none held and the next call tries again.
    std::vector<lqexcel::BookId> open;
    try {
        open = engine->Books();
    } catch (const WorkbookError&) {
        return nullptr;
    }
    m_engine = engine;
    // Every book already open in the application joins the list.
    for (lqexcel::BookId book : open)
        m_arrBooks.Add(new CLQExcelWorkbook(this, book));
    return m_engine;
}

int CLQExcelApp::IsExcelInstalled() { return GetExcelComApp() ? 1 : 0; }

void CLQExcelApp::Show(int visible)
{
    if (auto engine = GetExcelComApp())
        engine->SetVisible(visible != 0);
}

int CLQExcelApp::CreateNewBook()
{
    auto engine = GetExcelComApp();
    if (!engine)
        return -1;
    const lqexcel::BookId book = engine->NewBook();
    return static_cast<int>(m_arrBooks.Add(new CLQExcelWorkbook(this, book)));
}

int CLQExcelApp::OpenBook(const CString& path, int visible)
{
    auto engine = GetExcelComApp();
    if (!engine)
        return -1;
    const lqexcel::BookId book = engine->OpenBook(path.str());
    Show(visible);
    return static_cast<int>(m_arrBooks.Add(new CLQExcelWorkbook(this, book)));
}

CLQExcelWorkbook* CLQExcelApp::GetWorkBook(const CString& name)
{
    for (INT_PTR i = 0; i < m_arrBooks.GetSize(); ++i) {
        if (m_arrBooks.GetAt(i)->GetBookName() == name)
            return m_arrBooks.GetAt(i);
    }
    return nullptr;
}

// Ignores case, unlike GetWorkBook, but the separator must be "/": "/tmp/a.xlsx" finds the book
// "A.XLSX" in "/tmp".
CLQExcelWorkbook* CLQExcelApp::GetWorkBookByPathName(const CString& path)
{
    CString wanted = path;
    wanted.MakeUpper();
    for (INT_PTR i = 0; i < m_arrBooks.GetSize(); ++i) {
        CLQExcelWorkbook* book = m_arrBooks.GetAt(i);
        CString full = book->GetBookPath() + "/" + book->GetBookName();
        full.MakeUpper();
        if (full == wanted)
            return book;
    }
    return nullptr;
}

int CLQExcelApp::AddWorkBook(CLQExcelWorkbook* book) { return static_cast<int>(m_arrBooks.Add(book)); }

// Matches by pointer and ignores one not in the list. Later books move down, so after deleting
// index 0 the book at 2 is at 1 and indexes kept by callers go stale.
void CLQExcelApp::DeleteBook(CLQExcelWorkbook* book)
{
    if (!IsExcelInstalled())
        return;
    for (INT_PTR i = 0; i < m_arrBooks.GetSize(); ++i) {
        if (m_arrBooks.GetAt(i) == book) {
            delete book;
            m_arrBooks.RemoveAt(i);
            return;
        }
    }
}

void CLQExcelApp::DeleteAllBooks()
{
    if (!IsExcelInstalled())
        return;
    for (INT_PTR i = 0; i < m_arrBooks.GetSize(); ++i)
        delete m_arrBooks.GetAt(i);
    m_arrBooks.RemoveAll();
}

CString CLQExcelApp::GetVersion()
{
    auto engine = GetExcelComApp();
    return engine ? CString(engine->Version()) : CString();
}

// Releases the engine but leaves the wrappers listed. DeleteAllBooks has to come first if they
// should go too, since calling it afterwards connects again.
int CLQExcelApp::RemoveAll()
{
    const int held = m_engine ? 1 : 0;
    m_engine.reset();
    return held;
}

CLQExcelApp& LQF_GetExcelApp()
{
    static CLQExcelApp app;
    return app;
}
