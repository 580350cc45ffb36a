#pragma once
// A frame window: a top-level (or child) window with a message bar (its descendant status bar with id
// AFX_IDW_STATUS_BAR) that shows command prompts, and an accelerator table whose keys become commands
// before the focused window sees them.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfcwnd/Accelerator.h>
#include <mfcwnd/CCmdTarget.h>
#include <mfcwnd/CWnd.h>
#include <mfcwnd/PreTranslate.h>

class CStatusBar;
struct CCreateContext;

class MFCWNDLAYER_EXPORT CFrameWnd : public CWnd, public CCmdTarget, public PreTranslateTarget
{
    DECLARE_DYNAMIC(CFrameWnd)

public:
    CFrameWnd();
    ~CFrameWnd() override;
    using CWnd::Create;

    // menuName and context are not used on this platform. Installs the input pre-translation.
    virtual BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                        CWnd* parent = nullptr, LPCSTR menuName = nullptr, DWORD exStyle = 0,
                        void* context = nullptr);
    // The status bar that shows prompts; null when the frame has none.
    virtual CWnd* GetMessageBar();
    // Takes the table (the frame destroys it); a previous table is destroyed.
    void SetAccelTable(HACCEL table);
    HACCEL GetDefaultAccelerator() const { return m_hAccelTable; }
    // Pane 0 of the message bar shows the text.
    void SetMessageText(LPCSTR text);
    void SetMessageText(UINT id);

    BOOL PreTranslateMessage(MSG* msg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    HACCEL m_hAccelTable = nullptr;

protected:
    // Runs OnCreateClient after the window's own creation; -1 when that fails.
    int OnCreate(CREATESTRUCT* createStruct) override;
    // The frame's client windows; FALSE makes the creation fail. The base makes none.
    virtual BOOL OnCreateClient(CREATESTRUCT* createStruct, CCreateContext* context);
    // WM_SETMESSAGESTRING: lParam a text, else wParam a string id (AFX_IDS_IDLEMESSAGE: the idle text).
    // Returns the id shown before.
    virtual LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnPopMessageString(WPARAM wParam, LPARAM lParam);

    UINT m_nIDLastMessage = 0;
};
