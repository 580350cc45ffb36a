/*
 * A result with a single angle element. Only the type, the ID and that element are set here;
 * copying is left to the base.
 */
#include <gaugeengine/CGEResultAngle.h>
#include <gaugeengine/GEResultIDs.h>

CGEResultAngle::CGEResultAngle() { CGEResultAngle::Initialize(); }

CGEResultAngle::CGEResultAngle(const CLQGUID& id, CGEMeasureBase* measure)
{
    // Must come first: it resets the ID and the parent that the next two calls set.
    CGEResultAngle::Initialize();
    SetResultID(id);
    SetParentMeasure(measure);
}

CGEResultAngle::CGEResultAngle(const CGEResultAngle& other) : CGEResultAngle() { *this = other; }

CGEResultAngle& CGEResultAngle::operator=(const CGEResultAngle& other)
{
    CGEResultBase::operator=(other);
    return *this;
}

void CGEResultAngle::Initialize()
{
    CGEResultBase::Initialize();
    m_resultType = GERT_ANGLE;
    m_resultId = GEID_RESULT_ANGLE;
    AddElement(m_resultId);
}
