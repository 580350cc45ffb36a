#pragma once
// The rename dialog of the UI manager, which this library cannot link: the main program registers the
// function that runs it at start-up, tests a fake of their own.

#include <gaugeengine/gaugeengine_export.h>

#include <mfc/CString.h>
#include <win32/Types.h>

#include <functional>

class CWnd;

// Runs the dialog with `title` and `name` as initial text; IDOK (1) with the typed name in `name`.
using GERenameDialogFunction = std::function<INT_PTR(CString& name, const CString& title, CWnd* parent)>;

// Replaces the registered function; an empty one takes it back.
GAUGEENGINE_EXPORT void GESetRenameDialog(GERenameDialogFunction function);
// IDCANCEL without showing anything while none is registered.
GAUGEENGINE_EXPORT INT_PTR GERunRenameDialog(CString& name, const CString& title, CWnd* parent);
