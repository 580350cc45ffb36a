#pragma once
// The camera skew wizard: one feature marked at the LEFT and at the RIGHT of the video window, the
// synchronised device moved between the marks; the angle between the camera's and the device's axes
// becomes the orientation of the active camera at Finish. Points with the line method, circles with the
// circle and four-circle methods.

#include <lquimanager/CLQCalibrationMarkPage.h>
#include <lquimanager/CLQCalibrationWizard.h>

class CLQCalibrationDeviceOrientationDlg;

constexpr UINT IDD_LQCAL_SKEW_CIRCLE1 = 14770;
constexpr UINT IDD_LQCAL_SKEW_CIRCLE2 = 14780;
constexpr UINT IDD_LQCAL_SKEW_POINT1 = 14790;
constexpr UINT IDD_LQCAL_SKEW_POINT2 = 14800;
constexpr UINT IDS_LQCAL_SKEW_TITLE = 14310;
constexpr UINT IDS_LQCAL_SKEW_NO_TRAVEL = 14493;

// A mark with the device position taken at the same moment.
class LQUIMANAGER_EXPORT CLQCalibrationDeviceOrientationPage : public CLQCalibrationMarkPage
{
public:
    CLQCalibrationDeviceOrientationPage(CLQCalibrationDeviceOrientationDlg* wizard, UINT templateId,
                                        int pictureKind, BOOL circles, BOOL second);

    BOOL OnSetActive() override;
    // The second page refuses to finish while the device stood still between the marks.
    BOOL OnWizardFinish() override;
    LQPointD GetDevicePosition() const { return m_device; }

protected:
    GUID ArmedKind() const override;
    int Acquire(LQPointD pixel) override;
    void OnFitFailed() override;

private:
    CLQCalibrationDeviceOrientationDlg* m_pWizard;
    BOOL m_bCircles;
    BOOL m_bSecond;
    LQPointD m_device;
};

class LQUIMANAGER_EXPORT CLQCalibrationDeviceOrientationPoint1Page
    : public CLQCalibrationDeviceOrientationPage
{
public:
    explicit CLQCalibrationDeviceOrientationPoint1Page(CLQCalibrationDeviceOrientationDlg* wizard);
};
class LQUIMANAGER_EXPORT CLQCalibrationDeviceOrientationPoint2Page
    : public CLQCalibrationDeviceOrientationPage
{
public:
    explicit CLQCalibrationDeviceOrientationPoint2Page(CLQCalibrationDeviceOrientationDlg* wizard);
};
class LQUIMANAGER_EXPORT CLQCalibrationDeviceOrientationCircle1Page
    : public CLQCalibrationDeviceOrientationPage
{
public:
    explicit CLQCalibrationDeviceOrientationCircle1Page(CLQCalibrationDeviceOrientationDlg* wizard);
};
class LQUIMANAGER_EXPORT CLQCalibrationDeviceOrientationCircle2Page
    : public CLQCalibrationDeviceOrientationPage
{
public:
    explicit CLQCalibrationDeviceOrientationCircle2Page(CLQCalibrationDeviceOrientationDlg* wizard);
};

class LQUIMANAGER_EXPORT CLQCalibrationDeviceOrientationDlg : public CLQCalibrationMarkWizard
{
public:
    static constexpr const char* kPlacementName = "Device Orientation Calibration Wizard";

    explicit CLQCalibrationDeviceOrientationDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnFinish() override;

    // The two pages of the store's calibration method.
    CLQCalibrationDeviceOrientationPage& GetFirstPage();
    CLQCalibrationDeviceOrientationPage& GetSecondPage();
    // The skew of the two marks; 0 when the device did not move or a value is not finite.
    int ComputeSkew(double& skew);

protected:
    void AddPages() override;
    CLQCalibrationMarkPage& FirstMark() override { return GetFirstPage(); }
    CLQCalibrationMarkPage& SecondMark() override { return GetSecondPage(); }

private:
    CLQCalibrationDeviceOrientationPoint1Page m_point1;
    CLQCalibrationDeviceOrientationPoint2Page m_point2;
    CLQCalibrationDeviceOrientationCircle1Page m_circle1;
    CLQCalibrationDeviceOrientationCircle2Page m_circle2;
};
