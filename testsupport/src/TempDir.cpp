/*
 * Ties a uniquely named folder to an object's lifetime: the constructor makes it, the destructor
 * deletes it with its contents.
 */
#include <testsupport/TempDir.h>

#include "TempFolder.h"

#include <stdexcept>
#include <system_error>

#include <stdlib.h>

namespace lqtest {

std::filesystem::path MakeTempFolder(const char* stem)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
    // mkdtemp overwrites the X's in pattern, so the same string then names the new folder.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    return pattern;
}

TempDir::TempDir() : m_path(MakeTempFolder("lqtest")) {}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

} // namespace lqtest
