#pragma once
// The print library's exports, looked up by name after loading "ReportBook <language>.so".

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
// Without any printer it shows "You don't have any printer device!" and opens no window.
LQ_REPORTBOOK_EXPORT void Print(LQPrintItem* items, int count);

} // extern "C"

using LQPrintFn = decltype(&Print);

// ---- Report generator (ReportGeneratorParams, ReportGenerator) below this line ----
