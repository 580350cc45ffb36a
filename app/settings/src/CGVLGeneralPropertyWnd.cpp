#include <quendalsettings/CGVLGeneralPropertyWnd.h>

#include <quendalsettings/CGVLConfig.h>

CGVLGeneralPropertyWnd::CGVLGeneralPropertyWnd(int* currentLanguage, CWnd* parent)
    : CLQPreferencePage(IDD, parent), m_pCurrentLanguage(currentLanguage),
      m_nLanguage(currentLanguage ? *currentLanguage : 0), m_mainUIOption(CGVLConfig::MainUIOption)
{
    SetSection(kPositionName);
}

CGVLGeneralPropertyWnd::~CGVLGeneralPropertyWnd()
{
    // The copy names the running program's capture folder: its destructor must not remove that folder.
    m_mainUIOption.m_strCaptureFolder.Empty();
}
