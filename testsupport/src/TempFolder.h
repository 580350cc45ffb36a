#pragma once

#include <filesystem>

namespace lqtest {

// mkdtemp under the system's temporary folder: "<stem>-XXXXXX". Throws when it cannot be made.
std::filesystem::path MakeTempFolder(const char* stem);

} // namespace lqtest
