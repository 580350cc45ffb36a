#pragma once
// The Assign page of the units-per-pixel wizard (dialog 14750): the camera, and either one of its
// lenses to replace ("Select") or the label of a new lens ("New").

#include <lquimanager/CLQCalibrationWizardPage.h>

class CLQCalibrationMagUPPDlg;

constexpr UINT IDD_LQCAL_UPP_ASSIGN = 14750;
constexpr UINT IDC_LQCAL_ASSIGN_CAMERAS = 14753;
constexpr UINT IDC_LQCAL_ASSIGN_SELECT = 14757;
constexpr UINT IDC_LQCAL_ASSIGN_LENSES = 14758;
constexpr UINT IDC_LQCAL_ASSIGN_NEW = 14759;
constexpr UINT IDC_LQCAL_ASSIGN_NAME = 14760;
constexpr UINT IDS_LQCAL_LENS_DUPLICATED = 14482;
constexpr UINT IDS_LQCAL_LENS_EMPTY = 14483;

class LQUIMANAGER_EXPORT CLQCalibrationMagUPPAssignPage : public CLQCalibrationWizardPage
{
public:
    explicit CLQCalibrationMagUPPAssignPage(CLQCalibrationMagUPPDlg* wizard);

    BOOL OnSetActive() override;
    BOOL OnWizardFinish() override;

    void OnCameraChanged();
    void OnSelect();
    void OnNew();
    void OnNameChanged();

private:
    CString SelectedText(UINT listId);
    void ChooseNew();

    CLQCalibrationMagUPPDlg* m_pWizard;
};
