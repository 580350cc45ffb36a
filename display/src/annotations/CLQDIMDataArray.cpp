/*
 * Stores a list of dimension records as child elements named by index; reading empties the list
 * first and then takes the children by position, whatever their names or the outcome of each
 * record's Read.
 */
#include <lqdisplay/CLQDIMDataArray.h>

#include <lqdata/CLQArchiveElement.h>

#include <lqbase/CLQString.h>

int CLQDIMDataArray::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    RemoveAll();
    for (int i = 0; i < element->GetChildCount(); ++i) {
        CLQDIMBaseData record;
        record.Read(element->GetChild(i));
        Add(record);
    }
    return 1;
}

int CLQDIMDataArray::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    for (INT_PTR i = 0; i < GetSize(); ++i)
        GetAt(i).Write(element->AddChild(CLQString::IntToString(static_cast<int>(i))));
    return 1;
}
