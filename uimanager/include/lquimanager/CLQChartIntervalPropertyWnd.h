/*
 * Adds one interval value to the style editing of the base page. The value lives in data records
 * that belong to the styles, so the page works through borrowed pointers that TakeChartData
 * renews.
 */
#pragma once
// The chart page of one interval (dialog 7540): the base controls and the interval's value.

#include <lquimanager/CLQChartBasePropertyWnd.h>

#include <lquiex/CLQNumericEdit.h>
#include <lquiex/CLQNumericSpin.h>

class CLQChartIntervalData;

constexpr UINT IDD_LQCHART_INTERVAL = 7540;
constexpr UINT IDC_LQCHART_INTERVAL_NAME = 7563;
constexpr UINT IDC_LQCHART_INTERVAL_EDIT = 7565;
constexpr UINT IDC_LQCHART_INTERVAL_SPIN = 7566;
constexpr UINT IDC_LQCHART_DISPLAY_TEXT = 1023;
constexpr UINT IDC_LQCHART_RADIUSANGLE_DISPLAY_TEXT = 1024;

class LQUIMANAGER_EXPORT CLQChartIntervalPropertyWnd : public CLQChartBasePropertyWnd
{
public:
    explicit CLQChartIntervalPropertyWnd(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnPreferenceReset() override;

protected:
    void TakeChartData() override;
    void FillData();
    void OnIntervalEdit();

    // Not owned. Assigning a style replaces its records, so a pointer kept from before Apply,
    // Reset or Cancel would dangle until TakeChartData runs again.
    CLQChartIntervalData* m_pDefaultData = nullptr;
    CLQChartIntervalData* m_pLocalData = nullptr;
    CLQChartIntervalData* m_pSnapshotData = nullptr;
    CLQNumericEdit m_edtInterval;
    CLQNumericSpin m_spnInterval;
};
