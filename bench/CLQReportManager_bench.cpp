// The report manager's workbook write (a result table of rows x 10 cells as one block into a new .xlsx
// through the office, saved) beside SaveAsCSV of the same table, and the report program's fill of 1000
// cell items. The office starts once for the whole run; every timed engine reuses it.

#include "CExcelReportConnection.h"

#include <lqreportmanager/CLQExcelApp.h>
#include <lqreportmanager/CLQReportManager.h>

#include <lqexcel/OfficeEngine.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

std::string Folder()
{
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "lqreport-bench-XXXXXX").string();
        return std::string(::mkdtemp(pattern.data()));
    }();
    return folder;
}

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

void WorkbookWrite(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const lqexcel::CellBlock block = Block(rows);
    const CString path = CString(Folder() + "/table.xlsx");
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        CLQExcelApp app;
        const int index = app.CreateNewBook();
        if (index < 0) {
            state.SkipWithError("no office");
            return;
        }
        CLQExcelWorkbook* book = app.GetBookArray().GetAt(index);
        CLQExcelSheet* sheet = book->GetSheet("Sheet1");
        if (!sheet->TextCell(0, 1, block, "")) {
            state.SkipWithError("write failed");
            return;
        }
        book->SaveAs(path);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (sheet->GetTextCell(9, rows) != CString(block.back().back())) {
            state.SkipWithError("the last cell reads back wrong");
            return;
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * rows);
    const double csv = CsvSeconds(rows);
    state.counters["us_per_row"] = seconds / static_cast<double>(state.iterations()) / rows * 1e6;
    state.counters["csv_ms"] = csv * 1e3;
    state.counters["ratio_to_csv"] = seconds / static_cast<double>(state.iterations()) / csv;
}

void FillCellItems(benchmark::State& state)
{
    CReportXmlData data;
    data.m_strPath = CString(Folder() + "/fill.xlsx");
    data.m_strSheet = "Report";
    for (int i = 0; i < 1000; ++i)
        data.m_cells.push_back({CString("A" + std::to_string(i + 1)), CString(std::to_string(i * 0.25))});
    for (auto _ : state) {
        std::filesystem::remove(data.m_strPath.str());
        CExcelReportConnection connection;
        if (!connection.Fill(data)) {
            state.SkipWithError("fill failed");
            return;
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 1000);
}

BENCHMARK(WorkbookWrite)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FillCellItems)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // One office for the run: engines made later find it on the pipe and leave it running.
    std::string error;
    std::unique_ptr<lqexcel::WorkbookEngine> keeper = lqexcel::CreateOfficeEngine({}, &error);
    if (!keeper) {
        std::fprintf(stderr, "no office engine: %s\n", error.c_str());
        return 1;
    }
    try {
        keeper->Version();
    } catch (const lqexcel::WorkbookError& e) {
        std::fprintf(stderr, "no office: %s\n", e.what());
        return 1;
    }
    CExcelReportConnection::SetWorkbookOpener([](const std::string&) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    keeper.reset();
    std::filesystem::remove_all(Folder());
    return 0;
}
