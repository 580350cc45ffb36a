/*
 * An area result with a single element, which also passes changes of its nominal and tolerances on
 * to the parent measure. The ID that comes with a change decides whether it is passed on.
 */
#include <gaugeengine/CGEResultArea.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/GEResultIDs.h>

CGEResultArea::CGEResultArea() { CGEResultArea::Initialize(); }

CGEResultArea::CGEResultArea(const CLQGUID& id, CGEMeasureBase* measure)
{
    // Has to run before the two setters, because it resets both the ID and the parent measure.
    CGEResultArea::Initialize();
    SetResultID(id);
    SetParentMeasure(measure);
}

CGEResultArea::CGEResultArea(const CGEResultArea& other) : CGEResultArea() { *this = other; }

CGEResultArea& CGEResultArea::operator=(const CGEResultArea& other)
{
    CGEResultBase::operator=(other);
    return *this;
}

void CGEResultArea::Initialize()
{
    CGEResultBase::Initialize();
    m_resultType = GERT_AREA;
    m_resultId = GEID_RESULT_AREA;
    AddElement(m_resultId);
}

void CGEResultArea::ChangedNominal(double value, const CLQGUID& id)
{
    // Without a parent measure, or with an ID that is not of the area kind, the change is dropped
    // silently.
    if (m_parentMeasure && IsKind(id, GERS_AREA))
        m_parentMeasure->ChangedAreaNominal(value);
}

void CGEResultArea::ChangedUpperTolerance(double value, const CLQGUID& id)
{
    if (m_parentMeasure && IsKind(id, GERS_AREA))
        m_parentMeasure->ChangedAreaUpperTolerance(value);
}

void CGEResultArea::ChangedLowerTolerance(double value, const CLQGUID& id)
{
    if (m_parentMeasure && IsKind(id, GERS_AREA))
        m_parentMeasure->ChangedAreaLowerTolerance(value);
}
