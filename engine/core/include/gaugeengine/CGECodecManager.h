#pragma once
// The engine's image-file codec library, made on first use with its filters and dialog texts in the
// engine's current language.

#include <gaugeengine/gaugeengine_export.h>

#include <lqcodec/CLQCodecLibrary.h>

class GAUGEENGINE_EXPORT CGECodecManager
{
public:
    CGECodecManager() = default;
    ~CGECodecManager();
    CGECodecManager(const CGECodecManager&) = delete;
    CGECodecManager& operator=(const CGECodecManager&) = delete;

    // The library, made on the first call with the BMP, GIF, JPEG, PNG and TIFF filters registered in
    // that order; the same object afterwards.
    CLQCodecLibrary* GetCodecLibrary();

private:
    CLQCodecLibrary* m_pCodecLibrary = nullptr;
};

// The process-wide manager; callers never free it.
GAUGEENGINE_EXPORT CGECodecManager* GetGECodecManager();
