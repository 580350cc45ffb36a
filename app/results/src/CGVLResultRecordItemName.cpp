/*
 * Shows the element's name, read at each GetCaption call, so a renamed element needs no update of
 * the cell.
 */
#include <quendalresults/CGVLResultRecordItemName.h>

#include <gaugeengine/CGEResultElement.h>

IMPLEMENT_DYNAMIC(CGVLResultRecordItemName, CLQReportRecordItemText)

CGVLResultRecordItemName::CGVLResultRecordItemName(CGEResultElement* element)
{
    if (!element)
        return;
    SetItemData(reinterpret_cast<DWORD_PTR>(element));
    SetResultID(element->GetResultID());
}

CString CGVLResultRecordItemName::GetCaption(LQUiReportColumn*)
{
    const CGEResultElement* e = GVLItemElement(this);
    return e ? e->GetName() : CString();
}
