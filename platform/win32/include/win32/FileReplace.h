#pragma once
// The one way this system replaces a stored file: the new content goes to a temporary file in the same
// folder, is synced to disk, renamed over the old file, and the folder is synced. A failure at any step,
// or the process dying, leaves the old file as it was. A file given exactly the bytes (and, owner-only,
// the mode) it has is left untouched.

#include <win32/win32layer_export.h>

#include <win32/Types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace win32 {

// Appends bytes to the file being written; false once a write has failed.
using ReplaceSink = std::function<bool(const void* data, std::size_t size)>;

// File mode for ReplaceFile: keep the old file's mode (a new file gets 0666 less the umask), or
// owner-only (0600) for files holding secrets or settings.
enum class ReplaceMode
{
    KeepMode,
    OwnerOnly
};

// Replaces `path` with what `body` writes into the sink; `body` returns false to abandon the write.
// The folder must exist. Temporary files a killed writer left beside `path` (its name, a
// dot and six letters or digits, held by no live writer) are removed first. ERROR_SUCCESS or the error.
WIN32LAYER_EXPORT DWORD ReplaceFile(const std::string& path,
                                    const std::function<bool(const ReplaceSink&)>& body,
                                    ReplaceMode mode = ReplaceMode::KeepMode);
WIN32LAYER_EXPORT DWORD ReplaceFile(const std::string& path, std::string_view bytes,
                                    ReplaceMode mode = ReplaceMode::KeepMode);

// Creates the missing folders of `folder` (and `folder` itself) owner-only (0700); true when it exists then.
WIN32LAYER_EXPORT bool CreateFolders(const std::string& folder);

// Removes the temporary files of earlier replacements of `path` that no live writer holds; their count.
WIN32LAYER_EXPORT int RemoveStaleReplacements(const std::string& path);

} // namespace win32
