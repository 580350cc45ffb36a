/*
 * Writes a text log that is opened, locked and closed again for each line, so no file handle stays
 * open between calls. Open must come first: it fixes the path, starts the file empty and resets
 * the options. Write filters and formats a line, and Append puts it at the end of the file.
 */
#include "CCameraLog.h"

#include <mfc/CSingleLock.h>

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// A line longer than this is cut: the texts are the plug-in's own, but their arguments come from devices.
constexpr std::size_t kLineLimit = 1 << 16;

} // namespace

// Splits the path at its last "/": "logs/cam" gives folder "logs/" and file "cam.txt", while a
// name that already has a dot keeps it. An empty name leaves m_file empty, which makes Write do
// nothing. Options set before this call are lost.
void CCameraLog::Open(const char* path, int mode, int level)
{
    const std::string text = path ? path : "";
    const std::size_t slash = text.find_last_of('/');
    std::string folder = slash == std::string::npos ? std::string() : text.substr(0, slash + 1);
    std::string file = slash == std::string::npos ? text : text.substr(slash + 1);
    if (folder.empty())
        folder = "./";
    if (!file.empty() && file.find('.') == std::string::npos)
        file += ".txt";
    m_folder = folder.c_str();
    m_file = file.c_str();
    m_mode = mode;
    m_level = level;
    m_stamp = true;
    m_category = true;
    m_milliseconds = false;
    if (m_file.IsEmpty())
        return;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    CSingleLock lock(&m_lock, TRUE);
    const int fd = ::open((folder + file).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    const std::string line = std::string(Stamp().GetString()) + "\tLog opened\r\n";
    const ssize_t written = ::write(fd, line.data(), line.size());
    static_cast<void>(written);
    ::close(fd);
}

CString CCameraLog::Stamp() const
{
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Month names of the C locale whatever the user's locale.
    CString stamp;
    // tm_mon counts from 0, so 0 picks "Jan"; the remainder keeps the index inside the table.
    stamp.Format("%d. %s %04d  %02d:%02d:%02d", local.tm_mday, kMonths[local.tm_mon % 12],
                 local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    if (m_milliseconds) {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
        stamp.AppendFormat(",%03d  ", static_cast<int>(ms));
    }
    return stamp;
}

// Returns 1 when the whole line was written, 0 when it was filtered out or failed. Higher levels
// are less important: with m_level 0 only level 0 and below pass.
int CCameraLog::Write(const char* category, int level, const char* format, ...)
{
    if (m_mode == 0 || level > m_level || m_file.IsEmpty() || !format)
        return 0;
    std::vector<char> text(32);
    // The buffer doubles until the text fits: 100 characters need 32, 64, then 128 bytes. At the
    // limit the cut text is accepted. The argument list is started afresh on every pass because
    // vsnprintf uses it up.
    for (;;) {
        va_list args;
        va_start(args, format);
        const int n = std::vsnprintf(text.data(), text.size(), format, args);
        va_end(args);
        if (n < 0)
            return 0;
        if (static_cast<std::size_t>(n) < text.size() || text.size() >= kLineLimit)
            break;
        text.resize(std::min(text.size() * 2, kLineLimit));
    }
    CString line = m_stamp ? Stamp() : CString();
    if (m_category && category && *category)
        line.AppendFormat(" [%s] ", category);
    else
        line += " ";
    line += "\t";
    line += text.data();
    line += "\r\n";
    return Append(line);
}

// m_lock orders the threads that share this object, and flock orders other openers that also take
// it; closing the descriptor releases the file lock. The end is sought only under the lock, so a
// line just added by another holder is not overwritten. A partial write counts as failure.
int CCameraLog::Append(const CString& line)
{
    CSingleLock lock(&m_lock, TRUE);
    const CString path = m_folder + m_file;
    const int fd = ::open(path.GetString(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return 0;
    ::flock(fd, LOCK_EX);
    int result = 0;
    if (::lseek(fd, 0, SEEK_END) >= 0) {
        const auto length = static_cast<std::size_t>(line.GetLength());
        result = ::write(fd, line.GetString(), length) == static_cast<ssize_t>(length) ? 1 : 0;
    }
    ::close(fd);
    return result;
}
