/*
 * Builds a rescan row: a colour, a caption, the measure's name, and the element's name, measured
 * value and nominal. The base class gets no program.
 */
#include <quendalresults/CGVLResultRescanRecord.h>

#include <quendalresults/CGVLResultRecordItemCaption.h>
#include <quendalresults/CGVLResultRecordItemColor.h>
#include <quendalresults/CGVLResultRecordItemRescanMeasure.h>
#include <quendalresults/CGVLResultRecordItemRescanNominal.h>
#include <quendalresults/CGVLResultRecordItemRescanText.h>

#include <gaugeengine/CGEResultElement.h>

#include <utility>

IMPLEMENT_DYNAMIC(CGVLResultRescanRecord, CGVLResultRecord)

CGVLResultRescanRecord::CGVLResultRescanRecord(CString text, CGEMeasureBase* measure,
                                               CGEResultElement* element, int hideMeasure,
                                               CGVLResultRecord* parent)
    : CGVLResultRecord(nullptr, measure, parent)
{
    // The ID identifies the element without its pointer.
    if (element)
        m_resultId = element->GetResultID();
    SetUseItemIndex(kItemNominal);
    // The order of these calls fixes the item indexes, so it must agree with kItemNominal above.
    AddItem(new CGVLResultRecordItemColor);
    AddItem(new CGVLResultRecordItemCaption(std::move(text)));
    // The expression has type CGEMeasureBase* on both branches, so a hidden measure still selects
    // the measure constructor and gives a locked, empty cell.
    AddItem(
        new CGVLResultRecordItemRescanText(hideMeasure ? static_cast<CGEMeasureBase*>(nullptr) : measure));
    AddItem(new CGVLResultRecordItemRescanText(element));
    AddItem(new CGVLResultRecordItemRescanMeasure(element));
    AddItem(new CGVLResultRecordItemRescanNominal(element));
}

CGVLResultRescanRecord::~CGVLResultRescanRecord() = default;
