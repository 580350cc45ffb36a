#pragma once
// The "PCS" preference page (template 915): the part coordinate systems of the engine's alignment
// manager (single or multiple mode, colour and name of each, deletion).

#include <lquiex/CLQPreferencePage.h>

class CGEAlignManager;

class CGVLAlignPropertyWnd : public CLQPreferencePage
{
public:
    static constexpr UINT IDD = 915;
    static constexpr const char* kPositionName = "AlignProperty Window";

    // The manager is not owned and may be null.
    CGVLAlignPropertyWnd(CGEAlignManager* manager, CWnd* parent = nullptr);

    CGEAlignManager* GetAlignManager() const { return m_pManager; }

private:
    CGEAlignManager* m_pManager;
};
