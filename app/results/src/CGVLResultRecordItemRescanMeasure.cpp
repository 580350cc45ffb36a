/*
 * Copies the element's measured value into m_strText at construction; nothing in this class
 * refreshes it when the element changes.
 */
#include <quendalresults/CGVLResultRecordItemRescanMeasure.h>

#include <gaugeengine/CGEResultElement.h>

IMPLEMENT_DYNAMIC(CGVLResultRecordItemRescanMeasure, CLQReportRecordItemText)

CGVLResultRecordItemRescanMeasure::CGVLResultRecordItemRescanMeasure(CGEResultElement* element)
{
    if (!element)
        return;
    SetItemData(reinterpret_cast<DWORD_PTR>(element));
    SetResultID(element->GetResultID());
    m_strText = element->GetStringMeasure();
}
