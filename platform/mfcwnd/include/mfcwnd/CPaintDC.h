#pragma once
// DCs of a window's client area: CPaintDC for WM_PAINT (validates the window when it goes) and
// CClientDC for drawing at any time (the drawing is shown when it goes).

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfc/CDC.h>

class CWnd;

class MFCWNDLAYER_EXPORT CClientDC : public CDC
{
public:
    explicit CClientDC(CWnd* wnd);
    ~CClientDC() override;

protected:
    CWnd* m_pWnd;
};

class MFCWNDLAYER_EXPORT CPaintDC : public CClientDC
{
public:
    explicit CPaintDC(CWnd* wnd) : CClientDC(wnd) {}
    ~CPaintDC() override;
};
