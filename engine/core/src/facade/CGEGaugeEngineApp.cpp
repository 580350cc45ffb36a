#include <gaugeengine/CGEGaugeEngineApp.h>

namespace {

CGEGaugeEngineApp& application()
{
    static CGEGaugeEngineApp app;
    return app;
}

// Made at load, as the library's application object is.
[[maybe_unused]] const CGEGaugeEngineApp& g_loaded = application();

CWinThread* g_thread = nullptr;

} // namespace

CWinThread* GEGetEngineThread() { return g_thread ? g_thread : &application(); }

void GESetEngineThread(CWinThread* thread) { g_thread = thread; }
