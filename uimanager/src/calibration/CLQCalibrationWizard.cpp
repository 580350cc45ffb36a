/*
 * Runs the calibration wizard window: it adds the pages, restores or chooses the window position,
 * and forwards each newly created graphic object to the page being shown. The mark wizard does the
 * same for two marks and can finish only when both are acquired.
 */
#include <lquimanager/CLQCalibrationWizard.h>

#include <lquimanager/CLQCalibrationMarkPage.h>
#include <lquimanager/CLQCalibrationWizardPage.h>

#include "common/CLQUIManageState.h"
#include "CalibrationWizardSupport.h"

#include <lqbase/CLQWindowPos.h>

#include <win32/Resource.h>

#include <QIcon>

CLQCalibrationWizard::CLQCalibrationWizard(const char* placementName, CWnd* parent)
    : CLQWizardDialog(IDD_LQCAL_WIZARD, parent), m_strPlacement(placementName)
{
}

BOOL CLQCalibrationWizard::Create(CWnd* parent)
{
    CLQUIManageState state;
    return CLQWizardDialog::Create(IDD_LQCAL_WIZARD, parent);
}

BOOL CLQCalibrationWizard::OnInitDialog()
{
    const QPixmap icon = UILoadImage(IDI_LQCAL_WIZARD, RT_ICON);
    if (!icon.isNull())
        setWindowIcon(QIcon(icon));
    // The placeholder and the pages are set before the base initialization, which then finds them
    // in place.
    SetPlaceholderID(IDC_LQCAL_WIZARD_PLACEHOLDER);
    AddPages();
    CLQWizardDialog::OnInitDialog();
    // Without a saved placement the top-right corner, once the frame is known (on show).
    m_bPlaceTopRight = !CLQWindowPos(this).LoadWindowPos(m_strPlacement);
    SetSection(m_strPlacement);
    return FALSE;
}

void CLQCalibrationWizard::showEvent(QShowEvent* e)
{
    CLQWizardDialog::showEvent(e);
    if (m_bPlaceTopRight)
        lqcalwiz::PlaceTopRight(this);
    // Cleared after the first show, so hiding and showing the wizard again does not pull it back
    // to the corner.
    m_bPlaceTopRight = FALSE;
}

void CLQCalibrationWizard::OnCancel()
{
    // Disarming comes first, before the base class handles the cancel.
    lqcalwiz::Disarm();
    CLQWizardDialog::OnCancel();
}

CLQCalibrationWizardPage* CLQCalibrationWizard::GetActivePage() const
{
    // Null when the active page is not a CLQCalibrationWizardPage; OnGOCreate then answers 0.
    return dynamic_cast<CLQCalibrationWizardPage*>(GetPage(GetActiveIndex()));
}

int CLQCalibrationWizard::OnGOCreate(CLQGraphicObjectBase* object)
{
    CLQCalibrationWizardPage* page = GetActivePage();
    return page ? page->OnGOCreate(object) : 0;
}

BOOL CLQCalibrationMarkWizard::CheckFinish()
{
    return FirstMark().CheckAcquired() && SecondMark().CheckAcquired();
}

int CLQCalibrationMarkWizard::OnGOCreate(CLQGraphicObjectBase* object)
{
    // Chosen by page index: page 0 feeds the first mark and page 1 the second. On other pages the
    // object is not taken.
    switch (GetActiveIndex()) {
    case 0:
        return FirstMark().OnGOCreate(object);
    case 1:
        return SecondMark().OnGOCreate(object);
    default:
        return 0;
    }
}
