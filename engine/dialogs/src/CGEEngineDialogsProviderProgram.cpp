/*
 * Runs the program wizard modally without a parent window; a null program gives IDCANCEL and no
 * dialog is built.
 */
#include <gaugeengine/CGEEngineDialogsProvider.h>

#include <gaugeengine/CGEProgramPropertyDlg.h>

INT_PTR CGEEngineDialogsProvider::RunProgramProperty(CGEProgramBase* program,
                                                     CGEProgramPropertyUIOption* option, UINT icon)
{
    if (!program)
        return IDCANCEL;
    CGEProgramPropertyDlg dialog(program, option, nullptr, icon);
    return dialog.DoModal();
}
