#pragma once
// The archive frame of every measured element: the shape part in the element itself, then one child
// named after the class holding the measure part, to which a class appends its own attributes.
// Use in Write:  if (CLQArchiveElement* child = CGEMeasureArchive::Write(*this, *this, element, name))
//                    WriteArchiveAttribute(child, ...);   return child ? 1 : 0;
// and in Read:   CLQArchiveElement* child = CGEMeasureArchive::Read(*this, *this, element, name);
//                if (!child) return 0; ReadArchiveAttribute(child, ...); return 1;

#include <gaugeengine/gaugeengine_export.h>

class CGEMeasureBase;
class CLQArchiveElement;
class CLQGraphicObjectBase;

class GAUGEENGINE_EXPORT CGEMeasureArchive
{
public:
    CGEMeasureArchive() = delete;

    // The child written, or null (nothing of the measure part written) for a null element or a child
    // that cannot be added.
    static CLQArchiveElement* Write(CLQGraphicObjectBase& shape, CGEMeasureBase& measure,
                                    CLQArchiveElement* element, const char* name);
    // The shape part read (the shape keeps its kind), then the measure part from the child: the child, or
    // null when the element or the child is missing or the measure part cannot be read (the shape part
    // then read all the same).
    static CLQArchiveElement* Read(CLQGraphicObjectBase& shape, CGEMeasureBase& measure,
                                   CLQArchiveElement* element, const char* name);
};
