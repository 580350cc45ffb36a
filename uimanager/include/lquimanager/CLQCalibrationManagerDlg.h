#pragma once
// "Calibration Manager" (dialog 14630): the editor of the calibration store, a tree of cameras and their
// lenses with Delete, Rename, New Camera, Export, Import and Setup. Modeless; edits change the store in
// memory at once, and closing (OK, Cancel, Escape, the close box) writes the store's file. Opens at the
// top-right corner of the work area, then at its saved placement.

#include <lquimanager/lquimanager_export.h>

#include <lquiex/CLQResizeDialog.h>

#include <mfcwnd/CTreeCtrl.h>

#include <QPointer>

class CLQCalibrationManager;
class CLQCalibrationCMDeviceDlg;
class CLQCalibrationCMMagDlg;
class CLQCalibrationWizard;
class CLQGraphicObjectBase;

constexpr UINT IDD_LQCAL_MANAGER = 14630;
constexpr UINT IDC_LQCAL_MANAGER_DELETE = 14631;
constexpr UINT IDC_LQCAL_MANAGER_RENAME = 14632;
constexpr UINT IDC_LQCAL_MANAGER_NEW_CAMERA = 14633;
constexpr UINT IDC_LQCAL_MANAGER_NEW_LENS = 14634;
constexpr UINT IDC_LQCAL_MANAGER_TREE = 14635;
constexpr UINT IDC_LQCAL_MANAGER_TAB = 14636;
constexpr UINT IDC_LQCAL_MANAGER_EXPORT = 14637;
constexpr UINT IDC_LQCAL_MANAGER_IMPORT = 14638;
constexpr UINT IDC_LQCAL_MANAGER_SETUP = 14639;
constexpr UINT IDS_LQCAL_FILE_TYPES = 14290;
constexpr UINT IDS_LQCAL_FILE_OPEN = 14291;
constexpr UINT IDS_LQCAL_FILE_SAVE = 14292;
constexpr UINT IDS_LQCAL_FILE_WRITE_FAILED = 14293;
constexpr UINT IDS_LQCAL_FILE_READ_FAILED = 14294;
constexpr UINT IDS_LQCAL_CAMERA_NAME = 14303;
constexpr UINT IDS_LQCAL_LENS_NAME = 14304;
constexpr UINT IDI_LQCAL_MANAGER = 14150;
constexpr UINT IDS_LQCAL_TAB_CAMERA = 14400;
constexpr UINT IDS_LQCAL_TAB_LENS = 14401;

class LQUIMANAGER_EXPORT CLQCalibrationManagerDlg : public CLQResizeDialog
{
public:
    static constexpr const char* kPlacementName = "CalibrationManager Window";
    // What opened the last wizard; decides what its end refreshes.
    enum Action
    {
        LQCAL_ACTION_NEW_CAMERA = 1,
        LQCAL_ACTION_NEW_LENS = 2,
        LQCAL_ACTION_SKEW = 3,
        LQCAL_ACTION_RECALIBRATE = 4,
        LQCAL_ACTION_OFFSET = 5,
    };
    enum Tab
    {
        LQCAL_TAB_CAMERA = 0,
        LQCAL_TAB_LENS = 1,
    };

    explicit CLQCalibrationManagerDlg(CWnd* parent = nullptr);
    ~CLQCalibrationManagerDlg() override;

    // Rebuilds the tree from the store, selecting the active lens (or a camera without lenses).
    void FillTree();
    // Hands a calibration object to the open wizard: its answer, 0 without one.
    int OnGOCreate(CLQGraphicObjectBase* object);
    CTreeCtrl& GetTree() { return m_tree; }
    // The level of the tree's selected item: 0 camera, 1 lens, -1 none.
    int GetSelectedLevel() const;
    CLQCalibrationCMDeviceDlg* GetDevicePage() const;
    CLQCalibrationCMMagDlg* GetLensPage() const;
    void ShowTab(int tab);
    int GetShownTab() const { return m_nTab; }
    // Stores the action and opens its wizard (modeless, owned by this window) in place of any other.
    void OpenWizard(int action);
    CLQCalibrationWizard* GetWizard() const;
    void CloseWizard();
    int GetAction() const { return m_nAction; }
    // A wizard's end (LQUXM_WIZARD_FINISH): what the stored action asks for. 0.
    LRESULT OnWizardFinish();
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // Tells the host, refreshes both pages, with `post` posts the update too, and updates the buttons.
    void RefreshChain(BOOL post);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;

    void OnSelChanged();
    void OnDelete();
    void OnRename();
    void OnNewCamera();
    void OnExport();
    void OnImport();
    void OnSetup();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void UpdateButtons();
    void CreatePages();
    void Emphasize(HTREEITEM item, BOOL emphasize);
    void ClearEmphasis();
    void SaveAndClose();

    CLQCalibrationManager& m_store;
    CTreeCtrl m_tree;
    void DeletePages();

    // The pages are widgets inside the tab control, which may take them down with it.
    QPointer<CLQResizeDialog> m_pDevicePage;
    QPointer<CLQResizeDialog> m_pLensPage;
    // At most one wizard at a time; a widget the window may take down with it.
    QPointer<CLQCalibrationWizard> m_pWizard;
    int m_nTab = LQCAL_TAB_CAMERA;
    int m_nAction = 0;
    BOOL m_bPlaceTopRight = FALSE;
    BOOL m_bDestroyed = FALSE;
};
