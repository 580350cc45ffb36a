#include <lqbase/CLQRegistry.h>

#include <win32/LastError.h>
#include <win32/Registry.h>

#include <bit>
#include <cstring>
#include <vector>

namespace {

HKEY rootKey(CLQRegistry::LQHKey root) { return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(root)); }

} // namespace

CLQRegistry::~CLQRegistry() { CloseKey(); }

int CLQRegistry::OpenKey(LQHKey root, LPCTSTR keyPath)
{
    CloseKey();
    if (RegOpenKeyExA(rootKey(root), keyPath, 0, KEY_ALL_ACCESS, &m_hKey) != ERROR_SUCCESS) {
        m_hKey = nullptr;
        return 0;
    }
    return 1;
}

int CLQRegistry::CreateKey(LQHKey root, LPCTSTR keyPath)
{
    CloseKey();
    DWORD disposition = 0;
    if (RegCreateKeyExA(rootKey(root), keyPath, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                        &m_hKey, &disposition) != ERROR_SUCCESS) {
        m_hKey = nullptr;
        return 0;
    }
    return 1;
}

void CLQRegistry::CloseKey()
{
    if (m_hKey)
        RegCloseKey(m_hKey);
    m_hKey = nullptr;
}

int CLQRegistry::DeleteKey(LQHKey root, LPCTSTR keyPath)
{
    return RegDeleteKeyA(rootKey(root), keyPath) == ERROR_SUCCESS ? 1 : 0;
}

int CLQRegistry::LoadKey(LQHKey root, LPCTSTR subKey, LPCTSTR file)
{
    if (RegLoadKeyA(rootKey(root), subKey, file) != ERROR_SUCCESS)
        return 0;
    return RegFlushKey(rootKey(root)) == ERROR_SUCCESS ? 1 : 0;
}

int CLQRegistry::SaveKey(LPCTSTR file)
{
    return m_hKey && RegSaveKeyA(m_hKey, file, nullptr) == ERROR_SUCCESS ? 1 : 0;
}

int CLQRegistry::RestoreKey(LPCTSTR file, DWORD flags)
{
    if (!m_hKey || RegRestoreKeyA(m_hKey, file, flags) != ERROR_SUCCESS)
        return 0;
    return RegFlushKey(m_hKey) == ERROR_SUCCESS ? 1 : 0;
}

int CLQRegistry::write(LPCTSTR name, DWORD type, const void* bytes, DWORD size)
{
    if (!m_hKey)
        return 0;
    if (RegSetValueExA(m_hKey, name, 0, type, static_cast<const BYTE*>(bytes), size) != ERROR_SUCCESS)
        return 0;
    // Kept should the process end at once: committed to the store's journal, which the store file takes
    // at the next flush or at exit, rather than the store rewritten and synced for every value.
    return win32::RegistryCommit() == ERROR_SUCCESS ? 1 : 0;
}

int CLQRegistry::SetValue(LPCTSTR name, const void* bytes, int count)
{
    if (count < 0 || (!bytes && count > 0))
        return 0;
    return write(name, REG_BINARY, bytes, static_cast<DWORD>(count));
}

int CLQRegistry::SetValue(LPCTSTR name, LPCTSTR text)
{
    if (!text)
        return 0;
    return write(name, REG_SZ, text, static_cast<DWORD>(std::strlen(text) + 1));
}

int CLQRegistry::SetValue(LPCTSTR name, ULONGLONG value)
{
    BYTE bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<BYTE>(value >> (8 * i));
    return write(name, REG_QWORD, bytes, 8);
}

int CLQRegistry::SetValue(LPCTSTR name, int value) { return SetValue(name, static_cast<DWORD>(value)); }

int CLQRegistry::SetValue(LPCTSTR name, DWORD value)
{
    BYTE bytes[4];
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<BYTE>(value >> (8 * i));
    return write(name, REG_DWORD, bytes, 4);
}

int CLQRegistry::GetValue(LPCTSTR name, void* buffer, DWORD bufferSize)
{
    if (!m_hKey)
        return 0;
    DWORD size = bufferSize;
    if (RegQueryValueExA(m_hKey, name, nullptr, nullptr, static_cast<LPBYTE>(buffer), &size) != ERROR_SUCCESS)
        return 0;
    return static_cast<int>(size);
}

int CLQRegistry::GetValue(LPCTSTR name, CString& text)
{
    if (!m_hKey)
        return 0;
    DWORD size = 0;
    if (RegQueryValueExA(m_hKey, name, nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS)
        return 0;
    // One spare zero byte, so a text stored without its terminator still ends.
    std::vector<char> buffer(static_cast<std::size_t>(size) + 1, '\0');
    DWORD got = size;
    if (RegQueryValueExA(m_hKey, name, nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer.data()), &got) !=
        ERROR_SUCCESS) {
        text.Empty();
        return 0;
    }
    text = buffer.data();
    return 1;
}

int CLQRegistry::readInto(LPCTSTR name, void* target, DWORD size)
{
    if (!m_hKey)
        return 0;
    BYTE bytes[8] = {};
    DWORD got = size;
    if (RegQueryValueExA(m_hKey, name, nullptr, nullptr, bytes, &got) != ERROR_SUCCESS)
        return 0;
    static_assert(std::endian::native == std::endian::little, "stored numbers are little-endian");
    std::memcpy(target, bytes, got);
    return 1;
}

int CLQRegistry::GetValue(LPCTSTR name, ULONGLONG& value) { return readInto(name, &value, 8); }

int CLQRegistry::GetValue(LPCTSTR name, int& value) { return readInto(name, &value, 4); }

int CLQRegistry::GetValue(LPCTSTR name, DWORD& value) { return readInto(name, &value, 4); }

int CLQRegistry::DeleteValue(LPCTSTR name)
{
    if (!m_hKey || RegDeleteValueA(m_hKey, name) != ERROR_SUCCESS)
        return 0;
    return win32::RegistryCommit() == ERROR_SUCCESS ? 1 : 0;
}
