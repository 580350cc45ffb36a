/*
 * Fills a workbook from parsed report data, saves it and opens the result. Fill checks paths,
 * sheet names, cells and images first, and calls Connect for an engine only when all can be used;
 * it then opens, copies or creates the book, writes cells before pictures, and saves.
 * m_sheetNames, m_sheet and m_activeSheet mirror the sheets of m_book, so TakeSheets must run once
 * a book is chosen and before a sheet is selected. A WorkbookError from the engine ends the run in
 * Fill's outer catch.
 */
#include "CExcelReportConnection.h"

#include "ReportCellSpec.h"

#include <lqexcel/OfficeEngine.h>

#include <mfcwnd/MessageBox.h>

#include <QDesktopServices>
#include <QImageReader>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

using lqexcel::WorkbookEngine;
using lqexcel::WorkbookError;

namespace {

// One factory for the whole process, built at first use. While it is empty, Connect takes the
// session's engine.
CExcelReportConnection::EngineFactory& Factory()
{
    static CExcelReportConnection::EngineFactory factory;
    return factory;
}

// Shared like the factory; while it is empty, Fill hands the finished file to the desktop.
CExcelReportConnection::WorkbookOpener& Opener()
{
    static CExcelReportConnection::WorkbookOpener opener;
    return opener;
}

// stat follows links, so a link to a regular file counts as one.
bool IsRegularFile(const std::string& path)
{
    struct stat st
    {
    };
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// lstat looks at the entry itself, so a link whose target is gone still exists. Fill needs that to
// refuse such a path instead of taking it for a free name.
bool Exists(const std::string& path)
{
    struct stat st
    {
    };
    return !path.empty() && ::lstat(path.c_str(), &st) == 0;
}

// The decimal number at the start of a version text ("10.0", "9.0.8212"), read in the C locale.
double LeadingVersion(const std::string& text)
{
    double value = 0;
    std::size_t end = 0;
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.'))
        ++end;
    std::string number = text.substr(0, end);
    // One decimal point at most.
    const std::size_t second = number.find('.', number.find('.') + 1);
    // "9.0.8212" has its second point at index 3 and is cut to "9.0". Without any point, npos + 1
    // wraps to 0 and the search again finds nothing.
    if (second != std::string::npos)
        number.resize(second);
    // Text that does not read as a number gives 0, which Connect refuses as a version.
    if (!lqexcel::CellNumber(number, value))
        return 0;
    return value;
}

// An image that passed the checks, with its size in pixels settled. item points into the caller's
// report data, which must outlive the plan.
struct ImagePlan
{
    ReportCellSpec spec;
    const ReportImageItem* item;
    int width;
    int height;
};

} // namespace

void CExcelReportConnection::SetEngineFactory(EngineFactory factory) { Factory() = std::move(factory); }

void CExcelReportConnection::SetWorkbookOpener(WorkbookOpener opener) { Opener() = std::move(opener); }

CExcelReportConnection::CExcelReportConnection() = default;
CExcelReportConnection::~CExcelReportConnection() = default;

// The output is optional; without one the line is dropped.
void CExcelReportConnection::Log(const CString& line)
{
    if (m_output)
        m_output->Log(line);
}

// Gets an engine and accepts it by version, telling the user of a failure itself. m_valid becomes
// true only at the end. A refused version leaves m_engine set, and Fill releases it.
bool CExcelReportConnection::Connect()
{
    m_valid = false;
    std::string version;
    try {
        if (Factory())
            m_engine = Factory()();
        else
            m_engine = lqexcel::SessionOfficeEngine();
        if (m_engine)
            version = m_engine->Version();
    } catch (const WorkbookError&) {
        // An engine that cannot tell its version is dropped and handled like one that was never
        // created.
        m_engine.reset();
    }
    if (!m_engine) {
        MessageBox(nullptr, "Faild Create Dispatch", "FAILED", MB_OK);
        return false;
    }
    const double number = LeadingVersion(version);
    // The lower bound is exclusive: "9.0.8212" reads as 9.0 and is refused, while "10.0" passes.
    if (!(number > 9.0 && number <= 10.0)) {
        CString text;
        text.Format("Excel Version Is Invalid!\n[Current : %.1f, Recommended : 10.0]", number);
        MessageBox(nullptr, text, "FAILED", MB_OK);
        return false;
    }
    try {
        m_engine->SetVisible(true);
    } catch (const WorkbookError&) {
        // Showing the application is a courtesy; a headless one refuses nothing else for it.
    }
    m_valid = true;
    return true;
}

// Reads the sheet list and starts with the selected and the active sheet equal, so no activation
// is pending.
void CExcelReportConnection::TakeSheets()
{
    m_sheetNames = m_engine->SheetNames(m_book);
    m_sheet = m_activeSheet = m_engine->ActiveSheet(m_book);
}

// Selecting a sheet only changes m_sheet; the engine is told here, when the active sheet matters.
// If the call throws, m_activeSheet keeps its old value.
void CExcelReportConnection::SyncActiveSheet()
{
    if (m_sheet != m_activeSheet) {
        m_engine->ActivateSheet(m_book, m_sheet);
        m_activeSheet = m_sheet;
    }
}

// An empty name keeps the current selection. A known name just moves m_sheet, and an unknown one
// adds a sheet and selects it.
void CExcelReportConnection::SelectOrCreateSheet(const std::string& name)
{
    if (name.empty())
        return;
    for (std::size_t i = 0; i < m_sheetNames.size(); ++i) {
        if (lqexcel::SameSheetName(m_sheetNames[i], name)) {
            m_sheet = static_cast<int>(i);
            return;
        }
    }
    // A new sheet goes before the active one: the selected one must be active by then.
    SyncActiveSheet();
    // With sheets A, B, C and B active, the new one comes back at position 1 and the list becomes
    // A, New, B, C.
    const int added = m_engine->AddSheet(m_book, name);
    // A position equal to the list size is allowed, as it appends; anything beyond would make the
    // insert below invalid.
    if (added < 0 || added > static_cast<int>(m_sheetNames.size()))
        throw WorkbookError(WorkbookError::kRefused, "AddSheet: the new sheet is at no position");
    m_sheetNames.insert(m_sheetNames.begin() + added, name);
    m_sheet = m_activeSheet = added;
}

// Returns true only after the book is saved. Failures are shown to the user here or in Connect, so
// the caller need not report them again; output may be null.
bool CExcelReportConnection::Fill(const CReportXmlData& data, ReportOutput* output)
{
    m_output = output;
    const std::string path = data.m_strPath.str();
    const std::string model = data.m_strModel.str();
    const std::string sheet = data.m_strSheet.str();
    const std::string dataSheet = data.m_strDataSheet.str();

    // The workbook must be a spreadsheet file named by absolute path: a report never writes elsewhere.
    if (path.empty() || path[0] != '/' || lqexcel::SaveFormat(path).empty()) {
        AfxMessageBox("The workbook PATH must be an absolute path ending in .xls or .xlsx:\n" +
                      data.m_strPath);
        return false;
    }
    // A path that does not exist yet passes; a folder, a device or a dangling link does not.
    if (Exists(path) && !IsRegularFile(path)) {
        AfxMessageBox("The workbook PATH names no regular file:\n" + data.m_strPath);
        return false;
    }
    // A model that is named but does not exist counts as none, and the report then starts from a
    // new book.
    const bool modelGiven = !model.empty() && Exists(model);
    if (modelGiven && !IsRegularFile(model)) {
        AfxMessageBox("The MODEL workbook is no regular file:\n" + data.m_strModel);
        return false;
    }
    // Empty names are allowed, since they select nothing.
    for (const std::string* name : {&sheet, &dataSheet}) {
        if (!name->empty() && !lqexcel::IsValidSheetName(*name)) {
            AfxMessageBox("Invalid sheet name: " + CString(*name));
            return false;
        }
    }

    // Every cell text is parsed before anything is written; what cannot be used is skipped and named.
    std::vector<CString> skipped;
    // The pointers refer to items in data, so nothing is copied but the parsed text.
    std::vector<std::pair<ReportCellSpec, const ReportCellItem*>> cells;
    for (const ReportCellItem& item : data.m_cells) {
        ReportCellSpec spec = ReportCellSpec::Parse(item.cell.str());
        std::string why;
        if (!spec.Usable(&why)) {
            skipped.push_back("[" + item.cell + "]\t" + CString(why));
            continue;
        }
        lqexcel::CellRange range;
        // Usable has already passed, so the result is not tested.
        spec.Cells(range);
        // The product is taken in long long because 65536 rows by 65536 columns would not fit in
        // 32 bits.
        if (const long long count = static_cast<long long>(range.Rows()) * range.Columns();
            count > kMaxRangeCells) {
            skipped.push_back("[" + item.cell + "]\ta range of " + CString(std::to_string(count)) +
                              " cells, more than the " + CString(std::to_string(kMaxRangeCells)) +
                              " an item may fill");
            continue;
        }
        cells.emplace_back(spec, &item);
    }
    std::vector<ImagePlan> images;
    for (const ReportImageItem& item : data.m_images) {
        ReportCellSpec spec = ReportCellSpec::Parse(item.cell.str());
        std::string why;
        if (!spec.Usable(&why)) {
            skipped.push_back("[" + item.cell + "]\t" + CString(why));
            continue;
        }
        if (!IsRegularFile(item.path.str())) {
            skipped.push_back("[" + item.cell + "]\tno image file " + item.path);
            continue;
        }
        // size reads the dimensions without decoding the whole picture where the format allows it,
        // and is invalid for a file that is no readable image.
        QImageReader reader(QString::fromStdString(item.path.str()));
        const QSize size = reader.size();
        if (!size.isValid() || size.width() > kMaxImageSide || size.height() > kMaxImageSide) {
            skipped.push_back("[" + item.cell + "]\tnot a usable image " + item.path);
            continue;
        }
        // A size of 0 in the XML takes the file's own.
        const int width = item.width > 0 ? item.width : size.width();
        // Each side is settled alone: a width of 200 and a height of 0 with a 400 by 300 file
        // gives 200 by 300.
        const int height = item.height > 0 ? item.height : size.height();
        images.push_back({spec, &item, width, height});
    }
    for (const CString& line : skipped)
        Log("[Skipped]\t" + line);
    // A run that cannot use every item writes nothing: a repeated run must not find half of it (every
    // picture a second time) in the workbook.
    if (!skipped.empty()) {
        CString text = "These items could not be used, so the workbook was not changed:";
        for (const CString& line : skipped)
            text += "\n" + line;
        Log("[Failed]\tthe workbook was not changed: " + data.m_strPath);
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }

    // Connecting comes after the checks, so a report with unusable items never starts an engine.
    // Connect has shown its own message by now.
    if (!Connect()) {
        m_engine.reset();
        return false;
    }

    // A model is copied under a temporary name and moves to PATH only with the finished report, so a
    // damaged model leaves no copy at PATH that would block the later runs.
    std::string copy;
    // Clearing the name makes a second call harmless, which matters because an inner failure and
    // the outer catch can both call it.
    const auto dropCopy = [&copy] {
        if (!copy.empty())
            ::unlink(copy.c_str());
        copy.clear();
    };
    // newFile chooses SaveAs to PATH over Save; openedHere tells whether this run may close the
    // book.
    bool newFile = false;
    bool openedHere = true;
    try {
        if (IsRegularFile(path)) {
            bool found = false;
            // A book already open in the engine is used in place, not opened twice. The match is
            // on the exact text of folder and name.
            for (lqexcel::BookId book : m_engine->Books()) {
                const std::string folder = m_engine->BookFolder(book);
                if (!folder.empty() && folder + "/" + m_engine->BookName(book) == path) {
                    m_book = book;
                    found = true;
                    openedHere = false;
                    break;
                }
            }
            if (!found)
                m_book = m_engine->OpenBook(path);
            TakeSheets();
        } else if (modelGiven) {
            const std::filesystem::path target(path);
            const std::string extension = target.extension().string();
            // For /r/a.xls this is /r/.a.XXXXXX.xls: in the target's folder and with its
            // extension.
            std::string pattern =
                (target.parent_path() / ("." + target.stem().string() + ".XXXXXX" + extension)).string();
            // mkstemps creates the file and writes the chosen name into pattern. The suffix
            // length, 4 for ".xls", tells it where the X characters end.
            const int fd = ::mkstemps(pattern.data(), static_cast<int>(extension.size()));
            // errno is taken before close can change it.
            std::error_code ec(fd < 0 ? errno : 0, std::generic_category());
            if (fd >= 0) {
                ::close(fd);
                copy = pattern;
                // The empty file from mkstemps is already there, so the copy must be allowed to
                // overwrite it. It reports through the same ec, and one test below covers both
                // failures.
                std::filesystem::copy_file(model, copy, std::filesystem::copy_options::overwrite_existing,
                                           ec);
            }
            if (ec) {
                dropCopy();
                AfxMessageBox("The MODEL workbook\n" + data.m_strModel + "\ncannot be copied beside\n" +
                              data.m_strPath + "\n" + CString(ec.message()));
                m_engine.reset();
                return false;
            }
            try {
                m_book = m_engine->OpenBook(copy);
            } catch (const WorkbookError& e) {
                dropCopy();
                // Thrown again with the model's name, since the engine was given only the
                // temporary one; the outer catch reports it.
                throw WorkbookError(e.Code(),
                                    "The MODEL workbook " + model + " cannot be opened: " + e.what());
            }
            TakeSheets();
            newFile = true;
        } else {
            m_book = m_engine->NewBook();
            TakeSheets();
            // A name the new book already bears ("Sheet1") is that sheet.
            SelectOrCreateSheet(sheet);
            // This leaves the data sheet selected if one is named, so the report's sheet is
            // selected again below.
            SelectOrCreateSheet(dataSheet);
            newFile = true;
        }
        m_hasBook = true;
        SelectOrCreateSheet(sheet);

        // Single cells wait, per sheet, to go in one call; a range item is its block, as it was, after the
        // waiting cells of its sheet, so a later item over a cell still wins and no range is held cell by
        // cell. Sheets are kept by name: an added sheet moves the positions of those after it.
        std::vector<std::pair<std::string, std::map<std::pair<int, int>, const CString*>>> waiting;
        // The names in waiting were copied from m_sheetNames, so an exact comparison finds them.
        const auto position = [this](const std::string& name) {
            return static_cast<int>(std::find(m_sheetNames.begin(), m_sheetNames.end(), name) -
                                    m_sheetNames.begin());
        };
        // Keys are row then column, so the list runs row by row, while each entry is passed column
        // first. Returns the iterator after the erased sheet.
        const auto flush = [&](auto at) {
            std::vector<lqexcel::CellText> list;
            list.reserve(at->second.size());
            for (const auto& [cell, text] : at->second)
                list.push_back({cell.second, cell.first, text->str()});
            m_engine->WriteCellList(m_book, position(at->first), list);
            return waiting.erase(at);
        };
        for (const auto& [spec, item] : cells) {
            // An item without a sheet name goes to the sheet selected last, which may be that of
            // the item before it.
            SelectOrCreateSheet(spec.sheet);
            // m_sheet can come straight from the engine, so it is checked before it is used as an
            // index.
            if (m_sheet < 0 || m_sheet >= static_cast<int>(m_sheetNames.size()))
                throw WorkbookError(WorkbookError::kNoSheet, "the report's sheet is at no position");
            const std::string& target = m_sheetNames[static_cast<std::size_t>(m_sheet)];
            auto at = std::find_if(waiting.begin(), waiting.end(),
                                   [&target](const auto& entry) { return entry.first == target; });
            lqexcel::CellRange range;
            spec.Cells(range);
            if (range.Rows() == 1 && range.Columns() == 1) {
                if (at == waiting.end())
                    at = waiting.insert(waiting.end(), {target, {}});
                // A later item for the same cell replaces the pointer, so only its text is
                // written.
                at->second[{range.row1, range.col1}] = &item->data;
                continue;
            }
            // If B2 waits and A1:C3 follows, B2 is written first and the block then covers it. A
            // later B2 waits anew and is written after the block. The iterator is invalid after
            // this call and is not used again.
            if (at != waiting.end())
                flush(at);
            // Each cell of the range gets the same text: C4:D5 makes two rows of two strings.
            const lqexcel::CellBlock block(
                static_cast<std::size_t>(range.Rows()),
                std::vector<std::string>(static_cast<std::size_t>(range.Columns()), item->data.str()));
            m_engine->WriteCells(m_book, m_sheet, range.col1, range.row1, block, "");
        }
        // flush returns the next sheet, so the loop has no step of its own.
        for (auto at = waiting.begin(); at != waiting.end();)
            at = flush(at);

        for (const ImagePlan& image : images) {
            SelectOrCreateSheet(image.spec.sheet);
            lqexcel::CellRange range;
            image.spec.Cells(range);
            // Measured after the cells are written, so the rectangle reflects the sheet as filled.
            lqexcel::PointRect rect = m_engine->CellRect(m_book, m_sheet, range);
            const std::string type = image.item->imageType.str();
            // A range gives the frame to fit the picture into. Otherwise the cell gives only the
            // position, and the size comes from the picture: 200 by 100 at scale 0.5 becomes 75 by
            // 37.5 for JPG and 62.5 by 31.25 for BMP.
            if (image.spec.kind == ReportCellSpec::kRange) {
                rect = FitImage(image.width, image.height, rect);
            } else if (type == "JPG" || type == "BMP") {
                const double factor = type == "JPG" ? 0.75 : 0.625;
                rect.width = image.width * image.spec.scale * factor;
                rect.height = image.height * image.spec.scale * factor;
            } else {
                // Another type is logged and left out without failing the report; the comparison
                // is case-sensitive.
                Log("[Image]\tnot placed, type " + image.item->imageType);
                continue;
            }
            m_engine->AddPicture(m_book, m_sheet, image.item->path.str(), rect);
        }

        // The selection may have moved without an activation, so the book is saved with the last
        // selected sheet active.
        SyncActiveSheet();
        if (newFile)
            m_engine->SaveAs(m_book, path);
        else
            m_engine->Save(m_book);
        // A book that was open before the run stays open.
        if (openedHere)
            m_engine->CloseBook(m_book);
        m_hasBook = false;
        // The report is at PATH by now and the book closed, so the temporary file is no longer
        // needed.
        dropCopy();
    } catch (const WorkbookError& e) {
        // A book this run opened goes without being saved, so no later report to this path saves this
        // run's writes. An office that is gone took its books with it.
        if (m_hasBook && openedHere && e.Code() != WorkbookError::kNoOffice) {
            // A failure to close is ignored so that the first error is the one reported.
            try {
                m_engine->CloseBook(m_book);
            } catch (const WorkbookError&) {
            }
            m_hasBook = false;
        }
        dropCopy();
        Log("[Failed]\t" + CString(e.what()));
        Log("[Failed]\tthe report was not saved; the workbook is as it was: " + data.m_strPath);
        AfxMessageBox(
            CString(e.what()) +
                "\n\nThe report was not saved; the workbook is as it was and the report data is kept.",
            MB_OK | MB_ICONEXCLAMATION);
        m_engine.reset();
        return false;
    }
    // The engine is released before the file is opened for the user.
    m_engine.reset();

    if (Opener())
        Opener()(path);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
    return true;
}
