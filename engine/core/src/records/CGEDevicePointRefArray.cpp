/*
 * Keeps a list of device points, extracts their coordinates in double or float form, and saves
 * them as numbered archive children. Both extractions share one template and differ only in the
 * element type of the output array.
 */
#include <gaugeengine/CGEDevicePointRefArray.h>

#include <gaugeengine/GEArchive.h>

#include <lqbase/CLQString.h>

namespace {

template <class Out> int collect(const CGEDevicePointRefArray& points, Out& out, int includedOnly)
{
    // Old content of the output is dropped, so the returned count covers this call alone.
    out.RemoveAll();
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        const CGEDevicePoint& p = points.GetData()[i];
        // With three points of which the second is excluded, includedOnly 1 yields 2 points and 0
        // yields 3. In the filtered case output indexes no longer match those of the list.
        if (!includedOnly || p.IsInclude())
            out.Add(typename Out::LQArrayElement(p.GetPoint()));
    }
    return static_cast<int>(out.GetSize());
}

} // namespace

CGEDevicePointRefArray::~CGEDevicePointRefArray() = default;

int CGEDevicePointRefArray::GetDevicePointArray(LQPoint3DArray& out, int includedOnly) const
{
    return collect(*this, out, includedOnly);
}

int CGEDevicePointRefArray::GetDevicePointArray(LQPoint3FArray& out, int includedOnly) const
{
    return collect(*this, out, includedOnly);
}

CGEDevicePointRefArray& CGEDevicePointRefArray::operator=(const CGEDevicePointRefArray& other)
{
    // Clearing the list first would otherwise destroy the source of a self-assignment.
    if (this == &other)
        return *this;
    RemoveAll();
    for (INT_PTR i = 0; i < other.GetSize(); ++i) {
        CGEDevicePoint copy;
        copy = other.GetData()[i];
        Add(copy);
    }
    return *this;
}

int CGEDevicePointRefArray::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    for (INT_PTR i = 0; i < GetSize(); ++i)
        WriteArchiveChild(element, CLQString::IntToString(static_cast<int>(i)), GetData()[i]);
    return 1;
}

int CGEDevicePointRefArray::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    RemoveAll();
    // Children are taken by position and their names are not checked, so the element must hold
    // nothing but points.
    for (int i = 0; i < element->GetChildCount(); ++i) {
        CGEDevicePoint point;
        point.Read(element->GetChild(i));
        Add(point);
    }
    return 1;
}
