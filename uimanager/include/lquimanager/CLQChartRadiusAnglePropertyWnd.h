/*
 * Stacks a radius value on the angle page, so one dialog edits two kinds of data record for the
 * same styles.
 */
#pragma once
// The chart page of a radius interval with angles (dialog 7660).

#include <lquimanager/CLQChartAnglePropertyWnd.h>

class CLQChartIntervalData;

constexpr UINT IDD_LQCHART_RADIUSANGLE = 7660;
constexpr UINT IDC_LQCHART_RADIUS_NAME = 7683;
constexpr UINT IDC_LQCHART_RADIUS_EDIT = 7685;
constexpr UINT IDC_LQCHART_RADIUS_SPIN = 7686;
// Filled by position in the field order of LQChartAngleIds: 7687 is uniformRadio, 7694 customEdit
// and 7700 removeAll, so reordering that struct would silently rewire the controls.
constexpr LQChartAngleIds LQCHART_RADIUSANGLE_IDS{7687, 7689, 7690, 7691, 7692, 7694,
                                                  7695, 7696, 7697, 7698, 7699, 7700};

class LQUIMANAGER_EXPORT CLQChartRadiusAnglePropertyWnd : public CLQChartAnglePropertyWnd
{
public:
    explicit CLQChartRadiusAnglePropertyWnd(int angleMode, CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnPreferenceReset() override;

protected:
    // Replaces the angle page's override, whose angle pointers need renewing along with the radius
    // ones.
    void TakeChartData() override;
    void FillRadius();
    void OnRadiusEdit();

    CLQChartIntervalData* m_pDefaultRadius = nullptr;
    CLQChartIntervalData* m_pLocalRadius = nullptr;
    CLQNumericEdit m_edtRadius;
    CLQNumericSpin m_spnRadius;
};
