#pragma once
// Shows the application's wait cursor while it lives.

#include <lqbase/lqbase_export.h>

#include <mfcwnd/CWinApp.h>

class LQBASE_EXPORT CLQWaitCursor
{
public:
    explicit CLQWaitCursor(CWinApp* app) : m_app(app)
    {
        if (m_app)
            m_app->DoWaitCursor(1);
    }
    ~CLQWaitCursor()
    {
        if (m_app)
            m_app->DoWaitCursor(0);
    }
    CLQWaitCursor(const CLQWaitCursor&) = delete;
    CLQWaitCursor& operator=(const CLQWaitCursor&) = delete;

private:
    CWinApp* m_app;
};
