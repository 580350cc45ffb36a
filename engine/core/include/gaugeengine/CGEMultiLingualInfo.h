#pragma once
// The engine's display language: which language module its texts, dialogs and bitmaps come from.

#include <gaugeengine/gaugeengine_export.h>

#include <lqappinfo/CLQResourceLibrary.h>

#include <win32/Types.h>

class GAUGEENGINE_EXPORT CGEMultiLingualInfo
{
public:
    CGEMultiLingualInfo() = default;
    // Frees the language module; the engine goes back to its built-in resources if it was theirs.
    ~CGEMultiLingualInfo();
    CGEMultiLingualInfo(const CGEMultiLingualInfo&) = delete;
    CGEMultiLingualInfo& operator=(const CGEMultiLingualInfo&) = delete;

    // Loads the engine's module of the language from the "UI" folder and makes it the engine's
    // resources and the control kit's resource manager; 1. 0 when the module is missing, lies outside
    // the "UI" folder or is no resource module: the current language stays.
    int SetLanguage(UINT language);
    // 9 (English, built in) until a module is loaded.
    UINT GetLanguage() const { return m_nLanguage; }
    // The loaded language module; null before any.
    HINSTANCE GetInstance() const { return m_library.GetHandle(); }

private:
    UINT m_nLanguage = 9;
    CLQResourceLibrary m_library;
};
