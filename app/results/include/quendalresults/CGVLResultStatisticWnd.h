#pragma once
// The statistic result window (pane 139): seven rows (Average, Std Dev, Max, Min, Range, Sum, Sample)
// over the measured values of the measures it was given, one column per result kind in the basic
// window's column order.

#include <quendalresults/CGVLResultWnd.h>

#include <mfc/CArray.h>

class CGEMeasurePtrArray;

class CGVLResultStatisticWnd : public CGVLResultWnd
{
    DECLARE_DYNCREATE(CGVLResultStatisticWnd)

public:
    CGVLResultStatisticWnd();
    ~CGVLResultStatisticWnd() override;

    // Empties and removes every column but the name column.
    void RemoveStatisticColumns();
    // A column per result kind of the measures holding the measured values of their nominals.
    void AddMeasures(const CGEMeasurePtrArray& measures);
    // The seven rows anew, with empty cells.
    void ResetRows();
    // Rebuilds and fills the rows; 0, changing nothing, while the window has fewer than seven rows.
    int UpdateStatistics();
    // The text of one statistic row (Average 0 ... Sample 6) over the values, numbers in the format;
    // empty without values. The standard deviation is the population one, taken around the mean.
    static CString FormatStatistic(int kind, const CArray<double, double>& values, const CString& format);

protected:
    int OnCreate(CREATESTRUCT* createStruct) override;
    void OnReportNotify(UINT code, const LQUI_REPORTRECORDITEM_NOTIFY* notify) override;
    HeaderMenuSets GetHeaderMenuSets();
};
