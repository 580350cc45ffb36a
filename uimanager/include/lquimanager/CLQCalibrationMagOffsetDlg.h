#pragma once
// The lens offset wizard: one feature marked with a reference lens and again, the stage unmoved, with
// the lens being calibrated (the active one); the difference of the two positions in millimetres is the
// lens offset against the reference, chained so that every offset is relative to the base lens.

#include <lquimanager/CLQCalibrationMarkPage.h>
#include <lquimanager/CLQCalibrationWizard.h>

class CLQCalibrationMagOffsetDlg;

constexpr UINT IDD_LQCAL_OFFSET_CIRCLE1 = 14810;
constexpr UINT IDD_LQCAL_OFFSET_CIRCLE2 = 14820;
constexpr UINT IDD_LQCAL_OFFSET_POINT1 = 14830;
constexpr UINT IDD_LQCAL_OFFSET_POINT2 = 14840;
constexpr UINT IDC_LQCAL_OFFSET_CIRCLE_LENSES = 14812;
constexpr UINT IDC_LQCAL_OFFSET_POINT_LENSES = 14831;
constexpr UINT IDS_LQCAL_OFFSET_TITLE = 14350;

// A mark converted into millimetres with the lens in use: the reference lens on the first page, the
// active lens on the second.
class LQUIMANAGER_EXPORT CLQCalibrationMagOffsetPage : public CLQCalibrationMarkPage
{
public:
    CLQCalibrationMagOffsetPage(CLQCalibrationMagOffsetDlg* wizard, UINT templateId, UINT pictureId,
                                int pictureKind, UINT lensListId, BOOL points, BOOL second);

    BOOL OnSetActive() override;
    LQPointD GetUnitPosition() const { return m_unit; }
    // The first page's reference lens.
    CString GetReferenceLens() const { return m_strReference; }
    void OnReferenceChanged();

protected:
    GUID ArmedKind() const override;
    int Acquire(LQPointD pixel) override;
    void OnFitFailed() override;

private:
    void FillReferences();

    CLQCalibrationMagOffsetDlg* m_pWizard;
    UINT m_nLensListId;
    BOOL m_bPoints;
    BOOL m_bSecond;
    LQPointD m_unit;
    CString m_strReference;
};

class LQUIMANAGER_EXPORT CLQCalibrationMagOffsetCircle1Page : public CLQCalibrationMagOffsetPage
{
public:
    explicit CLQCalibrationMagOffsetCircle1Page(CLQCalibrationMagOffsetDlg* wizard);
};
class LQUIMANAGER_EXPORT CLQCalibrationMagOffsetCircle2Page : public CLQCalibrationMagOffsetPage
{
public:
    explicit CLQCalibrationMagOffsetCircle2Page(CLQCalibrationMagOffsetDlg* wizard);
};
class LQUIMANAGER_EXPORT CLQCalibrationMagOffsetPoint1Page : public CLQCalibrationMagOffsetPage
{
public:
    explicit CLQCalibrationMagOffsetPoint1Page(CLQCalibrationMagOffsetDlg* wizard);
};
class LQUIMANAGER_EXPORT CLQCalibrationMagOffsetPoint2Page : public CLQCalibrationMagOffsetPage
{
public:
    explicit CLQCalibrationMagOffsetPoint2Page(CLQCalibrationMagOffsetDlg* wizard);
};

class LQUIMANAGER_EXPORT CLQCalibrationMagOffsetDlg : public CLQCalibrationMarkWizard
{
public:
    explicit CLQCalibrationMagOffsetDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnFinish() override;

    CLQCalibrationMagOffsetPage& GetFirstPage();
    CLQCalibrationMagOffsetPage& GetSecondPage();

protected:
    void AddPages() override;
    CLQCalibrationMarkPage& FirstMark() override { return GetFirstPage(); }
    CLQCalibrationMarkPage& SecondMark() override { return GetSecondPage(); }

private:
    CLQCalibrationMagOffsetCircle1Page m_circle1;
    CLQCalibrationMagOffsetCircle2Page m_circle2;
    CLQCalibrationMagOffsetPoint1Page m_point1;
    CLQCalibrationMagOffsetPoint2Page m_point2;
};
