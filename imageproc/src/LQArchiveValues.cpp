#include "LQArchiveValues.h"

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
    const CLQArchiveAttribute* a = element->GetAttribute(name);
    int v = 0;
    if (a && a->GetData().GetDataType() == LQDT_INT && a->GetData().GetData(v))
        value = v;
}

void ReadFloat(const CLQArchiveElement* element, const char* name, float& value)
{
    const CLQArchiveAttribute* a = element->GetAttribute(name);
    float v = 0;
    if (a && a->GetData().GetDataType() == LQDT_FLOAT && a->GetData().GetData(v))
        value = v;
}

} // namespace lqip
