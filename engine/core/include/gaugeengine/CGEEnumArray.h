#pragma once
// An ordered list of int-sized codes with value semantics. Archive form: a child element with one int
// attribute per value named "0", "1", ... in order; a read empties the list and takes every attribute in
// stored order whatever its name (an attribute that holds no int is passed over).

#include <gaugeengine/GEArchive.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQCopyableArray.h>

template <class E> class CGEEnumArray : public lq::CopyableArray<E, E>
{
public:
    int GetCount() const { return static_cast<int>(this->GetSize()); }
    // Index of the first equal value, -1 when absent.
    int Find(E value) const
    {
        for (INT_PTR i = 0; i < this->GetSize(); ++i)
            if (this->GetData()[i] == value)
                return static_cast<int>(i);
        return -1;
    }
    // Removes the first equal value; nothing when absent.
    void Remove(E value)
    {
        const int at = Find(value);
        if (at >= 0)
            this->RemoveAt(at);
    }

    int Write(CLQArchiveElement* element) const
    {
        if (!element)
            return 0;
        for (INT_PTR i = 0; i < this->GetSize(); ++i)
            WriteArchiveIndexedAttribute(element, static_cast<int>(i), static_cast<int>(this->GetData()[i]));
        return 1;
    }
    int Read(CLQArchiveElement* element)
    {
        if (!element)
            return 0;
        this->RemoveAll();
        for (int i = 0; i < element->GetAttributeCount(); ++i) {
            int value = 0;
            if (element->GetAttribute(i)->GetData().GetData(value))
                this->Add(static_cast<E>(value));
        }
        return 1;
    }
};
