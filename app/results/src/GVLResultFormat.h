#pragma once
// The engine's number format of results, kept apart from the report-column headers (the two libraries
// each name a double array CLQDoubleArray).

#include <mfc/CString.h>

namespace gvlresults {
// A printf format with the configured number of decimals.
CString ResultDecimalFormat();
} // namespace gvlresults
