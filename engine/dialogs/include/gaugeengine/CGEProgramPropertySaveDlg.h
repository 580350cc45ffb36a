#pragma once
// The save page of the program wizard: the program tool's icons, name and description. Every change in
// the name or description edit goes to the tool at once.

#include <gaugeengine/gaugeengine_export.h>

#include <lquiex/CLQResizeGroupBox.h>
#include <lquiex/CLQWizardPage.h>

#include <mfc/CString.h>

class CGETool;

class GAUGEENGINE_EXPORT CGEProgramPropertySaveDlg : public CLQWizardPage
{
public:
    static constexpr UINT kTemplate = 19190;
    // Icon files larger than this are not read.
    static constexpr long long kMaxIconFileBytes = 4 * 1024 * 1024;

    CGEProgramPropertySaveDlg();
    void SetTool(CGETool* tool) { m_tool = tool; }
    BOOL OnCreatePage() override;
    BOOL OnSetActive() override;
    // The name and then the description must not be empty.
    BOOL OnWizardFinish() override;
    // A 24-bit picture of 32 x 32 (large) or 16 x 16 becomes the tool's icon: 1. Anything else is
    // refused with its box: 0.
    int LoadIcon(const CString& path, int large);
    // The "..." buttons: the engine's image-file open dialog, then LoadIcon; 1 when an icon was taken.
    int BrowseIcon(int large);

private:
    void Show();
    CGETool* m_tool = nullptr;
    bool m_showing = false;
    CLQResizeGroupBox m_iconGroup;
    CLQResizeGroupBox m_descriptionGroup;
};
