/*
 * Holds a list of integer rows and stores it in an archive element as one attribute per row, named
 * by the row's index. Reading goes by the position of the attributes and does not look at their
 * names.
 */
#include <gaugeengine/CGEInt2DArray.h>

#include <gaugeengine/GEArchive.h>

#include <lqdata/CLQArchiveElement.h>

CGEInt2DArray::~CGEInt2DArray() { RemoveAll(); }

void CGEInt2DArray::RemoveAll()
{
    // Each row is emptied before the outer array lets go of it.
    for (INT_PTR i = 0; i < GetSize(); ++i)
        GetData()[i].RemoveAll();
    CArray::RemoveAll();
}

CGEInt2DArray& CGEInt2DArray::operator=(const CGEInt2DArray& other)
{
    // Without this test, self-assignment would empty the source before the copy loop ran.
    if (this == &other)
        return *this;
    RemoveAll();
    for (INT_PTR i = 0; i < other.GetSize(); ++i)
        Add(other.GetData()[i]);
    return *this;
}

int CGEInt2DArray::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    // Rows are appended to those already held, and an attribute that is no integer array is
    // skipped, so later rows move up by one.
    for (int i = 0; i < element->GetAttributeCount(); ++i) {
        const CLQDataCell& cell = element->GetAttribute(i)->GetData();
        CArray<int, int> values;
        // An empty row is stored as an integer array without data.
        if (!cell.GetData(values) && !(cell.GetDataType() == LQDT_INTARRAY && cell.GetDataSize() == 0))
            continue;
        CLQIntArray row;
        row.Copy(values);
        Add(row);
    }
    return 1;
}

int CGEInt2DArray::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    for (INT_PTR i = 0; i < GetSize(); ++i)
        WriteArchiveIndexedAttribute(element, static_cast<int>(i), GetData()[i]);
    return 1;
}
