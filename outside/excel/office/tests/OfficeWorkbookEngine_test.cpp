/*
 * Drives the office-backed workbook engine through real saves and failures, judging the saved
 * files by an independent reader rather than by the engine's own answers. The plain cases share
 * one test office, while the kill and foreign-socket cases add a suffix to both pipe and profile
 * so that they cannot disturb it. Each case makes its own engine, works on books through the ids
 * the engine hands out, and expects failures as WorkbookError with a code and often a telling word
 * in the message. Columns and sheets count from 0, but rows count from 1.
 */
#include "OfficeTestSupport.h"

#include <lqexcel/OfficeEngine.h>

#include <testsupport/TempDir.h>

#include <QImage>
#include <QJsonArray>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace lqexcel;

namespace {

// The module path goes into the environment before the engine is created. Failure is recorded with
// EXPECT because ASSERT cannot return from a non-void function; the result may then be null, so
// callers assert it before use.
std::unique_ptr<WorkbookEngine> Engine(const OfficeOptions& options = officetest::SharedOffice())
{
    ::setenv("LQ_EXCEL_OFFICE_MODULE", LQ_TEST_MODULE, 1);
    std::string error;
    auto engine = CreateOfficeEngine(options, &error);
    EXPECT_TRUE(engine) << error;
    return engine;
}

// Gives the reader's [value, kind] pair. A missing sheet or cell yields an empty array, so a
// comparison fails instead of crashing.
QJsonArray CellOf(const QJsonObject& book, const char* sheet, const char* cell)
{
    return book["cells"].toObject()[sheet].toObject()[cell].toArray();
}

// Directory iteration has no fixed order, so the names are sorted to compare with a literal list.
std::vector<std::string> Files(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(OfficeWorkbookEngine, WritesABookAnOutsideReaderReadsBack)
{
    lqtest::TempDir dir;
    auto engine = Engine();
    ASSERT_TRUE(engine);
    EXPECT_EQ(engine->Version(), "10.0");
    const BookId book = engine->NewBook();
    ASSERT_EQ(engine->SheetCount(book), 1);
    EXPECT_EQ(engine->SheetName(book, 0), "Sheet1");
    // Column 1, row 3 is B3. With default cells of 48 by 15 points, one column lies to its left
    // and two rows above, giving left 48 and top 30.
    const PointRect b3 = engine->CellRect(book, 0, {1, 3, 1, 3});
    EXPECT_NEAR(b3.left, 48, 0.1);
    EXPECT_NEAR(b3.top, 30, 0.1);
    EXPECT_NEAR(b3.width, 48, 0.1);
    EXPECT_NEAR(b3.height, 15, 0.1);
    // Column width uses another unit than the rectangles: an untouched column is 8.43 here but 48
    // wide in CellRect.
    EXPECT_NEAR(engine->ColumnWidth(book, 0, 0), 8.43, 0.05);

    // A new sheet goes in front of the active one and its index is returned. Data lands at 0,
    // pushing Sheet1 to 1; with Sheet1 active, Mid then takes 1, so the order ends as Data, Mid,
    // Sheet1.
    EXPECT_EQ(engine->AddSheet(book, "Data"), 0);
    engine->ActivateSheet(book, 1);
    EXPECT_EQ(engine->AddSheet(book, "Mid"), 1);
    EXPECT_EQ(FindSheet(*engine, book, "DATA"), 0);
    // The first two names clash with existing sheets by ignoring case, the third holds a forbidden
    // character and the last is empty.
    for (const char* name : {"sheet1", "mid", "a/b", ""}) {
        try {
            engine->AddSheet(book, name);
            ADD_FAILURE() << name;
        } catch (const WorkbookError& e) {
            EXPECT_EQ(e.Code(), WorkbookError::kBadName) << name;
            EXPECT_NE(std::string(e.what()).find("AddSheet"), std::string::npos) << e.what();
        }
    }
    // Only plain numbers become numbers: 1.5 and -2e3 do, while 1,5 and 0x10 stay text, and =1+1
    // is kept as text instead of becoming a formula. The second row is shorter, so C2 stays empty.
    engine->WriteCells(book, 0, 0, 1, {{"1.5", "text", "=1+1"}, {"1,5", "-2e3"}, {"0x10", "\xed\x95\x9c"}},
                       "");
    EXPECT_EQ(engine->ReadCell(book, 0, 0, 1), "1.5");
    EXPECT_EQ(engine->ReadCell(book, 0, 2, 1), "=1+1");
    EXPECT_EQ(engine->ReadCell(book, 0, 2, 2), "");
    engine->Merge(book, 0, {0, 5, 1, 5});
    const std::string picture = dir.File("p.png");
    ASSERT_TRUE(QImage(40, 20, QImage::Format_RGB32).save(QString::fromStdString(picture)));
    // The 40 by 20 image is stretched to the rectangle of C4, so the reader must find it 48 by 15,
    // at column 2 and, counting rows from 0, row 3.
    engine->AddPicture(book, 0, picture, engine->CellRect(book, 0, {2, 4, 2, 4}));
    EXPECT_THROW(engine->AddPicture(book, 0, dir.File("none.png"), {}), WorkbookError);

    EXPECT_THROW(engine->SaveAs(book, dir.File("r.ods")), WorkbookError);
    engine->SaveAs(book, dir.File("r.xlsx"));
    engine->SaveAs(book, dir.File("r.xls"));
    EXPECT_EQ(engine->BookName(book), "r.xls");
    EXPECT_EQ(engine->BookFolder(book), dir.Path().string());
    // Saves go through temporary files and the office holds no lock on them.
    EXPECT_EQ(Files(dir.Path()), (std::vector<std::string>{"p.png", "r.xls", "r.xlsx"}));

    const QJsonObject xlsx = officetest::ReadBack(dir.File("r.xlsx"));
    EXPECT_EQ(xlsx["sheets"].toArray(), (QJsonArray{"Data", "Mid", "Sheet1"}));
    EXPECT_EQ(CellOf(xlsx, "Data", "A1"), (QJsonArray{1.5, "number"}));
    EXPECT_EQ(CellOf(xlsx, "Data", "B1"), (QJsonArray{"text", "text"}));
    EXPECT_EQ(CellOf(xlsx, "Data", "C1"), (QJsonArray{"=1+1", "text"}));
    EXPECT_EQ(CellOf(xlsx, "Data", "A2"), (QJsonArray{"1,5", "text"}));
    EXPECT_EQ(CellOf(xlsx, "Data", "B2"), (QJsonArray{-2000, "number"}));
    EXPECT_EQ(CellOf(xlsx, "Data", "A3"), (QJsonArray{"0x10", "text"}));
    EXPECT_EQ(CellOf(xlsx, "Data", "B3"), (QJsonArray{"\xed\x95\x9c", "text"}));
    EXPECT_EQ(xlsx["merges"].toObject()["Data"].toArray(), QJsonArray{"A5:B5"});
    const QJsonArray pictures = xlsx["pictures"].toObject()["Data"].toArray();
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictures[0].toObject()["col"].toInt(), 2);
    EXPECT_EQ(pictures[0].toObject()["row"].toInt(), 3);
    EXPECT_NEAR(pictures[0].toObject()["width"].toDouble(), 48, 0.5);
    EXPECT_NEAR(pictures[0].toObject()["height"].toDouble(), 15, 0.5);

    const QJsonObject xls = officetest::ReadBack(dir.File("r.xls"));
    EXPECT_EQ(xls["sheets"].toArray(), (QJsonArray{"Data", "Mid", "Sheet1"}));
    EXPECT_EQ(CellOf(xls, "Data", "A1"), (QJsonArray{1.5, "number"}));
    EXPECT_EQ(CellOf(xls, "Data", "C1"), (QJsonArray{"=1+1", "text"}));

    // The saved book opens again with what it holds.
    engine->CloseBook(book);
    // The xlsx is opened although the book was last saved as xls, so this checks the earlier file.
    const BookId again = engine->OpenBook(dir.File("r.xlsx"));
    EXPECT_EQ(engine->SheetName(again, 1), "Mid");
    EXPECT_EQ(engine->ReadCell(again, 0, 1, 2), "-2000");
    engine->WriteCells(again, 0, 5, 1, {{"later"}}, "");
    engine->Save(again);
    // Read while the book is still open, so Save itself must have put the change on disk. Column
    // 5, row 1 is F1.
    EXPECT_EQ(CellOf(officetest::ReadBack(dir.File("r.xlsx")), "Data", "F1"), (QJsonArray{"later", "text"}));
    engine->CloseBook(again);
    EXPECT_THROW(engine->SheetCount(again), WorkbookError);
    EXPECT_THROW(engine->OpenBook(dir.File("none.xlsx")), WorkbookError);
}

TEST(OfficeWorkbookEngine, ACallPastItsTimeOutFailsNamingItsOperation)
{
    OfficeOptions options = officetest::SharedOffice();
    // One millisecond is too short for making a book, so the call must give up and name itself in
    // the error.
    options.callTimeoutMs = 1;
    auto engine = Engine(options);
    ASSERT_TRUE(engine);
    try {
        engine->NewBook();
        ADD_FAILURE();
    } catch (const WorkbookError& e) {
        EXPECT_EQ(e.Code(), WorkbookError::kTimeout);
        EXPECT_NE(std::string(e.what()).find("NewBook"), std::string::npos) << e.what();
    }
}

TEST(OfficeWorkbookEngine, AnOfficeItStartsIsRestartedOnceWhenKilledAndEndsWithTheEngine)
{
    OfficeOptions options = officetest::SharedOffice();
    options.pipe += "-engine";
    options.profile += "-engine";
    // The pipe must be free at the start, or the office killed below might not be one this engine
    // started.
    ASSERT_EQ(officetest::PipeOwner(options.pipe), -1);
    auto engine = Engine(options);
    ASSERT_TRUE(engine);
    const BookId book = engine->NewBook();
    const pid_t office = officetest::PipeOwner(options.pipe);
    // Guards the kill: a pid of -1 would send the signal to every process the user may signal.
    ASSERT_GT(office, 0);
    ASSERT_EQ(::kill(office, SIGKILL), 0);
    const auto start = std::chrono::steady_clock::now();
    try {
        engine->WriteCells(book, 0, 0, 1, {{"x"}}, "");
        ADD_FAILURE();
    } catch (const WorkbookError& e) {
        EXPECT_EQ(e.Code(), WorkbookError::kNoOffice) << e.what();
    }
    // A dead office must be noticed quickly, not waited for until a long time-out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    // The next call starts a new office; the old book is gone with the old one.
    EXPECT_THROW(engine->SheetCount(book), WorkbookError);
    const BookId fresh = engine->NewBook();
    EXPECT_EQ(engine->SheetName(fresh, 0), "Sheet1");
    const pid_t second = officetest::PipeOwner(options.pipe);
    EXPECT_GT(second, 0);
    EXPECT_NE(second, office);
    // The pipe and process are checked with no waiting, so destroying the engine must end the
    // office before it returns.
    engine.reset();
    EXPECT_EQ(officetest::PipeOwner(options.pipe), -1);
    // Signal 0 only tests for existence, and a zombie still exists, so the office must have been
    // reaped as well.
    EXPECT_NE(::kill(second, 0), 0);
}

// Saves once replaced a read-only workbook, made a private one readable by all, replaced a link by a plain
// file and wrote behind the back of an office that had the workbook open.
TEST(OfficeWorkbookEngine, SavesKeepTheTargetsPermissionsLinksAndOtherOfficesLocks)
{
    lqtest::TempDir dir;
    auto engine = Engine();
    ASSERT_TRUE(engine);
    namespace fs = std::filesystem;
    const BookId book = engine->NewBook();
    engine->WriteCells(book, 0, 0, 1, {{"first"}}, "");
    const std::string target = dir.File("r.xlsx");
    engine->SaveAs(book, target);
    const auto modeOf = [](const std::string& path) {
        return fs::status(path).permissions() & fs::perms::mask;
    };

    // A file swapped in by a save would bring its own mode, so the narrowed one has to be carried
    // over.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    engine->WriteCells(book, 0, 0, 1, {{"private"}}, "");
    engine->SaveAs(book, target);
    EXPECT_EQ(modeOf(target), fs::perms::owner_read | fs::perms::owner_write);

    // Expects a save to fail with kFile and the given words, and the file to keep its size.
    const auto refused = [&](const std::string& path, const char* words) {
        const std::uintmax_t before = fs::file_size(path);
        try {
            engine->SaveAs(book, path);
            ADD_FAILURE() << words;
        } catch (const WorkbookError& e) {
            EXPECT_EQ(e.Code(), WorkbookError::kFile);
            EXPECT_NE(std::string(e.what()).find(words), std::string::npos) << e.what();
        }
        EXPECT_EQ(fs::file_size(path), before);
    };
    fs::permissions(target, fs::perms::owner_read);
    refused(target, "read-only");
    // Write permission comes back first, or the later saves would be refused for the wrong reason.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);

    const std::string link = dir.File("link.xlsx");
    fs::create_symlink(target, link);
    engine->WriteCells(book, 0, 0, 1, {{"through the link"}}, "");
    engine->SaveAs(book, link);
    EXPECT_TRUE(fs::is_symlink(link));
    // Reading the target, not the link, proves the data went through it.
    EXPECT_EQ(CellOf(officetest::ReadBack(target), "Sheet1", "A1"), (QJsonArray{"through the link", "text"}));

    // This is the lock file an office leaves beside an open document; its first field is the name
    // the error must quote.
    std::ofstream(dir.File(".~lock.r.xlsx#")) << "Kim,kim,bench,30.12.2026 10:00,file:///home/kim;\n";
    refused(target, "open in another program (by Kim)");
    fs::remove(dir.File(".~lock.r.xlsx#"));
    // Once the lock is gone the same save must pass; an exception here fails the test.
    engine->SaveAs(book, target);
}

// Another user's socket on the office's pipe name must never receive a workbook.
TEST(OfficeWorkbookEngine, AnOfficePipeOfAnotherUserIsRefused)
{
    OfficeOptions options = officetest::SharedOffice();
    options.pipe += "-foreign";
    options.profile += "-foreign";
    // The same path that PipeOwner builds. Any leftover socket is removed first, since bind fails
    // on an existing path.
    const std::string path = "/tmp/OSL_PIPE_" + std::to_string(::getuid()) + "_" + options.pipe;
    ::unlink(path.c_str());
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies at most one byte less than the field, so the zeroed address keeps its terminator.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Nothing ever accepts, but the backlog lets a connect succeed, so a refusal cannot come from
    // a dead socket. Only the socket file changes owner below; the listening process keeps this
    // user's id, so checking the peer's credentials alone would not catch it.
    ASSERT_EQ(::listen(listener, 4), 0);
    // Root may hand the socket to another user; others cannot make this case.
    if (::getuid() != 0 || ::chown(path.c_str(), 65534, 65534) != 0) {
        ::close(listener);
        ::unlink(path.c_str());
        GTEST_SKIP() << "needs root to give the socket to another user";
    }
    auto engine = Engine(options);
    ASSERT_TRUE(engine);
    try {
        engine->NewBook();
        ADD_FAILURE();
    } catch (const WorkbookError& e) {
        EXPECT_EQ(e.Code(), WorkbookError::kNoOffice);
        EXPECT_NE(std::string(e.what()).find("not this user's"), std::string::npos) << e.what();
    }
    ::close(listener);
    ::unlink(path.c_str());
}
