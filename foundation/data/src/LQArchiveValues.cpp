/*
 * Reads and writes single named attributes of an archive element: the readers pass a type tag to
 * one shared template and return its result, while the writers wrap the value in a data cell.
 */
#include <lqdata/LQArchiveValues.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDataCell.h>
#include <lqdata/LQTypedAttribute.h>

namespace LQArchiveValues {

bool ReadInt(const CLQArchiveElement* element, const char* name, int& value)
{
    return LQF_ReadTypedAttribute(element, name, LQDT_INT, value);
}

bool ReadFloat(const CLQArchiveElement* element, const char* name, float& value)
{
    return LQF_ReadTypedAttribute(element, name, LQDT_FLOAT, value);
}

bool ReadText(const CLQArchiveElement* element, const char* name, CString& value)
{
    return LQF_ReadTypedAttribute(element, name, LQDT_TEXT, value);
}

// The element is used without a test, so it must not be null.
void WriteInt(CLQArchiveElement* element, const char* name, int value)
{
    element->AddAttribute(CLQDataCell(value), name);
}

void WriteFloat(CLQArchiveElement* element, const char* name, float value)
{
    element->AddAttribute(CLQDataCell(value), name);
}

} // namespace LQArchiveValues
