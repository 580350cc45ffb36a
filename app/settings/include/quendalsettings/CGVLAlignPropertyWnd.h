#pragma once
// The "PCS" preference page (template 915): the part coordinate systems of the engine's alignment
// manager (single or multiple mode, colour and name of each, deletion), edited on a whole copy of the
// manager and committed on apply.

#include <gaugeengine/CGEAlignManager.h>

#include <lquiex/CLQColorPicker.h>
#include <lquiex/CLQPreferencePage.h>
#include <lquiex/CLQResizeGroupBox.h>

#include <functional>
#include <vector>

class CGEAlignBase;
class CListBox;

class CGVLAlignPropertyWnd : public CLQPreferencePage
{
public:
    static constexpr UINT IDD = 915;
    static constexpr const char* kPositionName = "AlignProperty Window";
    // The window icon when the page runs on its own.
    static constexpr UINT kIconId = 305;

    // The manager is not owned and may be null.
    CGVLAlignPropertyWnd(CGEAlignManager* manager, CWnd* parent = nullptr);

    CGEAlignManager* GetAlignManager() const { return m_pManager; }
    CGEAlignManager& GetWorkingManager() { return m_property; }

    // Called after an apply changed the live systems (the main frame refreshes the DRO pane's selector).
    static void SetAppliedHandler(std::function<void()> handler);

    BOOL OnInitDialog() override;
    void OnPreferenceApply() override;
    void OnPreferenceReset() override;
    LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam) override;

    // The list's lines; the user's actions on them.
    CListBox* GetList() const;
    CGEAlignBase* GetLineAlign(int line) const;
    void SelectLines(const std::vector<int>& lines, int current);
    void OnRename();
    void OnDelete();
    void OnDeleteAll();
    void OnMode(int multi);

private:
    void Refresh();
    void FillList();
    void ShowCurrentColor();
    void UpdateModified();
    void OnColor();
    int CurrentLine() const;
    int SelectedCount() const;

    CGEAlignManager* m_pManager;
    CGEAlignManager m_property;
    CLQColorPicker m_cpColor;
    CLQResizeGroupBox m_group;
};
