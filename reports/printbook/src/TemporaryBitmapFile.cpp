/*
 * Writes a bitmap into a freshly made folder and remembers both paths, so that Remove can undo
 * exactly what was created. Write starts with Remove, so an earlier file is gone even when the new
 * bitmap is refused. Each later failure also goes through Remove and returns an empty path.
 */
#include "TemporaryBitmapFile.h"

#include "ReportGeneratorFiles.h"

#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

TemporaryBitmapFile::~TemporaryBitmapFile() { Remove(); }

void TemporaryBitmapFile::Remove()
{
    // The file goes first, because rmdir removes only an empty folder.
    if (!m_path.empty())
        ::unlink(m_path.c_str());
    if (!m_folder.empty())
        ::rmdir(m_folder.c_str());
    m_path.clear();
    m_folder.clear();
}

std::string TemporaryBitmapFile::Write(int width, int height, int bitsPerPixel, int rowBytes,
                                       const void* pixels)
{
    Remove();
    const std::string bytes = reportbook::BitmapFileBytes(width, height, bitsPerPixel, rowBytes, pixels);
    if (bytes.empty())
        return {};
    // mkdtemp makes the folder 0700, so no other user can put or read a file there.
    std::string pattern = QDir::tempPath().toStdString() + "/ReportBook-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data()))
        return {};
    // Stored before the file is opened, so that Remove can delete the folder if opening fails.
    m_folder = name.data();
    const std::string path = m_folder + "/temp.bmp";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        Remove();
        return {};
    }
    m_path = path;
    std::size_t done = 0;
    // write may take fewer bytes than asked for, so the loop goes on from what was done.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            ::close(fd);
            Remove();
            return {};
        }
        done += static_cast<std::size_t>(n);
    }
    // Some write errors are reported only on closing, so the path is handed out after this check.
    if (::close(fd) != 0) {
        Remove();
        return {};
    }
    return m_path;
}
