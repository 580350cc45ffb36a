#pragma once
// The image tiling add-on for its host: its part in the host's message loop and its display language.

#include <mosaicbuilder/mosaicbuilder_export.h>

#include <mfcwnd/DialogMessages.h>

#include <win32/Types.h>

class MOSAICBUILDER_EXPORT CMosaicBuilder
{
public:
    // The add-on has no idle work and takes no message of the host's loop: both return at once.
    static void OnIdle();
    static int PretranslateMessage(MSG* msg);
    // Loads the add-on's resource library of the language from the "UI" folder: 1; 0 keeps the current
    // one and its language.
    static int UpdateLanguage(UINT language);
    // 9 (English, built in) until a language module is loaded.
    static UINT GetLanguage();
};
