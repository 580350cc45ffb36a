#pragma once
// A child frame for a docking pane that needs its own bars above its content. Its accelerator keys
// become commands first; command prompts of its controls go to the main window's status bar.

#include <lquiex/lquiex_export.h>

#include <mfcwnd/CFrameWnd.h>

class LQUIEX_EXPORT CLQDockingFrame : public CFrameWnd
{
    DECLARE_DYNAMIC(CLQDockingFrame)

public:
    CLQDockingFrame();
    ~CLQDockingFrame() override;
    using CFrameWnd::Create;

    // A child frame (WS_CHILD, WS_CLIPSIBLINGS, WS_CLIPCHILDREN) on an empty rectangle.
    virtual BOOL Create(CWnd* parent);
    // This frame, made on first use; null when it cannot be made.
    virtual CWnd* CreatePane(CWnd* parent);

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnPopMessageString(WPARAM wParam, LPARAM lParam) override;
};
