#pragma once
// The control library's message box: the system's button sets and more (Skip, Skip All, Ignore All,
// Yes to All, No to All, Try Again, Continue), up to four buttons of the caller, Help and Report buttons,
// a "don't ask again" check box whose answer can be remembered in the registry, a countdown that presses
// the default button, a period with the answer buttons disabled, and a position of choice.

#include <lquiex/lquiex_export.h>

#include <mfc/CString.h>
#include <mfcwnd/MessageBox.h>
#include <win32/Types.h>

#include <functional>

constexpr UINT LQMB_SET_CONTINUE_ABORT = 7;
constexpr UINT LQMB_SET_SKIP_SKIPALL_CANCEL = 8;
constexpr UINT LQMB_SET_IGNORE_IGNOREALL_CANCEL = 9;
constexpr UINT LQMB_DEFBUTTON5 = 0x400;
constexpr UINT LQMB_DEFBUTTON6 = 0x500;
constexpr UINT MB_HELP = 0x4000;
constexpr UINT MB_SETFOREGROUND = 0x10000;
constexpr UINT MB_TOPMOST = 0x40000;
constexpr UINT LQMB_CHECK_DONTASK = 0x01000000;
constexpr UINT LQMB_CHECK_DONTTELL = 0x02000000;
constexpr UINT LQMB_CHECK_DONTSHOW = 0x04000000;
constexpr UINT LQMB_YESALL = 0x08000000;
constexpr UINT LQMB_NOALL = 0x10000000;
constexpr UINT LQMB_BUILTIN_CAPTIONS = 0x20000000;
constexpr UINT LQMB_SILENT = 0x40000000;
// Added to the result when the countdown pressed the default button.
constexpr UINT LQMB_TIMEDOUT = 0x80000000;

constexpr int LQID_SKIP = 14;
constexpr int LQID_SKIPALL = 15;
constexpr int LQID_IGNOREALL = 16;
constexpr int LQID_YESALL = 19;
constexpr int LQID_NOALL = 20;
// Caller-defined buttons are 23 to 26 in list order.
constexpr int LQID_CUSTOM1 = 23;

// Control ids inside the box.
constexpr int LQMB_ID_ICON = 1000;
constexpr int LQMB_ID_MESSAGE = 1001;
constexpr int LQMB_ID_HELP = 300;
constexpr int LQMB_ID_REPORT = 301;
constexpr int LQMB_ID_CHECKBOX = 5555;

struct LQ_MESSAGEBOX_PARAMS
{
    UINT nHelpContext = 0;           // 0: keyword search
    int nCountdownSeconds = 0;       // 1000 or more: 10
    int nLockSeconds = 0;            // 1000 or more: 10
    int nLeft = 0, nTop = 0;         // both 0: automatic placement
    DWORD dwLayout = 0;              // bit 0: buttons right-aligned
    HMODULE hStringModule = nullptr; // replaced by the control library's resource module
    HMODULE hIconModule = nullptr;   // null: the program
    UINT nIconId = 0;                // RT_ICON resource (an image file's bytes)
    char szIconName[MAX_PATH] = {};  // icon of the theme, when nIconId is 0
    UINT nButtonsId = 0;             // string with the caller's captions, "\n" between them
    char szButtons[MAX_PATH] = {};
    UINT nReportCaptionId = 0;
    char szReportCaption[MAX_PATH] = {};
    char szCompany[MAX_PATH] = {}; // company part of the registry key of remembered answers
    LPCSTR pszAnswerKey = nullptr; // null or empty: answers are not remembered
    int nAnswerKeyNumber = 0;
    DWORD dwReportData = 0;
    void (*pfnReport)(LPCSTR message, DWORD data) = nullptr; // null: no Report button
};

// The button's id (low 16 bits), with the check-box bit of the style when it was ticked and LQMB_TIMEDOUT
// when the countdown pressed it. text: a text, or a string id of the library below 0x10000; caption: null
// or empty gives "Error". A remembered answer is returned at once without a box.
LQUIEX_EXPORT int LQMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style,
                               const LQ_MESSAGEBOX_PARAMS* params = nullptr);

// Timers of the countdown and the lock; tests install their own to advance time.
class LQUIEX_EXPORT CLQMessageBoxTimers
{
public:
    virtual ~CLQMessageBoxTimers();
    // Calls tick every intervalMs until Stop; returns an id above 0.
    virtual int Start(UINT intervalMs, std::function<void()> tick) = 0;
    virtual void Stop(int id) = 0;
};
// Null: Qt timers. The object is not owned.
LQUIEX_EXPORT void LQF_SetMessageBoxTimers(CLQMessageBoxTimers* timers);

// Opens a help file at a context (0: keyword search). There is no viewer for these files on this
// platform: the default handler opens nothing. Returns the previous handler.
using LQHelpHandler = std::function<void(const CString& helpFile, UINT context)>;
LQUIEX_EXPORT LQHelpHandler LQF_SetHelpHandler(LQHelpHandler handler);
LQUIEX_EXPORT void LQF_ShowHelp(const CString& helpFile, UINT context);
