/*
 * Builds one row of the user result table from thirteen cells, each tied to a program, measure or
 * element through its item data. The constructor also keeps the element's result ID. RebindItems
 * uses that ID to find the element again in the measure and point the element cells at it, so the
 * row survives a change of the measure's elements.
 */
#include <quendalresults/CGVLResultUserRecord.h>

#include "GVLResultSearch.h"

#include <quendalresults/CGVLResultRecordItemAlign.h>
#include <quendalresults/CGVLResultRecordItemDeviation.h>
#include <quendalresults/CGVLResultRecordItemDiagram.h>
#include <quendalresults/CGVLResultRecordItemIcon.h>
#include <quendalresults/CGVLResultRecordItemLowerTolerance.h>
#include <quendalresults/CGVLResultRecordItemMeasure.h>
#include <quendalresults/CGVLResultRecordItemName.h>
#include <quendalresults/CGVLResultRecordItemNominal.h>
#include <quendalresults/CGVLResultRecordItemOTOL.h>
#include <quendalresults/CGVLResultRecordItemPrimitive.h>
#include <quendalresults/CGVLResultRecordItemTool.h>
#include <quendalresults/CGVLResultRecordItemUpperTolerance.h>
#include <quendalresults/CGVLResultRecordItemUse.h>

#include <gaugeengine/CGENominal.h>
#include <gaugeengine/CGEResultElement.h>

IMPLEMENT_DYNAMIC(CGVLResultUserRecord, CGVLResultRecord)

CGVLResultUserRecord::CGVLResultUserRecord(CGEProgramBase* program, CGEMeasureBase* measure,
                                           CGEResultElement* element, int hideMeasure,
                                           CGVLResultRecord* parent)
    : CGVLResultRecord(program, measure, parent)
{
    if (element)
        m_resultId = element->GetResultID();
    SetUseItemIndex(kItemUse);
    // A child row leaves out the program's icon and name, which its parent row shows. The base
    // class still gets the program.
    CGEProgramBase* shownProgram = parent ? nullptr : program;
    // The order of these calls fixes the item indexes and must agree with the kItem constants used
    // here and in RebindItems.
    AddItem(new CGVLResultRecordItemAlign(measure));
    AddItem(new CGVLResultRecordItemIcon(shownProgram));
    AddItem(new CGVLResultRecordItemTool(shownProgram));
    // Hiding affects this cell alone; the align cell and the base class keep the measure.
    AddItem(new CGVLResultRecordItemPrimitive(hideMeasure ? nullptr : measure));
    AddItem(new CGVLResultRecordItemName(element));
    AddItem(new CGVLResultRecordItemMeasure(element));
    AddItem(new CGVLResultRecordItemUse(element));
    AddItem(new CGVLResultRecordItemNominal(element));
    AddItem(new CGVLResultRecordItemUpperTolerance(element));
    AddItem(new CGVLResultRecordItemLowerTolerance(element));
    AddItem(new CGVLResultRecordItemDeviation(element));
    AddItem(new CGVLResultRecordItemOTOL(element));
    AddItem(new CGVLResultRecordItemDiagram(element));
}

CGVLResultUserRecord::~CGVLResultUserRecord() = default;

void CGVLResultUserRecord::RebindItems()
{
    // Without a measure there is nowhere to search, so the cells keep their present data.
    if (!m_pMeasure)
        return;
    // Without such an element now the cells become empty: the old one may be freed.
    CGEResultElement* element = gvlresults::FindSupportedElement(m_pMeasure, m_resultId);
    // A null element becomes item data 0.
    const auto data = reinterpret_cast<DWORD_PTR>(element);
    // Starts at kItemName because the cells before it hold program or measure pointers, which an
    // element pointer must not replace.
    for (int i = kItemName; i < kItemCount; ++i)
        if (LQUiReportRecordItem* item = GetItem(i))
            item->SetItemData(data);
    // The check boxes show the flags of the element they now stand for.
    if (!element)
        return;
    // ShowUse changes the display alone; SetChecked would write the decision back and could set a
    // nominal.
    if (auto* use = dynamic_cast<CGVLResultRecordItemUse*>(GetItem(kItemUse)); use && element->GetNominal())
        use->ShowUse(element->GetNominal()->IsUseDecision());
    // The qualified call skips the diagram cell's own SetChecked, so showing the flag does not
    // lead into ApplyShow.
    if (LQUiReportRecordItem* diagram = GetItem(kItemDiagram))
        diagram->LQUiReportRecordItem::SetChecked(element->IsShowDiagram());
}
