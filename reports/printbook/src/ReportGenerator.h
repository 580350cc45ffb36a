#pragma once
// The report generator's run behind the ReportGenerator export, and the image cut-out it uses.

#include <reportbook/ReportBook.h>

#include <mfc/CRect.h>
#include <win32/Types.h>

namespace reportbook {

void GenerateReport(const ReportGeneratorParams& params);

// A new bottom-up DIB section of `area` (image pixels from the top-left corner, clipped to the image)
// cut out of a 24- or 32-bit DIB section, of the same depth; null when the image is none of those or
// nothing of the area lies on it.
HBITMAP CutOut(HBITMAP image, const CRect& area);

// A text of a 256-byte field: up to its NUL, or all 256 bytes when it has none.
CString FieldText(const char (&field)[256]);

} // namespace reportbook
