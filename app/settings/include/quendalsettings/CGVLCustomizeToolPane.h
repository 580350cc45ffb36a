#pragma once
// A page of the "Customize Tools" dialog: the shown and the hidden tools of one engine tool manager,
// which the user moves between the two panels and orders there; applying hands both lists back.

#include <lquiex/CLQCustomizeToolWnd.h>

#include <gaugeengine/CGEToolPtrArray.h>

class CGEToolManager;

class CGVLCustomizeToolPane : public CLQCustomizeToolWnd
{
public:
    static constexpr UINT kShowGroup = 515;
    static constexpr UINT kHideGroup = 516;

    // The manager is not owned and may be null.
    CGVLCustomizeToolPane(CGEToolManager* manager, CWnd* parent = nullptr);

    CGEToolManager* GetToolManager() const { return m_pToolManager; }
    // The page's copies of the manager's lists.
    CGEToolPtrArray& GetShowTools() { return m_showTools; }
    CGEToolPtrArray& GetHideTools() { return m_hideTools; }

    BOOL OnInitDialog() override;
    void OnPreferenceApply() override;
    void OnPreferenceReset() override;

private:
    void AddItems();

    CGEToolPtrArray m_showTools;
    CGEToolPtrArray m_hideTools;
    CGEToolManager* m_pToolManager;
};
