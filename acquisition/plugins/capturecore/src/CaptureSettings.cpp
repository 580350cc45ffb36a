/*
 * Keeps capture settings in two stores: a WDM file holding header, version, device name and format
 * type in that order, and binary values under HKEY_CURRENT_USER. The file is read field by field
 * as far as it goes, and is written by building all its bytes in memory before replacing the old
 * one. For the registry, DeviceKey makes a key path from the device name, and the Dimension
 * functions go through ReadBinary and WriteBinary, which deal in values of an exact size. Two
 * small helpers show message boxes.
 */
#include <capturecore/CaptureSettings.h>

#include <lqbase/CLQFile.h>
#include <lqbase/CLQRegistry.h>

#include <mfcwnd/MessageBox.h>
#include <win32/FileReplace.h>
#include <win32/LastError.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace capturecore {

namespace {

constexpr const char kHeader[] = "WDM SETTING FILE";
constexpr int kMaxSide = 16384;

bool readBytes(FILE* stream, void* data, std::size_t size)
{
    return std::fread(data, 1, size, stream) == size;
}

} // namespace

// Returns false only if the file cannot be opened. A short or damaged file still gives true, and
// fields that were not reached keep what the caller put in them.
bool ReadWdmConfig(const CString& path, WdmSettings& settings)
{
    FILE* stream = CLQFile::Open(path, 0, 1);
    if (!stream)
        return false;
    CString header, name;
    double version = 0;
    BYTE guid[16];
    if (CLQFile::PacketRead(stream, header) && readBytes(stream, &version, sizeof version)) {
        // An empty name is a packet of length 0, which PacketRead reports as unread like a damaged one;
        // only after an empty one does the format type follow where expected.
        const long start = std::ftell(stream);
        bool named = CLQFile::PacketRead(stream, name) != 0;
        if (!named) {
            // Starts at -1 so that a failed read of the length cannot pass for an empty name. On
            // success the stream stands just behind the four length bytes, where the format type
            // is read.
            std::int32_t length = -1;
            named = std::fseek(stream, start, SEEK_SET) == 0 && readBytes(stream, &length, sizeof length) &&
                    length == 0;
            name.Empty();
        }
        // Also assigned when the name was unreadable, so the caller's earlier name is replaced by
        // an empty one.
        settings.deviceName = name;
        // Files of version 1.0 end their data with the name, so the comparison is strict.
        if (named && version > 1.0 && readBytes(stream, guid, sizeof guid)) {
            std::memcpy(&settings.formatType.Data1, guid, 4);
            std::memcpy(&settings.formatType.Data2, guid + 4, 2);
            std::memcpy(&settings.formatType.Data3, guid + 6, 2);
            std::memcpy(settings.formatType.Data4, guid + 8, 8);
        }
    }
    CLQFile::Close(stream);
    return true;
}

bool WriteWdmConfig(const CString& path, const WdmSettings& settings)
{
    char* buffer = nullptr;
    std::size_t size = 0;
    // Writing to memory first means that a failure up to here leaves the existing file as it was.
    FILE* stream = open_memstream(&buffer, &size);
    if (!stream)
        return false;
    BYTE guid[16];
    std::memcpy(guid, &settings.formatType.Data1, 4);
    std::memcpy(guid + 4, &settings.formatType.Data2, 2);
    std::memcpy(guid + 6, &settings.formatType.Data3, 2);
    std::memcpy(guid + 8, settings.formatType.Data4, 8);
    const double version = kWdmVersion;
    bool ok = CLQFile::PacketWrite(stream, CString(kHeader)) &&
              std::fwrite(&version, sizeof version, 1, stream) == 1 &&
              CLQFile::PacketWrite(stream, settings.deviceName) && std::fwrite(guid, 16, 1, stream) == 1;
    // The stream has to be closed before buffer and size are used, since open_memstream brings
    // them up to date on flush or close. fclose stands on the left of && so that it runs even
    // after a failed write.
    ok = std::fclose(stream) == 0 && ok;
    // The size is passed because the bytes contain zeros, at which a plain C string would end.
    const std::string bytes(buffer ? buffer : "", size);
    std::free(buffer);
    return ok && win32::ReplaceFile(path.GetString(), bytes) == ERROR_SUCCESS;
}

CString RegistryKeyName(const CString& deviceName)
{
    CString name = deviceName;
    // A backslash would start a subkey; replaced, "A\..\B" becomes the single key name "A_.._B".
    name.Replace("\\", "_");
    return name;
}

CString DeviceKey(const CString& prefix, const CString& deviceName)
{
    // Nothing is put between prefix and name, so a prefix meant as a parent key must end in a
    // backslash itself.
    return CString("Software\\Torvik\\") + prefix + RegistryKeyName(deviceName);
}

bool ReadBinary(const CString& key, const char* name, void* value, int size)
{
    CLQRegistry registry;
    if (!registry.OpenKey(CLQRegistry::HKeyCurrentUser, key))
        return false;
    // Asking with no buffer yields the stored size; a value of any other size is refused before
    // the caller's memory is written.
    if (registry.GetValue(name, nullptr, 0) != size)
        return false;
    return registry.GetValue(name, value, static_cast<DWORD>(size)) == size;
}

bool WriteBinary(const CString& key, const char* name, const void* value, int size)
{
    CLQRegistry registry;
    return registry.CreateKey(CLQRegistry::HKeyCurrentUser, key) && registry.SetValue(name, value, size);
}

bool ReadDimension(const CString& key, int& width, int& height)
{
    std::int32_t values[2];
    if (!ReadBinary(key, "Dimension", values, sizeof values))
        return false;
    // Each side must lie in 1 to 16384. The outputs are assigned only after both pass, so a
    // refused value leaves width and height unchanged.
    if (values[0] <= 0 || values[1] <= 0 || values[0] > kMaxSide || values[1] > kMaxSide)
        return false;
    width = values[0];
    height = values[1];
    return true;
}

bool WriteDimension(const CString& key, int width, int height)
{
    const std::int32_t values[2] = {width, height};
    return WriteBinary(key, "Dimension", values, sizeof values);
}

void ShowGraphError(const char* text) { MessageBoxA(nullptr, text, "Error!", MB_OK | MB_TASKMODAL); }

void ShowMessage(const CString& text, bool topmost)
{
    AfxMessageBox(text, topmost ? MB_OK | MB_SYSTEMMODAL : MB_OK);
}

} // namespace capturecore
