/*
 * Holds a difference as three elements at fixed places: 0 for X, 1 for Y and 2 for Z. The
 * accessors go by these indexes, so the order in which Initialize adds the rows must stay.
 */
#include <gaugeengine/CGEResultDiff.h>

#include <gaugeengine/GEResultIDs.h>

CGEResultDiff::CGEResultDiff() { CGEResultDiff::Initialize(); }

CGEResultDiff::CGEResultDiff(const CLQGUID& id, CGEMeasureBase* measure)
{
    CGEResultDiff::Initialize();
    SetResultID(id);
    SetParentMeasure(measure);
}

CGEResultDiff::CGEResultDiff(const CGEResultDiff& other) : CGEResultDiff() { *this = other; }

CGEResultDiff& CGEResultDiff::operator=(const CGEResultDiff& other)
{
    CGEResultBase::operator=(other);
    return *this;
}

void CGEResultDiff::Initialize()
{
    CGEResultBase::Initialize();
    m_resultType = GERT_DIFF;
    m_resultId = GEID_RESULT_DISTANCE_DIFFERENCE;
    AddElement(GEID_RESULT_DISTANCE_DIFFERENCE_X);
    AddElement(GEID_RESULT_DISTANCE_DIFFERENCE_Y);
    // Z starts switched off: until SetUse turns it on, SetDiff drops the depth and GetDiff gives 0
    // for it.
    AddElement(GEID_RESULT_DISTANCE_DIFFERENCE_Z, GEMC_NOT_SET, 0);
}

void CGEResultDiff::SetDiff(const LQSize3D& diff)
{
    SetMeasureOf(0, diff.Width);
    SetMeasureOf(1, diff.Height);
    SetMeasureOf(2, diff.Depth);
}

LQSize3D CGEResultDiff::GetDiff() const
{
    return LQSize3D(GetMeasureOf(0), GetMeasureOf(1), GetMeasureOf(2));
}

void CGEResultDiff::SetUse(int x, int y, int z)
{
    SetSupportOf(0, x);
    SetSupportOf(1, y);
    SetSupportOf(2, z);
}
