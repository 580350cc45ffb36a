#pragma once
// The column layout of a record list as a binary value: "RSTA", a format word, the column count and per
// column its item index, header position and width, little-endian. The reader takes a value only when
// it describes exactly the list's columns; anything else leaves the layout as it is.

#include <win32/Types.h>

#include <cstddef>
#include <vector>

class LQUiReportControl;

std::vector<BYTE> GESaveReportState(const LQUiReportControl& list);
// 1 when the layout was taken, 0 when the bytes were refused (nothing changed then).
int GELoadReportState(LQUiReportControl& list, const BYTE* bytes, std::size_t size);
