#pragma once
// Archive helpers shared by the report records.

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>

#include <mfc/CString.h>

#include <string>
#include <vector>

namespace LQReportArchive {

// For each i below the child count, the first child named by the decimal i (no sign, no leading zero), or
// null: one pass, so a file of many children costs no more than its size.
std::vector<const CLQArchiveElement*> ChildrenByIndex(const CLQArchiveElement* element);

// The first root of the archive file at `path` when the file reads and that root's text "File Header" is
// exactly `header`; null otherwise.
const CLQArchiveElement* ReadHeadedFile(CLQArchiveManager& archive, const CString& path, const char* header);
// A new root `name` carrying the text "File Header".
CLQArchiveElement* AddHeadedRoot(CLQArchiveManager& archive, const char* name, const char* header);

inline std::string IndexName(int i) { return std::to_string(i); }

} // namespace LQReportArchive
