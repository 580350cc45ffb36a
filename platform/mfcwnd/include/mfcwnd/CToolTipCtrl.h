#pragma once
// A tooltip control: one text per tool window, shown by the window system while the mouse rests on
// the tool and the control is active. The maximum width only decides whether line breaks count.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfcwnd/CWnd.h>
#include <mfcwnd/DialogMessages.h>

#include <mfc/CString.h>

#include <QPointer>

#include <map>

class MFCWNDLAYER_EXPORT CToolTipCtrl : public CWnd
{
    DECLARE_DYNAMIC(CToolTipCtrl)

public:
    CToolTipCtrl() = default;
    ~CToolTipCtrl() override;
    using CWnd::Create;

    // A hidden popup owned by the window.
    virtual BOOL Create(CWnd* owner, DWORD style = 0);
    // One tool for the whole window; FALSE without a window.
    BOOL AddTool(CWnd* tool, LPCSTR text);
    void UpdateTipText(LPCSTR text, CWnd* tool);
    CString GetText(CWnd* tool) const;
    void Activate(BOOL active);
    BOOL IsActive() const { return m_active; }
    int SetMaxTipWidth(int width);
    int GetMaxTipWidth() const { return m_maxWidth; }
    // Mouse messages of the tools; the window system already follows the mouse here.
    void RelayEvent(MSG*) {}

private:
    void Apply();

    std::map<CWnd*, std::pair<QPointer<CWnd>, CString>> m_tools;
    BOOL m_active = TRUE;
    int m_maxWidth = -1;
};
