#pragma once
// The measuring pages of the units-per-pixel wizard that take a known length: the line page (dialog
// 14700, a line across a scale) and the circle page (dialog 14710, a circle of known diameter by three
// points or by profile). Each keeps the pixel segments of the last object taken; Add turns them into
// calibration lengths of the typed real length in the chosen unit.

#include <lquimanager/CLQCalibrationWizardPage.h>

#include <lqdata/LQPointFArray.h>

class CLQCalibrationMagUPPDlg;

constexpr UINT IDD_LQCAL_UPP_LINE = 14700;
constexpr UINT IDD_LQCAL_UPP_CIRCLE = 14710;
constexpr UINT IDS_LQCAL_SPECIFY_LENGTH = 14274;
constexpr UINT IDS_LQCAL_REAL_LENGTH_EMPTY = 14484;
constexpr UINT IDS_LQCAL_LENGTH_NOT_SET = 14485;
constexpr UINT IDS_LQCAL_CREATE_OBJECT = 14487;

// What the two pages share; the control ids are the page's template id plus 4 (length), 5 (unit),
// 6 (Add), 7 (list) and 8 (Initialize), the picture plus 1.
class LQUIMANAGER_EXPORT CLQCalibrationMagUPPLengthPage : public CLQCalibrationWizardPage
{
public:
    CLQCalibrationMagUPPLengthPage(CLQCalibrationMagUPPDlg* wizard, UINT templateId, int pictureKind);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    LRESULT OnWizardNext() override;
    BOOL OnWizardFinish() override;
    void OnCancel() override;

    void OnAdd();
    void OnInitialize();

    int CheckTaken() const { return m_nTaken; }
    const LQPointFArray& GetStarts() const { return m_starts; }
    const LQPointFArray& GetEnds() const { return m_ends; }
    int GetRowCount();

    UINT LengthId() const { return m_nId + 4; }
    UINT UnitId() const { return m_nId + 5; }
    UINT AddId() const { return m_nId + 6; }
    UINT ListId() const { return m_nId + 7; }
    UINT InitializeId() const { return m_nId + 8; }

protected:
    // The kind the page waits for; a null GUID arms nothing.
    virtual GUID ArmedKind() const = 0;
    // The line page forgets its object whenever it is left or reset.
    virtual BOOL ForgetsObject() const = 0;
    void Take(const LQPointF* starts, const LQPointF* ends, int count);
    void Refill();

    CLQCalibrationMagUPPDlg* m_pWizard;

private:
    UINT m_nId;
    LQPointFArray m_starts;
    LQPointFArray m_ends;
    int m_nTaken = 0;
};

class LQUIMANAGER_EXPORT CLQCalibrationMagUPPLengthLinePage : public CLQCalibrationMagUPPLengthPage
{
public:
    explicit CLQCalibrationMagUPPLengthLinePage(CLQCalibrationMagUPPDlg* wizard);
    int OnGOCreate(CLQGraphicObjectBase* object) override;

protected:
    GUID ArmedKind() const override;
    BOOL ForgetsObject() const override { return TRUE; }
};

class LQUIMANAGER_EXPORT CLQCalibrationMagUPPLengthCirclePage : public CLQCalibrationMagUPPLengthPage
{
public:
    explicit CLQCalibrationMagUPPLengthCirclePage(CLQCalibrationMagUPPDlg* wizard);
    int OnGOCreate(CLQGraphicObjectBase* object) override;

protected:
    GUID ArmedKind() const override;
    BOOL ForgetsObject() const override { return FALSE; }
};
