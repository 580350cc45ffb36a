/*
 * Holds a point result as X, Y, Z and position rows, where the position is computed from how far
 * the axes lie from their nominals. Setting a point or changing a nominal recomputes it. A changed
 * X or Y nominal is also sent to the parent measure, paired with the other coordinate, because the
 * measure takes both at once.
 */
#include <gaugeengine/CGEResultPoint.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGENominal.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqdata/LQPointD.h>

#include <cmath>

CGEResultPoint::CGEResultPoint() { CGEResultPoint::Initialize(); }

CGEResultPoint::CGEResultPoint(const CLQGUID& id, CGEMeasureBase* measure, GEMaterialCondition condition)
{
    // Initialize passes the condition to the position row, so it must be stored before the rows
    // are built.
    m_materialCondition = condition;
    CGEResultPoint::Initialize();
    SetResultID(id);
    SetParentMeasure(measure);
}

CGEResultPoint::CGEResultPoint(const CGEResultPoint& other) : CGEResultPoint() { *this = other; }

CGEResultPoint& CGEResultPoint::operator=(const CGEResultPoint& other)
{
    CGEResultBase::operator=(other);
    m_materialCondition = other.m_materialCondition;
    return *this;
}

void CGEResultPoint::Initialize()
{
    CGEResultBase::Initialize();
    m_resultType = GERT_POINT;
    m_resultId = GEID_RESULT_POINT;
    // The other methods reach these rows by the ROW_ constants, so the order of the four calls
    // must stay in step with them.
    AddElement(GEID_RESULT_X);
    AddElement(GEID_RESULT_Y);
    AddElement(GEID_RESULT_Z, GEMC_NOT_SET, 0);
    AddElement(GEID_RESULT_POSITION, m_materialCondition);
}

void CGEResultPoint::SetPoint(const LQPoint3D& point)
{
    SetMeasureOf(ROW_X, point.X);
    SetMeasureOf(ROW_Y, point.Y);
    SetMeasureOf(ROW_Z, point.Z);
    // Must come last, as it reads the three measures just stored.
    CalculatePosition();
}

LQPoint3D CGEResultPoint::GetPoint() const
{
    return LQPoint3D(GetMeasureOf(ROW_X), GetMeasureOf(ROW_Y), GetMeasureOf(ROW_Z));
}

double CGEResultPoint::GetPosition() const { return GetMeasureOf(ROW_POSITION); }

void CGEResultPoint::CalculatePosition()
{
    CGEResultElement* position = UsableElement(ROW_POSITION);
    if (!position)
        return;
    double sum = 0.0;
    for (int row : {ROW_X, ROW_Y, ROW_Z}) {
        const CGEResultElement* axis = UsableElement(row);
        // An axis without a usable row adds nothing to the sum.
        if (!axis)
            continue;
        const CGENominal* nominal = axis->GetNominal();
        const double m = nominal->GetMeasure();
        // An axis without a nominal is compared with itself and so counts as no deviation.
        const double n = nominal->IsSetNominal() ? nominal->GetNominal() : m;
        sum += (n - m) * (n - m);
    }
    // The position is twice the distance from the nominal point: deviations of 0.3 and 0.4 give a
    // distance of 0.5 and a position of 1.0.
    position->GetNominal()->SetMeasure(sum == 0.0 ? 0.0 : 2.0 * std::sqrt(sum));
}

void CGEResultPoint::ChangedNominal(double value, const CLQGUID& id)
{
    // Done before the parent test, so a result without a measure still gets its position updated.
    CalculatePosition();
    if (!m_parentMeasure)
        return;
    const CGEResultElement* x = UsableElement(ROW_X);
    const CGEResultElement* y = UsableElement(ROW_Y);
    // The other coordinate comes from its own row; if that row is not usable, the measure is not
    // told. A Z nominal is never passed on.
    if (IsKind(id, GERS_POINT_X) && y)
        m_parentMeasure->ChangedPointNominal(LQPointD(value, y->GetNominal()->GetNominal()));
    else if (IsKind(id, GERS_POINT_Y) && x)
        m_parentMeasure->ChangedPointNominal(LQPointD(x->GetNominal()->GetNominal(), value));
}

void CGEResultPoint::SetUse(int x, int y, int z)
{
    SetSupportOf(ROW_X, x);
    SetSupportOf(ROW_Y, y);
    SetSupportOf(ROW_Z, z);
}

void CGEResultPoint::SetUsePosition(int on) { SetSupportOf(ROW_POSITION, on); }
