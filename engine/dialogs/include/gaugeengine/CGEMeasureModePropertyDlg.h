#pragma once
// "Measure Mode Property": how many points each point group of a measure step takes, single mode with a
// count in [the group's default minimum, 99] or multi mode (points until the user finishes, stored as
// -1). It edits a clone; OK hands the clone's counts to the measure only when the groups match and some
// count changed, and otherwise closes as Cancel.

#include <gaugeengine/gaugeengine_export.h>

#include <lquiex/CLQDialog.h>
#include <lquiex/CLQMaskEdit.h>

#include <mfcwnd/CComboBox.h>
#include <mfcwnd/CSpinButtonCtrl.h>

#include <memory>

class CGEMeasureBase;
class CLQGraphicObjectBase;

class GAUGEENGINE_EXPORT CGEMeasureModePropertyDlg : public CLQDialog
{
public:
    static constexpr UINT kTemplate = 19460;
    enum : UINT
    {
        IDC_STEP_GROUP = 19461,
        IDC_STEP = 19462,
        IDC_SINGLE = 19463,
        IDC_COUNT = 19464,
        IDC_COUNT_SPIN = 19465,
        IDC_MULTI = 19466,
    };
    static constexpr int kMaxCount = 99;

    CGEMeasureModePropertyDlg(CGEMeasureBase* measure, CWnd* parent = nullptr);
    ~CGEMeasureModePropertyDlg() override;

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

    // The working copy (null without a measure).
    CGEMeasureBase* GetClone() const { return m_clone; }
    int GetStep() const { return m_step; }
    // 0 single, 1 multi.
    int GetMode() const { return m_mode; }
    CLQMaskEdit& GetCountEdit() { return m_count; }
    CSpinButtonCtrl& GetSpin() { return m_spin; }

private:
    void ShowStep(int group);
    void OnStepChanged();
    void OnMode(int mode);
    void OnCountChanged();
    void OnSpin(NMUPDOWN* notify, LRESULT* result);
    // Stores v as the step's count when it lies in [minimum, 99]; the edit then shows the stored count.
    void TryStore(int value);
    void ShowCount(int count);

    CGEMeasureBase* m_source = nullptr;
    CGEMeasureBase* m_clone = nullptr;
    std::unique_ptr<CLQGraphicObjectBase> m_ownedClone;
    int m_step = 0;
    int m_mode = 0;
    int m_initialized = 0;
    bool m_showing = false;
    CComboBox m_steps;
    CLQMaskEdit m_count;
    CSpinButtonCtrl m_spin;
};
