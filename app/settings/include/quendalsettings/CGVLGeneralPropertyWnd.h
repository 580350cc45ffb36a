#pragma once
// The "User Interface" preference page (template 863): the display language, the document and capture
// folders and the functions of the four-button switch, edited on working copies and stored on Apply.

#include <quendalsettings/CGVLMainUIOption.h>

#include <lquiex/CLQPreferencePage.h>

#include <vector>

class CComboBox;

class CGVLGeneralPropertyWnd : public CLQPreferencePage
{
public:
    static constexpr UINT IDD = 863;
    static constexpr const char* kPositionName = "GeneralProperty Window";
    // The window icon when the page runs on its own.
    static constexpr UINT kIconId = 300;
    // Document-folder methods, the entries of list 953.
    static constexpr int kMyDocumentFolder = 0;
    static constexpr int kProgramFolder = 1;
    static constexpr int kUserDefineFolder = 2;
    // The functions of the switch buttons, the entries of the four lists.
    static constexpr int kButtonFunctionCount = 9;

    // The live language value may be null; the page copies the program's main-UI option record.
    CGVLGeneralPropertyWnd(int* currentLanguage, CWnd* parent = nullptr);
    ~CGVLGeneralPropertyWnd() override;

    BOOL OnInitDialog() override;
    // Stores a changed language and document folder (with its method), the capture folder on every apply,
    // and the switch settings into the program's record.
    void OnPreferenceApply() override;
    // The language list and the switch settings again from the live values; the folders stay.
    void OnPreferenceReset() override;

    int* GetLiveLanguage() const { return m_pCurrentLanguage; }
    int GetLanguage() const { return m_nLanguage; }
    const CGVLMainUIOption& GetMainUIOption() const { return m_mainUIOption; }
    CString GetDocumentFolder() const { return m_strDocumentFolder; }
    int GetDocumentMethod() const { return m_nDocumentMethod; }
    CString GetCaptureFolder() const { return m_strCaptureFolder; }

private:
    int CurrentLanguage() const;
    CComboBox* Combo(UINT id) const;
    void FillLanguages();
    void FillSwitch();
    void EnableSwitchLists(bool enable);
    void ShowDocumentFolder();
    void OnLanguageChosen();
    void OnMethodChosen();
    void OnDocumentPath();
    void OnCapturePath();
    void OnSwitchClicked();
    void OnFunctionChosen();

    int* m_pCurrentLanguage = nullptr;
    int m_nLanguage = 0;
    CGVLMainUIOption m_mainUIOption;
    CString m_strDocumentFolder;
    int m_nDocumentMethod = kMyDocumentFolder;
    CString m_strCaptureFolder;
    std::vector<UINT> m_languageIds; // of the language list's entries
    bool m_bFilling = false;
};
