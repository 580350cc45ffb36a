/*
 * Creates dimension annotations from their kind GUID. Both functions search the same table, so a
 * kind that is recognised can also be created, and a new annotation class needs one new row.
 */
#include "LQDIMObjectKindFactory.h"

#include <lqdisplay/CLQDIMObjectAngle.h>
#include <lqdisplay/CLQDIMObjectCircularity.h>
#include <lqdisplay/CLQDIMObjectDiameter.h>
#include <lqdisplay/CLQDIMObjectLength.h>
#include <lqdisplay/CLQDIMObjectLine.h>
#include <lqdisplay/CLQDIMObjectRadius.h>
#include <lqdisplay/CLQDIMObjectStraightness.h>
#include <lqdisplay/CLQDIMObjectText.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

namespace {

// Wraps each constructor in a function of one common type, so that the table can hold a plain
// pointer to it.
template <class Annotation> CLQDIMObjectBase* make(CLQGraphicObjectManager* manager)
{
    return new Annotation(manager);
}

struct DIMKind
{
    GUID kind;
    CLQDIMObjectBase* (*create)(CLQGraphicObjectManager*);
};

// Each GUID should stand here once, since the search stops at the first match.
const DIMKind kAnnotations[] = {
    {LQGUID_DIM_LINE, make<CLQDIMObjectLine>},
    {LQGUID_DIM_LENGTH, make<CLQDIMObjectLength>},
    {LQGUID_DIM_RADIUS, make<CLQDIMObjectRadius>},
    {LQGUID_DIM_DIAMETER, make<CLQDIMObjectDiameter>},
    {LQGUID_DIM_ANGLE, make<CLQDIMObjectAngle>},
    {LQGUID_DIM_TEXT, make<CLQDIMObjectText>},
    {LQGUID_DIM_CIRCULARITY, make<CLQDIMObjectCircularity>},
    {LQGUID_DIM_STRAIGHTNESS, make<CLQDIMObjectStraightness>},
};

} // namespace

CLQDIMObjectBase* LQF_CreateDIMObject(const CLQGUID& kind, CLQGraphicObjectManager* manager)
{
    // The table holds plain GUID values, which are wrapped for the comparison.
    for (const DIMKind& annotation : kAnnotations)
        if (kind == CLQGUID(annotation.kind))
            return annotation.create(manager);
    return nullptr;
}

bool LQF_IsDIMKind(const CLQGUID& kind)
{
    for (const DIMKind& annotation : kAnnotations)
        if (kind == CLQGUID(annotation.kind))
            return true;
    return false;
}
