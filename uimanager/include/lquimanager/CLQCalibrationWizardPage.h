#pragma once
// Base of the calibration wizards' pages: created from this library's resources whenever the wizard
// first shows them, with a picture of where to place the feature, the wizard's buttons at hand, and
// the calibration objects of the image handed to the active page.

#include <lquimanager/lquimanager_export.h>

#include <lquimanager/CLQCalibrationImageStatic.h>

#include <lquiex/CLQWizardPage.h>

class CLQGraphicObjectBase;

class LQUIMANAGER_EXPORT CLQCalibrationWizardPage : public CLQWizardPage
{
public:
    // pictureId 0: the page has no picture.
    CLQCalibrationWizardPage(UINT templateId, UINT pictureId, int pictureKind);

    using CLQWizardPage::Create;
    BOOL Create(UINT templateId, CWnd* parent) override;
    BOOL OnInitDialog() override;
    void OnDestroyPage() override;

    // A calibration object created or moved on the image: 1 used or ignored, 0 no result.
    virtual int OnGOCreate(CLQGraphicObjectBase* object);

    CLQCalibrationImageStatic& GetPicture() { return m_picture; }

protected:
    void EnableNext(BOOL enable);
    void EnableFinish(BOOL enable);
    CString ItemText(UINT id);
    void SetItemText(UINT id, const CString& text);

private:
    UINT m_nPictureId;
    int m_nPictureKind;
    CLQCalibrationImageStatic m_picture;
};
