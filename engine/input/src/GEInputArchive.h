#pragma once
// The archive form every input object shares: the display shape's part in the element, then the
// class's own child element holding the input base's part and, for the kinds that keep it, "Edge ON".
// A read answers 0 when the class's child is missing.

#include <gaugeengine/CGEInputBase.h>
#include <gaugeengine/GEArchive.h>

#include <lqdisplay/CLQGraphicObjectPoint.h>

#include <lqdata/CLQArchiveElement.h>

// The shape's part through the Shape class, then the child with the input base's part; `extra` writes
// (reads) the class's own keys into (from) the child.
template <class Shape, class Input, class Extra>
int GEWriteShapeInput(Input& input, CLQArchiveElement* element, const char* child, Extra extra)
{
    if (!input.Shape::Write(element))
        return 0;
    CLQArchiveElement* own = element->AddChild(child);
    if (!own)
        return 0;
    input.CGEInputBase::Write(own);
    extra(own);
    return 1;
}

template <class Shape, class Input, class Extra>
int GEReadShapeInput(Input& input, CLQArchiveElement* element, const char* child, Extra extra)
{
    if (!input.Shape::Read(element))
        return 0;
    CLQArchiveElement* own = element->GetChild(child);
    if (!own)
        return 0;
    input.CGEInputBase::Read(own);
    extra(own);
    return 1;
}

template <class Input>
int GEWriteInputObject(Input& input, CLQArchiveElement* element, const char* child, const int* edgeOn)
{
    return GEWriteShapeInput<CLQGraphicObjectPoint>(input, element, child, [&](CLQArchiveElement* own) {
        if (edgeOn)
            WriteArchiveAttribute(own, "Edge ON", *edgeOn);
    });
}

template <class Input>
int GEReadInputObject(Input& input, CLQArchiveElement* element, const char* child, int* edgeOn)
{
    return GEReadShapeInput<CLQGraphicObjectPoint>(input, element, child, [&](CLQArchiveElement* own) {
        if (edgeOn)
            ReadArchiveAttribute(own, "Edge ON", *edgeOn);
    });
}

// The virtual input assignment of an input class: a whole copy from its own kind, else the input base's
// part only.
template <class Input> CGEInputBase& GEAssignInput(Input& self, CGEInputBase& other)
{
    if (auto* same = dynamic_cast<Input*>(&other))
        return self = *same;
    return self.CGEInputBase::operator=(other);
}

// The typed assignment of an input class: input base, then shape; `extra` copies the class's own
// members.
template <class Input, class Extra> Input& GEAssignInputObject(Input& self, Input& other, Extra extra)
{
    if (&self == &other)
        return self;
    self.CGEInputBase::operator=(other);
    self.CLQGraphicObjectBase::operator=(other);
    extra();
    return self;
}
