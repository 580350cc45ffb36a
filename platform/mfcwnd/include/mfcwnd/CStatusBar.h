#pragma once
// A status bar: a row of panes along the bottom of its parent, each with an id and a text. Pane 0 (or a
// pane with SBPS_STRETCH) takes the width the others leave; the others are as wide as their indicator
// string. WM_SETTEXT sets the text of pane 0.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfcwnd/CWnd.h>

#include <mfc/CString.h>

#include <vector>

constexpr UINT AFX_IDW_STATUS_BAR = 0xE801;
constexpr UINT ID_SEPARATOR = 0;
constexpr UINT SBPS_NORMAL = 0x0000;
constexpr UINT SBPS_NOBORDERS = 0x0100;
constexpr UINT SBPS_POPOUT = 0x0200;
constexpr UINT SBPS_DISABLED = 0x04000000;
constexpr UINT SBPS_STRETCH = 0x08000000;

// The framework's idle text of the message pane (string AFX_IDS_IDLEMESSAGE of the resource search,
// "Ready" when no module has it).
MFCWNDLAYER_EXPORT CString AfxLoadIdleMessage();

class MFCWNDLAYER_EXPORT CStatusBar : public CWnd
{
    DECLARE_DYNAMIC(CStatusBar)

public:
    CStatusBar() = default;
    using CWnd::Create;

    // A bar at the bottom of the parent's client area that follows the parent's size.
    virtual BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE, UINT id = AFX_IDW_STATUS_BAR);
    // One pane per id; ids other than ID_SEPARATOR name the string that gives the pane its width and
    // first text. FALSE for a negative count or a null array with a positive count.
    BOOL SetIndicators(const UINT* ids, int count);
    int GetCount() const { return static_cast<int>(m_panes.size()); }
    UINT GetItemID(int index) const;
    // The pane of an id; -1 when none has it.
    int CommandToIndex(UINT id) const;
    BOOL SetPaneText(int index, LPCSTR text, BOOL update = TRUE);
    CString GetPaneText(int index) const;
    void SetPaneInfo(int index, UINT id, UINT style, int width);
    void GetPaneInfo(int index, UINT& id, UINT& style, int& width) const;
    // The pane's rectangle inside its border, in the bar's client coordinates; empty for a bad index.
    void GetItemRect(int index, LPRECT rect) const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* e) override;

private:
    struct Pane
    {
        UINT id = ID_SEPARATOR;
        UINT style = SBPS_NORMAL;
        int width = 0;
        CString text;
    };
    void FollowParent();
    bool IsStretch(int index) const;

    std::vector<Pane> m_panes;
};
