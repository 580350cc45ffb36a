#include <lqmath/CLQGeometryDatum.h>

#include <lqmath/Geometry3D.h>

#include <lqdata/CLQArchiveElement.h>

namespace {

template <class T> void readValue(const CLQArchiveElement* element, const char* name, T& value)
{
    if (const CLQArchiveAttribute* attribute = element->GetAttribute(name))
        attribute->GetData().GetData(value);
}

} // namespace

CLQGeometryDatum& CLQGeometryDatum::operator=(const CLQGeometryDatum& other)
{
    m_origin = other.m_origin;
    m_rotation = other.m_rotation;
    m_zOrigin = other.m_zOrigin;
    return *this;
}

int CLQGeometryDatum::operator==(const CLQGeometryDatum& other) const
{
    return m_origin.X == other.m_origin.X && m_origin.Y == other.m_origin.Y &&
           m_rotation == other.m_rotation && m_zOrigin == other.m_zOrigin;
}

int CLQGeometryDatum::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    readValue(element, "Origin", m_origin);
    readValue(element, "XY Rotation", m_rotation);
    readValue(element, "Z Origin", m_zOrigin);
    return 1;
}

int CLQGeometryDatum::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    element->AddAttribute(CLQDataCell(m_origin), "Origin");
    element->AddAttribute(CLQDataCell(m_rotation), "XY Rotation");
    element->AddAttribute(CLQDataCell(m_zOrigin), "Z Origin");
    return 1;
}

void CLQGeometryDatum::Initialize() { *this = CLQGeometryDatum(); }

int CLQGeometryDatum::IsIdentity() const { return *this == CLQGeometryDatum(); }

void CLQGeometryDatum::TransformPoint(LQPoint3D& point) const
{
    LQPointD p(point.X - m_origin.X, point.Y - m_origin.Y);
    RotatePoint(LQPointD(0.0, 0.0), -m_rotation, p);
    point.X = p.X;
    point.Y = p.Y;
    point.Z -= m_zOrigin;
}

void CLQGeometryDatum::TransformPoints(LQPoint3DArray& points) const
{
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        TransformPoint(points[i]);
}

void CLQGeometryDatum::InverseTransformPoint(LQPoint3D& point) const
{
    LQPointD p(point.X, point.Y);
    RotatePoint(LQPointD(0.0, 0.0), m_rotation, p);
    point.X = p.X + m_origin.X;
    point.Y = p.Y + m_origin.Y;
    point.Z += m_zOrigin;
}

void CLQGeometryDatum::InverseTransformPoints(LQPoint3DArray& points) const
{
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        InverseTransformPoint(points[i]);
}

void CLQGeometryDatum::TransformAngle(double& degrees) const { degrees -= m_rotation; }
