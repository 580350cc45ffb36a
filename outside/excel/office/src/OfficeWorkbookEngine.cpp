// The workbook engine over the office's component bridge. One worker thread owns the bridge and every
// office object; each engine call is a job on it, waited for at most the call time-out.

#include "OfficeProcess.h"

#include <lqexcel/OfficeEngine.h>
#include <lqexcel/WorkbookEngine.h>

#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/FontUnderline.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/awt/Point.hpp>
#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/bridge/XUnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/drawing/ShapeCollection.hpp>
#include <com/sun/star/drawing/XDrawPage.hpp>
#include <com/sun/star/drawing/XDrawPageSupplier.hpp>
#include <com/sun/star/drawing/XShape.hpp>
#include <com/sun/star/drawing/XShapeGrouper.hpp>
#include <com/sun/star/drawing/XShapes.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/graphic/GraphicProvider.hpp>
#include <com/sun/star/graphic/XGraphic.hpp>
#include <com/sun/star/graphic/XGraphicProvider.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/table/BorderLineStyle.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/CellHoriJustify.hpp>
#include <com/sun/star/table/CellVertJustify2.hpp>
#include <com/sun/star/table/TableBorder2.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XMergeable.hpp>
#include <com/sun/star/util/XNumberFormats.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <osl/file.hxx>
#include <rtl/ustring.hxx>

#include <chrono>
#include <cmath>
#include <csignal>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace css = com::sun::star;
using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;
using rtl::OString;
using rtl::OUString;

namespace lqexcel {
namespace {

// The office measures in hundredths of a millimetre. An inch is 2540 of them and 72 points, so a
// point is about 35.28.
constexpr double kHmmPerPoint = 2540.0 / 72.0;
constexpr double kPointsPerCharacter = WorkbookEngine::kDefaultColumnPoints / 8.43;

// The length goes along with the bytes, so a text is not cut at an embedded zero. Both U and S use
// UTF-8 on our side.
OUString U(const std::string& s)
{
    return OUString(s.data(), static_cast<sal_Int32>(s.size()), RTL_TEXTENCODING_UTF8);
}

std::string S(const OUString& s)
{
    const OString bytes = OUStringToOString(s, RTL_TEXTENCODING_UTF8);
    return std::string(bytes.getStr(), static_cast<std::size_t>(bytes.getLength()));
}

// Rounds to the nearest hundredth of a millimetre: 48 points become 1693, 15 points become 529.
sal_Int32 Hmm(double points) { return static_cast<sal_Int32>(std::lround(points * kHmmPerPoint)); }

// The way back from Hmm, which does not always meet the start: 529 gives 15 again, but 1693 gives
// 47.99. Compare points with a tolerance.
double Points(sal_Int32 hmm)
{
    // Hundredths of a millimetre are coarser than points' hundredths: round to them.
    return std::round(hmm / kHmmPerPoint * 100.0) / 100.0;
}

// The office is a process of its own and knows nothing of our current folder, so a relative path
// is made absolute before it becomes a URL. Dots in it are resolved as text, without a look at the
// disk.
std::string FileUrl(const std::string& path)
{
    OUString url;
    const std::string absolute = std::filesystem::absolute(path).lexically_normal().string();
    if (osl::FileBase::getFileURLFromSystemPath(U(absolute), url) != osl::FileBase::E_None)
        throw WorkbookError(WorkbookError::kFile, "not a file path: " + path);
    return S(url);
}

// Empty for a document without a URL and for a URL that names no file; Add then treats the
// document as never saved.
std::string PathOfUrl(const OUString& url)
{
    OUString path;
    if (url.isEmpty() || osl::FileBase::getSystemPathFromFileURL(url, path) != osl::FileBase::E_None)
        return {};
    return S(path);
}

// The name has to be plain ASCII, as createFromAscii expects.
css::beans::PropertyValue Property(const char* name, const Any& value)
{
    css::beans::PropertyValue p;
    p.Name = OUString::createFromAscii(name);
    p.Value = value;
    return p;
}

Sequence<css::beans::PropertyValue> Args(std::initializer_list<css::beans::PropertyValue> values)
{
    Sequence<css::beans::PropertyValue> args(static_cast<sal_Int32>(values.size()));
    css::beans::PropertyValue* out = args.getArray();
    for (const css::beans::PropertyValue& v : values)
        *out++ = v;
    return args;
}

// Swaps the outer bytes and leaves green in the middle: 0x332211, with red 0x11, becomes 0x112233.
// Bits above the three colour bytes are dropped.
sal_Int32 UnoColor(std::uint32_t rgb)
{
    // Ours has red in the low byte, the office's in the high one.
    return static_cast<sal_Int32>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

// What the session remembers of one open document. An empty path means never saved, and number
// then makes the name. The active sheet is recorded here because there may be no view to ask for
// it.
struct OfficeBook
{
    Reference<css::sheet::XSpreadsheetDocument> doc;
    std::string path;
    int number = 0;
    int active = 0;
};

// Everything that touches the office; runs on the worker thread only.
class OfficeSession
{
public:
    explicit OfficeSession(const OfficeOptions& options) : m_options(options) {}
    ~OfficeSession()
    {
        // The office's objects go before the local context, because the bridge that carries them
        // was built in that context.
        Release();
        // The local context holds the bridge factory and the type manager in a cycle that only dispose
        // breaks.
        try {
            // This second reference keeps the context alive for dispose once m_local is cleared.
            Reference<css::lang::XComponent> local(m_local, UNO_QUERY);
            m_local.clear();
            if (local.is())
                local->dispose();
        } catch (...) {
        }
    }

    // Runs before each job and returns at once when the connection stands. Otherwise it tries the
    // pipe and takes over an office that already listens there; only when nobody answers does it
    // start one, and then tries again until the pipe opens, the process ends or startTimeoutMs has
    // passed.
    void Connect()
    {
        if (m_desktop.is()) {
            // An office found on the pipe is no child of this session and cannot be watched. If
            // that one has gone, the job's own call fails instead and DoOnce turns the failure
            // into kNoOffice.
            if (!m_started || m_process.Running())
                return;
            // The office this session started is gone: its books went with it. Saying so here, before
            // any call, keeps a later write from seeming to succeed in a fresh office.
            Lost();
            throw WorkbookError(WorkbookError::kNoOffice, "the office ended unexpectedly");
        }
        // The bridge writes to the office's pipe without MSG_NOSIGNAL: an office that dies between two
        // calls must give a failed call, not end this process with SIGPIPE.
        std::signal(SIGPIPE, SIG_IGN);
        // Needed once a session: m_local outlives Lost, so connecting to a fresh office skips the
        // bootstrap.
        if (!m_local.is()) {
            // The bridge's own services and the office's types, nothing else of the office loads here.
            std::string error;
            if (!OfficeProcess::PrepareProfile(m_options.profile, error))
                throw WorkbookError(WorkbookError::kNoOffice, error);
            const std::string ini = m_options.profile + "/bridge.ini";
            {
                // Written anew by each session. The block closes the stream, so the file is
                // complete before the bootstrap reads it.
                std::ofstream out(ini, std::ios::trunc);
                out << "[Bootstrap]\n"
                       "URE_INTERNAL_LIB_DIR=file://" LQ_OFFICE_PROGRAM_DIR "\n"
                       "UNO_TYPES=file://" LQ_OFFICE_PROGRAM_DIR "/types.rdb file://" LQ_OFFICE_PROGRAM_DIR
                       "/types/offapi.rdb\n"
                       "UNO_SERVICES=file://" LQ_OFFICE_PROGRAM_DIR "/services.rdb\n";
                if (!out)
                    throw WorkbookError(WorkbookError::kNoOffice, "cannot write " + ini);
            }
            m_local = cppu::defaultBootstrap_InitialComponentContext(U(FileUrl(ini)));
        }
        // The resolver lives in this process and builds the bridge; what it hands back is the
        // context on the office's side.
        Reference<css::bridge::XUnoUrlResolver> resolver = css::bridge::UnoUrlResolver::create(m_local);
        const OUString url = U("uno:" + OfficeProcess::AcceptString(m_options.pipe));
        // Asked before each attempt and not just once, because the pipe may appear only while the
        // office is starting.
        const auto checkPipe = [this] {
            std::string error;
            if (!OfficeProcess::PipeIsOurs(m_options.pipe, error))
                throw WorkbookError(WorkbookError::kNoOffice, error);
        };
        Reference<css::uno::XComponentContext> remote;
        checkPipe();
        // NoConnectException just means that nobody listens yet. Other failures leave Connect and
        // fail the call.
        try {
            remote.set(resolver->resolve(url), UNO_QUERY);
        } catch (const css::connection::NoConnectException&) {
        }
        if (!remote.is()) {
            std::string error;
            if (!m_process.Start(m_options, error))
                throw WorkbookError(WorkbookError::kNoOffice, error);
            const auto until =
                std::chrono::steady_clock::now() + std::chrono::milliseconds(m_options.startTimeoutMs);
            while (!remote.is()) {
                try {
                    checkPipe();
                    remote.set(resolver->resolve(url), UNO_QUERY);
                } catch (const css::connection::NoConnectException&) {
                    // The process is looked at before the clock, so an office that dies at once is
                    // reported right away with its log and not after the full waiting time.
                    if (!m_process.Running()) {
                        throw WorkbookError(WorkbookError::kNoOffice,
                                            "the office ended before it opened its pipe (see " +
                                                m_options.profile + "/office.log)");
                    }
                    if (std::chrono::steady_clock::now() > until) {
                        // Has to be done here: m_started is still false, so neither Release nor
                        // Lost would end this office.
                        m_process.Kill();
                        throw WorkbookError(WorkbookError::kNoOffice,
                                            "the office did not open its pipe within " +
                                                std::to_string(m_options.startTimeoutMs / 1000) + " s");
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
            }
            // Set only once the pipe has answered. From here on the session counts the office as
            // its own and ends it in Release or Lost.
            m_started = true;
        }
        m_remote = remote;
        // Comes last because a filled m_desktop is what marks the session as connected at the top
        // of Connect.
        m_desktop = css::frame::Desktop::create(m_remote);
    }

    // Ends the office when this session started it.
    void Release()
    {
        // The documents are let go first, so the session holds none of them when the office is
        // asked to terminate.
        m_books.clear();
        if (m_started) {
            try {
                if (m_desktop.is())
                    m_desktop->terminate();
            } catch (...) {
                // The office may already be gone.
            }
            m_desktop.clear();
            m_remote.clear();
            // terminate only asks. The office gets five seconds to leave by itself before Stop
            // kills its group.
            m_process.Stop(5000);
            m_started = false;
        }
        // For an office found on the pipe this is all that is done: the references go and the
        // office runs on.
        m_desktop.clear();
        m_remote.clear();
    }

    // The office went away or stopped answering: forget it, so the next call starts afresh.
    void Lost()
    {
        // After this each old handle fails with kNoBook. m_next is not reset, so a handle from the
        // lost office cannot come to mean a book in the next one.
        m_books.clear();
        m_desktop.clear();
        m_remote.clear();
        if (m_started)
            m_process.Kill();
        m_started = false;
    }

    // Called through the worker from the engine's thread while a job hangs in the office. It ends
    // just the process; the broken bridge then makes the hanging call fail, and the worker's own
    // thread clears the references.
    void KillStarted()
    {
        if (m_started)
            m_process.Kill();
    }

    // The reference points into m_books and lasts until that book is erased or the map is cleared.
    // Adding other books does not move it.
    OfficeBook& Book(BookId id)
    {
        const auto it = m_books.find(id);
        if (it == m_books.end())
            throw WorkbookError(WorkbookError::kNoBook, "no such book");
        return it->second;
    }

    Reference<css::sheet::XSpreadsheet> Sheet(BookId id, int sheet)
    {
        // getSheets gives access by name; the query for XIndexAccess is what allows positions.
        Reference<css::container::XIndexAccess> sheets(Book(id).doc->getSheets(), UNO_QUERY_THROW);
        // Tested here so that a bad position gives kNoSheet and not the office's own index error,
        // which would come out as a plain refusal.
        if (sheet < 0 || sheet >= sheets->getCount())
            throw WorkbookError(WorkbookError::kNoSheet, "no sheet " + std::to_string(sheet));
        return Reference<css::sheet::XSpreadsheet>(sheets->getByIndex(sheet), UNO_QUERY_THROW);
    }

    // Turns our corners into the office's, where rows count from 0 as well: B3:D8, columns 1 to 3
    // and rows 3 to 8, becomes (1, 2, 3, 7). Corners must already be in order, so a reversed range
    // is refused and not turned round.
    Reference<css::table::XCellRange> Range(BookId id, int sheet, const CellRange& r)
    {
        if (r.col1 < 0 || r.row1 < 1 || r.col2 < r.col1 || r.row2 < r.row1 ||
            r.col2 >= WorkbookEngine::kMaxColumns || r.row2 > WorkbookEngine::kMaxRows)
            throw WorkbookError(WorkbookError::kBadCell, "a range outside the sheet");
        return Sheet(id, sheet)->getCellRangeByPosition(r.col1, r.row1 - 1, r.col2, r.row2 - 1);
    }

    // A sheet's pictures, text boxes and groups lie on its draw page. Shape numbers in this engine
    // are positions there, counted from 1.
    Reference<css::drawing::XDrawPage> Page(BookId id, int sheet)
    {
        Reference<css::drawing::XDrawPageSupplier> supplier(Sheet(id, sheet), UNO_QUERY_THROW);
        return supplier->getDrawPage();
    }

    Reference<css::beans::XPropertySet> Props(const Reference<css::uno::XInterface>& object)
    {
        return Reference<css::beans::XPropertySet>(object, UNO_QUERY_THROW);
    }

    // Sizes all columns and rows of the sheet, so a new sheet has the same layout whatever the
    // office's own defaults are.
    void SizeSheet(const Reference<css::sheet::XSpreadsheet>& sheet)
    {
        Reference<css::table::XColumnRowRange> parts(sheet, UNO_QUERY_THROW);
        Props(parts->getColumns())->setPropertyValue("Width", Any(Hmm(WorkbookEngine::kDefaultColumnPoints)));
        Props(parts->getRows())->setPropertyValue("Height", Any(Hmm(WorkbookEngine::kDefaultRowPoints)));
    }

    // Records a document and hands out its handle. Handles go up by one and are not used again
    // within the session. A document without a path also takes the next "Book<n>" number, which is
    // not given back when the book is closed.
    BookId Add(const Reference<css::sheet::XSpreadsheetDocument>& doc, const std::string& path)
    {
        OfficeBook book;
        book.doc = doc;
        book.path = path;
        if (path.empty())
            book.number = ++m_bookNumber;
        Reference<css::frame::XModel> model(doc, UNO_QUERY);
        if (model.is()) {
            Reference<css::sheet::XSpreadsheetView> view(model->getCurrentController(), UNO_QUERY);
            if (view.is()) {
                // The view names the active sheet as an object and not as a position, so the
                // position is found by comparing names, which are unique within a book. Without a
                // view it stays 0.
                const OUString active =
                    Reference<css::container::XNamed>(view->getActiveSheet(), UNO_QUERY_THROW)->getName();
                Reference<css::container::XIndexAccess> sheets(doc->getSheets(), UNO_QUERY_THROW);
                for (sal_Int32 i = 0; i < sheets->getCount(); ++i) {
                    if (Reference<css::container::XNamed>(sheets->getByIndex(i), UNO_QUERY_THROW)
                            ->getName() == active)
                        book.active = i;
                }
            }
        }
        m_books[m_next] = book;
        return m_next++;
    }

    // Serves both for new books, with the factory URL, and for files. The result may be empty or
    // no workbook at all, so both callers query it for a spreadsheet document.
    Reference<css::lang::XComponent> Load(const std::string& url)
    {
        Reference<css::frame::XComponentLoader> loader(m_desktop, UNO_QUERY_THROW);
        // The profile turns document locking off, so no lock file appears beside the workbook.
        Sequence<css::beans::PropertyValue> args =
            Args({Property("Hidden", Any(true)), Property("MacroExecutionMode", Any(sal_Int16(0))),
                  Property("UpdateDocMode", Any(sal_Int16(0)))});
        return loader->loadComponentFromURL(U(url), "_blank", 0, args);
    }

    // Also takes in workbooks this session did not open, such as those of an office it found
    // running. A known document keeps its handle. The map is ordered by handle, so the list runs
    // in the order in which the books were recorded.
    std::vector<BookId> Books()
    {
        Reference<css::container::XEnumerationAccess> all(m_desktop->getComponents(), UNO_QUERY_THROW);
        Reference<css::container::XEnumeration> it = all->createEnumeration();
        while (it->hasMoreElements()) {
            // The plain query passes over components that are no workbooks, such as text
            // documents.
            Reference<css::sheet::XSpreadsheetDocument> doc(it->nextElement(), UNO_QUERY);
            if (!doc.is())
                continue;
            bool known = false;
            // UNO references are equal when they stand for the same object, so a document reached
            // through the desktop is recognised although it was first obtained from the loader.
            for (const auto& [id, book] : m_books)
                known = known || book.doc == doc;
            if (!known) {
                Reference<css::frame::XModel> model(doc, UNO_QUERY);
                Add(doc, model.is() ? PathOfUrl(model->getURL()) : std::string());
            }
        }
        std::vector<BookId> ids;
        for (const auto& [id, book] : m_books)
            ids.push_back(id);
        return ids;
    }

    BookId NewBook()
    {
        Reference<css::sheet::XSpreadsheetDocument> doc(Load("private:factory/scalc"), UNO_QUERY_THROW);
        Reference<css::container::XIndexAccess> sheets(doc->getSheets(), UNO_QUERY_THROW);
        // One sheet "Sheet1", whatever the office's language and defaults.
        while (sheets->getCount() > 1) {
            // Removal goes by name, so the last sheet's name is looked up each time until one
            // sheet is left.
            doc->getSheets()->removeByName(
                Reference<css::container::XNamed>(sheets->getByIndex(sheets->getCount() - 1), UNO_QUERY_THROW)
                    ->getName());
        }
        Reference<css::sheet::XSpreadsheet> first(sheets->getByIndex(0), UNO_QUERY_THROW);
        // Renamed after the others are gone, so none of them can hold the name already.
        Reference<css::container::XNamed>(first, UNO_QUERY_THROW)->setName("Sheet1");
        SizeSheet(first);
        return Add(doc, {});
    }

    BookId OpenBook(const std::string& path)
    {
        struct stat st
        {
        };
        // stat follows links, so a link to a workbook is accepted, while a missing file or a
        // folder is refused before the office is asked.
        if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            throw WorkbookError(WorkbookError::kFile, "OpenBook: no workbook file " + path);
        // A plain query on purpose: a file that the office opens as something else gives an empty
        // reference and the kFile error below.
        Reference<css::sheet::XSpreadsheetDocument> doc(Load(FileUrl(path)), UNO_QUERY);
        if (!doc.is())
            throw WorkbookError(WorkbookError::kFile, "OpenBook: not a workbook: " + path);
        // Kept absolute, so a later Save reaches the same file even if the current folder has
        // changed.
        return Add(doc, std::filesystem::absolute(path).lexically_normal().string());
    }

    void CloseBook(BookId id)
    {
        OfficeBook& book = Book(id);
        Reference<css::util::XCloseable> closeable(book.doc, UNO_QUERY);
        // Erasing the entry destroys what book refers to, so the document is held by references of
        // its own from here on. The handle is given up before the close and stays gone even when
        // the office refuses it.
        const Reference<css::sheet::XSpreadsheetDocument> doc = book.doc;
        m_books.erase(id);
        if (closeable.is())
            closeable->close(true);
        else
            Reference<css::lang::XComponent>(doc, UNO_QUERY_THROW)->dispose();
    }

    // Checks the target first, has the office write a temporary file beside it and renames that
    // over the target. A save that fails on the way leaves the old workbook as it was, and
    // book.path changes only after the rename.
    void Store(OfficeBook& book, const std::string& path)
    {
        // Goes by the name the caller gave, before a link is followed: a link report.xls that
        // leads to data.bin is still saved as xls.
        const std::string format = SaveFormat(path);
        if (format.empty())
            throw WorkbookError(WorkbookError::kFile, "SaveAs: not a workbook file name: " + path);
        std::filesystem::path target = std::filesystem::absolute(path).lexically_normal();
        // A link is written through to the file it names, not replaced by a plain file.
        std::error_code linkError;
        if (std::filesystem::is_symlink(target, linkError))
            target = std::filesystem::weakly_canonical(target, linkError);
        struct stat old
        {
        };
        const bool exists = ::stat(target.c_str(), &old) == 0;
        // A rename needs only the right to write in the folder, so without these two tests it
        // would replace a write-protected workbook. The mode bits are tested apart from access,
        // because access grants root a file that has no write bit at all.
        if (exists && (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            throw WorkbookError(WorkbookError::kFile, "the workbook " + target.string() + " is read-only");
        if (exists && ::access(target.c_str(), W_OK) != 0)
            throw WorkbookError(WorkbookError::kFile,
                                "the workbook " + target.string() + " may not be written");
        // Replacing a workbook that another program has open would leave that program working on
        // the old file, so the save is refused and the message says who holds it.
        if (const std::string holder = OpenElsewhere(target); !holder.empty())
            throw WorkbookError(WorkbookError::kFile, "the workbook " + target.string() +
                                                          " is open in another program" + holder +
                                                          "; close it there first");
        // Beside the target, because a rename cannot cross file systems. For Report.xls the name
        // is .Report.xls. and six characters that mkstemp fills in; the leading dot keeps it out
        // of ordinary listings.
        std::string pattern =
            (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
        // mkstemp creates the file, open to this user alone, under a name that was free. The
        // descriptor is closed again, since the office writes to the file by its URL.
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0)
            throw WorkbookError(WorkbookError::kFile, "cannot write into the folder of " + path);
        ::close(fd);
        const std::string temp = pattern;
        try {
            Reference<css::frame::XStorable> storable(book.doc, UNO_QUERY_THROW);
            // The filter has to be named, because the temporary name does not end in a workbook
            // extension. Overwrite is needed because mkstemp has already created the file.
            Sequence<css::beans::PropertyValue> args = Args(
                {Property("FilterName", Any(OUString::createFromAscii(
                                            format == "xls" ? "MS Excel 97" : "Calc MS Excel 2007 XML"))),
                 Property("Overwrite", Any(true))});
            // storeToURL writes a copy and leaves the document's own URL alone, which is why the
            // session keeps the path of the book itself.
            storable->storeToURL(U(FileUrl(temp)), args);
        } catch (...) {
            ::unlink(temp.c_str());
            throw;
        }
        // Brings the data to the disk before the rename, so that the workbook's name does not come
        // to stand for a file whose contents are still on their way.
        const int sync = ::open(temp.c_str(), O_RDONLY);
        if (sync >= 0) {
            ::fsync(sync);
            ::close(sync);
        }
        // The new file keeps the old one's permissions; a new workbook gets the usual ones.
        ::chmod(temp.c_str(), exists ? (old.st_mode & 07777) : (0644 & ~CurrentUmask()));
        // One step within a file system: whoever opens the target gets the old workbook or the new
        // one, not a half-written file.
        if (::rename(temp.c_str(), target.c_str()) != 0) {
            ::unlink(temp.c_str());
            throw WorkbookError(WorkbookError::kFile, "cannot replace " + path);
        }
        // With links already followed, so the next Save goes straight to the real file.
        book.path = target.string();
    }

    // The lock file another office keeps beside a document it has open (" (by <who>)" when it names the
    // user), or empty when there is none. This engine's own office keeps none.
    static std::string OpenElsewhere(const std::filesystem::path& target)
    {
        // For Report.xls this is .~lock.Report.xls# in the same folder.
        const std::filesystem::path lock =
            target.parent_path() / (".~lock." + target.filename().string() + "#");
        std::ifstream in(lock);
        if (!in)
            return {};
        std::string line;
        std::getline(in, line);
        // "<user name>,<system user>,<host>,<time>,<profile>"
        const std::string who = line.substr(0, std::min<std::size_t>(line.find(','), 200));
        // The name is cut at 200 characters to keep the message short whatever the lock file
        // holds. A lock without a name still gives a text, because an empty result would mean that
        // there is no lock.
        return who.empty() ? std::string(" (a lock file " + lock.filename().string() + " is beside it)")
                           : " (by " + who + ")";
    }

    static mode_t CurrentUmask()
    {
        // The mask can be read only by setting a new one, so it is set to 0 and put back at once.
        // With a mask of 022 a new workbook gets 0644, with 077 it gets 0600.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return mask;
    }

    int AddSheet(BookId id, const std::string& name)
    {
        OfficeBook& book = Book(id);
        if (!IsValidSheetName(name))
            throw WorkbookError(WorkbookError::kBadName, "AddSheet: invalid sheet name \"" + name + "\"");
        // Tested here, ignoring case, so that a taken name gives kBadName with a clear text. -1
        // leaves out no sheet.
        CheckFree(book, name, -1, "AddSheet");
        // The new sheet takes the active one's position and moves that one up. With A, B, C and B
        // active at 1, the book becomes A, new, B, C, and book.active already points at the new
        // sheet.
        book.doc->getSheets()->insertNewByName(U(name), static_cast<sal_Int16>(book.active));
        SizeSheet(Sheet(id, book.active));
        Activate(book, book.active);
        return book.active;
    }

    // Throws when another sheet bears the name. except is the position that is left out of the
    // comparison.
    void CheckFree(OfficeBook& book, const std::string& name, int except, const char* operation)
    {
        Reference<css::container::XIndexAccess> sheets(book.doc->getSheets(), UNO_QUERY_THROW);
        for (sal_Int32 i = 0; i < sheets->getCount(); ++i) {
            if (i != except &&
                SameSheetName(
                    S(Reference<css::container::XNamed>(sheets->getByIndex(i), UNO_QUERY_THROW)->getName()),
                    name))
                throw WorkbookError(WorkbookError::kBadName,
                                    std::string(operation) + ": the name \"" + name + "\" is taken");
        }
    }

    void Activate(OfficeBook& book, int sheet)
    {
        // Recorded before the view is asked for, so ActiveSheet and AddSheet go by this position
        // even when the document has no view.
        book.active = sheet;
        Reference<css::frame::XModel> model(book.doc, UNO_QUERY);
        if (!model.is())
            return;
        Reference<css::sheet::XSpreadsheetView> view(model->getCurrentController(), UNO_QUERY);
        Reference<css::container::XIndexAccess> sheets(book.doc->getSheets(), UNO_QUERY_THROW);
        if (view.is())
            view->setActiveSheet(
                Reference<css::sheet::XSpreadsheet>(sheets->getByIndex(sheet), UNO_QUERY_THROW));
    }

    void RenameSheet(BookId id, int sheet, const std::string& name)
    {
        OfficeBook& book = Book(id);
        // Fetched before the name is looked at, so a position out of range is reported as kNoSheet
        // whatever the name.
        Reference<css::container::XNamed> named(Sheet(id, sheet), UNO_QUERY_THROW);
        if (!IsValidSheetName(name))
            throw WorkbookError(WorkbookError::kBadName, "RenameSheet: invalid sheet name \"" + name + "\"");
        // The sheet does not clash with itself, so a change of case alone, "data" to "Data", goes
        // through.
        CheckFree(book, name, sheet, "RenameSheet");
        named->setName(U(name));
    }

    // Number formats belong to a document and are used by key, so the text is looked up in this
    // book and added when it is not there yet. The fixed en-US locale makes "0.00" mean the same
    // whatever language the office runs in.
    sal_Int32 FormatKey(BookId id, const std::string& format)
    {
        Reference<css::util::XNumberFormatsSupplier> supplier(Book(id).doc, UNO_QUERY_THROW);
        Reference<css::util::XNumberFormats> formats = supplier->getNumberFormats();
        const css::lang::Locale locale("en", "US", "");
        sal_Int32 key = formats->queryKey(U(format), locale, false);
        if (key < 0)
            key = formats->addNew(U(format), locale);
        return key;
    }

    void WriteCells(BookId id, int sheet, int col, int row, const CellBlock& values,
                    const std::string& format)
    {
        const std::size_t width = BlockWidth(values);
        // A block without a single cell is done before the sheet is looked up, so its number
        // format is not applied either.
        if (values.empty() || width == 0)
            return;
        CheckBlock(col, row, values, width, "WriteCells");
        WriteBlock(id, Sheet(id, sheet), col, row, values, width, format);
    }

    void WriteCellList(BookId id, int sheet, const std::vector<CellText>& cells)
    {
        if (cells.empty())
            return;
        // Neighbouring cells are joined into rectangles: A1, B1, A2 and B2 become one block and so
        // one transfer to the office, while a lone D9 is a block of its own.
        const std::vector<PlacedBlock> blocks = CellBlocks(cells);
        // All blocks are tested before the first is written, so a cell outside the sheet refuses
        // the whole list and leaves no part of it behind.
        for (const PlacedBlock& b : blocks)
            CheckBlock(b.col, b.row, b.values, BlockWidth(b.values), "WriteCellList");
        // The sheet once, then one call a block.
        const Reference<css::sheet::XSpreadsheet> target = Sheet(id, sheet);
        for (const PlacedBlock& b : blocks)
            WriteBlock(id, target, b.col, b.row, b.values, BlockWidth(b.values), "");
    }

    // One call across the bridge for all names, where SheetName costs several for each sheet.
    std::vector<std::string> SheetNames(BookId id)
    {
        const Sequence<OUString> names = Book(id).doc->getSheets()->getElementNames();
        std::vector<std::string> out;
        out.reserve(static_cast<std::size_t>(names.getLength()));
        for (const OUString& name : names)
            out.push_back(S(name));
        return out;
    }

    // The longest row sets the width of the block; 0 for no rows or for empty rows only.
    static std::size_t BlockWidth(const CellBlock& values)
    {
        std::size_t width = 0;
        for (const auto& line : values)
            width = std::max(width, line.size());
        return width;
    }

    // Counts in long long, so a huge block cannot overflow int and slip through. From column 255
    // one column still fits, 255 + 1 being 256, and two do not; row 65536 likewise takes one row
    // and no more.
    static void CheckBlock(int col, int row, const CellBlock& values, std::size_t width, const char* op)
    {
        if (col < 0 || row < 1 || col + static_cast<long long>(width) > WorkbookEngine::kMaxColumns ||
            row - 1 + static_cast<long long>(values.size()) > WorkbookEngine::kMaxRows)
            throw WorkbookError(WorkbookError::kBadCell, std::string(op) + ": the block leaves the sheet");
    }

    // Expects a block that is not empty and has passed CheckBlock. The values cross the bridge as
    // one array, not cell by cell.
    void WriteBlock(BookId id, const Reference<css::sheet::XSpreadsheet>& sheet, int col, int row,
                    const CellBlock& values, std::size_t width, const std::string& format)
    {
        // Both corners are included, hence the -1: three columns and two rows from B3 give (1, 2,
        // 3, 3).
        Reference<css::table::XCellRange> range = sheet->getCellRangeByPosition(
            col, row - 1, col + static_cast<int>(width) - 1, row - 1 + static_cast<int>(values.size()) - 1);
        if (!format.empty())
            Props(range)->setPropertyValue("NumberFormat", Any(FormatKey(id, format)));
        Sequence<Sequence<Any>> data(static_cast<sal_Int32>(values.size()));
        Sequence<Any>* rows = data.getArray();
        for (std::size_t i = 0; i < values.size(); ++i) {
            rows[i].realloc(static_cast<sal_Int32>(width));
            Any* cells = rows[i].getArray();
            for (std::size_t j = 0; j < width; ++j) {
                // A row shorter than the widest is filled up with empty texts, which leave their
                // cells empty. setDataArray refuses data that does not match the range in size.
                const std::string text = j < values[i].size() ? values[i][j] : std::string();
                double number = 0;
                // Texts go in as texts: the office never reads one as a formula.
                if (CellNumber(text, number))
                    cells[j] <<= number;
                else
                    cells[j] <<= U(text);
            }
        }
        Reference<css::sheet::XCellRangeData>(range, UNO_QUERY_THROW)->setDataArray(data);
    }

    std::string ReadCell(BookId id, int sheet, int col, int row)
    {
        Reference<css::table::XCell> cell = Range(id, sheet, {col, row, col, row})->getCellByPosition(0, 0);
        // A number is read as a value and not as it is displayed, so a cell that shows 1.50 by its
        // format still gives "1.5".
        switch (cell->getType()) {
        case css::table::CellContentType_EMPTY:
            return {};
        case css::table::CellContentType_VALUE: {
            return FormatCellNumber(cell->getValue());
        }
        // Texts and formulas alike give the string of the cell.
        default:
            return S(Reference<css::text::XTextRange>(cell, UNO_QUERY_THROW)->getString());
        }
    }

    PointRect CellRect(BookId id, int sheet, const CellRange& r)
    {
        Reference<css::beans::XPropertySet> props = Props(Range(id, sheet, r));
        css::awt::Point at;
        css::awt::Size size;
        // Both properties are in hundredths of a millimetre, and Position counts from the sheet's
        // top-left corner.
        props->getPropertyValue("Position") >>= at;
        props->getPropertyValue("Size") >>= size;
        return {Points(at.X), Points(at.Y), Points(size.Width), Points(size.Height)};
    }

    // Row 1 stands in for the whole column, since the columns object of a range does not depend on
    // its rows. Range also checks that first and last are in order and on the sheet.
    Reference<css::table::XTableColumns> Columns(BookId id, int sheet, int first, int last)
    {
        Reference<css::table::XColumnRowRange> parts(Range(id, sheet, {first, 1, last, 1}), UNO_QUERY_THROW);
        return parts->getColumns();
    }

    double ColumnWidth(BookId id, int sheet, int col)
    {
        Reference<css::container::XIndexAccess> columns(Columns(id, sheet, col, col), UNO_QUERY_THROW);
        sal_Int32 width = 0;
        Props(Reference<css::uno::XInterface>(columns->getByIndex(0), UNO_QUERY_THROW))
            ->getPropertyValue("Width") >>= width;
        // Undoes both conversions and rounds to hundredths of a character: 1693 gives 8.43, the
        // default width.
        return std::round(width / kHmmPerPoint / kPointsPerCharacter * 100.0) / 100.0;
    }

    void SetColumnWidth(BookId id, int sheet, int first, int last, double characters)
    {
        // 0 to 255 characters, both ends allowed; anything outside is refused before the office is
        // asked.
        if (characters < 0 || characters > 255)
            throw WorkbookError(WorkbookError::kRefused, "SetColumnWidth: refused width");
        Props(Columns(id, sheet, first, last))
            ->setPropertyValue("Width", Any(Hmm(characters * kPointsPerCharacter)));
    }

    // Only the columns of r count: its rows are not passed on, so they are not checked either.
    void AutoFit(BookId id, int sheet, const CellRange& r)
    {
        Props(Columns(id, sheet, r.col1, r.col2))->setPropertyValue("OptimalWidth", Any(true));
    }

    void SetNumberFormat(BookId id, int sheet, const CellRange& r, const std::string& format)
    {
        Props(Range(id, sheet, r))->setPropertyValue("NumberFormat", Any(FormatKey(id, format)));
    }

    void Merge(BookId id, int sheet, const CellRange& r)
    {
        // The flag chooses between joining and splitting; true joins.
        Reference<css::util::XMergeable>(Range(id, sheet, r), UNO_QUERY_THROW)->merge(true);
    }

    // Translates Excel's constants into the office's. A value that is not listed falls back to the
    // standard alignment, so it undoes an earlier setting and is not reported as an error.
    void SetAlignment(BookId id, int sheet, const CellRange& r, int horizontal, int vertical)
    {
        Reference<css::beans::XPropertySet> props = Props(Range(id, sheet, r));
        sal_Int32 v = css::table::CellVertJustify2::STANDARD;
        switch (vertical) {
        case -4160:
            v = css::table::CellVertJustify2::TOP;
            break;
        case -4108:
            v = css::table::CellVertJustify2::CENTER;
            break;
        case -4107:
            v = css::table::CellVertJustify2::BOTTOM;
            break;
        default:
            break;
        }
        // VertJustify takes a plain number and HoriJustify an enumeration, so v and h need their
        // different types: a property refuses a value of the wrong one.
        props->setPropertyValue("VertJustify", Any(v));
        css::table::CellHoriJustify h = css::table::CellHoriJustify_STANDARD;
        switch (horizontal) {
        case -4131:
            h = css::table::CellHoriJustify_LEFT;
            break;
        case -4108:
            h = css::table::CellHoriJustify_CENTER;
            break;
        case -4152:
            h = css::table::CellHoriJustify_RIGHT;
            break;
        case -4130:
            h = css::table::CellHoriJustify_BLOCK;
            break;
        case 5:
            h = css::table::CellHoriJustify_REPEAT;
            break;
        default:
            break;
        }
        props->setPropertyValue("HoriJustify", Any(h));
    }

    void SetBorder(BookId id, int sheet, const CellRange& r, int lineStyle, int weight, std::uint32_t color)
    {
        css::table::BorderLine2 line;
        line.Color = UnoColor(color);
        // Widths are in hundredths of a millimetre, so the thin default is 0.26 mm and thick is
        // 0.79 mm. An unknown weight becomes thin.
        switch (weight) {
        case 1:
            line.LineWidth = 2;
            break; // hairline
        case -4138:
            line.LineWidth = 53;
            break; // medium
        case 4:
            line.LineWidth = 79;
            break; // thick
        default:
            line.LineWidth = 26;
            break; // thin
        }
        // Has to follow the weight, because no line at all sets the width back to 0 whatever
        // weight was asked for.
        switch (lineStyle) {
        case -4142:
            line.LineStyle = css::table::BorderLineStyle::NONE;
            line.LineWidth = 0;
            break;
        case -4115:
            line.LineStyle = css::table::BorderLineStyle::DASHED;
            break;
        case -4118:
            line.LineStyle = css::table::BorderLineStyle::DOTTED;
            break;
        case -4119:
            line.LineStyle = css::table::BorderLineStyle::DOUBLE;
            break;
        default:
            line.LineStyle = css::table::BorderLineStyle::SOLID;
            break;
        }
        css::table::TableBorder2 border;
        border.TopLine = border.BottomLine = border.LeftLine = border.RightLine = line;
        // The office applies only the lines marked valid. The inner horizontal and vertical ones
        // are left unmarked, so the lines between the cells of the block stay as they are.
        border.IsTopLineValid = border.IsBottomLineValid = border.IsLeftLineValid = border.IsRightLineValid =
            true;
        Props(Range(id, sheet, r))->setPropertyValue("TableBorder2", Any(border));
    }

    void SetFill(BookId id, int sheet, const CellRange& r, int pattern, std::uint32_t color)
    {
        Reference<css::beans::XPropertySet> props = Props(Range(id, sheet, r));
        // Patterns are not told apart beyond this: any other one fills the cells evenly with the
        // colour.
        if (pattern == -4142) // xlPatternNone
            props->setPropertyValue("IsCellBackgroundTransparent", Any(true));
        else
            props->setPropertyValue("CellBackColor", Any(UnoColor(color)));
    }

    // value is a switch for bold, italic and underline, where anything but 0 turns it on. For
    // kColor it is the RGB colour, so 0 there means black.
    void SetFont(BookId id, int sheet, const CellRange& r, FontField field, std::uint32_t value)
    {
        Reference<css::beans::XPropertySet> props = Props(Range(id, sheet, r));
        switch (field) {
        case FontField::kBold:
            props->setPropertyValue("CharWeight",
                                    Any(value ? css::awt::FontWeight::BOLD : css::awt::FontWeight::NORMAL));
            break;
        case FontField::kItalic:
            props->setPropertyValue("CharPosture",
                                    Any(value ? css::awt::FontSlant_ITALIC : css::awt::FontSlant_NONE));
            break;
        case FontField::kUnderline:
            // CharUnderline is a 16-bit property, and the plain int of the conditional would
            // arrive as another type; hence the cast.
            props->setPropertyValue("CharUnderline", Any(sal_Int16(value ? css::awt::FontUnderline::SINGLE
                                                                         : css::awt::FontUnderline::NONE)));
            break;
        case FontField::kColor:
            props->setPropertyValue("CharColor", Any(UnoColor(value)));
            break;
        }
    }

    // The orientation belongs to the page style and not to the sheet, so it changes for all sheets
    // of the book that use the same style.
    void SetPageOrientation(BookId id, int sheet, int orientation)
    {
        OUString styleName;
        Props(Sheet(id, sheet))->getPropertyValue("PageStyle") >>= styleName;
        Reference<css::style::XStyleFamiliesSupplier> supplier(Book(id).doc, UNO_QUERY_THROW);
        Reference<css::container::XNameAccess> pages(supplier->getStyleFamilies()->getByName("PageStyles"),
                                                     UNO_QUERY_THROW);
        Reference<css::beans::XPropertySet> style(pages->getByName(styleName), UNO_QUERY_THROW);
        const bool landscape = orientation == 2; // xlLandscape
        bool was = false;
        style->getPropertyValue("IsLandscape") >>= was;
        // Leaving here matters, because the swap below would otherwise turn a page that is already
        // right.
        if (was == landscape)
            return;
        css::awt::Size size;
        style->getPropertyValue("Size") >>= size;
        // The flag alone does not turn the paper, so the sides are swapped with it: 21000 by 29700
        // becomes 29700 by 21000.
        std::swap(size.Width, size.Height);
        style->setPropertyValue("IsLandscape", Any(landscape));
        style->setPropertyValue("Size", Any(size));
    }

    // Creates a shape and puts it on the sheet's draw page, where it becomes the last one. The
    // document itself is the factory, as its shapes can only live in it.
    Reference<css::drawing::XShape> Place(BookId id, int sheet, const char* service, const PointRect& rect)
    {
        Reference<css::lang::XMultiServiceFactory> factory(Book(id).doc, UNO_QUERY_THROW);
        Reference<css::drawing::XShape> shape(factory->createInstance(OUString::createFromAscii(service)),
                                              UNO_QUERY_THROW);
        // Added before it is placed, so position and size are set on a shape that already belongs
        // to the sheet.
        Page(id, sheet)->add(shape);
        shape->setPosition(css::awt::Point(Hmm(rect.left), Hmm(rect.top)));
        shape->setSize(css::awt::Size(Hmm(rect.width), Hmm(rect.height)));
        return shape;
    }

    void AddPicture(BookId id, int sheet, const std::string& file, const PointRect& rect)
    {
        struct stat st
        {
        };
        if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            throw WorkbookError(WorkbookError::kFile, "AddPicture: no picture file " + file);
        // The provider is made in the office's context, so the office reads the file itself; that
        // is why it gets a URL and not the bytes.
        Reference<css::graphic::XGraphicProvider> provider = css::graphic::GraphicProvider::create(m_remote);
        Sequence<css::beans::PropertyValue> args = Args({Property("URL", Any(U(FileUrl(file))))});
        Reference<css::graphic::XGraphic> graphic = provider->queryGraphic(args);
        // Tested before Place, so a file that is no picture leaves no empty shape on the sheet.
        if (!graphic.is())
            throw WorkbookError(WorkbookError::kFile, "AddPicture: not a picture: " + file);
        Reference<css::drawing::XShape> shape =
            Place(id, sheet, "com.sun.star.drawing.GraphicObjectShape", rect);
        // Embedded, not linked.
        Props(shape)->setPropertyValue("Graphic", Any(graphic));
        // Set again after the graphic, so that the shape ends up with the caller's rectangle and
        // not with a size taken from the picture.
        shape->setSize(css::awt::Size(Hmm(rect.width), Hmm(rect.height)));
    }

    int AddTextBox(BookId id, int sheet, const PointRect& rect, const std::string& text)
    {
        Reference<css::drawing::XShape> shape = Place(id, sheet, "com.sun.star.drawing.TextShape", rect);
        Reference<css::text::XTextRange>(shape, UNO_QUERY_THROW)->setString(U(text));
        // The new shape is the last on the page, so the count is its number from 1. GroupShapes
        // takes such numbers.
        return Page(id, sheet)->getCount();
    }

    void GroupShapes(BookId id, int sheet, int first, int last)
    {
        // Shape numbers count from 1 and positions on the page from 0: first 2 and last 3 take
        // positions 1 and 2. The group then replaces its members on the page, so numbers above
        // them shift and earlier results of AddTextBox no longer hold.
        Reference<css::drawing::XDrawPage> page = Page(id, sheet);
        if (first < 1 || last < first || last > page->getCount())
            throw WorkbookError(WorkbookError::kRefused, "GroupShapes: no such shapes");
        Reference<css::drawing::XShapes> shapes = css::drawing::ShapeCollection::create(m_remote);
        // Collects all members first, since grouping changes the positions they are looked up by.
        for (int i = first; i <= last; ++i)
            shapes->add(Reference<css::drawing::XShape>(page->getByIndex(i - 1), UNO_QUERY_THROW));
        Reference<css::drawing::XShapeGrouper>(page, UNO_QUERY_THROW)->group(shapes);
    }

    // Fills the first shape whose name matches exactly, case included. Only the shapes lying
    // directly on the page are compared; the members of a group are not searched.
    void SetShapeFill(BookId id, int sheet, const std::string& name, std::uint32_t color)
    {
        Reference<css::drawing::XDrawPage> page = Page(id, sheet);
        for (sal_Int32 i = 0; i < page->getCount(); ++i) {
            Reference<css::container::XNamed> named(page->getByIndex(i), UNO_QUERY);
            if (named.is() && S(named->getName()) == name) {
                Props(named)->setPropertyValue("FillColor", Any(UnoColor(color)));
                return;
            }
        }
        throw WorkbookError(WorkbookError::kRefused, "SetShapeFill: no shape named " + name);
    }

    int SheetCount(BookId id)
    {
        return Reference<css::container::XIndexAccess>(Book(id).doc->getSheets(), UNO_QUERY_THROW)
            ->getCount();
    }

    std::string SheetName(BookId id, int sheet)
    {
        return S(Reference<css::container::XNamed>(Sheet(id, sheet), UNO_QUERY_THROW)->getName());
    }

    void ActivateSheet(BookId id, int sheet)
    {
        // Called only for its check: a bad position throws kNoSheet here, before Activate records
        // it.
        Sheet(id, sheet);
        Activate(Book(id), sheet);
    }

    OfficeOptions m_options;

private:
    OfficeProcess m_process;
    // True while the office is one this session started. It decides whether Release, Lost and
    // KillStarted may end the process or must leave it alone.
    bool m_started = false;
    // The context in this process, which carries the bridge. m_remote is its counterpart in the
    // office and is needed to create services there.
    Reference<css::uno::XComponentContext> m_local;
    Reference<css::uno::XComponentContext> m_remote;
    Reference<css::frame::XDesktop2> m_desktop;
    // Ordered by handle; Books relies on that for its order.
    std::map<BookId, OfficeBook> m_books;
    BookId m_next = 1;
    int m_bookNumber = 0;
};

// Runs jobs on one thread that owns the session.
class Worker
{
public:
    // The thread may run before this constructor has returned, so the members it uses must exist
    // by then. That is why m_thread is declared last.
    explicit Worker(const OfficeOptions& options) : m_thread([this, options] { Run(options); }) {}

    // Waits without limit: the members must not go while the thread still uses them.
    ~Worker() { Shutdown(-1); }

    // Asks the thread to end after its jobs and waits up to `ms` (-1: as long as it takes); false, with
    // the thread left running detached, when it did not end in time.
    bool Shutdown(int ms)
    {
        {
            // Set under the lock, so the thread cannot test the flag, miss the change and then
            // sleep through the wake-up.
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_all();
        if (!m_thread.joinable())
            return true;
        // A thread cannot be joined with a time limit, so the wait is on the promise that Run
        // fulfils at its end. After detach the thread still uses this object, so the caller must
        // keep it alive.
        if (ms >= 0 && m_finished.wait_for(std::chrono::milliseconds(ms)) != std::future_status::ready) {
            m_thread.detach();
            return false;
        }
        m_thread.join();
        return true;
    }

    // Runs `job` on the worker; a job still running after `timeoutMs` fails with kTimeout and leaves the
    // worker stuck (the caller replaces it).
    template <class R> R Call(const char* operation, int timeoutMs, std::function<R(OfficeSession&)> job)
    {
        // std::function needs something it can copy and a packaged_task cannot be copied, hence
        // the shared pointer. It also keeps the task alive for the worker after a caller has given
        // up waiting.
        auto task = std::make_shared<std::packaged_task<R(OfficeSession&)>>(std::move(job));
        std::future<R> result = task->get_future();
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_jobs.push_back([task](OfficeSession& session) { (*task)(session); });
        }
        m_wake.notify_all();
        if (result.wait_for(std::chrono::milliseconds(timeoutMs)) != std::future_status::ready) {
            // Only marks the worker. The job is neither stopped nor taken off the queue, and
            // DoOnce sees the mark at the next call and drops the worker.
            m_stuck = true;
            throw WorkbookError(WorkbookError::kTimeout, std::string(operation) +
                                                             ": the office did not answer within " +
                                                             std::to_string(timeoutMs / 1000) + " s");
        }
        // An exception thrown by the job was stored with the result and is thrown again here, in
        // the caller's thread.
        return result.get();
    }

    bool Stuck() const { return m_stuck; }

    // Unblocks a stuck job by ending the office the session started; called from the engine's thread.
    void KillOffice()
    {
        // Held during the kill, so Run cannot clear the pointer and destroy the session meanwhile.
        // It is not m_mutex, as it guards something else.
        const std::lock_guard<std::mutex> lock(m_sessionMutex);
        if (m_session)
            m_session->KillStarted();
    }

private:
    void Run(const OfficeOptions& options)
    {
        // Lives on this thread's stack, so the session is built, used and destroyed by the thread
        // that makes the calls to the office.
        OfficeSession session(options);
        {
            const std::lock_guard<std::mutex> lock(m_sessionMutex);
            m_session = &session;
        }
        for (;;) {
            std::function<void(OfficeSession&)> job;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return m_quit || !m_jobs.empty(); });
                // The wait ends with an empty queue only when m_quit is set, so jobs queued before
                // Shutdown are still carried out.
                if (m_jobs.empty())
                    break;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            // Runs without the lock, so other threads can queue work or ask for the end meanwhile.
            // What a job throws stays in its packaged_task and does not reach this loop.
            job(session);
        }
        try {
            // An exception leaving the thread's function would end the whole program, hence the
            // catch-all.
            session.Release();
        } catch (...) {
        }
        {
            const std::lock_guard<std::mutex> lock(m_sessionMutex);
            // Cleared under the lock before the session is destroyed, so KillOffice finds either a
            // living session or none.
            m_session = nullptr;
        }
        // Comes after Release, so the time limit of Shutdown includes the time the office takes to
        // end.
        m_done.set_value();
    }

    // Guards m_jobs and m_quit.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void(OfficeSession&)>> m_jobs;
    bool m_quit = false;
    std::atomic<bool> m_stuck{false};
    // Guards only the pointer m_session.
    std::mutex m_sessionMutex;
    OfficeSession* m_session = nullptr;
    std::promise<void> m_done;
    std::shared_future<void> m_finished = m_done.get_future().share();
    std::thread m_thread;
};

// The engine callers see: its public methods pack their arguments into a job, and Do runs it on
// the worker against the session. The lambdas capture by value, because a call that timed out
// returns while its job may still be running, and references to the caller's arguments would
// dangle. Where the session's method returns nothing, the comma and 0 supply the int that Do<int>
// expects.
class OfficeWorkbookEngine : public WorkbookEngine
{
public:
    explicit OfficeWorkbookEngine(const OfficeOptions& options) : m_options(options) {}

    ~OfficeWorkbookEngine() override { Drop(); }

    std::string Version() override
    {
        // The empty job is there for what surrounds it: DoOnce connects before it, so Version
        // fails when no office can be reached.
        Do<int>("Version", [](OfficeSession&) { return 0; });
        return "10.0";
    }
    void SetVisible(bool) override
    {
        // Headless: the saved workbook is shown by the desktop instead.
        Do<int>("SetVisible", [](OfficeSession&) { return 0; });
    }
    std::vector<BookId> Books() override
    {
        return Do<std::vector<BookId>>("Books", [](OfficeSession& s) { return s.Books(); });
    }
    BookId NewBook() override
    {
        return Do<BookId>("NewBook", [](OfficeSession& s) { return s.NewBook(); });
    }
    BookId OpenBook(const std::string& path) override
    {
        return Do<BookId>("OpenBook", [path](OfficeSession& s) { return s.OpenBook(path); });
    }
    void CloseBook(BookId book) override
    {
        Do<int>("CloseBook", [book](OfficeSession& s) { return s.CloseBook(book), 0; });
    }
    std::string BookName(BookId book) override
    {
        return Do<std::string>("BookName", [book](OfficeSession& s) {
            // The reference is used only inside the job, on the thread that changes the books.
            const OfficeBook& b = s.Book(book);
            return b.path.empty() ? "Book" + std::to_string(b.number)
                                  : std::filesystem::path(b.path).filename().string();
        });
    }
    std::string BookFolder(BookId book) override
    {
        return Do<std::string>("BookFolder", [book](OfficeSession& s) {
            const OfficeBook& b = s.Book(book);
            return b.path.empty() ? std::string() : std::filesystem::path(b.path).parent_path().string();
        });
    }
    void Save(BookId book) override
    {
        Do<int>("Save", [book](OfficeSession& s) {
            OfficeBook& b = s.Book(book);
            // Without a path there is neither a target nor an extension to choose the format by,
            // so a new book has to go through SaveAs first.
            if (b.path.empty())
                throw WorkbookError(WorkbookError::kFile, "Save: the book was never saved");
            s.Store(b, b.path);
            return 0;
        });
    }
    void SaveAs(BookId book, const std::string& path) override
    {
        Do<int>("SaveAs", [book, path](OfficeSession& s) { return s.Store(s.Book(book), path), 0; });
    }
    std::vector<std::string> SheetNames(BookId book) override
    {
        return Do<std::vector<std::string>>("SheetNames",
                                            [book](OfficeSession& s) { return s.SheetNames(book); });
    }
    void WriteCellList(BookId book, int sheet, const std::vector<CellText>& cells) override
    {
        Do<int>("WriteCellList", [=](OfficeSession& s) { return s.WriteCellList(book, sheet, cells), 0; });
    }
    int SheetCount(BookId book) override
    {
        return Do<int>("SheetCount", [book](OfficeSession& s) { return s.SheetCount(book); });
    }
    std::string SheetName(BookId book, int sheet) override
    {
        return Do<std::string>("SheetName", [=](OfficeSession& s) { return s.SheetName(book, sheet); });
    }
    int ActiveSheet(BookId book) override
    {
        // Answers from the session's own record; the office is not asked which sheet its view
        // shows.
        return Do<int>("ActiveSheet", [book](OfficeSession& s) { return s.Book(book).active; });
    }
    void ActivateSheet(BookId book, int sheet) override
    {
        Do<int>("ActivateSheet", [=](OfficeSession& s) { return s.ActivateSheet(book, sheet), 0; });
    }
    int AddSheet(BookId book, const std::string& name) override
    {
        return Do<int>("AddSheet", [=](OfficeSession& s) { return s.AddSheet(book, name); });
    }
    void RenameSheet(BookId book, int sheet, const std::string& name) override
    {
        Do<int>("RenameSheet", [=](OfficeSession& s) { return s.RenameSheet(book, sheet, name), 0; });
    }
    void WriteCells(BookId book, int sheet, int col, int row, const CellBlock& values,
                    const std::string& numberFormat) override
    {
        Do<int>("WriteCells", [=](OfficeSession& s) {
            return s.WriteCells(book, sheet, col, row, values, numberFormat), 0;
        });
    }
    std::string ReadCell(BookId book, int sheet, int col, int row) override
    {
        return Do<std::string>("ReadCell",
                               [=](OfficeSession& s) { return s.ReadCell(book, sheet, col, row); });
    }
    PointRect CellRect(BookId book, int sheet, const CellRange& range) override
    {
        return Do<PointRect>("CellRect", [=](OfficeSession& s) { return s.CellRect(book, sheet, range); });
    }
    double ColumnWidth(BookId book, int sheet, int col) override
    {
        return Do<double>("ColumnWidth", [=](OfficeSession& s) { return s.ColumnWidth(book, sheet, col); });
    }
    void SetColumnWidth(BookId book, int sheet, int firstCol, int lastCol, double characters) override
    {
        Do<int>("SetColumnWidth", [=](OfficeSession& s) {
            return s.SetColumnWidth(book, sheet, firstCol, lastCol, characters), 0;
        });
    }
    void AutoFitColumns(BookId book, int sheet, const CellRange& range) override
    {
        Do<int>("AutoFitColumns", [=](OfficeSession& s) { return s.AutoFit(book, sheet, range), 0; });
    }
    void SetNumberFormat(BookId book, int sheet, const CellRange& range, const std::string& format) override
    {
        Do<int>("SetNumberFormat",
                [=](OfficeSession& s) { return s.SetNumberFormat(book, sheet, range, format), 0; });
    }
    void Merge(BookId book, int sheet, const CellRange& range) override
    {
        Do<int>("Merge", [=](OfficeSession& s) { return s.Merge(book, sheet, range), 0; });
    }
    void SetAlignment(BookId book, int sheet, const CellRange& range, int horizontal, int vertical) override
    {
        Do<int>("SetAlignment", [=](OfficeSession& s) {
            return s.SetAlignment(book, sheet, range, horizontal, vertical), 0;
        });
    }
    void SetBorder(BookId book, int sheet, const CellRange& range, int lineStyle, int weight,
                   std::uint32_t color) override
    {
        Do<int>("SetBorder", [=](OfficeSession& s) {
            return s.SetBorder(book, sheet, range, lineStyle, weight, color), 0;
        });
    }
    void SetFill(BookId book, int sheet, const CellRange& range, int pattern, std::uint32_t color) override
    {
        Do<int>("SetFill",
                [=](OfficeSession& s) { return s.SetFill(book, sheet, range, pattern, color), 0; });
    }
    void SetFont(BookId book, int sheet, const CellRange& range, FontField field,
                 std::uint32_t value) override
    {
        Do<int>("SetFont", [=](OfficeSession& s) { return s.SetFont(book, sheet, range, field, value), 0; });
    }
    void SetPageOrientation(BookId book, int sheet, int orientation) override
    {
        Do<int>("SetPageOrientation",
                [=](OfficeSession& s) { return s.SetPageOrientation(book, sheet, orientation), 0; });
    }
    void AddPicture(BookId book, int sheet, const std::string& file, const PointRect& rect) override
    {
        Do<int>("AddPicture", [=](OfficeSession& s) { return s.AddPicture(book, sheet, file, rect), 0; });
    }
    int AddTextBox(BookId book, int sheet, const PointRect& rect, const std::string& text) override
    {
        return Do<int>("AddTextBox", [=](OfficeSession& s) { return s.AddTextBox(book, sheet, rect, text); });
    }
    void GroupShapes(BookId book, int sheet, int first, int last) override
    {
        Do<int>("GroupShapes", [=](OfficeSession& s) { return s.GroupShapes(book, sheet, first, last), 0; });
    }
    void SetShapeFill(BookId book, int sheet, const std::string& shapeName, std::uint32_t color) override
    {
        Do<int>("SetShapeFill",
                [=](OfficeSession& s) { return s.SetShapeFill(book, sheet, shapeName, color), 0; });
    }

private:
    // Gives up the worker, and with it the session and an office it started. The next call makes a
    // new worker.
    void Drop()
    {
        if (!m_worker)
            return;
        if (m_worker->Stuck()) {
            // A job still hangs in the office: end the office we started so that the job returns. One
            // that hangs in an office of someone else's keeps its thread, left running with its worker.
            m_worker->KillOffice();
            // A worker whose thread does not end is released and not destroyed, since the running
            // thread still uses its queue, mutexes and promise.
            if (!m_worker->Shutdown(5000)) {
                (void)m_worker.release();
                return;
            }
        }
        // Here the worker is idle or has already ended, so its destructor can wait for the thread.
        m_worker.reset();
    }

    // Every call connects first; the office's own failures become WorkbookError naming the operation. A
    // bridge that went away or a call that timed out makes the next call start afresh. A call that needs
    // nothing of the earlier connection runs again at once in a new office; any other fails, as the
    // books it names went with the office.
    template <class R> R Do(const char* operation, std::function<R(OfficeSession&)> job)
    {
        // Matched by text against the operation name, so an entry must be spelt exactly like the
        // name its method passes to Do. An operation that takes a book handle does not belong
        // here: the handle means nothing in a new office.
        static constexpr const char* kFresh[] = {"Version", "SetVisible", "Books", "NewBook", "OpenBook"};
        const bool fresh = std::any_of(std::begin(kFresh), std::end(kFresh),
                                       [operation](const char* f) { return std::strcmp(f, operation) == 0; });
        if (!fresh)
            return DoOnce<R>(operation, job);
        try {
            return DoOnce<R>(operation, job);
        } catch (const WorkbookError& e) {
            // Only a lost office is worth a second try. A time-out, a bad file or a refusal goes
            // straight to the caller.
            if (e.Code() != WorkbookError::kNoOffice)
                throw;
        }
        // Tried once more and no further, so an office that cannot be started fails the call and
        // is not started over and over. The job was handed over as a copy the first time and can
        // run again.
        return DoOnce<R>(operation, job);
    }

    // One attempt: replaces a stuck worker, makes one when there is none, and runs the job there
    // behind Connect. The worker comes into being with the first call, so creating an engine
    // starts nothing.
    template <class R> R DoOnce(const char* operation, std::function<R(OfficeSession&)> job)
    {
        if (m_worker && m_worker->Stuck())
            Drop();
        if (!m_worker)
            m_worker = std::make_unique<Worker>(m_options);
        const std::string op = operation;
        // Runs on the worker thread, so Lost may touch the session's references here. An exception
        // that is neither a WorkbookError nor the office's own passes through unchanged.
        auto guarded = [op, job = std::move(job)](OfficeSession& session) -> R {
            try {
                session.Connect();
                return job(session);
            } catch (const WorkbookError& e) {
                // Books and references go with the office; other codes leave the connection and
                // the open books as they are.
                if (e.Code() == WorkbookError::kNoOffice)
                    session.Lost();
                // Puts the operation in front unless the text already begins with it: "no such
                // book" becomes "Merge: no such book", while "OpenBook: not a workbook: x" stays
                // as it is.
                throw WorkbookError(e.Code(), e.what()[0] && std::string(e.what()).rfind(op, 0) == 0
                                                  ? std::string(e.what())
                                                  : op + ": " + e.what());
            } catch (const css::lang::DisposedException& e) {
                // The order of the handlers matters: DisposedException is a RuntimeException and
                // that is an Exception, so the special ones have to stand first.
                session.Lost();
                throw WorkbookError(WorkbookError::kNoOffice,
                                    op + ": the office went away (" + S(e.Message) + ")");
            } catch (const css::uno::RuntimeException& e) {
                // A broken bridge reports itself as a runtime error as well.
                session.Lost();
                throw WorkbookError(WorkbookError::kNoOffice, op + ": " + S(e.Message));
            } catch (const css::uno::Exception& e) {
                // An ordinary exception is the answer of an office that still works, so the
                // session keeps its connection and the books stay open.
                throw WorkbookError(WorkbookError::kRefused, op + ": " + S(e.Message));
            }
        };
        return m_worker->Call<R>(operation, m_options.callTimeoutMs, guarded);
    }

    // A copy, from which each new worker is made, so an office started later gets the same pipe,
    // profile and time limits.
    OfficeOptions m_options;
    std::unique_ptr<Worker> m_worker;
};

} // namespace
} // namespace lqexcel

// C linkage keeps the name unmangled and the visibility exports it, so that it can be looked up
// under kCreateOfficeEngineSymbol. Renaming one means renaming the other.
extern "C" __attribute__((visibility("default"))) lqexcel::WorkbookEngine*
LqExcelOffice_Create(const lqexcel::OfficeOptions* options)
{
    // The options are copied, so the caller's may go afterwards; the pointer must not be null. The
    // caller owns the engine, and deleting it ends an office the engine started.
    return new lqexcel::OfficeWorkbookEngine(*options);
}
