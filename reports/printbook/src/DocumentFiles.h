#pragma once
// Files the library leaves for the user in the documents folder: never over another file.

#include <ctime>
#include <string>

namespace reportbook {

// The user's documents folder, created when missing; empty when there is none or it cannot be made.
std::string DocumentsFolder();

// `folder`/"<name> <yyyymmdd-hhmmss><extension>" at the local time `when`, " (2)", " (3)", ... added while
// such a file (or link) exists.
std::string NewDocumentPath(const std::string& folder, const std::string& name, const std::string& extension,
                            std::time_t when);

} // namespace reportbook
