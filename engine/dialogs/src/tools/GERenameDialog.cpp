/*
 * Holds one replaceable rename dialog function; GERunRenameDialog calls it, or returns IDCANCEL
 * and leaves the name alone when none is set.
 */
#include <gaugeengine/GERenameDialog.h>

#include <mfcwnd/MessageBox.h>

#include <utility>

namespace {

GERenameDialogFunction& registered()
{
    static GERenameDialogFunction function;
    return function;
}

} // namespace

void GESetRenameDialog(GERenameDialogFunction function) { registered() = std::move(function); }

INT_PTR GERunRenameDialog(CString& name, const CString& title, CWnd* parent)
{
    const GERenameDialogFunction& function = registered();
    return function ? function(name, title, parent) : IDCANCEL;
}
