#pragma once
// Base of the three calibration wizards on template 14600 "Calibration Wizard": placed at the top-right
// corner of the work area (then at the placement saved under its name), small icon 16150, pages in the
// placeholder 14601; Cancel clears the image and ends object creation. Calibration objects of the image
// reach the wizard through the calibration manager window.

#include <lquimanager/lquimanager_export.h>

#include <lquiex/CLQWizardDialog.h>

class CLQGraphicObjectBase;
class CLQCalibrationWizardPage;

constexpr UINT IDD_LQCAL_WIZARD = 14600;
constexpr UINT IDC_LQCAL_WIZARD_PLACEHOLDER = 14601;
constexpr UINT IDI_LQCAL_WIZARD = 16150;

class LQUIMANAGER_EXPORT CLQCalibrationWizard : public CLQWizardDialog
{
public:
    CLQCalibrationWizard(const char* placementName, CWnd* parent);

    using CLQWizardDialog::Create;
    // Modeless from template 14600 in this library's resources.
    BOOL Create(CWnd* parent);
    BOOL OnInitDialog() override;
    void OnCancel() override;
    // The object to the page that takes it: 1 used or ignored, 0 no result.
    virtual int OnGOCreate(CLQGraphicObjectBase* object);

    CLQCalibrationWizardPage* GetActivePage() const;

protected:
    // Adds the pages; runs inside OnInitDialog before the first page shows.
    virtual void AddPages() = 0;
    void showEvent(QShowEvent* e) override;

private:
    CString m_strPlacement;
    BOOL m_bPlaceTopRight = FALSE;
};

class CLQCalibrationMarkPage;

// A wizard of two marks, one a page, chosen by the calibration method (the camera skew and the lens
// offset wizards): Finish once both pages have acquired; objects go to the page shown.
class LQUIMANAGER_EXPORT CLQCalibrationMarkWizard : public CLQCalibrationWizard
{
public:
    using CLQCalibrationWizard::CLQCalibrationWizard;

    BOOL CheckFinish() override;
    int OnGOCreate(CLQGraphicObjectBase* object) override;

protected:
    virtual CLQCalibrationMarkPage& FirstMark() = 0;
    virtual CLQCalibrationMarkPage& SecondMark() = 0;
};
