#pragma once
// A row of the user result window: one result element with its name, measured value, decision, nominal,
// tolerances, deviation, PASS/FAIL and diagram flag, in thirteen cells:
//   0 Align, 1 Icon, 2 Tool, 3 Primitive, 4 Name, 5 Measure, 6 Use (the use cell), 7 Nominal,
//   8 UpperTolerance, 9 LowerTolerance, 10 Deviation, 11 OTOL, 12 Diagram.

#include <quendalresults/CGVLResultRecord.h>

class CGEResultElement;

class CGVLResultUserRecord : public CGVLResultRecord
{
    DECLARE_DYNAMIC(CGVLResultUserRecord)

public:
    enum : int
    {
        kItemAlign = 0,
        kItemIcon,
        kItemTool,
        kItemPrimitive,
        kItemName,
        kItemMeasure,
        kItemUse,
        kItemNominal,
        kItemUpperTolerance,
        kItemLowerTolerance,
        kItemDeviation,
        kItemOTOL,
        kItemDiagram,
        kItemCount
    };

    // A child row (parent not null) shows no program icon or name; hideMeasure leaves the measure name
    // empty.
    CGVLResultUserRecord(CGEProgramBase* program, CGEMeasureBase* measure, CGEResultElement* element,
                         int hideMeasure, CGVLResultRecord* parent);
    ~CGVLResultUserRecord() override;

    // Cells 4 to 12 get the first supported element with the row's result id that the measure holds
    // now, the use and diagram boxes its flags; without one they become empty.
    void RebindItems() override;

    const CLQGUID& GetResultID() const { return m_resultId; }

private:
    CLQGUID m_resultId;
};
