#pragma once
// The framework's window: a Qt widget with a window handle of the message layer. Messages sent or
// posted to the handle reach WindowProc on the thread that created the window (the UI thread).

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfc/CObject.h>

#include <win32/Message.h>

#include <QWidget>

class MFCWNDLAYER_EXPORT CWnd : public QWidget, public CObject, public MessageTarget
{
    DECLARE_DYNAMIC(CWnd)

public:
    CWnd();
    // Destroys the window if it still exists.
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // The window of a handle when that window is a CWnd, else null.
    static CWnd* FromHandle(HWND hWnd);
    // A CWnd standing for the desktop (its handle is GetDesktopWindow()); never freed.
    static CWnd* GetDesktopWindow();

    // Creates the window's handle. A null or empty class name means the framework's default window
    // class. With WS_CHILD and a CWnd parent the widget becomes a child widget; the desktop or no
    // parent gives a top-level widget. Shown only with WS_VISIBLE. FALSE when it already exists or the
    // parent is not a window.
    virtual BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                        UINT id, void* context = nullptr);
    BOOL DestroyWindow();

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }
    UINT GetDlgCtrlID() const { return m_nID; }
    DWORD GetStyle() const { return m_dwStyle; }

    // Re-parents the handle (HWND_MESSAGE makes it a message-only window); the previous parent.
    HWND SetParent(HWND newParent);
    // SW_ show commands; a message-only window is never shown. The previous visibility.
    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const;
    void GetWindowRect(LPRECT rect) const;

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // The window procedure; the default handles WM_NCDESTROY and answers everything else with 0.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hWnd = nullptr;

protected:
    // Called after the handle is gone.
    virtual void PostNcDestroy() {}

    bool IsTargetVisible() const override;
    void ParentChanged(HWND newParent) override;
    QObject* TargetObject() override { return this; }
    bool TargetRect(RECT* rect) const override;
    bool TargetClientRect(RECT* rect) const override;
    bool TargetPlacement(WINDOWPLACEMENT* wp) const override;
    bool SetTargetPlacement(const WINDOWPLACEMENT& wp) override;
    bool SetTargetPos(const POINT* topLeft, const SIZE* size) override;

private:
    void ApplyShowCommand(UINT command);
    BOOL CreateHandle(LPCSTR windowName, DWORD style, const RECT& rect, HWND parent, UINT id);

    UINT m_nID = 0;
    DWORD m_dwStyle = 0;
};
