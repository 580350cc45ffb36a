// The program's session office: reports after the first reuse it, an office that died is started
// afresh, and none outlives the program, however it ends.
#include "OfficeTestSupport.h"

#include <lqexcel/OfficeEngine.h>

#include <testsupport/TempDir.h>

#include <QJsonArray>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

using namespace lqexcel;

namespace {

OfficeOptions SessionOptions()
{
    OfficeOptions options = officetest::SharedOffice();
    options.pipe += "-session";
    options.profile += "-session";
    return options;
}

void UseSession(const OfficeOptions& options)
{
    ::setenv("LQ_EXCEL_OFFICE_MODULE", LQ_TEST_MODULE, 1);
    SetOfficeSessionOptions(options);
}

// One report: a new book with a cell, saved and closed, on the session's engine.
void Report(const std::string& path)
{
    std::string error;
    std::shared_ptr<WorkbookEngine> engine = SessionOfficeEngine(&error);
    ASSERT_TRUE(engine) << error;
    const BookId book = engine->NewBook();
    engine->WriteCellList(book, 0, {{0, 1, "report"}, {1, 1, "7"}});
    engine->SaveAs(book, path);
    engine->CloseBook(book);
}

// A process that is gone or only waits to be reaped: a leader shows as a zombie while its other threads
// still end, holding the pipe open, so those must be gone too.
bool Gone(pid_t pid)
{
    const std::string folder = "/proc/" + std::to_string(pid);
    std::ifstream stat(folder + "/stat");
    std::string text;
    if (!std::getline(stat, text))
        return true;
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos || close + 2 >= text.size() || text[close + 2] != 'Z')
        return false;
    std::error_code ec;
    const auto tasks = std::filesystem::directory_iterator(folder + "/task", ec);
    return ec || std::distance(std::filesystem::begin(tasks), std::filesystem::end(tasks)) <= 1;
}

bool GoneWithin(pid_t pid, std::chrono::milliseconds wait)
{
    const auto until = std::chrono::steady_clock::now() + wait;
    while (!Gone(pid)) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// This test program again, running only the child case `mode`; it leaves the office's pid in `file`.
pid_t StartChild(const std::string& mode, const std::string& file)
{
    std::string self(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", self.data(), self.size() - 1);
    self.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    std::string filter = "--gtest_filter=OfficeSessionChild.Run";
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    env.push_back("LQ_OFFICE_SESSION_CHILD=" + mode + ":" + file);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    char* argv[] = {self.data(), filter.data(), nullptr};
    pid_t pid = -1;
    if (::posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, envp.data()) != 0)
        return -1;
    return pid;
}

pid_t ReadPid(const std::string& file, std::chrono::seconds wait)
{
    const auto until = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < until) {
        std::ifstream in(file);
        pid_t pid = -1;
        if (in >> pid && pid > 0)
            return pid;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
}

} // namespace

TEST(OfficeSession, ReportsShareOneOfficeThatTheSessionEnds)
{
    lqtest::TempDir dir;
    const OfficeOptions options = SessionOptions();
    UseSession(options);
    Report(dir.File("first.xlsx"));
    const pid_t office = officetest::PipeOwner(options.pipe);
    ASSERT_GT(office, 0);
    Report(dir.File("second.xlsx"));
    EXPECT_EQ(officetest::PipeOwner(options.pipe), office);
    const QJsonObject second = officetest::ReadBack(dir.File("second.xlsx"));
    EXPECT_EQ(second["cells"].toObject()["Sheet1"].toObject()["B1"].toArray(), (QJsonArray{7, "number"}));

    EndOfficeSession();
    EXPECT_TRUE(GoneWithin(office, std::chrono::seconds(10)));
    EXPECT_EQ(officetest::PipeOwner(options.pipe), -1);
}

TEST(OfficeSession, AKilledOfficeFailsTheReportItHeldAndTheNextStartsAnother)
{
    lqtest::TempDir dir;
    const OfficeOptions options = SessionOptions();
    UseSession(options);
    std::shared_ptr<WorkbookEngine> engine = SessionOfficeEngine();
    ASSERT_TRUE(engine);
    const BookId book = engine->NewBook();
    const pid_t office = officetest::PipeOwner(options.pipe);
    ASSERT_GT(office, 0);
    ::kill(office, SIGKILL);
    ASSERT_TRUE(GoneWithin(office, std::chrono::seconds(5)));
    // The book went with the office: its write must fail, not land in a fresh office.
    try {
        engine->WriteCellList(book, 0, {{0, 1, "lost"}});
        ADD_FAILURE() << "a write into a killed office succeeded";
    } catch (const WorkbookError& e) {
        EXPECT_TRUE(e.Code() == WorkbookError::kNoOffice || e.Code() == WorkbookError::kNoBook) << e.what();
    }
    engine.reset();
    Report(dir.File("after.xlsx"));
    const pid_t restarted = officetest::PipeOwner(options.pipe);
    EXPECT_GT(restarted, 0);
    EXPECT_NE(restarted, office);
    EXPECT_EQ(officetest::ReadBack(dir.File("after.xlsx"))["sheets"].toArray(), (QJsonArray{"Sheet1"}));
    EndOfficeSession();
    EXPECT_TRUE(GoneWithin(restarted, std::chrono::seconds(10)));
}

// A program that ends its session on the way out ends its office; one that is killed has it ended by the
// keeper.
TEST(OfficeSession, NoOfficeOutlivesTheProgram)
{
    for (const std::string& mode : std::vector<std::string>{"ended", "killed"}) {
        lqtest::TempDir dir;
        const std::string file = dir.File("office.pid");
        const pid_t child = StartChild(mode, file);
        ASSERT_GT(child, 0);
        const pid_t office = ReadPid(file, std::chrono::seconds(90));
        ASSERT_GT(office, 0) << mode;
        int status = 0;
        if (mode == "killed")
            ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        if (mode != "killed") {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << mode;
        }
        EXPECT_TRUE(GoneWithin(office, std::chrono::seconds(10))) << mode;
        EXPECT_EQ(officetest::PipeOwner(SessionOptions().pipe), -1) << mode;
    }
}

// The program the case above starts: two reports in one session, then it ends the session and exits, or
// waits to be killed.
TEST(OfficeSessionChild, Run)
{
    const char* what = std::getenv("LQ_OFFICE_SESSION_CHILD");
    if (!what)
        GTEST_SKIP() << "runs only as the child of NoOfficeOutlivesTheProgram";
    const std::string text = what;
    const std::string mode = text.substr(0, text.find(':'));
    const std::string file = text.substr(text.find(':') + 1);
    lqtest::TempDir dir;
    UseSession(SessionOptions());
    Report(dir.File("a.xlsx"));
    Report(dir.File("b.xlsx"));
    std::ofstream(file) << officetest::PipeOwner(SessionOptions().pipe) << "\n";
    if (mode == "ended")
        EndOfficeSession();
    if (mode == "killed")
        std::this_thread::sleep_for(std::chrono::minutes(5));
}
