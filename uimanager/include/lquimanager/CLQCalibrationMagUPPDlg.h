#pragma once
// The units-per-pixel wizard: measures how long one pixel is for one camera and lens by lines or circles
// of known length, or by four circle positions and the travel of the synchronised device, and on Finish
// stores the calibration into the chosen camera and lens (new-lens mode, with the Assign page) or in
// place of the active lens (recalibrate mode).

#include <lquimanager/CLQCalibrationMagUPPAssignPage.h>
#include <lquimanager/CLQCalibrationMagUPPLength4CirclePage.h>
#include <lquimanager/CLQCalibrationMagUPPLengthPages.h>
#include <lquimanager/CLQCalibrationWizard.h>

#include <lqcalibrationmanager/CLQCalibration.h>

constexpr UINT IDS_LQCAL_UPP_TITLE = 14390;

class LQUIMANAGER_EXPORT CLQCalibrationMagUPPDlg : public CLQCalibrationWizard
{
public:
    static constexpr const char* kPlacementName = "UPP Calibration Wizard";
    enum Mode
    {
        LQUPP_NEW_LENS = 0,
        LQUPP_RECALIBRATE = 1,
    };

    explicit CLQCalibrationMagUPPDlg(CWnd* parent = nullptr, int mode = LQUPP_NEW_LENS);

    void InitializePages() override;
    void OnFinish() override;
    int OnGOCreate(CLQGraphicObjectBase* object) override;

    int GetMode() const { return m_nMode; }
    // The calibration the pages put their lengths into.
    CLQCalibration& GetWorkingCalibration() { return m_calibration; }
    void ResetWorkingCalibration() { m_calibration.Initialize(); }
    void SetCameraName(const CString& name) { m_strCamera = name; }
    void SetLensName(const CString& name) { m_strLens = name; }
    CString GetCameraName() const { return m_strCamera; }
    CString GetLensName() const { return m_strLens; }

    CLQCalibrationMagUPPLengthLinePage& GetLinePage() { return m_line; }
    CLQCalibrationMagUPPLengthCirclePage& GetCirclePage() { return m_circle; }
    CLQCalibrationMagUPPLength4CirclePage& GetFourCirclePage() { return m_fourCircles; }
    CLQCalibrationMagUPPAssignPage& GetAssignPage() { return m_assign; }

protected:
    void AddPages() override;

private:
    int m_nMode;
    CLQCalibration m_calibration;
    CString m_strCamera;
    CString m_strLens;
    CLQCalibrationMagUPPLengthLinePage m_line;
    CLQCalibrationMagUPPLengthCirclePage m_circle;
    CLQCalibrationMagUPPLength4CirclePage m_fourCircles;
    CLQCalibrationMagUPPAssignPage m_assign;
};
