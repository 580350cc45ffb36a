/*
 * Passes the host's messages and idle time to the engine's MFC thread object, with the engine's
 * resources active meanwhile, and forwards language requests to a single shared record.
 */
#include <gaugeengine/CGEGaugeEngine.h>

#include <gaugeengine/CGEGaugeEngineApp.h>
#include <gaugeengine/CGEMultiLingualInfo.h>

#include "CGEManageState.h"

namespace {

CGEMultiLingualInfo& languages()
{
    static CGEMultiLingualInfo info;
    return info;
}

} // namespace

int CGEGaugeEngine::PretranslateMessage(MSG* msg)
{
    // Nothing thrown may reach the host's message loop.
    try {
        CGEManageState state;
        return GEGetEngineThread()->PreTranslateMessage(msg) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

void CGEGaugeEngine::OnIdle()
{
    try {
        CGEManageState state;
        CWinThread* thread = GEGetEngineThread();
        // OnIdle returns zero when no idle work is left. If it asks for more at counts 0 and 1 and
        // declines at 2, it runs three times.
        for (LONG count = 0; thread->OnIdle(count); ++count) {
        }
    } catch (...) {
    }
}

int CGEGaugeEngine::UpdateLanguage(UINT language) { return languages().SetLanguage(language); }

UINT CGEGaugeEngine::GetLanguage() const { return languages().GetLanguage(); }

CGEGaugeEngine* GetGEGaugeEngine()
{
    static CGEGaugeEngine engine;
    return &engine;
}
