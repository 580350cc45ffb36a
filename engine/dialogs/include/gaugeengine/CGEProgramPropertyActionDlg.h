#pragma once
// The action page of the program wizard: one row per recorded step of the list (input, align, measure,
// program, construct, relation, delete), a construct, relation or delete step with one sub-row per
// measure. Delete removes the selected rows' steps; a sub-row removes its measure from its step, and a
// step left without sub-rows goes as well.

#include <gaugeengine/gaugeengine_export.h>

#include <lquiex/CLQReportControl.h>
#include <lquiex/CLQReportRecord.h>
#include <lquiex/CLQWizardPage.h>

class CGEActionManager;
class CLQAction;

// A row of the action list: the step it shows (not owned) and, for a sub-row, its index in the step.
class GAUGEENGINE_EXPORT CGEActionRecord : public CLQReportRecord
{
public:
    CGEActionRecord(CLQAction* action, int element = -1);
    CLQAction* GetAction() const { return m_action; }
    int GetElementIndex() const { return m_element; }

private:
    CLQAction* m_action;
    int m_element;
};

class GAUGEENGINE_EXPORT CGEProgramPropertyActionDlg : public CLQWizardPage
{
public:
    static constexpr UINT kTemplate = 19205;

    CGEProgramPropertyActionDlg();
    // The list to edit (not owned) and whether Delete may be used.
    void SetActionManager(CGEActionManager* actions, int canDelete);
    BOOL OnCreatePage() override;
    BOOL OnSetActive() override;

    // The rows again from the list.
    void Fill();
    // Deletes what the selected rows show.
    void DeleteSelected();
    CLQReportControl& GetReportControl() { return m_list; }

private:
    CGEActionManager* m_actions = nullptr;
    int m_canDelete = 1;
    CLQReportControl m_list;
};
