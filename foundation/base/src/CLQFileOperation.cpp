#include <lqbase/CLQFileOperation.h>

#include <win32/FileSystem.h>
#include <win32/LastError.h>

#include <QString>

#include <cctype>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr FILEOP_FLAGS kNoConfirm = FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR;

bool isSeparator(char c) { return c == '/' || c == '\\'; }

// A single path as the shell wants it: a zero-terminated list of one. Empty when the path does not fit
// the MAX_PATH buffer, so that a cut path is never acted on.
std::vector<char> singleList(LPCSTR path, bool dropTrailingSeparator)
{
    if (!path || !*path)
        return {};
    std::string p(path);
    if (p.size() > MAX_PATH) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return {};
    }
    if (dropTrailingSeparator && p.size() > 1 && isSeparator(p.back()))
        p.pop_back();
    std::vector<char> list(p.begin(), p.end());
    list.push_back('\0');
    list.push_back('\0');
    return list;
}

std::vector<char> listOf(const CStringArray& paths)
{
    std::vector<char> buffer(static_cast<size_t>(CLQFileOperation::GetBufferSize(paths)));
    CLQFileOperation::FillBuffer(buffer.data(), paths);
    return buffer;
}

std::string currentFolder()
{
    char buffer[4096];
    const DWORD n = GetCurrentDirectoryA(sizeof buffer, buffer);
    return n > 0 && n < sizeof buffer ? std::string(buffer, n) : std::string();
}

} // namespace

void CLQFileOperation::SetMultiFiles(int flag)
{
    m_flags =
        static_cast<FILEOP_FLAGS>(flag ? (m_flags | FOF_MULTIDESTFILES) : (m_flags & ~FOF_MULTIDESTFILES));
}

void CLQFileOperation::SetRenameCollision(int flag)
{
    m_flags = static_cast<FILEOP_FLAGS>(flag ? (m_flags | FOF_RENAMEONCOLLISION)
                                             : (m_flags & ~FOF_RENAMEONCOLLISION));
}

FILEOP_FLAGS CLQFileOperation::CopyFlags(BOOL noConfirmation) const
{
    return static_cast<FILEOP_FLAGS>((noConfirmation ? kNoConfirm : 0) | (m_silent ? FOF_SILENT : 0) |
                                     m_flags | FOF_WANTMAPPINGHANDLE);
}

FILEOP_FLAGS CLQFileOperation::MoveFlags(BOOL noConfirmation) const
{
    return static_cast<FILEOP_FLAGS>((noConfirmation ? kNoConfirm : 0) | (m_silent ? FOF_SILENT : 0) |
                                     m_flags);
}

FILEOP_FLAGS CLQFileOperation::DeleteFlags(BOOL noConfirmation, BOOL allowUndo) const
{
    return static_cast<FILEOP_FLAGS>((noConfirmation ? (kNoConfirm | FOF_SILENT) : 0) |
                                     (allowUndo ? FOF_ALLOWUNDO : 0) | (m_silent ? FOF_SILENT : 0) | m_flags);
}

FILEOP_FLAGS CLQFileOperation::RenameFlags(BOOL noConfirmation) const
{
    return static_cast<FILEOP_FLAGS>(FOF_FILESONLY | (noConfirmation ? kNoConfirm : 0) | m_flags);
}

int CLQFileOperation::Shell(HWND window, UINT function, LPCSTR from, LPCSTR to, FILEOP_FLAGS flags,
                            BOOL* aborted, bool collectCopies)
{
    SHFILEOPSTRUCTA op{};
    op.hwnd = window;
    op.wFunc = function;
    op.pFrom = from;
    op.pTo = to;
    op.fFlags = flags;
    const int result = SHFileOperationA(&op);
    if (aborted)
        *aborted = op.fAnyOperationsAborted;
    if (collectCopies) {
        m_copied.RemoveAll();
        auto* mappings = static_cast<SHNAMEMAPPINGHANDLE*>(op.hNameMappings);
        if (mappings && result == 0 && !op.fAnyOperationsAborted) {
            for (UINT i = 0; i < mappings->uNumberOfMappings; ++i) {
                const SHNAMEMAPPINGW& m = mappings->lpSHNameMapping[i];
                // Converted as UTF-16, so names beyond ASCII survive.
                const QString path = QString::fromUtf16(m.pszNewPath, m.cchNewPath);
                m_copied.Add(CString(path.toUtf8().toStdString()));
            }
        }
    }
    SHFreeNameMappings(op.hNameMappings);
    return result == 0 ? 1 : 0;
}

int CLQFileOperation::Run(HWND window, UINT function, LPCSTR from, LPCSTR to, FILEOP_FLAGS flags,
                          BOOL* aborted)
{
    if (function == FO_MOVE || function == FO_DELETE)
        LeaveFolderOf(from);
    return Shell(window, function, from, to, flags, aborted, function == FO_COPY);
}

void CLQFileOperation::LeaveFolderOf(LPCSTR firstPath)
{
    if (!firstPath || !*firstPath)
        return;
    // Step out of a folder that is about to go away; elsewhere the current folder stays as it is.
    std::string src(firstPath);
    if (src.size() > 1 && src.back() == '/')
        src.pop_back();
    for (int guard = 0; guard < 4096; ++guard) {
        const std::string cwd = currentFolder();
        if (cwd.empty() || (cwd != src && !IsParentDirectory(src.c_str(), cwd.c_str())) || !CdDotDot(nullptr))
            return;
    }
}

int CLQFileOperation::CopyList(HWND window, LPCSTR from, LPCSTR to, BOOL noConfirmation, BOOL* aborted)
{
    return Run(window, FO_COPY, from, to, CopyFlags(noConfirmation), aborted);
}

int CLQFileOperation::MoveList(HWND window, LPCSTR from, LPCSTR to, BOOL noConfirmation, BOOL* aborted)
{
    return Run(window, FO_MOVE, from, to, MoveFlags(noConfirmation), aborted);
}

int CLQFileOperation::DeleteList(HWND window, LPCSTR paths, BOOL noConfirmation, BOOL allowUndo,
                                 BOOL* aborted)
{
    return Run(window, FO_DELETE, paths, nullptr, DeleteFlags(noConfirmation, allowUndo), aborted);
}

int CLQFileOperation::RenameList(HWND window, LPCSTR from, LPCSTR to, BOOL noConfirmation, BOOL* aborted)
{
    if (from && Existence(from) == 1)
        return MoveList(window, from, to, noConfirmation, nullptr);
    return Run(window, FO_RENAME, from, to, RenameFlags(noConfirmation), aborted);
}

int CLQFileOperation::Copy(HWND window, const CStringArray& from, const CStringArray& to, BOOL noConfirmation,
                           BOOL* aborted)
{
    if (to.GetSize() > 1)
        SetMultiFiles(1);
    return CopyList(window, listOf(from).data(), listOf(to).data(), noConfirmation, aborted);
}

int CLQFileOperation::Move(HWND window, const CStringArray& from, const CStringArray& to, BOOL noConfirmation,
                           BOOL* aborted)
{
    if (to.GetSize() > 1)
        SetMultiFiles(1);
    return MoveList(window, listOf(from).data(), listOf(to).data(), noConfirmation, aborted);
}

int CLQFileOperation::Delete(HWND window, const CStringArray& paths, BOOL noConfirmation, BOOL allowUndo,
                             BOOL* aborted)
{
    return DeleteList(window, listOf(paths).data(), noConfirmation, allowUndo, aborted);
}

int CLQFileOperation::Rename(HWND window, const CStringArray& from, const CStringArray& to,
                             BOOL noConfirmation, BOOL* aborted)
{
    if (from.GetSize() > 1)
        return Move(window, from, to, noConfirmation, aborted);
    if (from.GetSize() == 1 && to.GetSize() == 1)
        return Rename(window, from[0].GetString(), to[0].GetString(), noConfirmation, aborted);
    return 0;
}

int CLQFileOperation::Copy(HWND window, LPCSTR from, LPCSTR to, BOOL noConfirmation, BOOL* aborted)
{
    const auto f = singleList(from, false), t = singleList(to, false);
    return f.empty() || t.empty() ? 0 : CopyList(window, f.data(), t.data(), noConfirmation, aborted);
}

int CLQFileOperation::Move(HWND window, LPCSTR from, LPCSTR to, BOOL noConfirmation, BOOL* aborted)
{
    const auto f = singleList(from, false), t = singleList(to, false);
    return f.empty() || t.empty() ? 0 : MoveList(window, f.data(), t.data(), noConfirmation, aborted);
}

int CLQFileOperation::Delete(HWND window, LPCSTR path, BOOL noConfirmation, BOOL allowUndo, BOOL* aborted)
{
    const auto p = singleList(path, true);
    return p.empty() ? 0 : DeleteList(window, p.data(), noConfirmation, allowUndo, aborted);
}

int CLQFileOperation::Rename(HWND window, LPCSTR from, LPCSTR to, BOOL noConfirmation, BOOL* aborted)
{
    const auto f = singleList(from, false), t = singleList(to, false);
    return f.empty() || t.empty() ? 0 : RenameList(window, f.data(), t.data(), noConfirmation, aborted);
}

void CLQFileOperation::FillBuffer(char* buffer, const CStringArray& paths)
{
    if (!buffer)
        return;
    char* p = buffer;
    for (INT_PTR i = 0; i < paths.GetSize(); ++i) {
        const CString& s = paths[i];
        std::memcpy(p, s.GetString(), static_cast<size_t>(s.GetLength()));
        p += s.GetLength();
        *p++ = '\0';
    }
    *p = '\0';
}

int CLQFileOperation::GetBufferSize(const CStringArray& paths)
{
    int size = 1;
    for (INT_PTR i = 0; i < paths.GetSize(); ++i)
        size += paths[i].GetLength() + 1;
    return size;
}

BOOL CLQFileOperation::SetAttribute(LPCSTR path, DWORD attributes)
{
    return SetFileAttributesA(path, attributes);
}

DWORD CLQFileOperation::GetAttribute(LPCSTR path) { return GetFileAttributesA(path); }

int CLQFileOperation::Existence(LPCSTR path)
{
    if (!path || !*path)
        return 0;
    std::string p(path);
    if (p.size() > 1 && isSeparator(p.back()))
        p.pop_back();
    struct stat st
    {
    };
    if (::stat(p.c_str(), &st) != 0)
        return 0;
    return S_ISDIR(st.st_mode) ? 1 : 2;
}

char CLQFileOperation::IsRoot(LPCSTR path)
{
    if (!path)
        return 0;
    if (path[0] == '/' && path[1] == 0)
        return '/';
    const auto c = static_cast<unsigned char>(path[0]);
    if (std::isalpha(c) && c < 0x80 && path[1] == ':' && (path[2] == 0 || (path[2] == '\\' && path[3] == 0)))
        return path[0];
    return 0;
}

int CLQFileOperation::IsParentDirectory(LPCSTR parent, LPCSTR path)
{
    if (!parent || !path)
        return 0;
    const size_t n = std::strlen(parent), m = std::strlen(path);
    if (m <= n + 1 || strncasecmp(parent, path, n) != 0)
        return 0;
    return isSeparator(path[n]) ? 1 : 0;
}

int CLQFileOperation::Create(LPCSTR path)
{
    if (!path || path[0] != '/')
        return 0;
    std::string p(path);
    if (p.size() > 1 && p.back() == '/')
        p.pop_back();
    std::vector<std::string> missing;
    while (Existence(p.c_str()) == 0 && p != "/") {
        const size_t cut = p.find_last_of('/');
        if (cut == std::string::npos)
            break;
        missing.push_back(p.substr(cut + 1));
        p = cut == 0 ? std::string("/") : p.substr(0, cut);
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (it->empty())
            continue;
        p += (p == "/" ? "" : "/") + *it;
        if (!CreateDirectoryA(p.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
            return 0;
    }
    return Existence(path) == 1 ? 1 : 0;
}

int CLQFileOperation::CdDotDot(char* buffer)
{
    const std::string cwd = currentFolder();
    if (cwd.empty() || IsRoot(cwd.c_str()))
        return 0;
    const size_t cut = cwd.find_last_of('/');
    if (cut == std::string::npos)
        return 0;
    const std::string up = cut == 0 ? std::string("/") : cwd.substr(0, cut);
    if (buffer && up.size() < MAX_PATH)
        std::memcpy(buffer, up.c_str(), up.size() + 1);
    if (IsRoot(up.c_str()))
        return 0;
    return SetCurrentDirectoryA(up.c_str()) ? 1 : 0;
}
