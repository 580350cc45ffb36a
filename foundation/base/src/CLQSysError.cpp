#include <lqbase/CLQSysError.h>

#include <mfcwnd/MessageBox.h>
#include <win32/LastError.h>
#include <win32/SystemInfo.h>

#include <string>

CLQSysError::CLQSysError()
{
    const DWORD code = GetLastError();
    LPSTR text = nullptr;
    const DWORD length =
        FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM, nullptr, code,
                       GetUserDefaultLangID(), reinterpret_cast<LPSTR>(&text), 0, nullptr);
    const std::string shown = length && text ? std::string(text, length) : "Error " + std::to_string(code);
    MessageBoxA(nullptr, shown.c_str(), "GetLastError", MB_OK | MB_ICONINFORMATION);
    LocalFree(text);
}
