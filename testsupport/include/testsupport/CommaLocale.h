#pragma once
// A comma numeric locale for the lifetime of the object: one of the system's, or one compiled into a
// temporary folder when the system has none. active() tells whether one could be set.

#include <testsupport/TempDir.h>

#include <clocale>
#include <cstdlib>
#include <memory>
#include <string>

namespace lqtest {

class CommaLocale
{
public:
    CommaLocale()
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE", "fr_FR"})
            if (std::setlocale(LC_NUMERIC, name))
                return;
        m_dir = std::make_unique<TempDir>();
        const std::string cmd =
            "localedef -i de_DE -f UTF-8 " + m_dir->File("de_DE.UTF-8") + " >/dev/null 2>&1";
        if (std::system(cmd.c_str()) == 0) {
            ::setenv("LOCPATH", m_dir->Path().c_str(), 1);
            std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
        }
    }
    ~CommaLocale()
    {
        std::setlocale(LC_NUMERIC, "C");
        if (m_dir)
            ::unsetenv("LOCPATH");
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;
    bool active() const { return std::string(std::localeconv()->decimal_point) == ","; }

private:
    std::unique_ptr<TempDir> m_dir;
};

} // namespace lqtest
