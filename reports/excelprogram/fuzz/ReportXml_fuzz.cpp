// The report XML reader and the cell-text parser on arbitrary bytes.
#include "CReportXmlData.h"
#include "ReportCellSpec.h"

#include <cstddef>
#include <cstdint>

// Input that reads as a report has its cell and image texts parsed in turn; the raw bytes are then
// parsed as a cell text whether or not the read succeeded.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CReportXmlData report;
    if (report.ReadMemory(reinterpret_cast<const char*>(data), size)) {
        for (const ReportCellItem& item : report.m_cells) {
            const ReportCellSpec spec = ReportCellSpec::Parse(item.cell.str());
            lqexcel::CellRange range;
            // A usable text that yields a range must cover at least one column and one row.
            if (spec.Usable() && spec.Cells(range) && (range.Columns() < 1 || range.Rows() < 1))
                __builtin_trap();
        }
        for (const ReportImageItem& item : report.m_images) {
            const ReportCellSpec spec = ReportCellSpec::Parse(item.cell.str());
            // The result is dropped: the call only has to survive odd sizes.
            FitImage(item.width, item.height, {0, 0, 100, 50});
            spec.Usable();
        }
    }
    // The bytes as one cell text too.
    const ReportCellSpec spec = ReportCellSpec::Parse(std::string(reinterpret_cast<const char*>(data), size));
    spec.Usable();
    return 0;
}
