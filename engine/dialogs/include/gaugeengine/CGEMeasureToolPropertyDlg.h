#pragma once
// "Tool Property": the result rows of a measure, or of every measure of a program, with result names,
// judgment, nominal, tolerances and diagram flag, edited on a clone that OK hands back to the source.
// One record per supported result element; the first of a measure is the parent of its others. Typed
// nominals and tolerances count only when the whole text is a number (or a degree-minute-second angle
// "d.m.s" where the nominal shows angles in that form); otherwise the cell keeps its old value. The
// column layout is kept as "MeasureToolState_1.3" under the dialog's key, per program or object.

#include <gaugeengine/gaugeengine_export.h>

#include <lquiex/CLQReportControl.h>
#include <lquiex/CLQResizeDialog.h>

#include <mfc/CString.h>

#include <memory>

class CGEMeasureBase;
class CGEProgramBase;
class CGETool;
class CLQGraphicObjectBase;
class CLQReportColumn;

class GAUGEENGINE_EXPORT CGEMeasureToolPropertyDlg : public CLQResizeDialog
{
public:
    static constexpr UINT kTemplate = 19265;
    enum : UINT
    {
        IDC_LIST = 100,
        IDC_PLACEHOLDER = 19266,
        IDC_RESET = 19267,
    };
    static const char* StateValueName() { return "MeasureToolState_1.3"; }

    CGEMeasureToolPropertyDlg(CGEProgramBase* program, CWnd* parent = nullptr);
    CGEMeasureToolPropertyDlg(CGEMeasureBase* measure, CWnd* parent = nullptr);
    ~CGEMeasureToolPropertyDlg() override;

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDestroy() override;
    // WM_SYSCOLORCHANGE: the grid follows the button face.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Creates the columns.
    virtual void InitializeColumns();
    // Adds the records of one measure.
    virtual void AddMeasureRecords(CGEMeasureBase* measure);
    // Fills the whole list.
    virtual void UpdateRecords();

    CLQReportControl& GetReportControl() { return m_list; }
    // The registry key below the current user: product root, "\" and the section name.
    const CString& GetRegistryKey() const { return m_key; }
    int GetJudgmentColumn() const { return m_judgmentColumn; }
    CGEMeasureBase* GetMeasureClone() const { return m_measureClone; }
    CGEProgramBase* GetProgramClone() const { return m_programClone.get(); }
    // The column showing the item index, null when none.
    CLQReportColumn* GetColumn(int itemIndex) const;
    // A header check box clicked: every cell of the column takes its state.
    void OnHeaderCheck(CLQReportColumn* column);

protected:
    // The tool whose name and picture the title bar shows (null when none).
    CGETool* GetTitleTool() const;
    void MakeColumns(const UINT* captions, int count, const int* checkColumns, int checkCount);
    void AddRecords(CGEMeasureBase* measure, bool detail);
    void ComposeSection(const char* prefix);

    CGEProgramBase* m_program = nullptr;
    std::unique_ptr<CGEProgramBase> m_programClone;
    CGEMeasureBase* m_measure = nullptr;
    CGEMeasureBase* m_measureClone = nullptr;
    std::unique_ptr<CLQGraphicObjectBase> m_ownedClone;
    CLQReportControl m_list;
    int m_judgmentColumn = 2;
    CString m_key;
    CString m_caption;
    // The program place of the measure whose records are being added, -1 for none.
    int m_addingIndex = -1;

private:
    void Construct();
    void RestoreState();
    void SaveState();
    bool m_stateSaved = false;
};
