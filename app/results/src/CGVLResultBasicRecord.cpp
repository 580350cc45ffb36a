/*
 * Builds the cells of one row of the basic window and later points them at the measure's elements
 * again. The constructor walks the window's columns in list order and adds a cell for each, so a
 * cell's place in the row matches its column's place in the list. Each value cell keeps the id of
 * its result kind, which RebindItems uses to look the element up anew.
 */
#include <quendalresults/CGVLResultBasicRecord.h>

#include "GVLResultSearch.h"

#include <quendalresults/CGVLResultRecordItemAlign.h>
#include <quendalresults/CGVLResultRecordItemIcon.h>
#include <quendalresults/CGVLResultRecordItemMeasure.h>
#include <quendalresults/CGVLResultRecordItemPrimitive.h>
#include <quendalresults/CGVLResultRecordItemTool.h>
#include <quendalresults/GVLResultColumnIDs.h>

#include <lquiex/CLQReportColumn.h>

#include <lqui/LQUiReportColumn.h>

IMPLEMENT_DYNAMIC(CGVLResultBasicRecord, CGVLResultRecord)

CGVLResultBasicRecord::CGVLResultBasicRecord(LQUiReportColumns* columns, CGEProgramBase* program,
                                             CGEMeasureBase* measure, CGVLResultRecord* parent)
    : CGVLResultRecord(program, measure, parent)
{
    // Without columns the row has no cells, but its program, measure and parent are already set.
    if (!columns)
        return;
    // Only a top-level row hands its program to the icon and tool cells; a child row gives them
    // null.
    CGEProgramBase* shownProgram = parent ? nullptr : program;
    for (int i = 0; i < columns->GetCount(); ++i) {
        LQUiReportColumn* column = columns->GetAt(i);
        if (!column)
            continue;
        const auto* withId = dynamic_cast<CLQReportColumn*>(column);
        const CLQGUID id = withId ? withId->GetID() : CLQGUID();
        if (id == CLQGUID(kGVLColumnAlign)) {
            AddItem(new CGVLResultRecordItemAlign(measure));
        } else if (id == CLQGUID(kGVLColumnIcon)) {
            AddItem(new CGVLResultRecordItemIcon(shownProgram));
        } else if (id == CLQGUID(kGVLColumnTool)) {
            AddItem(new CGVLResultRecordItemTool(shownProgram));
        } else if (id == CLQGUID(kGVLColumnPrimitive)) {
            AddItem(new CGVLResultRecordItemPrimitive(measure));
        } else {
            auto* cell = new CGVLResultRecordItemMeasure(gvlresults::FindSupportedElement(measure, id));
            // The column's kind, also while the measure has no such element.
            cell->SetResultID(id);
            AddItem(cell);
        }
    }
}

void CGVLResultBasicRecord::RebindItems()
{
    if (!m_pMeasure)
        return;
    for (LQUiReportRecordItem* item : m_items) {
        CGVLResultRecordItemLink* cell = CGVLResultRecordItemLink::From(item);
        // The align and primitive cells were given the measure itself, so writing an element
        // pointer into them would give them the wrong type.
        if (!cell || !cell->IsElementCell())
            continue;
        item->SetItemData(
            reinterpret_cast<DWORD_PTR>(gvlresults::FindSupportedElement(m_pMeasure, cell->GetResultID())));
    }
}
