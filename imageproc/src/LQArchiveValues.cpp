/*
 * Stores and fetches int and float settings as named attributes of an archive element.
 */
#include "LQArchiveValues.h"

#include <lqdata/LQTypedAttribute.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDataCell.h>

namespace lqip {

void WriteInt(CLQArchiveElement* element, const char* name, int value)
{
    element->AddAttribute(CLQDataCell(value), name);
}

void WriteFloat(CLQArchiveElement* element, const char* name, float value)
{
    element->AddAttribute(CLQDataCell(value), name);
}

void ReadInt(const CLQArchiveElement* element, const char* name, int& value)
{
    // The type tag has to agree with the C++ type of `value`; ReadFloat pairs LQDT_FLOAT with
    // float in the same way.
    LQF_ReadTypedAttribute(element, name, LQDT_INT, value);
}

void ReadFloat(const CLQArchiveElement* element, const char* name, float& value)
{
    LQF_ReadTypedAttribute(element, name, LQDT_FLOAT, value);
}

} // namespace lqip
