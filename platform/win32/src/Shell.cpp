/*
 * Carries out shell-style copy, move, delete and rename requests with std::filesystem, and finds
 * well-known user folders through Qt's standard paths. SHFileOperationA picks a helper by wFunc;
 * the helper splits the packed path lists, works through them and returns 0 or an error code.
 * Names changed to avoid a collision are gathered in one vector, which becomes a heap-allocated
 * handle that the caller gives back to SHFreeNameMappings. SHGetFolderPathA is independent of that
 * flow.
 */
#include <win32/Shell.h>

#include <win32/LastError.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Entries end in a null and an empty entry ends the list, so "a\0b\0\0" gives {"a", "b"}. The
// caller must supply that second null, as nothing else stops the scan. A null pointer counts as an
// empty list.
std::vector<std::string> splitList(LPCSTR list)
{
    std::vector<std::string> out;
    if (!list)
        return out;
    for (const char* p = list; *p; p += std::strlen(p) + 1)
        out.emplace_back(p);
    return out;
}

bool present(const fs::path& p)
{
    // symlink_status does not follow links, so a dangling link still counts as occupying its name.
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// "name - Copy.ext", then "name - Copy (2).ext" and on, as the shell names copies.
fs::path collisionName(const fs::path& target)
{
    const fs::path folder = target.parent_path();
    // A folder name has no extension to preserve: folder "data.v1" becomes "data.v1 - Copy", while
    // file "a.txt" becomes "a - Copy.txt".
    const bool isDir = fs::is_directory(target);
    const std::string stem = isDir ? target.filename().string() : target.stem().string();
    const std::string ext = isDir ? std::string() : target.extension().string();
    for (int n = 1;; ++n) {
        std::string name = stem + " - Copy" + (n > 1 ? " (" + std::to_string(n) + ")" : std::string()) + ext;
        fs::path candidate = folder / name;
        if (!present(candidate))
            return candidate;
    }
}

// Returns a new[] buffer that SHFreeNameMappings later releases. The length counts UTF-16 units
// without the terminator, which is copied as well.
char16_t* utf16Copy(const fs::path& p, int& length)
{
    const std::u16string s = QString::fromStdString(p.string()).toStdU16String();
    auto* out = new char16_t[s.size() + 1];
    std::memcpy(out, s.c_str(), (s.size() + 1) * sizeof(char16_t));
    length = static_cast<int>(s.size());
    return out;
}

int fromError(const std::error_code& ec)
{
    const DWORD code = Win32ErrorFromErrno(ec.value());
    // An errno with no mapping yields 0, which callers would read as success, so a generic failure
    // code replaces it.
    return code ? static_cast<int>(code) : static_cast<int>(ERROR_INVALID_FUNCTION);
}

// Handles sources in order and stops at the first failure; items already copied or moved stay
// where they are.
int copyOrMove(SHFILEOPSTRUCTA& op, bool move, std::vector<std::pair<fs::path, fs::path>>& renamed)
{
    const auto sources = splitList(op.pFrom);
    const auto targets = splitList(op.pTo);
    if (sources.empty() || targets.empty())
        return DE_INVALIDFILES;
    // Targets pair up with sources only when the counts match. With three sources and two targets,
    // the first target serves for all three.
    const bool perSource = (op.fFlags & FOF_MULTIDESTFILES) && targets.size() == sources.size();
    for (size_t i = 0; i < sources.size(); ++i) {
        const fs::path src = sources[i];
        std::error_code ec;
        if (!present(src))
            return ERROR_FILE_NOT_FOUND;
        fs::path dest;
        if (perSource) {
            dest = targets[i];
        } else if (fs::is_directory(targets[0]) || sources.size() > 1) {
            // Several sources need a folder to land in, so it is created if missing. Source
            // "/a/x.txt" with target "/b" then goes to "/b/x.txt".
            fs::create_directories(targets[0], ec);
            dest = fs::path(targets[0]) / src.filename();
        } else {
            dest = targets[0];
        }
        bool overwrite = false;
        if (present(dest)) {
            // Tested before the same-file check, so copying a file onto itself with this flag
            // produces a " - Copy" sibling instead of DE_SAMEFILE.
            if (op.fFlags & FOF_RENAMEONCOLLISION) {
                fs::path fresh = collisionName(dest);
                renamed.emplace_back(dest, fresh);
                dest = fresh;
            } else if (fs::equivalent(src, dest, ec)) {
                // Compares the actual file, not the spelling of the path. This has to come before
                // overwriting, which would otherwise delete the source along with the target.
                return DE_SAMEFILE;
            } else if (op.fFlags & FOF_NOCONFIRMATION) {
                overwrite = true;
            } else {
                // Nobody can be asked whether to replace it: keep the existing file.
                op.fAnyOperationsAborted = TRUE;
                return ERROR_FILE_EXISTS;
            }
        }
        if (!dest.parent_path().empty())
            fs::create_directories(dest.parent_path(), ec);
        // Removing a file or file link first means the new content replaces the link itself and is
        // not written through it.
        if (overwrite && !fs::is_directory(dest)) {
            fs::remove(dest, ec);
        }
        if (move) {
            // A move replaces an existing folder as a whole, because rename cannot take the place
            // of a non-empty one. A copy merges into it instead.
            if (overwrite && fs::is_directory(dest))
                fs::remove_all(dest, ec);
            fs::rename(src, dest, ec);
            if (ec) { // another file system: copy, then remove the source
                ec.clear();
                fs::copy(src, dest, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
                // The source may be removed only after the whole copy has succeeded.
                if (ec)
                    return fromError(ec);
                fs::remove_all(src, ec);
            }
        } else {
            auto options = fs::copy_options::recursive | fs::copy_options::copy_symlinks;
            if (overwrite)
                options |= fs::copy_options::overwrite_existing;
            fs::copy(src, dest, options, ec);
        }
        // Also covers removing the source after a copied move, so an error here can mean that the
        // new copy is already in place.
        if (ec)
            return fromError(ec);
    }
    return 0;
}

int remove(SHFILEOPSTRUCTA& op)
{
    const auto sources = splitList(op.pFrom);
    if (sources.empty())
        return DE_INVALIDFILES;
    for (const auto& s : sources) {
        // remove_all treats a missing path as success, so absence has to be detected beforehand.
        if (!present(s))
            return ERROR_FILE_NOT_FOUND;
        if (op.fFlags & FOF_ALLOWUNDO) {
            // Qt puts the trash below the working folder when the user's data folder is missing, so it is
            // made first. Never fall back to deleting for good what the caller wanted to be recoverable.
            const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
            if (data.isEmpty() || !QDir().mkpath(data) || !QFile::moveToTrash(QString::fromStdString(s)))
                return ERROR_ACCESS_DENIED;
            continue;
        }
        std::error_code ec;
        fs::remove_all(s, ec);
        if (ec)
            return fromError(ec);
    }
    return 0;
}

int rename(SHFILEOPSTRUCTA& op, std::vector<std::pair<fs::path, fs::path>>& renamed)
{
    const auto sources = splitList(op.pFrom);
    const auto targets = splitList(op.pTo);
    if (sources.size() != 1 || targets.size() != 1)
        return DE_INVALIDFILES;
    const fs::path src = sources[0];
    if (!present(src))
        return ERROR_FILE_NOT_FOUND;
    fs::path dest = targets[0];
    // A bare new name stays beside the source, not in the working folder: "/a/x.txt" renamed to
    // "y.txt" becomes "/a/y.txt".
    if (!dest.has_parent_path())
        dest = src.parent_path() / dest;
    // fs::rename can silently replace an existing file, so a taken name is caught first.
    if (present(dest)) {
        if (!(op.fFlags & FOF_RENAMEONCOLLISION))
            return ERROR_ALREADY_EXISTS;
        fs::path fresh = collisionName(dest);
        renamed.emplace_back(dest, fresh);
        dest = fresh;
    }
    std::error_code ec;
    fs::rename(src, dest, ec);
    return ec ? fromError(ec) : 0;
}

} // namespace

int SHFileOperationA(LPSHFILEOPSTRUCTA op)
{
    if (!op)
        return ERROR_INVALID_PARAMETER;
    // Both outputs are reset before any work, so early failures leave no stale values for the
    // caller.
    op->fAnyOperationsAborted = FALSE;
    op->hNameMappings = nullptr;
    std::vector<std::pair<fs::path, fs::path>> renamed;
    int result = ERROR_INVALID_FUNCTION;
    // Some filesystem calls in the helpers use the throwing overloads; their exceptions become an
    // error code here.
    try {
        switch (op->wFunc) {
        case FO_COPY:
            result = copyOrMove(*op, false, renamed);
            break;
        case FO_MOVE:
            result = copyOrMove(*op, true, renamed);
            break;
        case FO_DELETE:
            result = remove(*op);
            break;
        case FO_RENAME:
            result = rename(*op, renamed);
            break;
        default:
            result = ERROR_INVALID_FUNCTION;
            break;
        }
    } catch (const std::exception&) {
        result = ERROR_INVALID_FUNCTION;
    }
    // The result is not consulted, so a handle can accompany a failed call and still has to be
    // freed.
    if ((op->fFlags & FOF_WANTMAPPINGHANDLE) && !renamed.empty()) {
        auto* handle = new SHNAMEMAPPINGHANDLE;
        handle->uNumberOfMappings = static_cast<UINT>(renamed.size());
        handle->lpSHNameMapping = new SHNAMEMAPPINGW[renamed.size()];
        for (size_t i = 0; i < renamed.size(); ++i) {
            SHNAMEMAPPINGW& m = handle->lpSHNameMapping[i];
            m.pszOldPath = utf16Copy(renamed[i].first, m.cchOldPath);
            m.pszNewPath = utf16Copy(renamed[i].second, m.cchNewPath);
        }
        op->hNameMappings = handle;
    }
    return result;
}

void SHFreeNameMappings(HANDLE nameMappings)
{
    auto* handle = static_cast<SHNAMEMAPPINGHANDLE*>(nameMappings);
    if (!handle)
        return;
    // The strings go first, since their pointers live in the array that is deleted next.
    for (UINT i = 0; i < handle->uNumberOfMappings; ++i) {
        delete[] handle->lpSHNameMapping[i].pszOldPath;
        delete[] handle->lpSHNameMapping[i].pszNewPath;
    }
    delete[] handle->lpSHNameMapping;
    delete handle;
}

// The buffer must hold MAX_PATH characters. Once it is known to be non-null, every failure leaves
// it as an empty string.
HRESULT SHGetFolderPathA(HWND, int csidl, HANDLE, DWORD, LPSTR path)
{
    if (!path)
        return E_INVALIDARG;
    path[0] = 0;
    const bool create = (csidl & CSIDL_FLAG_CREATE) != 0;
    QString folder;
    // The low byte selects the folder; flags such as CSIDL_FLAG_CREATE sit above it.
    switch (csidl & 0xFF) {
    case CSIDL_DESKTOP:
        folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        break;
    case CSIDL_PERSONAL:
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        break;
    case CSIDL_MYMUSIC:
        folder = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
        break;
    case CSIDL_MYVIDEO:
        folder = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
        break;
    case CSIDL_MYPICTURES:
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        break;
    case CSIDL_FONTS:
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/fonts";
        break;
    case CSIDL_APPDATA:
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        break;
    case CSIDL_LOCAL_APPDATA:
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        break;
    case CSIDL_PROGRAMS:
    case CSIDL_STARTMENU:
        folder = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
        break;
    default:
        return E_FAIL;
    }
    // An empty data location turns the fonts case into plain "/fonts", which the isEmpty test
    // alone would miss.
    if (folder.isEmpty() || folder.startsWith(QLatin1String("/fonts")))
        return E_FAIL;
    const std::string s = QDir::cleanPath(folder).toStdString();
    // The terminator needs a place too, so MAX_PATH - 1 characters is the longest path accepted.
    if (s.size() >= MAX_PATH)
        return E_FAIL;
    std::error_code ec;
    if (!fs::is_directory(s, ec)) {
        // Without the create flag, a missing folder is a failure.
        if (!create || !fs::create_directories(s, ec))
            return E_FAIL;
    }
    std::memcpy(path, s.c_str(), s.size() + 1);
    return S_OK;
}
