/*
 * Lets a host supply the engine's dialogs without the engine knowing them. The base class shows
 * nothing and answers IDCANCEL, and a derived object installed with GESetEngineDialogs overrides
 * what it can show. Callers fetch the current set on each use, so with nothing installed they
 * simply see a cancelled dialog.
 */
#include <gaugeengine/CGEEngineDialogs.h>

#include <mfcwnd/MessageBox.h>

namespace {
// Borrowed, not owned: whoever installs the object keeps it alive, and its destructor withdraws
// it.
CGEEngineDialogs* g_dialogs = nullptr;
} // namespace

CGEEngineDialogs::~CGEEngineDialogs()
{
    // An object that was already replaced must not withdraw its successor.
    if (g_dialogs == this)
        g_dialogs = nullptr;
}

INT_PTR CGEEngineDialogs::RunDetailResult(CGEMeasureBase*) { return IDCANCEL; }
INT_PTR CGEEngineDialogs::RunDetailResult(CGEProgramBase*) { return IDCANCEL; }
INT_PTR CGEEngineDialogs::RunEditInputObject(CGEInputBase*) { return IDCANCEL; }
INT_PTR CGEEngineDialogs::RunAngleProperty(CGEAngleProperty*) { return IDCANCEL; }
// The int reference stays unwritten here, so a caller has to give it a value beforehand.
INT_PTR CGEEngineDialogs::RunOptimumLine(CGEMeasurePtrArray&, int&) { return IDCANCEL; }
INT_PTR CGEEngineDialogs::RunOptimumCircle(CGEMeasurePtrArray&, GEObjectType, int&) { return IDCANCEL; }
INT_PTR CGEEngineDialogs::RunProgramProperty(CGEProgramBase*, CGEProgramPropertyUIOption*, UINT)
{
    return IDCANCEL;
}

INT_PTR CGEEngineDialogs::RunAlignInputKey(CGEAlignInputKeyData&) { return IDCANCEL; }

INT_PTR CGEEngineDialogs::RunRelationOrientation(const CLQGUID&, CGEMeasurePtrArray&,
                                                 CGEOptionDataOrientation&)
{
    return IDCANCEL;
}

INT_PTR CGEEngineDialogs::RunConstructOption(GEConstructDialog, const CLQGUID&, CGEMeasurePtrArray&,
                                             CGEOptionDataBase&, CGEOptionDataPtrArray&, int&)
{
    return IDCANCEL;
}

INT_PTR CGEEngineDialogs::RunInputToolProperty(CLQGUID&) { return IDCANCEL; }
INT_PTR CGEEngineDialogs::RunMeasureToolProperty(CGEMeasureBase*) { return IDCANCEL; }
INT_PTR CGEEngineDialogs::RunProgramToolProperty(CGEProgramBase*) { return IDCANCEL; }
INT_PTR CGEEngineDialogs::RunMeasureModeProperty(CGEMeasureBase*) { return IDCANCEL; }

// Null brings back the cancelling defaults.
void GESetEngineDialogs(CGEEngineDialogs* dialogs) { g_dialogs = dialogs; }

CGEEngineDialogs& GEGetEngineDialogs()
{
    static CGEEngineDialogs none;
    return g_dialogs ? *g_dialogs : none;
}
