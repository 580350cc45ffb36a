/*
 * Holds a polar point as radius, azimuth and colatitude rows and carries the three values in and
 * out packed in an LQPoint3D. A changed radius or azimuth nominal goes to the parent measure
 * together with the stored nominal of the other one.
 */
#include <gaugeengine/CGEResultPolar.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGENominal.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqdata/LQPointD.h>

CGEResultPolar::CGEResultPolar() { CGEResultPolar::Initialize(); }

CGEResultPolar::CGEResultPolar(const CLQGUID& id, CGEMeasureBase* measure)
{
    // Resets the id to the polar point default, so the caller's id must follow.
    CGEResultPolar::Initialize();
    SetResultID(id);
    SetParentMeasure(measure);
}

CGEResultPolar::CGEResultPolar(const CGEResultPolar& other) : CGEResultPolar() { *this = other; }

CGEResultPolar& CGEResultPolar::operator=(const CGEResultPolar& other)
{
    CGEResultBase::operator=(other);
    return *this;
}

void CGEResultPolar::Initialize()
{
    CGEResultBase::Initialize();
    m_resultType = GERT_POLAR;
    m_resultId = GEID_RESULT_POLAR_POINT;
    // The ROW_ constants used below rely on this order of rows.
    AddElement(GEID_RESULT_POLAR_RADIUS);
    AddElement(GEID_RESULT_POLAR_AZIMUTH);
    AddElement(GEID_RESULT_POLAR_COLATITUDE, GEMC_NOT_SET, 0);
}

void CGEResultPolar::SetPolar(const LQPoint3D& polar)
{
    // The point is only a carrier here: X holds the radius, Y the azimuth and Z the colatitude,
    // with no conversion to Cartesian values.
    SetMeasureOf(ROW_RADIUS, polar.X);
    SetMeasureOf(ROW_AZIMUTH, polar.Y);
    SetMeasureOf(ROW_COLATITUDE, polar.Z);
}

LQPoint3D CGEResultPolar::GetPolar() const
{
    return LQPoint3D(GetMeasureOf(ROW_RADIUS), GetMeasureOf(ROW_AZIMUTH), GetMeasureOf(ROW_COLATITUDE));
}

void CGEResultPolar::SetUse(int radius, int azimuth, int colatitude)
{
    SetSupportOf(ROW_RADIUS, radius);
    SetSupportOf(ROW_AZIMUTH, azimuth);
    SetSupportOf(ROW_COLATITUDE, colatitude);
}

void CGEResultPolar::ChangedNominal(double value, const CLQGUID& id)
{
    if (!m_parentMeasure)
        return;
    const CGEResultElement* radius = UsableElement(ROW_RADIUS);
    const CGEResultElement* azimuth = UsableElement(ROW_AZIMUTH);
    // The pair is always radius first, azimuth second, whichever changed. Without a usable partner
    // row nothing is sent, and a colatitude change is not passed on.
    if (IsKind(id, GERS_POLAR_RADIUS) && azimuth)
        m_parentMeasure->ChangedPolarNominal(LQPointD(value, azimuth->GetNominal()->GetNominal()));
    else if (IsKind(id, GERS_POLAR_AZIMUTH) && radius)
        m_parentMeasure->ChangedPolarNominal(LQPointD(radius->GetNominal()->GetNominal(), value));
}
