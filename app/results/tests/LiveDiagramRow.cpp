/*
 * Builds a user result row and switches its diagram cell, keeping the record headers inside this
 * unit.
 */
#include "LiveDiagramRow.h"

#include <quendalresults/CGVLResultRecordItemDiagram.h>
#include <quendalresults/CGVLResultUserRecord.h>

// Deleted here because the header only forward-declares the record.
void LiveDiagramRowDeleter::operator()(CGVLResultRecord* row) const { delete row; }

LiveDiagramRow MakeLiveDiagramRow(CGEMeasureBase* measure, CGEResultElement* element)
{
    return LiveDiagramRow(new CGVLResultUserRecord(nullptr, measure, element, 0, nullptr));
}

void CheckLiveDiagram(CGVLResultRecord* row, bool checked)
{
    // Without a diagram cell nothing happens.
    if (auto* cell =
            dynamic_cast<CGVLResultRecordItemDiagram*>(row->GetItem(CGVLResultUserRecord::kItemDiagram)))
        cell->SetChecked(checked ? TRUE : FALSE);
}
