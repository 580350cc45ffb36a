/*
 * Runs undo and redo over one vector split by a cursor: steps below it are done, steps from it on
 * are undone. A running flag refuses nested changes to the history, which keeps the executing step
 * alive. Apart from that, static functions name the temporary folder and delete within it, after
 * checking the path first as text and then as resolved on disk.
 */
#include <lqframework/CLQUndoRedoManager.h>

#include <lqframework/CLQUndoRedoItem.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The path without "." and ".." parts and without a trailing separator, so that prefixes compare.
fs::path lexical(const fs::path& p)
{
    fs::path n = p.lexically_normal();
    // "/a/b/" ends in an empty part and becomes "/a/b"; otherwise that part would be compared with
    // the "c" of "/a/b/c" and fail. The root "/" stays.
    if (!n.has_filename() && n.has_parent_path() && n != n.root_path())
        n = n.parent_path();
    return n;
}

bool isInside(const fs::path& path, const fs::path& folder)
{
    // Compares whole parts, so "/a/bc" is not inside "/a/b", as a text prefix would say. A folder
    // counts as inside itself.
    auto f = folder.begin();
    auto p = path.begin();
    for (; f != folder.end(); ++f, ++p)
        if (p == path.end() || *p != *f)
            return false;
    return true;
}

} // namespace

CLQUndoRedoManager::CLQUndoRedoManager() = default;

CLQUndoRedoManager::~CLQUndoRedoManager() = default;

int CLQUndoRedoManager::AddItem(CLQUndoRedoItem* item)
{
    // Owned before the test, so a refused step is deleted on return.
    std::unique_ptr<CLQUndoRedoItem> owned(item);
    if (!owned || m_bRunning)
        return 0;
    // Three steps with the cursor at 1: the last two are deleted, the new one lands at index 1,
    // and the cursor becomes 2.
    m_items.resize(static_cast<std::size_t>(m_nCursor));
    m_items.push_back(std::move(owned));
    m_nCursor = static_cast<int>(m_items.size());
    return 1;
}

BOOL CLQUndoRedoManager::CanUndo() const { return m_nCursor > 0 ? TRUE : FALSE; }

BOOL CLQUndoRedoManager::CanRedo() const
{
    return m_nCursor < static_cast<int>(m_items.size()) ? TRUE : FALSE;
}

int CLQUndoRedoManager::Undo()
{
    if (m_bRunning || !CanUndo())
        return 0;
    // The cursor moves first, so a step that asks the history about itself sees it undone.
    CLQUndoRedoItem* item = m_items[static_cast<std::size_t>(--m_nCursor)].get();
    m_bRunning = true;
    const int result = item->Undo();
    m_bRunning = false;
    return result;
}

int CLQUndoRedoManager::Redo()
{
    if (m_bRunning || !CanRedo())
        return 0;
    CLQUndoRedoItem* item = m_items[static_cast<std::size_t>(m_nCursor++)].get();
    m_bRunning = true;
    const int result = item->Redo();
    m_bRunning = false;
    return result;
}

int CLQUndoRedoManager::RemoveAll()
{
    if (m_bRunning)
        return 0;
    m_items.clear();
    m_nCursor = 0;
    return 1;
}

CString CLQUndoRedoManager::GetTempFolder()
{
    fs::path base;
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/')
        base = cache;
    else if (const char* home = std::getenv("HOME"); home && *home == '/')
        base = fs::path(home) / ".cache";
    else
        return CString();
    return CString((lexical(base / "lqFramework" / "UndoRedo").string() + "/").c_str());
}

int CLQUndoRedoManager::DeleteTempFolder(const CString& path)
{
    const CString own = GetTempFolder();
    if (own.IsEmpty())
        return 0;
    const fs::path folder = lexical(fs::path(own.GetString()));
    const fs::path target = path.IsEmpty() ? folder : lexical(fs::path(path.GetString()));
    if (!target.is_absolute() || !isInside(target, folder))
        return 0;
    // A link on the way (the cache folder itself or one inside it) could lead the removal elsewhere: the
    // real place must still lie inside the real temporary folder.
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(folder, ec)))
        return 0;
    const fs::path realFolder = fs::weakly_canonical(folder, ec);
    if (ec)
        return 0;
    // Only the parent is resolved. Had the last name been resolved too, a link given as the target
    // would show up as the directory it points to and pass the type test below.
    const fs::path realParent = fs::weakly_canonical(target.parent_path(), ec);
    if (ec)
        return 0;
    const fs::path real = target == folder ? realFolder : realParent / target.filename();
    if (!isInside(real, realFolder))
        return 0;
    const fs::file_status status = fs::symlink_status(real, ec);
    // Tested before ec, because a missing path may set ec as well.
    if (status.type() == fs::file_type::not_found)
        return 1;
    if (ec || status.type() != fs::file_type::directory)
        return 0;
    fs::remove_all(real, ec);
    return ec ? 0 : 1;
}
