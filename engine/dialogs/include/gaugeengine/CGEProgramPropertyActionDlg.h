#pragma once
// The action page of the program wizard: one row per recorded step of the list (input, align, measure,
// program, construct, relation, delete), a construct, relation or delete step with one sub-row per
// measure. Edit, Rename, Delete, Measure and Method work on the selected rows; each is enabled only for
// the rows it serves. A name changed by Rename or an edit dialog is also given to the same measure in
// the delete steps.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEActionRecord.h>

#include <lquiex/CLQReportControl.h>
#include <lquiex/CLQWizardPage.h>

#include <functional>

class CGEActionManager;

// The page's record list: a click tells the page that the selection may have changed; a double click
// asks for Edit instead of editing in place.
class GAUGEENGINE_EXPORT CGEActionReportControl : public CLQReportControl
{
public:
    std::function<void()> m_onClick;
    std::function<void()> m_onDoubleClick;

protected:
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
};

class GAUGEENGINE_EXPORT CGEProgramPropertyActionDlg : public CLQWizardPage
{
public:
    static constexpr UINT kTemplate = 19205;
    enum : int
    {
        kListId = 100,
        kPlaceholder = 19206,
        kEdit = 19207,
        kRename = 19208,
        kDelete = 19209,
        kMeasure = 19210,
        kMethod = 19211,
    };

    CGEProgramPropertyActionDlg();
    // The list to edit (not owned) and whether Delete may be used.
    void SetActionManager(CGEActionManager* actions, int canDelete);
    BOOL OnCreatePage() override;
    void OnDestroyPage() override;
    BOOL OnSetActive() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The rows again from the list.
    void Fill();
    // The buttons: each works on the selected rows and does nothing where its button would be disabled.
    void EditSelected();
    void RenameSelected();
    void DeleteSelected();
    void MeasureSelected();
    void MethodSelected();
    // Enables the buttons by the selected rows.
    void UpdateButtons();
    CGEActionReportControl& GetReportControl() { return m_list; }

private:
    // The one selected row; null when none or several are selected.
    CGEActionRecord* GetSingleSelected() const;
    // Names and icons again, then the rows.
    void Relayout();
    // The first measure of a delete step with this id takes the name.
    void PassNameOn(const CLQGUID& id, const CString& name);
    void PassNameOn(CGEActionRecord* record);

    CGEActionManager* m_actions = nullptr;
    int m_canDelete = 1;
    CGEActionReportControl m_list;
};
