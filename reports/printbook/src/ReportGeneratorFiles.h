#pragma once
// The report generator's stored files: the settings file ".rg" with its information rows and chart
// options, the pointer file "LastFile", the "VISIBLE" list of data columns and the "temp.bmp" handed to
// the workbook. All little-endian, read field by field.

#include "CReportColumnList.h"

#include <mfc/CString.h>

#include <cstdint>
#include <string>
#include <vector>

namespace reportbook {

// Longest name, text, header or path a stored file may give (its NUL included); a longer length makes
// the file damaged.
constexpr std::int32_t kMaxStoredLength = 4096;

struct ChartOptions
{
    int saveMeasuredValues = 1;
    int saveComments = 1;
    int sheetMeasuredValues = 1;
    int sheetStatistics = 1;
};

enum class ReadResult
{
    Read,
    Missing,
    Damaged,
};

// Clears `rows`, then reads them and the chart options from `path`. Missing or damaged: no rows and
// `options` as they were; a damaged file is first copied to "<path>.damaged".
ReadResult ReadSettingsFile(const std::string& path, CReportColumnList& rows, ChartOptions& options);
// The whole file as laid out above.
std::string SettingsFileBytes(const CReportColumnList& rows, const ChartOptions& options);
// Replaces `path` (temporary file, rename): a failed write keeps the old file. True when written.
bool WriteSettingsFile(const std::string& path, const CReportColumnList& rows, const ChartOptions& options);

// WriteSettingsFile, then the path as "Last File Path" in section "VXP_REPORT_GENERATOR".
bool StoreSettingsFile(const std::string& path, const CReportColumnList& rows, const ChartOptions& options);

// The settings file path "LastFile" names; empty when it is missing or damaged.
CString ReadLastFile(const std::string& path);
bool WriteLastFile(const std::string& path, const CString& settingsPath);

// The settings file to read: the one "LastFile" names when it lies in the per-user folder and exists,
// else the user's "Default.rg", else the "Default.rg" in `moduleFolder`.
std::string SettingsFileToRead(const std::string& moduleFolder);
// The settings file to write: the one "LastFile" names inside the per-user folder, else the user's
// "Default.rg".
std::string SettingsFileToWrite();

// Sets each data column's visibility from a "VISIBLE" value: empty shows all; otherwise the names before
// each ";" up to the first empty one.
void ApplyVisibleList(const CString& visible, CReportColumnList& columns);
// The visible data columns' names, each followed by ";".
CString VisibleList(const CReportColumnList& columns);
// "VISIBLE" of the host's section, read into or written from the data columns.
void ReadDataColumnVisibility(const char* section, CReportColumnList& columns);
bool WriteDataColumnVisibility(const char* section, const CReportColumnList& columns);

// A table of cells, row 0 the column names (the type of LQReportCellTable).
using CellTable = std::vector<std::vector<CString>>;
// The table's columns whose row-0 name is visible, in order, all rows; a row shorter than row 0 gets
// empty cells.
CellTable FilterByVisibleColumns(const CellTable& table, const CReportColumnList& columns);

// A bitmap file of `height` rows of `rowBytes` bytes as they lie in memory (bottom-up); the caller's
// `rowBytes` must be ((width x bits + 31) / 32) x 4. Empty when the bitmap is not 24 or 32 bits, or the
// sizes do not agree.
std::string BitmapFileBytes(int width, int height, int bitsPerPixel, int rowBytes, const void* pixels);

} // namespace reportbook
