#pragma once
// The command page of the program wizard: send to Excel through a report setting, save as a CSV file
// (a new name in a folder, or a chosen file), print, delete the report data. The group boxes' titles
// switch their contents; each click goes to the program's commands at once, Finish stores the texts.

#include <gaugeengine/gaugeengine_export.h>

#include <lquiex/CLQBrowseEdit.h>
#include <lquiex/CLQGroupCheckBox.h>
#include <lquiex/CLQGroupRadioBox.h>
#include <lquiex/CLQWizardPage.h>

class CFileDialog;
class CGEProgramBase;
class CGEProgramPropertyUIOption;

// The CSV file edit: its browse button opens the one save dialog all pages of the process share, on
// the edit's path.
class GAUGEENGINE_EXPORT CGECSVFileBrowseEdit : public CLQBrowseEdit
{
public:
    void OnBrowse() override;
    // The shared dialog, made on first use.
    static CFileDialog& GetSaveDialog();
};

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

    CLQGroupCheckBox& GetSendToExcelBox() { return m_excel; }
    CLQGroupCheckBox& GetSaveAsFileBox() { return m_saveAsFile; }
    CLQGroupRadioBox& GetNewNameBox() { return m_newName; }
    CLQGroupRadioBox& GetSelectFileBox() { return m_selectFile; }

private:
    void OnClicked(int id);

    CGEProgramBase* m_program = nullptr;
    CGEProgramPropertyUIOption* m_option = nullptr;
    CLQGroupCheckBox m_excel;
    CLQGroupCheckBox m_saveAsFile;
    CLQGroupRadioBox m_newName;
    CLQGroupRadioBox m_selectFile;
    CLQBrowseEdit m_folder;
    CGECSVFileBrowseEdit m_file;
};
