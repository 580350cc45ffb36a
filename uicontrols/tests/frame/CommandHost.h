#pragma once
// A top-level window for the controls under test that records the messages they send it.

#include <mfcwnd/CWnd.h>
#include <mfcwnd/DialogMessages.h>

#include <testsupport/TestApp.h>

#include <vector>

struct SentMessage
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// The application exists before the window's widget.
struct WithTestApp
{
    WithTestApp() { lqtest::TestApp(); }
};

class CommandHost : private WithTestApp, public CWnd
{
public:
    CommandHost(int width = 300, int height = 200)
    {
        Create(nullptr, "host", WS_POPUP, RECT{0, 0, width, height}, nullptr, 0);
        show();
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND || message >= WM_USER)
            sent.push_back({message, wParam, lParam});
        return CWnd::WindowProc(message, wParam, lParam);
    }
    // The recorded messages of one number.
    std::vector<SentMessage> Of(UINT message) const
    {
        std::vector<SentMessage> found;
        for (const SentMessage& m : sent)
            if (m.message == message)
                found.push_back(m);
        return found;
    }
    std::vector<SentMessage> sent;
};
