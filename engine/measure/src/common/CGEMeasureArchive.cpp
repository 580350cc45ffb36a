#include <gaugeengine/CGEMeasureArchive.h>

#include <gaugeengine/CGEMeasureBase.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

#include <lqdata/CLQArchiveElement.h>

// The parts are written by the bases' own operations: the classes' overrides are what calls us.
CLQArchiveElement* CGEMeasureArchive::Write(CLQGraphicObjectBase& shape, CGEMeasureBase& measure,
                                            CLQArchiveElement* element, const char* name)
{
    if (!element)
        return nullptr;
    shape.CLQGraphicObjectBase::Write(element);
    CLQArchiveElement* child = element->AddChild(name);
    if (child)
        measure.CGEMeasureBase::Write(child);
    return child;
}

CLQArchiveElement* CGEMeasureArchive::Read(CLQGraphicObjectBase& shape, CGEMeasureBase& measure,
                                           CLQArchiveElement* element, const char* name)
{
    if (!element)
        return nullptr;
    // The class fixes the kind: a stored one must not make the object look like another class.
    const CLQGUID kind = shape.GetShape();
    shape.CLQGraphicObjectBase::Read(element);
    shape.SetShape(kind);
    CLQArchiveElement* child = element->GetChild(name);
    // A measure part that cannot be read leaves the measure at its defaults: that is no measure read.
    if (child && !measure.CGEMeasureBase::Read(child))
        return nullptr;
    return child;
}
