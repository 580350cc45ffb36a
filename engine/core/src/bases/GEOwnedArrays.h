#pragma once
// What the engine's pointer lists share: deleting and cloning what they own, storing each entry as a child
// named by its position, and re-creating objects by the shape kind stored in their child.

#include <gaugeengine/GEArchive.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

#include <lqbase/CLQString.h>

#include <lqdata/CLQArchiveElement.h>

#include <type_traits>

namespace geowned {

template <class Array> void DeleteAll(Array& array)
{
    for (auto* entry : array)
        delete entry;
    array.RemoveAll();
}

// Appends a clone of each non-null entry that gives one.
template <class Array> void AppendClones(Array& to, const Array& from)
{
    for (auto* entry : from)
        if (auto* clone = entry ? entry->GetClone() : nullptr)
            to.Add(clone);
}

// One child per non-null entry, named by its position, written by the entry. 1, or 0 for a null element.
template <class Array> int WriteChildren(CLQArchiveElement* element, Array& array)
{
    if (!element)
        return 0;
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        if (array.GetAt(i))
            WriteArchiveChild(element, CLQString::IntToString(static_cast<int>(i)), *array.GetAt(i));
    return 1;
}

// For each child: a plain shape reads it to learn the kind, `create(kind)` makes the object (null: the
// child is skipped), which reads the child and is appended. 1 when the element had a child, else 0.
template <class Array, class Create>
int ReadChildrenByShape(CLQArchiveElement* element, Array& array, Create create)
{
    if (!element || element->GetChildCount() == 0)
        return 0;
    for (int i = 0; i < element->GetChildCount(); ++i) {
        CLQArchiveElement* child = element->GetChild(i);
        CLQGraphicObjectBase shape;
        shape.Read(child);
        if (auto* object = create(shape.GetShape())) {
            object->Read(child);
            array.Add(object);
        }
    }
    return 1;
}

// Appends the engine part (`part` of the clone's shape) of a full clone of each entry of `from`.
template <class Array, class Part> void AppendPartClones(Array& to, const Array& from, Part part)
{
    for (auto* entry : from) {
        CLQGraphicObjectBase* clone = entry ? entry->GetClone() : nullptr;
        if (auto* object = part(clone))
            to.Add(object);
        else
            delete clone;
    }
}

// The first entry whose display shape has the id, or null.
template <class Array>
auto FindByShapeID(const Array& array, const CLQGUID& id) -> std::remove_cvref_t<decltype(array.GetAt(0))>
{
    for (auto* entry : array)
        if (entry && entry->GetGraphicObject() && entry->GetGraphicObject()->GetID() == id)
            return entry;
    return nullptr;
}

// 1 when an entry is the object.
template <class Array, class T> int ContainsEntry(const Array& array, const T* object)
{
    for (const auto* entry : array)
        if (entry == object)
            return 1;
    return 0;
}

// 1 when an entry's display shape is the shape.
template <class Array> int ContainsShape(const Array& array, const CLQGraphicObjectBase* shape)
{
    for (const auto* entry : array)
        if (entry && entry->GetGraphicObject() == shape)
            return 1;
    return 0;
}

// Appends `value(entry)` of each non-null entry to out without emptying it; 0 for an empty array.
template <class Array, class Out, class Value> int AppendEach(const Array& array, Out& out, Value value)
{
    if (array.IsEmpty())
        return 0;
    for (const auto* entry : array)
        if (entry)
            out.Add(value(entry));
    return 1;
}

} // namespace geowned
