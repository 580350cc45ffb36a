/*
 * Serves two kinds of text cell, one for a measure's name and one for an element's name, both
 * copied at construction.
 */
#include <quendalresults/CGVLResultRecordItemRescanText.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEResultElement.h>

IMPLEMENT_DYNAMIC(CGVLResultRecordItemRescanText, CLQReportRecordItemText)

CGVLResultRecordItemRescanText::CGVLResultRecordItemRescanText(CGEMeasureBase* measure)
{
    if (!measure) {
        SetEditable(FALSE);
        return;
    }
    SetItemData(reinterpret_cast<DWORD_PTR>(measure));
    m_strText = measure->GetMeasureName();
}

// m_bElement is true even for a null element: it tells the kind of cell, not whether data is
// present.
CGVLResultRecordItemRescanText::CGVLResultRecordItemRescanText(CGEResultElement* element) : m_bElement(true)
{
    if (!element)
        return;
    SetItemData(reinterpret_cast<DWORD_PTR>(element));
    SetResultID(element->GetResultID());
    m_strText = element->GetName();
}
