#pragma once
// Copy, move, delete and rename through the shell's file operations, and the static path tests every
// library uses. Member operations return 1 when the shell operation succeeded, else 0; `aborted`,
// when not null, receives the shell's flag that some part was left undone.
// Paths use "/"; single-path forms refuse a path longer than MAX_PATH bytes (0, nothing done).

#include <lqbase/lqbase_export.h>

#include <mfc/CArray.h>
#include <mfc/CString.h>
#include <win32/Shell.h>

class LQBASE_EXPORT CLQFileOperation
{
public:
    CLQFileOperation() = default;

    // Adds bits (never removes them).
    void SetFlags(FILEOP_FLAGS flags) { m_flags = static_cast<FILEOP_FLAGS>(m_flags | flags); }
    FILEOP_FLAGS GetFlags() const { return m_flags; }
    void SetMultiFiles(int flag);
    int IsMultiFiles() const { return m_flags & FOF_MULTIDESTFILES; }
    void SetRenameCollision(int flag);
    int IsRenameCollision() const { return m_flags & FOF_RENAMEONCOLLISION; }
    void SetSlientMode(int mode) { m_silent = mode; }
    int IsSilentMode() const { return m_silent; }
    // New paths of the files the last copy renamed on collision.
    CStringArray& GetCopiedPath() { return m_copied; }

    // Shell path lists: each path followed by a 0 byte, the list ended by one more.
    int CopyList(HWND window, LPCSTR from, LPCSTR to, BOOL noConfirmation = FALSE, BOOL* aborted = nullptr);
    int MoveList(HWND window, LPCSTR from, LPCSTR to, BOOL noConfirmation = FALSE, BOOL* aborted = nullptr);
    int DeleteList(HWND window, LPCSTR paths, BOOL noConfirmation = FALSE, BOOL allowUndo = FALSE,
                   BOOL* aborted = nullptr);
    int RenameList(HWND window, LPCSTR from, LPCSTR to, BOOL noConfirmation = FALSE, BOOL* aborted = nullptr);

    // Text lists; a destination list of more than one entry also sets FOF_MULTIDESTFILES for good.
    int Copy(HWND window, const CStringArray& from, const CStringArray& to, BOOL noConfirmation = FALSE,
             BOOL* aborted = nullptr);
    int Move(HWND window, const CStringArray& from, const CStringArray& to, BOOL noConfirmation = FALSE,
             BOOL* aborted = nullptr);
    int Delete(HWND window, const CStringArray& paths, BOOL noConfirmation = FALSE, BOOL allowUndo = FALSE,
               BOOL* aborted = nullptr);
    // One entry each renames that file (a folder is moved); more entries move the lists like Move.
    int Rename(HWND window, const CStringArray& from, const CStringArray& to, BOOL noConfirmation = FALSE,
               BOOL* aborted = nullptr);

    // Single paths.
    int Copy(HWND window, LPCSTR from, LPCSTR to, BOOL noConfirmation = FALSE, BOOL* aborted = nullptr);
    int Move(HWND window, LPCSTR from, LPCSTR to, BOOL noConfirmation = FALSE, BOOL* aborted = nullptr);
    // Drops one trailing "/"; allowUndo moves the item to the trash.
    int Delete(HWND window, LPCSTR path, BOOL noConfirmation = FALSE, BOOL allowUndo = FALSE,
               BOOL* aborted = nullptr);
    int Rename(HWND window, LPCSTR from, LPCSTR to, BOOL noConfirmation = FALSE, BOOL* aborted = nullptr);

    // Fills `buffer` (GetBufferSize(paths) bytes) with the shell list of `paths`.
    static void FillBuffer(char* buffer, const CStringArray& paths);
    // Σ (length + 1) + 1.
    static int GetBufferSize(const CStringArray& paths);

    static BOOL SetAttribute(LPCSTR path, DWORD attributes);
    static DWORD GetAttribute(LPCSTR path);
    // 0 nothing, 1 a folder, 2 a file; tests exactly this path (one trailing "/" dropped), wildcard
    // characters included.
    static int Existence(LPCSTR path);
    // The drive letter of "C:" or "C:\" ('/' for the root "/"), else 0.
    static char IsRoot(LPCSTR path);
    // 1 when `path` starts with `parent` (no case), then a separator, and is longer by more than one.
    static int IsParentDirectory(LPCSTR parent, LPCSTR path);
    // Creates an absolute folder path with every missing parent; 1 when it is a folder afterwards.
    static int Create(LPCSTR path);
    // Moves the current folder one level up, not to the root; 1 when it moved. `buffer` (MAX_PATH bytes,
    // may be null) receives the new folder.
    static int CdDotDot(char* buffer);

private:
    int Run(HWND window, UINT function, LPCSTR from, LPCSTR to, FILEOP_FLAGS flags, BOOL* aborted);
    int Shell(HWND window, UINT function, LPCSTR from, LPCSTR to, FILEOP_FLAGS flags, BOOL* aborted,
              bool collectCopies);
    FILEOP_FLAGS CopyFlags(BOOL noConfirmation) const;
    FILEOP_FLAGS MoveFlags(BOOL noConfirmation) const;
    FILEOP_FLAGS DeleteFlags(BOOL noConfirmation, BOOL allowUndo) const;
    FILEOP_FLAGS RenameFlags(BOOL noConfirmation) const;
    static void LeaveFolderOf(LPCSTR firstPath);

    FILEOP_FLAGS m_flags = 0;
    int m_silent = 0;
    CStringArray m_copied;
};
