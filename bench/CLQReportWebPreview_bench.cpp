// The report preview of a report with 10,000 results: the engine's XML through our style sheet by libxslt
// and the HTML laid out by the preview's browser (Navigate does both), with a goal of 2 s; the transform
// alone runs beside it, and its share of the whole is printed.

#include "BenchTimes.h"

#include "../uimanager/tests/reports/ReportPreviewSheet.h"

#include <lquimanager/CLQWebBrowserHost.h>

#include <gaugeengine/CGEReportStruct.h>
#include <lqxml/XsltTransform.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Writes a report of 10,000 results and its style sheet into a temporary folder, then times the
// XSLT transform alone and the whole preview, from Navigate to a finished layout. Both benchmarks
// read the file named by ReportPath, which builds it on the first call, and each checks that the
// last result came through. main prints the preview's time and the transform's share, then removes
// the folder.
constexpr int kResults = 10000;
// Only printed beside the measured time; missing it does not fail the run.
constexpr double kGoalMs = 2000.0;

const std::string& ReportPath()
{
    static const std::string path = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "lqpreview-bench-XXXXXX").string();
        // mkdtemp fills in the X's within pattern and returns its buffer, which folder copies.
        const std::filesystem::path folder(::mkdtemp(pattern.data()));
        CGEReportStruct report;
        report.SetXSLName("r1");
        report.GetHeader()->SetTitle("Bench");
        for (int i = 0; i < kResults; ++i) {
            CGEReportStructResultItem item;
            // Names end at Diameter 9999, a text that occurs in no other name, so finding it shows
            // that the last result is present.
            CGEReportStructItem element(CString("Diameter ") + CString(std::to_string(i)),
                                        CString(std::to_string(10.0 + i * 0.001)));
            element.m_nVisible = 1;
            item.Add(element);
            report.GetResult()->AddItemArray(item);
        }
        const std::string xml = (folder / "r1.xml").string();
        if (!report.SaveXML(CString(xml)))
            std::abort();
        // Same stem as the name given to SetXSLName and same folder as the XML. The temporary
        // stream closes at the end of the statement, so the sheet is complete before the path is
        // returned.
        std::ofstream(folder / "r1.xsl") << uimtest::kReportSheet;
        return xml;
    }();
    return path;
}

void BM_Transform(benchmark::State& state)
{
    lqxml::XsltTransform transform;
    std::string html;
    for (auto _ : state) {
        if (!transform.TransformFile(ReportPath(), html))
            state.SkipWithError(transform.Error().c_str());
        benchmark::DoNotOptimize(html.data());
    }
    if (html.find("Diameter 9999") == std::string::npos)
        state.SkipWithError("the last result is missing");
}

void BM_TransformAndLayout(benchmark::State& state)
{
    CLQWebBrowserHost host;
    if (!host.Create(WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 1)) {
        state.SkipWithError("no browser");
        return;
    }
    qreal height = 0;
    for (auto _ : state) {
        host.Navigate(CString(ReportPath()));
        // The browser lays out lazily; asking for the last block's place makes it lay out everything.
        QTextDocument* document = host.GetBrowser()->document();
        document->documentLayout()->blockBoundingRect(document->lastBlock());
        height = document->documentLayout()->documentSize().height();
        benchmark::DoNotOptimize(height);
    }
    // Checked after the timing. The height must reach at least one unit per result, 10000, which a
    // layout of just the first 600 high screen would not.
    const QString shown = host.GetBrowser()->toPlainText();
    if (shown.indexOf("Diameter 9999") < 0 || height < kResults)
        state.SkipWithError("the preview lacks the last result");
    host.DestroyWindow();
}

} // namespace

BENCHMARK(BM_Transform)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TransformAndLayout)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const auto* run = reporter.Find("BM_TransformAndLayout/real_time"))
        std::printf("%-44s %8.1f ms (goal %.0f ms)\n", "preview of 10,000 results",
                    run->GetAdjustedRealTime(), kGoalMs);
    reporter.PrintRatio("libxslt share of the preview", "BM_Transform", "BM_TransformAndLayout");
    benchmark::Shutdown();
    // With an error_code, a failed removal does not throw and the exit code stays 0.
    std::error_code error;
    std::filesystem::remove_all(std::filesystem::path(ReportPath()).parent_path(), error);
    return 0;
}
