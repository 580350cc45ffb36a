/*
 * Runs the property dialog of a program modally, answering IDCANCEL when there is no program, and
 * hands out the single provider, which is created on the first call.
 */
#include <gaugeengine/CGEEngineDialogProvider.h>

#include <gaugeengine/CGEProgramPropertyDlg.h>

INT_PTR CGEEngineDialogProvider::RunProgramProperty(CGEProgramBase* program,
                                                    CGEProgramPropertyUIOption* option, UINT icon)
{
    if (!program)
        return IDCANCEL;
    CGEProgramPropertyDlg dialog(program, option, nullptr, icon);
    return dialog.DoModal();
}

CGEEngineDialogProvider& GetGEEngineDialogProvider()
{
    static CGEEngineDialogProvider provider;
    return provider;
}
