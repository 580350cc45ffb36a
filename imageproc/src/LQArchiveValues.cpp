#include "LQArchiveValues.h"

#include "LQTypedAttribute.h"

#include "CLQArchiveElement.h"
#include "CLQDataCell.h"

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
    LQF_ReadTypedAttribute(element, name, LQDT_INT, value);
}

void ReadFloat(const CLQArchiveElement* element, const char* name, float& value)
{
    LQF_ReadTypedAttribute(element, name, LQDT_FLOAT, value);
}

} // namespace lqip
