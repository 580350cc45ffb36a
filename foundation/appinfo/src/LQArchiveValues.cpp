#include "LQArchiveValues.h"

#include "CLQArchiveAttribute.h"
#include "CLQArchiveElement.h"
#include "CLQDataCell.h"

namespace {
constexpr int kTagInt = 0;
constexpr int kTagText = 511;
} // namespace

namespace LQArchiveValues {

bool ReadInt(CLQArchiveElement* element, const char* name, int& value)
{
    CLQArchiveAttribute* attribute = element ? element->GetAttribute(CString(name)) : nullptr;
    if (!attribute || static_cast<int>(attribute->GetData().GetDataType()) != kTagInt)
        return false;
    int read = 0;
    if (!attribute->GetData().GetData(read))
        return false;
    value = read;
    return true;
}

bool ReadText(CLQArchiveElement* element, const char* name, CString& value)
{
    CLQArchiveAttribute* attribute = element ? element->GetAttribute(CString(name)) : nullptr;
    if (!attribute || static_cast<int>(attribute->GetData().GetDataType()) != kTagText)
        return false;
    CString read;
    if (!attribute->GetData().GetData(read))
        return false;
    value = read;
    return true;
}

} // namespace LQArchiveValues
