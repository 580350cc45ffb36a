#pragma once
// The command page of the program wizard: send to Excel through a report setting, save as a CSV file
// (a new name in a folder, or a chosen file), print, delete the report data.

#include <gaugeengine/gaugeengine_export.h>

#include <lquiex/CLQWizardPage.h>

class CGEProgramBase;
class CGEProgramPropertyUIOption;

class GAUGEENGINE_EXPORT CGEProgramPropertyCommandDlg : public CLQWizardPage
{
public:
    static constexpr UINT kTemplate = 19170;

    CGEProgramPropertyCommandDlg();
    void SetProgram(CGEProgramBase* program, CGEProgramPropertyUIOption* option);
    BOOL OnCreatePage() override;
    BOOL OnSetActive() override;
    // Stores the commands; a chosen file without a path: "No file name exist." and 0.
    BOOL OnWizardFinish() override;

private:
    void EnableFileControls();

    CGEProgramBase* m_program = nullptr;
    CGEProgramPropertyUIOption* m_option = nullptr;
};
