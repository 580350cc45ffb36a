/*
 * Opens the engine's tool dialogs modally and returns their result code. The requests that start
 * from a measure, program or input share runOn, which builds the dialog and passes it to the
 * provider's Run. RunInputToolProperty does the same by hand because it carries a tool id in and
 * out.
 */
#include <gaugeengine/CGEEngineDialogProvider.h>

#include <gaugeengine/CGEDetailResultDlg.h>
#include <gaugeengine/CGEEditInputObjectDlg.h>
#include <gaugeengine/CGEInputToolPropertyDlg.h>
#include <gaugeengine/CGEMeasureModePropertyDlg.h>
#include <gaugeengine/CGEMeasureToolPropertyDlg.h>

#include <mfcwnd/MessageBox.h>

namespace {

// A null source opens nothing and counts as cancelled. The type of the source selects the dialog's
// constructor, and the dialog lives only for the run.
template <class Dialog, class Source> INT_PTR runOn(Source* source, const auto& run)
{
    if (!source)
        return IDCANCEL;
    Dialog dialog(source, nullptr);
    return run(dialog);
}

} // namespace

INT_PTR CGEEngineDialogProvider::RunDetailResult(CGEMeasureBase* measure)
{
    return runOn<CGEDetailResultDlg>(measure, [this](CDialog& d) { return Run(d); });
}

INT_PTR CGEEngineDialogProvider::RunDetailResult(CGEProgramBase* program)
{
    return runOn<CGEDetailResultDlg>(program, [this](CDialog& d) { return Run(d); });
}

INT_PTR CGEEngineDialogProvider::RunEditInputObject(CGEInputBase* input)
{
    return runOn<CGEEditInputObjectDlg>(input, [this](CDialog& d) { return Run(d); });
}

INT_PTR CGEEngineDialogProvider::RunMeasureToolProperty(CGEMeasureBase* measure)
{
    return runOn<CGEMeasureToolPropertyDlg>(measure, [this](CDialog& d) { return Run(d); });
}

INT_PTR CGEEngineDialogProvider::RunProgramToolProperty(CGEProgramBase* program)
{
    return runOn<CGEMeasureToolPropertyDlg>(program, [this](CDialog& d) { return Run(d); });
}

INT_PTR CGEEngineDialogProvider::RunMeasureModeProperty(CGEMeasureBase* measure)
{
    return runOn<CGEMeasureModePropertyDlg>(measure, [this](CDialog& d) { return Run(d); });
}

INT_PTR CGEEngineDialogProvider::RunInputToolProperty(CLQGUID& tool)
{
    CGEInputToolPropertyDlg dialog;
    dialog.m_toolID = tool;
    const INT_PTR result = Run(dialog);
    // The caller's id is replaced only on OK; with another result it keeps its value.
    if (result == IDOK)
        tool = dialog.m_toolID;
    return result;
}
