#pragma once
// The basic result window (pane 138): a row per measure (a program's later measures as child rows of
// its first) with the four fixed columns and one column per result kind. Result columns come with the
// first element of their kind and go with the last row using them; their order, caption and shown
// state live in the result column records. Column i of the control is cell i of every row.

#include <quendalresults/CGVLResultWnd.h>

class CGEMeasureBase;
class CGVLResultColumn;

class CGVLResultBasicWnd : public CGVLResultWnd
{
    DECLARE_DYNCREATE(CGVLResultBasicWnd)

public:
    CGVLResultBasicWnd();
    ~CGVLResultBasicWnd() override;

    // A column for each supported result kind of the measure the window lacks, placed by its record's
    // Index, with an empty cell in every row (a record is made for a kind without one).
    void EnsureResultColumns(CGEMeasureBase* measure);
    // Takes out the result columns no row has a value in, and their cells; their records stay.
    void RemoveEmptyResultColumns();
    // The item index of the Tool column, -1 before creation.
    int GetToolColumn() const;
    // The record a column shows, null for a column without one.
    static CGVLResultColumn* RecordOf(const LQUiReportColumn* column);

protected:
    int OnCreate(CREATESTRUCT* createStruct) override;
    void OnReportNotify(UINT code, const LQUI_REPORTRECORDITEM_NOTIFY* notify) override;
    // The columns were dragged into a new order: records rotated, cells reordered.
    void OnColumnOrderChanged();
    HeaderMenuSets GetHeaderMenuSets();

private:
    // Item index = position for every column.
    void RenumberColumns();
    int m_bColumnUpdate = 1;
};
