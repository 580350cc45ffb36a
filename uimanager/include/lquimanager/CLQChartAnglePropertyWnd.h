#pragma once
// The chart page of angles (dialog 7620): a uniform angle step or a custom list of angles, entered as
// numbers (degrees, below 180) or, in degree-minute-second mode, with angle edits (up to 180 degrees).

#include <lquimanager/CLQChartBasePropertyWnd.h>

#include <lquiex/CLQDMSEdit.h>
#include <lquiex/CLQDrawButton.h>
#include <lquiex/CLQNumericEdit.h>
#include <lquiex/CLQNumericSpin.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CListBox.h>

class CLQChartAngleData;

constexpr UINT IDD_LQCHART_ANGLE = 7620;
constexpr UINT IDB_LQCHART_DELETE = 7102;
constexpr UINT IDB_LQCHART_DELETE_ALL = 7103;
// The largest angle of numeric entry: the single-precision value just below 180.
constexpr float LQCHART_MAX_NUMERIC_ANGLE = 179.99989f;

struct LQChartAngleIds
{
    UINT uniformRadio;
    UINT uniformEdit;
    UINT uniformSpin;
    UINT uniformDMS;
    UINT customRadio;
    UINT customEdit;
    UINT customSpin;
    UINT customDMS;
    UINT add;
    UINT list;
    UINT remove;
    UINT removeAll;
};

constexpr LQChartAngleIds LQCHART_ANGLE_IDS{7643, 7645, 7646, 7647, 7648, 7650,
                                            7651, 7652, 7653, 7654, 7655, 7656};

class LQUIMANAGER_EXPORT CLQChartAnglePropertyWnd : public CLQChartBasePropertyWnd
{
public:
    // angleMode nonzero: degree-minute-second entry.
    explicit CLQChartAnglePropertyWnd(int angleMode, CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnPreferenceReset() override;

    int GetAngleMode() const { return m_nAngleMode; }
    // 0 uniform, 1 custom.
    int GetAngleUse() const { return m_nAngleUse; }
    CListBox& GetAngleList() { return m_lstAngles; }

protected:
    void TakeChartData() override;
    CLQChartAnglePropertyWnd(UINT templateId, const LQChartPageIds& ids, const LQChartAngleIds& angleIds,
                             int angleMode, bool radioFromLocal, CWnd* parent);
    void SetupAngles();
    void FillAngles();
    void EnableAngleUse();
    void UpdateDeleteButton();
    void OnShowChart() override;
    void OnAngleUse(int use);
    void OnUniformAngle();
    void OnAdd();
    void OnDelete();
    void OnDeleteAll();
    CLQChartAngleData* ShownAngles() const;

    LQChartAngleIds m_angleIds;
    int m_nAngleMode = 0;
    int m_nAngleUse = 0;
    bool m_bRadioFromLocal = false;
    CLQChartAngleData* m_pDefaultAngles = nullptr;
    CLQChartAngleData* m_pLocalAngles = nullptr;
    CLQChartAngleData* m_pSnapshotAngles = nullptr;
    CLQNumericEdit m_edtUniform;
    CLQNumericSpin m_spnUniform;
    CLQNumericEdit m_edtCustom;
    CLQNumericSpin m_spnCustom;
    CLQDMSEdit m_dmsUniform;
    CLQDMSEdit m_dmsCustom;
    CLQDrawButton m_btnAdd;
    CListBox m_lstAngles;
};
