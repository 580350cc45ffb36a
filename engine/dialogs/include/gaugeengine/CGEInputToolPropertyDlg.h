#pragma once
// "Select Input Tool": the shown input tools as a task panel of link items; "Assign" uses the chosen
// tool, "Not Assign" none. The caller stores the step's tool id before showing the dialog and reads it
// after OK; an empty id then means "Not Assign".

#include <gaugeengine/gaugeengine_export.h>

#include <lquiex/CLQResizeDialog.h>
#include <lquiex/CLQTaskPanel.h>

#include <lqdata/CLQGUID.h>

class LQUiTaskPanelItem;

class GAUGEENGINE_EXPORT CGEInputToolPropertyDlg : public CLQResizeDialog
{
public:
    static constexpr UINT kTemplate = 19155;
    enum : UINT
    {
        IDC_GROUP = 19156,
        IDC_ASSIGN = 19157,
        IDC_NOT_ASSIGN = 19158,
        IDC_PANEL = 19159,
        IDC_PLACEHOLDER = 19160,
    };
    static const char* SectionName() { return "SelectInputTool Dialog"; }

    explicit CGEInputToolPropertyDlg(CWnd* parent = nullptr);
    ~CGEInputToolPropertyDlg() override;

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The chosen tool; empty for none.
    CLQGUID m_toolID;

    CLQTaskPanel& GetTaskPanel() { return m_panel; }
    // The item of the current choice (null without shown tools).
    LQUiTaskPanelItem* GetChoiceItem() const { return m_choice; }
    // A click of the user on the item, as the panel reports it.
    void OnItemClick(LQUiTaskPanelItem* item);

private:
    void OnRadio();
    void SetAssign(bool assign);
    bool IsAssign();

    CLQTaskPanel m_panel;
    LQUiTaskPanelItem* m_choice = nullptr;
    CLQGUID m_choiceID;
};
