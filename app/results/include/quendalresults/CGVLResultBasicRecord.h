#pragma once
// A row of the basic result window: one measure, one cell per column of the window's control, in
// column order. The fixed columns give the measure's coordinate-system colour, the program's icon and
// name (none in a child row) and the measure's name; every other column the measured value of the first
// supported element of the column's result kind (an empty cell without one).

#include <quendalresults/CGVLResultRecord.h>

class LQUiReportColumns;

class CGVLResultBasicRecord : public CGVLResultRecord
{
    DECLARE_DYNAMIC(CGVLResultBasicRecord)

public:
    // A null column is skipped.
    CGVLResultBasicRecord(LQUiReportColumns* columns, CGEProgramBase* program, CGEMeasureBase* measure,
                          CGVLResultRecord* parent);

    // Every value cell is bound to the first supported element of its result kind that the measure
    // holds now; a cell whose kind the measure no longer has becomes empty.
    void RebindItems() override;
};
