#pragma once
// Makes a module the source of resources while it lives.

#include <lqbase/lqbase_export.h>

#include <mfcwnd/CWinApp.h>

class LQBASE_EXPORT CLQResourceHandle
{
public:
    explicit CLQResourceHandle(HINSTANCE module) : m_previous(AfxGetResourceHandle())
    {
        AfxSetResourceHandle(module);
    }
    ~CLQResourceHandle() { AfxSetResourceHandle(m_previous); }
    CLQResourceHandle(const CLQResourceHandle&) = delete;
    CLQResourceHandle& operator=(const CLQResourceHandle&) = delete;

private:
    HINSTANCE m_previous;
};
