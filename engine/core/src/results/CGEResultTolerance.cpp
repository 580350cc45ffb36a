/*
 * Holds a result with one tolerance row, position by default, created under a given material
 * condition.
 */
#include <gaugeengine/CGEResultTolerance.h>
#include <gaugeengine/GEResultIDs.h>

CGEResultTolerance::CGEResultTolerance() { CGEResultTolerance::Initialize(); }

CGEResultTolerance::CGEResultTolerance(const CLQGUID& id, CGEMeasureBase* measure,
                                       GEMaterialCondition condition)
{
    // Must precede Initialize, which hands the condition to the row; the caller's id follows
    // because Initialize sets the default one.
    m_materialCondition = condition;
    CGEResultTolerance::Initialize();
    SetResultID(id);
    SetParentMeasure(measure);
}

CGEResultTolerance::CGEResultTolerance(const CGEResultTolerance& other) : CGEResultTolerance()
{
    *this = other;
}

CGEResultTolerance& CGEResultTolerance::operator=(const CGEResultTolerance& other)
{
    CGEResultBase::operator=(other);
    m_materialCondition = other.m_materialCondition;
    return *this;
}

void CGEResultTolerance::Initialize()
{
    CGEResultBase::Initialize();
    m_resultType = GERT_TOLERANCE;
    m_resultId = GEID_RESULT_POSITION;
    // The row shares the result's default id, so m_resultId has to be set before this call.
    AddElement(m_resultId, m_materialCondition);
}
