#pragma once
// The display language of the main program: read once at start-up from the registry, passed on to every
// library, and the program's own resource library for it loaded, falling back to the built-in (English)
// resources. A new choice takes effect at the next start.

#include <lqappinfo/CLQResourceLibrary.h>

#include <win32/Types.h>

class CGVLLanguage
{
public:
    CGVLLanguage() = default;
    // The resource library stays loaded until the object is destroyed.
    ~CGVLLanguage() = default;
    CGVLLanguage(const CGVLLanguage&) = delete;
    CGVLLanguage& operator=(const CGVLLanguage&) = delete;

    // The language value below the product's root; 9 (English) when it cannot be read. Returns 1.
    int ReadLanguage();
    // Stores m_nLanguage as the language value. Returns 1.
    int WriteLanguage();
    // 1 when the program's resource library for the language was loaded and is in use; 0 keeps the
    // resources in use and m_nLanguage as they were.
    int LoadResourceModule(UINT language);
    // The start-up: language descriptions, ReadLanguage, the application information, the libraries, the
    // program's resources, then the caption (string 57344) of the product's windows and message boxes.
    void UpdateLanguage();

    HMODULE GetResourceHandle() const { return m_library.GetHandle(); }

    UINT m_nLanguage = 9;

private:
    CLQResourceLibrary m_library;
};

// The process-wide object.
CGVLLanguage& GetGVLLanguage();
