#pragma once
// Archive helpers shared by the report records.

#include <lqdata/CLQArchiveElement.h>

#include <string>
#include <vector>

namespace LQReportArchive {

// For each i below the child count, the first child named by the decimal i (no sign, no leading zero), or
// null: one pass, so a file of many children costs no more than its size.
std::vector<const CLQArchiveElement*> ChildrenByIndex(const CLQArchiveElement* element);

inline std::string IndexName(int i) { return std::to_string(i); }

} // namespace LQReportArchive
