#pragma once
// Lets the file system refuse every byte of a file beyond `bytes` while the object lives (the process's
// file size limit, with the signal it raises ignored), so a test can make a write fail part way.

#include <csignal>

#include <sys/resource.h>

namespace lqtest {

class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit tight = m_saved;
        tight.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &tight) == 0;
    }
    ~FileSizeLimit()
    {
        if (m_active)
            setrlimit(RLIMIT_FSIZE, &m_saved);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool IsActive() const { return m_active; }

private:
    rlimit m_saved{};
    bool m_active = false;
};

} // namespace lqtest
