#pragma once
// A kit resource manager bound to a module: texts come from that module's strings first, then from the
// kit's own texts. Each GUI module installs one bound to its language module.

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiResourceManager.h>

class LQUIEX_EXPORT CLQResourceManager : public LQUiResourceManager
{
public:
    explicit CLQResourceManager(HINSTANCE module = nullptr) : m_hModule(module) {}
    CLQResourceManager(const CLQResourceManager&) = default;
    CLQResourceManager& operator=(const CLQResourceManager&) = default;

    BOOL LoadString(CString* out, UINT id) override;
    void SetInstance(HINSTANCE module) { m_hModule = module; }
    HINSTANCE GetInstance() const { return m_hModule; }

private:
    HINSTANCE m_hModule;
};
