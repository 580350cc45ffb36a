#include "LQArchiveValues.h"

#include <lqdata/LQTypedAttribute.h>

namespace LQArchiveValues {

bool ReadInt(CLQArchiveElement* element, const char* name, int& value)
{
    return LQF_ReadTypedAttribute(element, name, LQDT_INT, value);
}

bool ReadText(CLQArchiveElement* element, const char* name, CString& value)
{
    return LQF_ReadTypedAttribute(element, name, LQDT_TEXT, value);
}

} // namespace LQArchiveValues
