/*
 * Edits two interval values side by side on top of the base page's style controls. Both values
 * share one data record per style, which the page reaches through pointers renewed by
 * TakeChartData.
 */
#pragma once
// The chart page of a width and a height interval (dialog 7580).

#include <lquimanager/CLQChartBasePropertyWnd.h>

#include <lquiex/CLQNumericEdit.h>
#include <lquiex/CLQNumericSpin.h>

class CLQChartIntervalsData;

constexpr UINT IDD_LQCHART_INTERVALS = 7580;
constexpr UINT IDC_LQCHART_WIDTH_NAME = 7603;
constexpr UINT IDC_LQCHART_WIDTH_EDIT = 7605;
constexpr UINT IDC_LQCHART_WIDTH_SPIN = 7606;
constexpr UINT IDC_LQCHART_HEIGHT_NAME = 7607;
constexpr UINT IDC_LQCHART_HEIGHT_EDIT = 7609;
constexpr UINT IDC_LQCHART_HEIGHT_SPIN = 7610;

class LQUIMANAGER_EXPORT CLQChartIntervalsPropertyWnd : public CLQChartBasePropertyWnd
{
public:
    explicit CLQChartIntervalsPropertyWnd(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnPreferenceReset() override;

protected:
    void TakeChartData() override;
    void FillData();
    // One handler serves both edits: true selects the width, false the height.
    void OnEdit(bool width);

    // Borrowed from the three styles and null until first taken; stale as soon as a style is
    // assigned.
    CLQChartIntervalsData* m_pDefaultData = nullptr;
    CLQChartIntervalsData* m_pLocalData = nullptr;
    CLQChartIntervalsData* m_pSnapshotData = nullptr;
    CLQNumericEdit m_edtWidth;
    CLQNumericSpin m_spnWidth;
    CLQNumericEdit m_edtHeight;
    CLQNumericSpin m_spnHeight;
};
