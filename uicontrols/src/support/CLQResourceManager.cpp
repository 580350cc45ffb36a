/*
 * Looks a string up with m_hModule bound first, and falls back to the base class lookup if that
 * fails.
 */
#include <lquiex/CLQResourceManager.h>

#include <lqbase/CLQResourceHandle.h>

BOOL CLQResourceManager::LoadString(CString* out, UINT id)
{
    if (!out)
        return FALSE;
    {
        CLQResourceHandle bound(m_hModule);
        CString text;
        if (text.LoadString(id)) {
            *out = text;
            return TRUE;
        }
    }
    return LQUiResourceManager::LoadString(out, id);
}
