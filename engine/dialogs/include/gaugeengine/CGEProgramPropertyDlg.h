#pragma once
// "Program Edit": the wizard in which a measure or part program is edited: its recorded steps (action
// page), the commands run after it (command page) and its name, description and icons as a tool (save
// page). The option's flags 4 to 6 choose the pages, 7 to 10 enable controls; a title that is not empty
// replaces the window title. Pages never shown store nothing.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEProgramPropertyActionDlg.h>
#include <gaugeengine/CGEProgramPropertyCommandDlg.h>
#include <gaugeengine/CGEProgramPropertySaveDlg.h>

#include <lquiex/CLQWizardDialog.h>

class CGEProgramBase;
class CGEProgramPropertyUIOption;

class GAUGEENGINE_EXPORT CGEProgramPropertyDlg : public CLQWizardDialog
{
public:
    static constexpr UINT kTemplate = 19165;
    static constexpr int kPlaceholder = 19166;
    // The window icon when none is given.
    static constexpr UINT kDefaultIcon = 18391;

    // icon: an icon of the engine's resources, 0 for the default one.
    CGEProgramPropertyDlg(CGEProgramBase* program, CGEProgramPropertyUIOption* option, CWnd* parent = nullptr,
                          UINT icon = 0);
    BOOL OnInitDialog() override;

    CGEProgramPropertyActionDlg& GetActionPage() { return m_action; }
    CGEProgramPropertyCommandDlg& GetCommandPage() { return m_command; }
    CGEProgramPropertySaveDlg& GetSavePage() { return m_save; }

private:
    CGEProgramBase* m_program;
    CGEProgramPropertyUIOption* m_option;
    UINT m_icon;
    CGEProgramPropertyActionDlg m_action;
    CGEProgramPropertyCommandDlg m_command;
    CGEProgramPropertySaveDlg m_save;
};
