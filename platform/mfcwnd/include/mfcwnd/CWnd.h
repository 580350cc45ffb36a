#pragma once
// The framework's window: a Qt widget with a window handle of the message layer. Messages sent or
// posted to the handle reach WindowProc on the thread that created the window (the UI thread).

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfc/CObject.h>

#include <win32/Message.h>
#include <win32/WindowInput.h>

#include <gdi/GdiObject.h>

#include <mfc/CPoint.h>
#include <mfc/CRect.h>

#include <QWidget>

#include <map>

using DISPID = LONG;
using VARTYPE = unsigned short;
struct GUID;
using CLSID = GUID;

class CDC;
class CLQControlSite;
class QScrollBar;
struct CREATESTRUCT;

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
    // parent gives a top-level widget. Shown only with WS_VISIBLE: without it a child stays hidden when
    // its parent is shown. FALSE when it already exists or the parent is not a window.
    virtual BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                        UINT id, void* context = nullptr);
    BOOL DestroyWindow();
    // Makes this window (without a handle yet) the control `id` of parent (or of a window inside it):
    // this window's own class is created with the control's style, text, place, state and id, takes
    // its place in the z- and tab order and becomes the buddy of up-downs that had the control as
    // theirs; the control's window goes. FALSE when there is no such control or this window exists.
    BOOL SubclassDlgItem(UINT id, CWnd* parent);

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

    // ---- Control containment (mfcwnd/OleControl.h) ---------------------------------------------
    // Creates the control registered for the class id as this window, a child of parent with the id;
    // FALSE for an unregistered class id, a parent that is no window, or when this window exists.
    BOOL CreateControl(const CLSID& clsid, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                       UINT id, void* persist = nullptr, BOOL storage = FALSE,
                       const char* licenseKey = nullptr);
    // Calls dispatch member `member` of the hosted control: the arguments after paramInfo have its VTS_
    // types; the result (VT_EMPTY: none) is stored at `result` as VT_I2 short, VT_I4 LONG, VT_BOOL BOOL,
    // VT_I8 long long or VT_VARIANT COleVariant. Throws COleDispatchException when the control rejects
    // the call or this window hosts none.
    void InvokeHelper(DISPID member, WORD flags, VARTYPE returnType, void* result, const BYTE* paramInfo,
                      ...);
    // The event sink map: an event of child control `controlId`; FALSE when no entry handles it.
    virtual BOOL OnControlEvent(UINT controlId, DISPID eventId);

    // ---- Painting, input, own scroll bars, timers, capture and cursor ----------------------------
    // Qt events become the window messages below (sent through WindowProc), and WindowProc hands
    // them to the handlers; a handler's default processing is Default(). The client area is the
    // widget less the visible scroll bars (vertical at the right, horizontal at the bottom); it is
    // painted from a client-size 32-bit back buffer, which the window DC draws into.
public:
    static constexpr int SCROLLBAR_EXTENT = 17;

    void GetClientRect(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const;
    void ScreenToClient(LPPOINT point) const;
    // Moves and sizes the window (parent client coordinates); WM_SIZE follows when the client changes.
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void ModifyStyle(DWORD remove, DWORD add);
    CWnd* GetParent() const;

    // Invalidation marks the window for a WM_PAINT; an erase also sends WM_ERASEBKGND before it.
    void Invalidate(BOOL erase = TRUE) { InvalidateRect(nullptr, erase); }
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    void ValidateRect(LPCRECT rect);
    BOOL GetUpdateRect(LPRECT rect, BOOL erase = FALSE) const;
    // Sends WM_PAINT at once when the window is invalid.
    void UpdateWindow();
    // While locked, invalidations collect and nothing is painted.
    BOOL LockWindowUpdate();
    void UnlockWindowUpdate();
    // The window DC: draws into the back buffer in client coordinates. ReleaseDC shows the buffer.
    CDC* GetDC();
    int ReleaseDC(CDC* dc);
    // Moves the client pixels by (dx, dy) and invalidates what is uncovered.
    void ScrollWindow(int dx, int dy, LPCRECT rect = nullptr, LPCRECT clip = nullptr);
    // A copy of the back buffer (client size, Format_RGB32).
    QImage ClientBufferImage() const;
    // The memory DC of the back buffer (the window DC's handle), and the call that puts what was drawn
    // into it on the screen.
    HDC GetBackBufferDC();
    void ShowBackBuffer();

    // The window's own scroll bars (SB_HORZ, SB_VERT; SB_BOTH where the call allows it). A range
    // that needs no bar hides it unless SIF_DISABLENOSCROLL is given; the position stays within
    // nMin..GetScrollLimit. Showing or hiding a bar changes the client area and WS_HSCROLL/WS_VSCROLL.
    BOOL SetScrollInfo(int bar, LPSCROLLINFO info, BOOL redraw = TRUE);
    BOOL GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask = SIF_ALL) const;
    int SetScrollPos(int bar, int pos, BOOL redraw = TRUE);
    int GetScrollPos(int bar) const;
    void SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw = TRUE);
    void GetScrollRange(int bar, int* minPos, int* maxPos) const;
    // nMax - (nPage - 1): the largest position; 0 for a bar never set.
    int GetScrollLimit(int bar) const;
    void ShowScrollBar(UINT bar, BOOL show = TRUE);
    // For the window's own bars: shows or hides them (as the framework does without bar controls).
    void EnableScrollBarCtrl(int bar, BOOL enable = TRUE);
    // The window rectangle for a client rectangle (adjustType 1: outside the bars as well).
    virtual void CalcWindowRect(LPRECT rect, UINT adjustType = 0);
    // Separate scroll-bar controls are not used: always null.
    virtual CWnd* GetScrollBarCtrl(int bar) const;
    // The Qt bar of a direction while it is shown, else null (for tests and styling).
    QScrollBar* ScrollBarWidget(int bar) const;

    // WM_TIMER with the id every elapse milliseconds; the same id restarts. The proc must be null.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, void* proc);
    BOOL KillTimer(UINT_PTR id);
    CWnd* SetCapture();
    static CWnd* GetCapture();
    static BOOL ReleaseCapture();
    CWnd* SetFocus();
    static CWnd* GetFocus();

protected:
    virtual int OnCreate(CREATESTRUCT* createStruct);
    virtual void OnDestroy();
    virtual void OnPaint();
    virtual BOOL OnEraseBkgnd(CDC* dc);
    virtual void OnSize(UINT type, int cx, int cy);
    virtual BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    virtual void OnSetFocus(CWnd* oldWnd);
    virtual void OnKillFocus(CWnd* newWnd);
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    virtual void OnLButtonUp(UINT nFlags, CPoint point);
    virtual void OnLButtonDblClk(UINT nFlags, CPoint point);
    virtual void OnRButtonDown(UINT nFlags, CPoint point);
    virtual void OnRButtonUp(UINT nFlags, CPoint point);
    virtual void OnMouseMove(UINT nFlags, CPoint point);
    virtual BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    virtual void OnContextMenu(CWnd* wnd, CPoint point);
    virtual void OnHScroll(UINT nSBCode, UINT nPos, CWnd* scrollBar);
    virtual void OnVScroll(UINT nSBCode, UINT nPos, CWnd* scrollBar);
    virtual void OnTimer(UINT_PTR id);
    // DefWindowProc of the message being handled.
    LRESULT Default();
    // Hands a standard message to its handler; false for messages without one.
    bool DispatchStandardMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    struct ScrollBarState
    {
        SCROLLINFO info{sizeof(SCROLLINFO), 0, 0, 0, 0, 0, 0};
        bool set = false;
        bool visible = false;
        QScrollBar* widget = nullptr;
    };
    struct CurrentMessage
    {
        UINT message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
    };
    void LayoutScrollBars();
    void SetBarVisible(int bar, bool visible);
    void SyncBarWidget(int bar);
    void ScrollBarAction(int bar, int action);
    void CheckClientSize();
    void EnsureBackBuffer();
    void FreeBackBuffer();
    void PaintNow();
    LRESULT SendMouse(UINT message, const QMouseEvent* event);

    ScrollBarState m_bars[2];
    CurrentMessage m_current;
    SIZE m_clientSize{-1, -1};
    HDC m_backDC = nullptr;
    HGDIOBJ m_backBitmap = nullptr;
    HGDIOBJ m_backStock = nullptr;
    bool m_updatePending = false;
    bool m_erasePending = false;
    bool m_inPaint = false;
    int m_lockUpdate = 0;
    std::map<int, UINT_PTR> m_timers; // Qt timer id -> window timer id
    // ---- end of painting, input, scroll bars, timers and capture --------------------------------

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
    void ReleaseControlSite();
    CLQControlSite* m_controlSite = nullptr;
};
