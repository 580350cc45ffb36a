#pragma once
// Accessor for one open registry key. Results are 1 on success and 0 on failure unless stated; every
// value operation fails on an accessor without an open key. Every successful write is committed before it
// returns, so it survives the process ending at once; the store file takes it at exit.

#include <lqbase/lqbase_export.h>

#include <mfc/CString.h>
#include <win32/Types.h>

class LQBASE_EXPORT CLQRegistry
{
public:
    // Values of the predefined root keys, passed on unchanged.
    enum LQHKey : DWORD
    {
        HKeyClassesRoot = 0x80000000u,
        HKeyCurrentUser = 0x80000001u,
        HKeyLocalMachine = 0x80000002u,
        HKeyUsers = 0x80000003u,
    };

    CLQRegistry() = default;
    // One accessor owns its key: copies would close it twice.
    CLQRegistry(const CLQRegistry&) = delete;
    CLQRegistry& operator=(const CLQRegistry&) = delete;
    ~CLQRegistry();

    // Open an existing key / open or create it, with full access; on failure no key is open. An open key
    // is closed first.
    int OpenKey(LQHKey root, LPCTSTR keyPath);
    int CreateKey(LQHKey root, LPCTSTR keyPath);
    void CloseKey();
    // Deletes a key without subkeys below the root; the open key is not involved.
    int DeleteKey(LQHKey root, LPCTSTR keyPath);

    // Hive files in the store's own format.
    int LoadKey(LQHKey root, LPCTSTR subKey, LPCTSTR file);
    int SaveKey(LPCTSTR file);
    int RestoreKey(LPCTSTR file, DWORD flags);

    // REG_BINARY of `count` bytes.
    int SetValue(LPCTSTR name, const void* bytes, int count);
    // The size of a bare heap block is not known on this platform: pass its length with the overload above.
    int SetValue(LPCTSTR name, const BYTE* block) = delete;
    // REG_SZ of the text and its terminating zero.
    int SetValue(LPCTSTR name, LPCTSTR text);
    // REG_QWORD.
    int SetValue(LPCTSTR name, ULONGLONG value);
    // REG_DWORD.
    int SetValue(LPCTSTR name, int value);
    int SetValue(LPCTSTR name, DWORD value);

    // Bytes read, 0 on failure (also when the buffer is too small); with a null buffer the value's size.
    int GetValue(LPCTSTR name, void* buffer, DWORD bufferSize);
    // A text stored with or without its terminating zero; a missing value leaves `text` unchanged.
    int GetValue(LPCTSTR name, CString& text);
    // Fail when the stored value is larger than the target (which then stays unchanged); a smaller value
    // fills only the target's first bytes.
    int GetValue(LPCTSTR name, ULONGLONG& value);
    int GetValue(LPCTSTR name, int& value);
    int GetValue(LPCTSTR name, DWORD& value);

    int DeleteValue(LPCTSTR name);

    HKEY GetKey() const { return m_hKey; }

private:
    int write(LPCTSTR name, DWORD type, const void* bytes, DWORD size);
    int readInto(LPCTSTR name, void* target, DWORD size);

    HKEY m_hKey = nullptr;
};
