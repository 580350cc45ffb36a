#pragma once
// The print library's exports, looked up by name after loading "ReportBook <language>.so".

#include <gdi/GdiObject.h>
#include <mfc/CString.h>
#include <win32/Types.h>

#define LQ_REPORTBOOK_EXPORT __attribute__((visibility("default")))

// One image handed to Print. Both bitmaps are the caller's bottom-up DIB sections (24 or 32 bits, the same
// size and depth); the library copies the handles and never frees them.
struct LQPrintItem
{
    CString name;
    HBITMAP image = nullptr;
    HBITMAP imageWithOverlay = nullptr;
};

extern "C" {

// Runs the print dialog modally on the caller's UI thread with `count` items (none when 0 or negative).
// Without any printer a new PDF file in the user's documents folder stands in for one (the Print button
// says where it went); with no documents folder either it shows "You don't have any printer device!" and
// opens no window.
LQ_REPORTBOOK_EXPORT void Print(LQPrintItem* items, int count);

} // extern "C"

using LQPrintFn = decltype(&Print);

// ---- Report generator (ReportGeneratorParams, ReportGenerator) below this line ----

#include <cstddef>
#include <vector>

// A table a host hands the report generator: rows first, row 0 the column names. A cell that is a whole
// C-locale number goes to the sheet as a number, anything else as text.
using LQReportCellTable = std::vector<std::vector<CString>>;

// Kind 1: the image shown on the image-area page; 0: the plain image for the sheet; 2: the image with
// measured values and comments. The host stores a 24-bit DIB section (or leaves null); the library
// deletes every bitmap it is handed.
using LQReportImageCallback = void (*)(int kind, HBITMAP* image);
// Kind 0: measured values, 1: statistics. The host fills the table (or leaves it empty).
using LQReportTableCallback = void (*)(int kind, LQReportCellTable* table);

// Passed by value. Texts are NUL-terminated within their 256 bytes; one without a NUL is read up to its
// last byte.
struct ReportGeneratorParams
{
    char footerValue1[256];
    char footerLabel1[256];
    char footerValue2[256];
    char footerLabel2[256];
    char reserved[256];
    // Only an initial value: the workbook's own name replaces it.
    char workbookName[256];
    char measuredValuesTitle[256];
    char statisticsTitle[256];
    // Registry section under which the visible data columns are remembered.
    char settingsSection[256];
    // The number format of the title and table cells.
    char numberFormat[256];
    LQReportImageCallback imageCallback;
    LQReportTableCallback tableCallback;
    // 3: no image area, page orientation or column filtering; 6: chart options shown but locked; 7: no
    // chart options and no statistics; anything else: everything.
    int mode;
};
static_assert(offsetof(ReportGeneratorParams, numberFormat) == 2304);
static_assert(offsetof(ReportGeneratorParams, imageCallback) == 2560);
static_assert(offsetof(ReportGeneratorParams, tableCallback) ==
              offsetof(ReportGeneratorParams, imageCallback) + sizeof(void*));
static_assert(offsetof(ReportGeneratorParams, mode) ==
              offsetof(ReportGeneratorParams, tableCallback) + sizeof(void*));

extern "C" {

// Asks the user in the report manager dialog what to show, then fills a new workbook with the image, the
// tables, the information rows and the footer, saves it as "ReportBook <time>.xlsx" in the user's
// documents folder and opens it. Without a workbook engine a message says so and nothing is stored.
LQ_REPORTBOOK_EXPORT void ReportGenerator(ReportGeneratorParams params);

} // extern "C"

using LQReportGeneratorFn = decltype(&ReportGenerator);
