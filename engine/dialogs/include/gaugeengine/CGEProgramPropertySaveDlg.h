#pragma once
// The save page of the program wizard: the program tool's icons, name and description.

#include <gaugeengine/gaugeengine_export.h>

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

private:
    void Show();
    CGETool* m_tool = nullptr;
};
