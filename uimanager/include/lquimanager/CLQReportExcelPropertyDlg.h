#pragma once
// "Report Property" (dialog 12530): edits the report settings in use, chosen in the drop-down of tool bar
// 12000. Save writes every setting; OK checks what the controls hold and keeps it only when valid; another
// setting chosen over unsaved edits, or Cancel with them, asks first (string 12295). The hardness dialog
// (12600) is this dialog on its own id table.

#include <lquimanager/lquimanager_export.h>

#include <lquimanager/CLQReportManagerUI.h>

#include <lquiex/CLQGroupCheckBox.h>
#include <lquiex/CLQResizeDialog.h>

#include <mfc/CArray.h>

#include <memory>
#include <vector>

class CCmdUI;
class CComboBox;
class CLQReportSettingProperty;
class CLQToolBarEx;

constexpr UINT IDD_LQREPORT_EXCEL_PROPERTY = 12530;
constexpr UINT IDR_LQREPORT_PROPERTY_TOOLBAR = 12000;
constexpr UINT ID_LQREPORT_PROPERTY_SELECT = 12050;
constexpr UINT ID_LQREPORT_PROPERTY_NEW = 12051;
constexpr UINT ID_LQREPORT_PROPERTY_SAVE = 12052;
constexpr UINT ID_LQREPORT_PROPERTY_APPEND = 12053;
constexpr UINT ID_LQREPORT_PROPERTY_MANAGER = 12054;

// The controls of one report setting dialog; 0 where the dialog has none.
struct LQReportPropertyDlgIds
{
    UINT dialog;
    UINT newFile, existFile;
    UINT folder, folderBrowse, prefix, suffix, fileNumber;
    UINT modelCheck, model, modelBrowse, exist, existBrowse;
    UINT sheetRadio, sheetName, row, column, vertical, horizontal;
    UINT transfer, selectOnly, newOnly, columnHeader, resultWindows;
    // The diagram's check and cell; the histogram's in the hardness dialog.
    UINT image, imageCell, diagram, diagramCell;
    UINT includeStatistic;
    UINT save, expertButton, expertGroup;
    // Hidden until "Show Expert Option".
    std::vector<UINT> expert;
    // The control each ValidCheck code 1 to 5 puts the focus on.
    UINT focus[5];
    // The framing groups that stretch with the width.
    UINT groups[4];
    // The diagram controls edit the histogram.
    bool histogram;
    // A new setting is marked as not the default one.
    bool newNotDefault;
};

class LQUIMANAGER_EXPORT CLQReportExcelPropertyDlg : public CLQResizeDialog
{
public:
    CLQReportExcelPropertyDlg(CWnd* parent, CLQReportSettingProperty* setting);
    ~CLQReportExcelPropertyDlg() override;

    // Copies of the entries are appended; call before DoModal.
    void SetResutlItems(const CArray<CLQResultWndItem>& items);

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    void OnSize(UINT type, int cx, int cy) override;
    LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam) override;

    int IsModified() const { return m_bModified; }
    CLQToolBarEx* GetToolBar() const { return m_pToolBar.get(); }
    // The setting drop-down on the tool bar.
    CComboBox* GetPropertyCombo() const { return m_pCombo.get(); }

protected:
    CLQReportExcelPropertyDlg(const LQReportPropertyDlgIds& ids, CWnd* parent,
                              CLQReportSettingProperty* setting);

    BOOL InitControls();
    void InitControlData();
    void RecalcLayout();
    void ResetPropertyFileListToCombobox();
    CLQReportSettingProperty* GetCurrentProperty() const;
    virtual void ResetControlFromProperty(const CLQReportSettingProperty* setting);
    virtual void ResetPropertyFromControl(CLQReportSettingProperty* setting);
    // The setting the manager's report type calls for, owned by the caller.
    virtual CLQReportSettingProperty* CreateSetting() const;
    BOOL IsFinishOk();
    void OnUICommandExcelFileMode(BOOL existing, BOOL modelFile);
    void SaveLastSetting();
    void SetScriptCombo(int index);
    void SetModify(int modified = 1);

    void OnRadioClickedExcelFileMode1();
    void OnRadioClickedExcelFileMode2();
    void OnCheckClickedModelFile();
    void OnCheckClickedSendImage();
    void OnCheckClickedSendDiagram();
    void OnCheckClickedSendMeasureData();
    void OnBnClickedExcelFileFolder();
    void OnBnClickedExcelTemplateFile();
    void OnBnClickedButtonExistFile();
    void OnBnClickedCheckSelectOnly();
    void OnBnClickedCheckSendNewItemOnly();
    void OnNewSuffixComboSelChanged();
    void OnCbnEnChangedComboPosRow();
    void OnCbnEnChangedComboPosCol();
    void OnBnClickedExpertOption();
    void OnSavePropertyFile();
    void OnNewPropertyFile();
    void OnOpenPropertyFile();
    void OnCustomizePropertyList();
    void OnCbnSelchangePropertyFile();
    void OnUpdateReportSave(CCmdUI* ui);

    const LQReportPropertyDlgIds& m_ids;
    CArray<CLQResultWndItem> m_ResultItems;
    CLQReportSettingProperty* m_pSetting;

private:
    void Modified();
    // The bar across the client width, the drop-down over its place in the bar.
    void LayOutToolBar(int cx);
    void EnableSendControls();
    void EnableFileNumber();
    int Check(UINT id) const;
    void SetCheck(UINT id, int check);
    void SetText(UINT id, const CString& text);
    CString Text(UINT id) const;
    void Enable(UINT id, bool enable);
    void Show(UINT id, bool show);
    // A workbook of the chooser into the edit, starting in the folder of the edit's path.
    void ChooseWorkbook(UINT edit, UINT filter);
    // Asks 12295 over unsaved edits: false when the user stays (Cancel).
    bool AskToSave();
    // The setting the drop-down shows loaded into the controls, and remembered as shown.
    void LoadSelection();
    // Adds `setting` to the drop-down, selects and loads it.
    void ShowAdded(CLQReportSettingProperty* setting);

    std::unique_ptr<CLQToolBarEx> m_pToolBar;
    std::unique_ptr<CComboBox> m_pCombo;
    CLQGroupCheckBox m_grpTransfer;
    CLQReportSettingProperty* m_pShown = nullptr;
    int m_bModified = 0;
    int m_nLoading = 0;
};
