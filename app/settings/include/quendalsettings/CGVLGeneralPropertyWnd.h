#pragma once
// The "User Interface" preference page (template 863): the display language, the document and capture
// folders and the functions of the four-button switch, edited on working copies and stored on Apply.

#include <quendalsettings/CGVLMainUIOption.h>

#include <lquiex/CLQPreferencePage.h>

class CGVLGeneralPropertyWnd : public CLQPreferencePage
{
public:
    static constexpr UINT IDD = 863;
    static constexpr const char* kPositionName = "GeneralProperty Window";

    // The live language value may be null; the page copies the program's main-UI option record.
    CGVLGeneralPropertyWnd(int* currentLanguage, CWnd* parent = nullptr);
    ~CGVLGeneralPropertyWnd() override;

    int* GetLiveLanguage() const { return m_pCurrentLanguage; }
    int GetLanguage() const { return m_nLanguage; }
    const CGVLMainUIOption& GetMainUIOption() const { return m_mainUIOption; }

private:
    int* m_pCurrentLanguage = nullptr;
    int m_nLanguage = 0;
    CGVLMainUIOption m_mainUIOption;
};
