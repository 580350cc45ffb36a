#pragma once
// The MDI child frame of every image-window group: it owns the image-window container, passes its life
// events to it, refuses to close while its active window is the live one, and resumes the live video when
// it becomes active.

#include <quendalimage/CGVLImageWndContainer.h>

#include <mfcwnd/CMDIFrameWnd.h>

class CGVLChildFrameWnd : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CGVLChildFrameWnd)

public:
    // The resource of the child frames (title, menu and accelerators).
    static constexpr UINT kResourceId = 110;
    // Tab colours the tab client asks for with kGetTabColorMessage.
    static constexpr UINT kGetTabColorMessage = 0x486;
    static constexpr LRESULT kLiveTabColor = 16777216;
    static constexpr LRESULT kTabColor = 16777223;
    // Turns the armed probe's direction (Tab).
    static constexpr UINT kChangeDirectionCommand = 1265;

    CGVLChildFrameWnd();
    ~CGVLChildFrameWnd() override;
    using CMDIChildWnd::Create;

    // A new child frame of the frame (CreateNewChild with this class and resource 110) with the shared
    // menu and accelerators; it becomes the current one. Null when it cannot be made.
    static CGVLChildFrameWnd* CreateImageFrame(CMDIFrameWnd* frame, HMENU menu, HACCEL accel);
    // The application's menu and accelerators of the child frames made later for new images.
    static void SetSharedMenu(HMENU menu, HACCEL accel);
    static HMENU GetSharedMenu();
    static HACCEL GetSharedAccel();

    BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                CMDIFrameWnd* parent) override;
    CGVLImageWndContainer& GetContainer() { return m_container; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    BOOL OnCreateClient(CREATESTRUCT* createStruct, CCreateContext* context) override;
    virtual void OnClose();
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnSize(UINT type, int cx, int cy) override;
    virtual void OnMDIActivate(BOOL activate, CWnd* activateWnd, CWnd* deactivateWnd);
    void OnChangeDirection();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CGVLImageWndContainer m_container;
    BOOL m_bMDIActive = FALSE;
};
