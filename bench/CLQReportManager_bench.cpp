// Workbook reports through the office beside a python3 process writing the same workbook with openpyxl
// (the peer: what a script user runs, interpreter start included), interleaved, medians:
//   Fill1000       the report program's fill of 1000 cell items, office running
//   TableWrite     the report manager's result table (rows x 10 cells) into a new .xlsx, office running;
//                  our own CSV writer of the same table as a second counter
//   FirstWorkbook  the first workbook of a run: the office start included, as the user waits for it
//   SessionReport  a report after the first of a session beside the same report on an engine that
//                  connects to an office already running (the goal: within 1.2x)
// The office is a process of its own: one thread of ours drives it. Rows that need openpyxl are
// skipped with a message when /usr/bin/python3 cannot import it.

#include "BenchInterleave.h"

#include "CExcelReportConnection.h"

#include <lqreportmanager/CLQExcelApp.h>
#include <lqreportmanager/CLQReportManager.h>

#include <lqexcel/OfficeEngine.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

constexpr const char* kPython = "/usr/bin/python3";

std::string Folder()
{
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "lqreport-bench-XXXXXX").string();
        return std::string(::mkdtemp(pattern.data()));
    }();
    return folder;
}

// python3 -c <script> <args>; true when it exits with 0.
bool RunPython(const std::string& script, const std::vector<std::string>& args = {})
{
    std::vector<std::string> all = {kPython, "-c", script};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (::posix_spawn(&pid, kPython, nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool HaveOpenpyxl()
{
    static const bool have = RunPython("import openpyxl");
    return have;
}

bool SkipWithoutPeer(benchmark::State& state)
{
    if (HaveOpenpyxl())
        return false;
    state.SkipWithError(
        "no peer: /usr/bin/python3 cannot import openpyxl (apt-get install python3-openpyxl)");
    return true;
}

const char* const kPeerFill = "import openpyxl, sys\n"
                              "wb = openpyxl.Workbook()\n"
                              "ws = wb.active\n"
                              "ws.title = 'Report'\n"
                              "for i in range(1000):\n"
                              "    ws.cell(row=i + 1, column=1, value=i * 0.25)\n"
                              "wb.save(sys.argv[1])\n";

const char* const kPeerTable = "import openpyxl, sys\n"
                               "rows = int(sys.argv[2])\n"
                               "wb = openpyxl.Workbook()\n"
                               "ws = wb.active\n"
                               "for r in range(rows):\n"
                               "    ws.append([r * 0.5 + c if c % 2 else 'item%d' % r for c in range(10)])\n"
                               "wb.save(sys.argv[1])\n";

// Both files hold the same cells of their first sheets (values, numbers as numbers).
const char* const kSameCells = "import openpyxl, sys\n"
                               "a = openpyxl.load_workbook(sys.argv[1]).worksheets\n"
                               "b = openpyxl.load_workbook(sys.argv[2]).worksheets\n"
                               "sa = [ws for ws in a if ws.title == sys.argv[3]][0]\n"
                               "va = [[c.value for c in r] for r in sa.iter_rows()]\n"
                               "vb = [[c.value for c in r] for r in b[0].iter_rows()]\n"
                               "sys.exit(0 if va == vb else 1)\n";

lqexcel::CellBlock Block(int rows)
{
    lqexcel::CellBlock block(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < 10; ++c)
            block[static_cast<std::size_t>(r)].push_back(c % 2 ? lqexcel::FormatCellNumber(r * 0.5 + c)
                                                               : "item" + std::to_string(r));
    }
    return block;
}

double CsvSeconds(int rows)
{
    CLQReportTable table;
    for (const auto& line : Block(rows)) {
        auto* row = new CLQReportTableRow;
        for (const std::string& text : line)
            row->Add(CLQReportTableItem(text));
        table.AddRow(row);
    }
    CLQReportManager manager;
    manager.SetFileOpener([](const CString&) {});
    const std::string path = Folder() + "/table.csv";
    const auto start = std::chrono::steady_clock::now();
    constexpr int kRuns = 5;
    for (int i = 0; i < kRuns; ++i)
        manager.SaveAsCSV(table, CString(path));
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kRuns;
    table.RemoveAll();
    return seconds;
}

// The report manager's workbook write of the table through `app`; false when it fails.
bool WriteTable(CLQExcelApp& app, const lqexcel::CellBlock& block, const CString& path)
{
    const int index = app.CreateNewBook();
    if (index < 0)
        return false;
    CLQExcelWorkbook* book = app.GetBookArray().GetAt(index);
    CLQExcelSheet* sheet = book->GetSheet("Sheet1");
    if (!sheet || !sheet->TextCell(0, 1, block, ""))
        return false;
    book->SaveAs(path);
    return sheet->GetTextCell(9, static_cast<int>(block.size())) == CString(block.back().back());
}

void Put(benchmark::State& state, const SideBySide& s)
{
    BenchReport(state, s);
    // Peer time over ours: above 1 we are faster.
    state.counters["peer_over_ours"] = s.ratio > 0 ? 1.0 / s.ratio : 0;
}

void Fill1000(benchmark::State& state)
{
    if (SkipWithoutPeer(state))
        return;
    CReportXmlData data;
    data.m_strPath = CString(Folder() + "/fill.xlsx");
    data.m_strSheet = "Report";
    for (int i = 0; i < 1000; ++i)
        data.m_cells.push_back({CString("A" + std::to_string(i + 1)), CString(std::to_string(i * 0.25))});
    const std::string peer = Folder() + "/fill-peer.xlsx";
    bool ok = true;
    const auto ours = [&] {
        std::filesystem::remove(data.m_strPath.str());
        CExcelReportConnection connection;
        ok = connection.Fill(data) && ok;
    };
    const auto theirs = [&] { ok = RunPython(kPeerFill, {peer}) && ok; };
    for (auto _ : state)
        Put(state, BenchInterleaved(ours, theirs, 0.0));
    if (!ok)
        state.SkipWithError("a fill failed");
    else if (!RunPython(kSameCells, {data.m_strPath.str(), peer, "Report"}))
        state.SkipWithError("our workbook and openpyxl's hold other cells");
}

void TableWrite(benchmark::State& state)
{
    if (SkipWithoutPeer(state))
        return;
    const int rows = static_cast<int>(state.range(0));
    const lqexcel::CellBlock block = Block(rows);
    const CString path = CString(Folder() + "/table.xlsx");
    const std::string peer = Folder() + "/table-peer.xlsx";
    bool ok = true;
    const auto ours = [&] {
        CLQExcelApp app;
        ok = WriteTable(app, block, path) && ok;
    };
    const auto theirs = [&] { ok = RunPython(kPeerTable, {peer, std::to_string(rows)}) && ok; };
    for (auto _ : state)
        Put(state, BenchInterleaved(ours, theirs, 0.0));
    if (!ok) {
        state.SkipWithError("a write failed");
        return;
    }
    if (!RunPython(kSameCells, {path.str(), peer, "Sheet1"}))
        state.SkipWithError("our workbook and openpyxl's hold other cells");
    state.counters["csv_ms"] = CsvSeconds(rows) * 1e3;
}

// Not BenchInterleaved: the session must end between our calls, outside the time.
void FirstWorkbook(benchmark::State& state)
{
    if (SkipWithoutPeer(state))
        return;
    const lqexcel::CellBlock block = Block(1000);
    const CString path = CString(Folder() + "/first.xlsx");
    const std::string peer = Folder() + "/first-peer.xlsx";
    using Clock = std::chrono::steady_clock;
    bool ok = true;
    const auto ours = [&] {
        lqexcel::EndOfficeSession();
        const auto t0 = Clock::now();
        {
            CLQExcelApp app;
            ok = WriteTable(app, block, path) && ok;
        }
        return std::chrono::duration<double>(Clock::now() - t0).count();
    };
    const auto theirs = [&] {
        const auto t0 = Clock::now();
        ok = RunPython(kPeerTable, {peer, "1000"}) && ok;
        return std::chrono::duration<double>(Clock::now() - t0).count();
    };
    for (auto _ : state) {
        std::vector<double> a, b, r;
        for (int k = 0; k < 7; ++k) {
            double ta = 0, tb = 0;
            if (k % 2 == 0) {
                ta = ours();
                tb = theirs();
            } else {
                tb = theirs();
                ta = ours();
            }
            a.push_back(ta);
            b.push_back(tb);
            r.push_back(ta / tb);
        }
        Put(state, {BenchMedian(a), BenchMedian(b), BenchMedian(r), 7});
    }
    if (!ok)
        state.SkipWithError("a write failed");
}

void SessionReport(benchmark::State& state)
{
    const lqexcel::CellBlock block = Block(1000);
    const CString path = CString(Folder() + "/session.xlsx");
    // The reference: an engine of its own per report, connecting to the office the session runs.
    bool ok = true;
    const auto ours = [&] {
        CLQExcelApp app;
        ok = WriteTable(app, block, path) && ok;
    };
    const auto running = [&] {
        CLQExcelApp::SetEngineFactory(
            []() -> std::shared_ptr<lqexcel::WorkbookEngine> { return lqexcel::CreateOfficeEngine({}); });
        {
            CLQExcelApp app;
            ok = WriteTable(app, block, path) && ok;
        }
        CLQExcelApp::SetEngineFactory(nullptr);
    };
    ours(); // the session's first report starts the office
    for (auto _ : state)
        Put(state, BenchInterleaved(ours, running, 0.0));
    if (!ok)
        state.SkipWithError("a report failed");
}

BENCHMARK(Fill1000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(TableWrite)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(FirstWorkbook)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(SessionReport)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    BenchTakeRepetitionsFlag(argc, argv);
    if (lqexcel::FindOfficeProgram().empty()) {
        std::fprintf(stderr, "no office is installed (soffice not found)\n");
        return 1;
    }
    if (!HaveOpenpyxl())
        std::fprintf(stderr, "the openpyxl rows are skipped: /usr/bin/python3 cannot import openpyxl\n");
    CExcelReportConnection::SetWorkbookOpener([](const std::string&) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    lqexcel::EndOfficeSession();
    std::filesystem::remove_all(Folder());
    return 0;
}
