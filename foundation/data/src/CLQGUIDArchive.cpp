// Archive storage of identifier lists and tables.
#include <lqdata/CLQGUID2DArray.h>
#include <lqdata/CLQGUIDArray.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDataCell.h>

namespace {
constexpr int kGuidTag = 101;

CString indexName(int i)
{
    CString name;
    name.Format("%d", i);
    return name;
}
} // namespace

int CLQGUIDArray::Write(CLQArchiveElement* element) const
{
    if (!element)
        return 1;
    for (int i = 0; i < GetCount(); ++i)
        element->AddAttribute(CLQDataCell(GetAt(i).GetGUID()), indexName(i));
    return 1;
}

int CLQGUIDArray::Read(CLQArchiveElement* element)
{
    RemoveAll();
    if (!element)
        return 1;
    for (int i = 0; i < element->GetAttributeCount(); ++i) {
        CLQArchiveAttribute* attribute = element->GetAttribute(i);
        GUID guid{};
        // Only a GUID cell of full length is taken; anything else reads as nil rather than stray bytes.
        if (!attribute || static_cast<int>(attribute->GetData().GetDataType()) != kGuidTag ||
            !attribute->GetData().GetData(guid))
            guid = GUID{};
        Add(CLQGUID(guid));
    }
    return 1;
}

int CLQGUID2DArray::Write(CLQArchiveElement* element) const
{
    if (!element)
        return 1;
    for (int i = 0; i < GetCount(); ++i)
        GetAt(i).Write(element->AddChild(indexName(i)));
    return 1;
}

int CLQGUID2DArray::Read(CLQArchiveElement* element)
{
    if (!element)
        return 1;
    const int count = element->GetChildCount();
    for (int i = 0; i < count; ++i) {
        CLQGUIDArray row;
        if (CLQArchiveElement* child = element->GetChild(indexName(i)))
            row.Read(child);
        Add(row);
    }
    return 1;
}
