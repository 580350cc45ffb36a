#pragma once
// Message boxes as Qt dialogs. A call from another thread is carried out on the UI thread and the
// caller waits for the button. Tests answer boxes through a hook instead of a person.

#include <mfcwnd/mfcwndlayer_export.h>

#include <win32/Types.h>

#include <functional>
#include <string>

constexpr UINT MB_OK = 0x0;
constexpr UINT MB_OKCANCEL = 0x1;
constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
constexpr UINT MB_YESNOCANCEL = 0x3;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_RETRYCANCEL = 0x5;
constexpr UINT MB_CANCELTRYCONTINUE = 0x6;
constexpr UINT MB_TYPEMASK = 0xF;
constexpr UINT MB_ICONHAND = 0x10;
constexpr UINT MB_ICONERROR = 0x10;
constexpr UINT MB_ICONSTOP = 0x10;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONEXCLAMATION = 0x30;
constexpr UINT MB_ICONWARNING = 0x30;
constexpr UINT MB_ICONASTERISK = 0x40;
constexpr UINT MB_ICONINFORMATION = 0x40;
constexpr UINT MB_ICONMASK = 0xF0;
constexpr UINT MB_DEFBUTTON1 = 0x000;
constexpr UINT MB_DEFBUTTON2 = 0x100;
constexpr UINT MB_DEFBUTTON3 = 0x200;
constexpr UINT MB_DEFMASK = 0xF00;
constexpr UINT MB_APPLMODAL = 0x0000;
constexpr UINT MB_SYSTEMMODAL = 0x1000;
constexpr UINT MB_TASKMODAL = 0x2000;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
constexpr int IDTRYAGAIN = 10;
constexpr int IDCONTINUE = 11;

struct MessageBoxRequest
{
    HWND owner;
    std::string text;
    std::string caption;
    UINT type;
};

// Answers boxes in place of a person: gets what would be shown, returns the button id. Runs on the
// UI thread when a GUI exists. Returns the previous hook; an empty hook shows real boxes again.
using MessageBoxHook = std::function<int(const MessageBoxRequest&)>;
MFCWNDLAYER_EXPORT MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);
// A hook answers the boxes now: the control library's own boxes hand their questions to it too.
MFCWNDLAYER_EXPORT bool HasMessageBoxHook();

// The id of the button pressed; 0 when the box cannot be shown (no GUI application).
MFCWNDLAYER_EXPORT int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
inline int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    return MessageBoxA(owner, text, caption, type);
}
// A box owned by the active window with the application's name as caption.
MFCWNDLAYER_EXPORT int AfxMessageBox(LPCSTR text, UINT type = MB_OK, UINT helpId = 0);
