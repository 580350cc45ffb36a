/*
 * Gives a frame window its accelerators, its status bar prompts and its command routing. Prompts
 * set by ID travel as WM_SETMESSAGESTRING through WindowProc to OnSetMessageString, which loads
 * the string and passes it to the status bar child. WM_COMMAND is offered to OnCmdMsg before the
 * base class sees it.
 */
#include <mfcwnd/CFrameWnd.h>

#include <mfcwnd/CStatusBar.h>
#include <mfcwnd/WindowFunctions.h>

IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd()
{
    if (m_hAccelTable)
        DestroyAcceleratorTable(m_hAccelTable);
}

BOOL CFrameWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                       LPCSTR, DWORD, void*)
{
    AfxInstallPreTranslate();
    return CWnd::Create(className, windowName, style, rect, parent, 0);
}

int CFrameWnd::OnCreate(CREATESTRUCT* createStruct)
{
    if (CWnd::OnCreate(createStruct) == -1)
        return -1;
    // A FALSE from OnCreateClient becomes -1, which makes creation of the window fail.
    return OnCreateClient(createStruct, nullptr) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(CREATESTRUCT*, CCreateContext*) { return TRUE; }

CWnd* CFrameWnd::GetMessageBar()
{
    return CWnd::FromHandle(::GetDlgItem(m_hWnd, static_cast<int>(AFX_IDW_STATUS_BAR)));
}

// The frame takes ownership of the table and destroys it on replacement or in the destructor.
// Setting the same handle again must not destroy it, hence the comparison.
void CFrameWnd::SetAccelTable(HACCEL table)
{
    if (m_hAccelTable && m_hAccelTable != table)
        DestroyAcceleratorTable(m_hAccelTable);
    m_hAccelTable = table;
}

void CFrameWnd::SetMessageText(LPCSTR text)
{
    if (CWnd* bar = GetMessageBar())
        bar->SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : ""));
}

void CFrameWnd::SetMessageText(UINT id) { SendMessage(WM_SETMESSAGESTRING, id, 0); }

BOOL CFrameWnd::PreTranslateMessage(MSG* msg)
{
    return m_hAccelTable && msg && ::TranslateAccelerator(m_hWnd, m_hAccelTable, msg);
}

// Text in lParam wins over the ID in wParam. With both zero the bar keeps its text, but the
// remembered ID still becomes 0. The ID that was current before is returned.
LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    const UINT previous = m_nIDLastMessage;
    if (lParam) {
        SetMessageText(reinterpret_cast<LPCSTR>(lParam));
    } else if (wParam) {
        const UINT id = static_cast<UINT>(wParam);
        CString text;
        if (id == AFX_IDS_IDLEMESSAGE)
            text = AfxLoadIdleMessage();
        else
            text.LoadString(id);
        // A prompt string may carry its tip after a newline: the bar shows the prompt only.
        const int newline = text.Find('\n');
        // "Open a file\nOpen" is shown as "Open a file".
        SetMessageText(newline >= 0 ? text.Left(newline).GetString() : text.GetString());
    }
    m_nIDLastMessage = static_cast<UINT>(wParam);
    return previous;
}

LRESULT CFrameWnd::OnPopMessageString(WPARAM wParam, LPARAM lParam)
{
    return OnSetMessageString(wParam, lParam);
}

LRESULT CFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETMESSAGESTRING:
        return OnSetMessageString(wParam, lParam);
    case WM_POPMESSAGESTRING:
        return OnPopMessageString(wParam, lParam);
    case WM_COMMAND:
        // Accelerators arrive with 1 in the high word and are mapped to CN_COMMAND, so one handler
        // serves both a menu item and its shortcut. Other values pass through as notification
        // codes.
        if (OnCmdMsg(LOWORD(wParam),
                     static_cast<int>(HIWORD(wParam)) == 1 ? CN_COMMAND : static_cast<int>(HIWORD(wParam)),
                     nullptr, nullptr))
            return 0;
        break;
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
