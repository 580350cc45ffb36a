/*
 * Holds a profile result as a plus row and a minus row, both under the same material condition,
 * and exchanges the two values as an LQSizeD.
 */
#include <gaugeengine/CGEResultProfile.h>

#include <gaugeengine/GEResultIDs.h>

CGEResultProfile::CGEResultProfile() { CGEResultProfile::Initialize(); }

CGEResultProfile::CGEResultProfile(const CLQGUID& id, CGEMeasureBase* measure, GEMaterialCondition condition)
{
    // Both rows are created with this condition, so it must be set before Initialize runs.
    m_materialCondition = condition;
    CGEResultProfile::Initialize();
    SetResultID(id);
    SetParentMeasure(measure);
}

CGEResultProfile::CGEResultProfile(const CGEResultProfile& other) : CGEResultProfile() { *this = other; }

CGEResultProfile& CGEResultProfile::operator=(const CGEResultProfile& other)
{
    CGEResultBase::operator=(other);
    m_materialCondition = other.m_materialCondition;
    return *this;
}

void CGEResultProfile::Initialize()
{
    CGEResultBase::Initialize();
    m_resultType = GERT_PROFILE;
    m_resultId = GEID_RESULT_PROFILE;
    // Plus is row 0 and minus row 1; the methods below use these bare indexes, so the order is
    // fixed.
    AddElement(GEID_RESULT_PROFILE_PLUS, m_materialCondition);
    AddElement(GEID_RESULT_PROFILE_MINUS, m_materialCondition);
}

void CGEResultProfile::SetProfile(const LQSizeD& profile)
{
    // Width carries the plus value and Height the minus value; GetProfile unpacks them the same
    // way.
    SetMeasureOf(0, profile.Width);
    SetMeasureOf(1, profile.Height);
}

LQSizeD CGEResultProfile::GetProfile() const { return LQSizeD(GetMeasureOf(0), GetMeasureOf(1)); }

void CGEResultProfile::SetUse(int plus, int minus)
{
    SetSupportOf(0, plus);
    SetSupportOf(1, minus);
}
