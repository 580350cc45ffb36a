#pragma once
// The engine library for its host: its part in the host's message loop and its display language.

#include <gaugeengine/gaugeengine_export.h>

#include <mfcwnd/DialogMessages.h>

#include <win32/Types.h>

class GAUGEENGINE_EXPORT CGEGaugeEngine
{
public:
    CGEGaugeEngine() = default;
    CGEGaugeEngine(const CGEGaugeEngine&) = delete;
    CGEGaugeEngine& operator=(const CGEGaugeEngine&) = delete;

    // Offers the message to the engine's thread object in the engine's resources; nonzero: handled, do
    // not dispatch it. An exception inside is caught and gives 0.
    static int PretranslateMessage(MSG* msg);
    // Gives the engine's thread object idle time (counts 0, 1, 2, ...) until it wants no more; an
    // exception inside ends it.
    static void OnIdle();

    // Switches the engine's resources to the language; 1, or 0 with the language unchanged.
    int UpdateLanguage(UINT language);
    UINT GetLanguage() const;
};

// The process-wide facade; callers never free it.
GAUGEENGINE_EXPORT CGEGaugeEngine* GetGEGaugeEngine();
