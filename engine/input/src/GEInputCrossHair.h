#pragma once
// The cross-hair position an input converts its pixels against: its own input-object manager's, or the
// process's when the input lives elsewhere (a copy in a program, a test manager).

#include <gaugeengine/CGEInputObjectManager.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

inline LQPoint3D GECrossHairOf(const CLQGraphicObjectBase& shape)
{
    if (auto* own = dynamic_cast<const CGEInputObjectManager*>(shape.GetGraphicManager()))
        return own->GetCrossHairPosition(1);
    return GetGEInputObjectManager().GetCrossHairPosition(1);
}
