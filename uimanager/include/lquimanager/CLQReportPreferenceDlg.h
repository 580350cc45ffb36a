#pragma once
// "Report Setting Manager" (dialog 12520): the report settings in use ("Showing Properties") and the
// others ("Hidden Properties"). Moves and renames reach the settings only on OK or Save; Delete removes
// the setting and its file at once. The showing list never loses its last entry.

#include <lquimanager/lquimanager_export.h>

#include <lquiex/CLQDialog.h>

class CListBox;
class CCmdUI;

constexpr UINT IDD_LQREPORT_PREFERENCE = 12520;
constexpr UINT IDC_LQREPORT_PREF_HIDDEN = 12523;
constexpr UINT IDC_LQREPORT_PREF_SHOWING = 12524;
constexpr UINT IDC_LQREPORT_PREF_SAVE = 12525;
constexpr UINT IDC_LQREPORT_PREF_RENAME = 12526;
constexpr UINT IDC_LQREPORT_PREF_DELETE = 12527;
constexpr UINT IDC_LQREPORT_PREF_TO_HIDDEN = 12528;
constexpr UINT IDC_LQREPORT_PREF_TO_SHOWING = 12529;

class LQUIMANAGER_EXPORT CLQReportPreferenceDlg : public CLQDialog
{
public:
    explicit CLQReportPreferenceDlg(CWnd* parent = nullptr);

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    int IsModified() const { return m_bModified; }

protected:
    virtual void OnLBRegistSelChanged();
    virtual void OnLBDisplaySelChanged();

    void OnBnClickedLeft();
    void OnBnClickedRight();
    void OnBnClickedButtonRename();
    void OnBnClickedButtonDelete();
    void OnBnClickedButtonSave();
    void OnUpdateLeftButton(CCmdUI* ui);
    void OnUpdateRightButton(CCmdUI* ui);
    void OnUpdateRenameButton(CCmdUI* ui);
    void OnUpdateDeleteButton(CCmdUI* ui);
    void OnUpdateSaveButton(CCmdUI* ui);

    CListBox* GetSelectedListBox() const;
    CListBox* GetUnSelectedListBox() const;
    void UpdateDataFromControl();

private:
    CListBox* Hidden() const;
    CListBox* Showing() const;
    void Move(CListBox* from, CListBox* to);

    int m_bModified = 0;
};
