#pragma once
// The engine library's application object, made when the library loads; the thread object its message
// and idle hooks drive.

#include <gaugeengine/gaugeengine_export.h>

#include <mfcwnd/CWinApp.h>

class GAUGEENGINE_EXPORT CGEGaugeEngineApp : public CWinApp
{
public:
    BOOL InitInstance() override { return CWinApp::InitInstance(); }
};

// The thread object of the engine's module state: the application object unless one was set.
GAUGEENGINE_EXPORT CWinThread* GEGetEngineThread();
// Puts another thread object (not owned) in its place, as an embedding host or a test does; null puts
// the application object back.
GAUGEENGINE_EXPORT void GESetEngineThread(CWinThread* thread);
