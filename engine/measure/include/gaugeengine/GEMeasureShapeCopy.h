#pragma once
// The copy steps every measured element that is also its own display shape shares: the shape-side
// assignment, the assignment of both parts and the clone. Measure derives from a display shape and from
// CGEMeasureBase and has a constructor taking the graphic manager.

#include <gaugeengine/CGEMeasureBase.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

// Another element of the class copies whole (shape, measure and the class's own members); any other
// shape gives only its shape part.
template <class Measure> CLQGraphicObjectBase& GEAssignShape(Measure& self, CLQGraphicObjectBase& other)
{
    if (auto* same = dynamic_cast<Measure*>(&other))
        return self = *same;
    return self.CLQGraphicObjectBase::operator=(other);
}

// The shape part, then the measure part; the class copies its own members after.
template <class Measure> void GEAssignParts(Measure& self, Measure& other)
{
    self.CLQGraphicObjectBase::operator=(other);
    self.CGEMeasureBase::operator=(other);
}

// A new element of the class on the same graphic manager, assigned whole from this one.
template <class Measure> CLQGraphicObjectBase* GECloneMeasure(Measure& self)
{
    auto* clone = new Measure(self.GetGraphicManager());
    *clone = self;
    return clone;
}
