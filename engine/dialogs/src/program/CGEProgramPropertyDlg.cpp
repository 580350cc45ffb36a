/*
 * Builds a wizard whose pages are chosen by option flags. The constructor stores the program,
 * options and icon; OnInitDialog then sets icon and title, feeds each page that is switched on
 * with data from the program, and hands over to the base class. Without a program the wizard gets
 * no pages here.
 */
#include <gaugeengine/CGEProgramPropertyDlg.h>

#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGEProgramPropertyUIOption.h>

#include "support/GEDialogImages.h"

#include <QIcon>
#include <QPixmap>

namespace {
constexpr UINT kActionCaption = 18824;
constexpr UINT kActionDescription = 18825;
constexpr UINT kCommandCaption = 18826;
constexpr UINT kCommandDescription = 18827;
constexpr UINT kSaveCaption = 18830;
constexpr UINT kSaveDescription = 18831;
} // namespace

CGEProgramPropertyDlg::CGEProgramPropertyDlg(CGEProgramBase* program, CGEProgramPropertyUIOption* option,
                                             CWnd* parent, UINT icon)
    : CLQWizardDialog(kTemplate, parent), m_program(program), m_option(option), m_icon(icon)
{
    SetSection("ProgramProperty Dialog");
    SetPlaceholderID(kPlaceholder);
}

BOOL CGEProgramPropertyDlg::OnInitDialog()
{
    // Used when no options were passed, so the title and flag tests below need no null check.
    const CGEProgramPropertyUIOption fallback;
    const CGEProgramPropertyUIOption& option = m_option ? *m_option : fallback;
    const QPixmap icon = QPixmap::fromImage(GELoadDialogImage(m_icon ? m_icon : kDefaultIcon, RT_ICON));
    if (!icon.isNull())
        setWindowIcon(QIcon(icon));
    if (!option.GetTitle().IsEmpty())
        SetTitle(option.GetTitle());
    if (m_program) {
        if (option.GetFlag(4)) {
            m_action.SetActionManager(&m_program->GetActionManager(), option.GetFlag(7));
            m_action.SetCaption(kActionCaption, kActionDescription);
            AddPage(&m_action, CGEProgramPropertyActionDlg::kTemplate);
        }
        if (option.GetFlag(6)) {
            // Gets the caller's own pointer, not the fallback, so it can be null here.
            m_command.SetProgram(m_program, m_option);
            m_command.SetCaption(kCommandCaption, kCommandDescription);
            AddPage(&m_command, CGEProgramPropertyCommandDlg::kTemplate);
        }
        if (option.GetFlag(5)) {
            m_save.SetTool(&m_program->GetProgramTool());
            m_save.SetCaption(kSaveCaption, kSaveDescription);
            AddPage(&m_save, CGEProgramPropertySaveDlg::kTemplate);
        }
    }
    // Runs after the AddPage calls, so the base starts with the page list already built.
    return CLQWizardDialog::OnInitDialog();
}
