/*
 * Keeps a datum, made of an XY origin, a rotation in degrees and a Z origin, and carries points
 * and directions into its frame and back. The Align functions build that frame from points and may
 * take what the points leave open from a reference datum, where null stands for the default datum.
 * Each of them ends in setFrom, the one place where a computed frame is checked and stored. An
 * Align function that returns 0 leaves the datum as it was, so callers can test the result and go
 * on with the old frame.
 */
#include <lqmath/CLQGeometryDatum.h>

#include <lqmath/Geometry3D.h>

#include "GeometryCore.h"

#include <lqdata/CLQArchiveElement.h>

namespace {

// An attribute that is absent leaves value as the caller set it, so the present member serves as
// the default.
template <class T> void readValue(const CLQArchiveElement* element, const char* name, T& value)
{
    if (const CLQArchiveAttribute* attribute = element->GetAttribute(name))
        attribute->GetData().GetData(value);
}

bool finitePoint(const LQPoint3D& p)
{
    return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z);
}

} // namespace

// All four values are checked before the first member is written, so a refused call changes
// nothing. They arrive by value, which lets an Align function be given this same datum as its
// reference: the old members are read before they are overwritten.
int CLQGeometryDatum::setFrom(double originX, double originY, double rotation, double zOrigin)
{
    if (!std::isfinite(originX) || !std::isfinite(originY) || !std::isfinite(rotation) ||
        !std::isfinite(zOrigin))
        return 0;
    m_origin = LQPointD(originX, originY);
    m_rotation = lqm::normalizeDegrees(rotation);
    m_zOrigin = zOrigin;
    return 1;
}

CLQGeometryDatum& CLQGeometryDatum::operator=(const CLQGeometryDatum& other)
{
    m_origin = other.m_origin;
    m_rotation = other.m_rotation;
    m_zOrigin = other.m_zOrigin;
    return *this;
}

// Compares exactly, with no tolerance. Rotations stored through setFrom are normalised first, so
// turns of 0 and 360 degrees compare equal.
int CLQGeometryDatum::operator==(const CLQGeometryDatum& other) const
{
    return m_origin.X == other.m_origin.X && m_origin.Y == other.m_origin.Y &&
           m_rotation == other.m_rotation && m_zOrigin == other.m_zOrigin;
}

// Returns 1 for any element that is not null, even if some attributes are absent; those members
// keep their current values.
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
    // The three names must stay the same as those in Read, or a saved datum would come back with
    // its old members.
    element->AddAttribute(CLQDataCell(m_origin), "Origin");
    element->AddAttribute(CLQDataCell(m_rotation), "XY Rotation");
    element->AddAttribute(CLQDataCell(m_zOrigin), "Z Origin");
    return 1;
}

void CLQGeometryDatum::Initialize() { *this = CLQGeometryDatum(); }

int CLQGeometryDatum::IsIdentity() const { return *this == CLQGeometryDatum(); }

void CLQGeometryDatum::TransformPoint(LQPoint3D& point) const
{
    // The shift must come before the turn, because the rotation is about the datum origin. With
    // origin (10, 0) and rotation 90, the point (10, 5) becomes (0, 5) and then, turned by -90,
    // (5, 0): it lies 5 along the datum's X axis.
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

// Undoes TransformPoint in reverse order: turn first, then shift. With origin (10, 0) and rotation
// 90, (5, 0) turns to (0, 5) and moves back to (10, 5).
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

// A direction has no position, so the origin plays no part. In a datum rotated by 30, a direction
// of 10 becomes -20 and is reported as 340.
void CLQGeometryDatum::TransformAngle(double& degrees) const
{
    // Into [0, 360), as every direction the library reports: a nominal compares against that range.
    degrees = lqm::normalizeDegrees(degrees - m_rotation);
}

namespace {

// The static default datum lives until the program ends, so the returned reference stays valid for
// a null argument too.
const CLQGeometryDatum& referenceOf(const CLQGeometryDatum* reference)
{
    static const CLQGeometryDatum kMachine;
    return reference ? *reference : kMachine;
}

lqm::V2 originOf(const CLQGeometryDatum& d) { return {d.GetOrigin().X, d.GetOrigin().Y}; }

} // namespace

// The point is in the same coordinates as the reference's origin, not in the reference's frame;
// compare AlignKey, which converts its point first.
int CLQGeometryDatum::AlignXYOrigin(const LQPoint3D& point, const CLQGeometryDatum* reference)
{
    const CLQGeometryDatum& r = referenceOf(reference);
    if (!finitePoint(point))
        return 0;
    return setFrom(point.X, point.Y, r.GetXYRotation(), r.GetZOrigin());
}

int CLQGeometryDatum::alignAxisThrough(const LQPoint3D& point, const CLQGeometryDatum* reference,
                                       double across)
{
    const CLQGeometryDatum& r = referenceOf(reference);
    if (!finitePoint(point))
        return 0;
    // Move the origin along the reference direction `across` until the other axis runs through the point.
    const lqm::V2 o = originOf(r), v = lqm::unitOf(r.GetXYRotation() + across);
    // Keeps just the part of the offset that lies along v. With origin (0, 0), rotation 0 and
    // across 90, v is (0, 1); the point (3, 4) gives a dot product of 4 and the origin (0, 4), so
    // the X axis now runs through the point while the origin's X is unchanged.
    const lqm::V2 moved = o + v * lqm::dot(lqm::xyOf(point) - o, v);
    return setFrom(moved.x, moved.y, r.GetXYRotation(), r.GetZOrigin());
}

int CLQGeometryDatum::AlignXAxisParallel(const LQPoint3D& point, const CLQGeometryDatum* reference)
{
    return alignAxisThrough(point, reference, 90.0);
}

int CLQGeometryDatum::AlignYAxisParallel(const LQPoint3D& point, const CLQGeometryDatum* reference)
{
    return alignAxisThrough(point, reference, 0.0);
}

// The origin stays at the reference's and the X axis turns to point at the given point. A point
// exactly on the origin gives no direction and is refused.
int CLQGeometryDatum::AlignXAxisRotate(const LQPoint3D& point, const CLQGeometryDatum* reference)
{
    const CLQGeometryDatum& r = referenceOf(reference);
    const lqm::V2 o = originOf(r), d = lqm::xyOf(point) - o;
    if (!finitePoint(point) || (d.x == 0.0 && d.y == 0.0))
        return 0;
    return setFrom(o.x, o.y, lqm::angleOf(d), r.GetZOrigin());
}

// The origin goes to the first point and the direction to the second sets the rotation; further
// points are ignored. A turn of -90 puts the Y axis on that direction: for (0, 0) and (0, 5) the
// angle is 90, the rotation 0, and +Y runs to the second point.
int CLQGeometryDatum::alignTwoPoints(const LQPoint3DArray& points, const CLQGeometryDatum* reference,
                                     double turn)
{
    if (points.GetSize() < 2 || !finitePoint(points[0]) || !finitePoint(points[1]))
        return 0;
    const lqm::V2 a = lqm::xyOf(points[0]), d = lqm::xyOf(points[1]) - a;
    if (d.x == 0.0 && d.y == 0.0)
        return 0;
    return setFrom(a.x, a.y, lqm::angleOf(d) + turn, referenceOf(reference).GetZOrigin());
}

int CLQGeometryDatum::AlignXAxisXYOrigin(const LQPoint3DArray& points, const CLQGeometryDatum* reference)
{
    return alignTwoPoints(points, reference, 0.0);
}

int CLQGeometryDatum::AlignYAxisXYOrigin(const LQPoint3DArray& points, const CLQGeometryDatum* reference)
{
    return alignTwoPoints(points, reference, -90.0);
}

int CLQGeometryDatum::AlignXAxisYAxis(const LQPoint3DArray& points, const LQPoint3D& point,
                                      const CLQGeometryDatum* reference)
{
    if (points.GetSize() < 2 || !finitePoint(points[0]) || !finitePoint(points[1]) || !finitePoint(point))
        return 0;
    const std::optional<lqm::Line2> axis = lqm::lineThrough(lqm::xyOf(points[0]), lqm::xyOf(points[1]));
    if (!axis)
        return 0;
    // The foot of the perpendicular is the one origin on the line whose Y axis passes through the
    // point. A line from (0, 0) to (10, 0) and the point (3, 4) give the origin (3, 0).
    const lqm::V2 o = lqm::foot(*axis, lqm::xyOf(point));
    return setFrom(o.x, o.y, lqm::angleOf(axis->d), referenceOf(reference).GetZOrigin());
}

// The resulting frame has XY origin (0, 0) and rotation 0 whatever the reference holds; the point
// supplies just its Z.
int CLQGeometryDatum::AlignZOrigin(const LQPoint3D& point, const CLQGeometryDatum* /*reference*/)
{
    if (!finitePoint(point))
        return 0;
    return setFrom(0.0, 0.0, 0.0, point.Z);
}

int CLQGeometryDatum::AlignKey(const LQPoint3D& origin, double angle, const CLQGeometryDatum* reference)
{
    const CLQGeometryDatum& r = referenceOf(reference);
    if (!finitePoint(origin) || !std::isfinite(angle))
        return 0;
    // The key origin is given in the reference's frame, so it is taken back to base coordinates
    // before it is stored, Z included, and the angle adds to the reference's rotation.
    LQPoint3D o = origin;
    r.InverseTransformPoint(o);
    return setFrom(o.X, o.Y, r.GetXYRotation() + angle, o.Z);
}

int CLQGeometryDatum::AlignKeyOffset(const LQPoint3D& measured, const LQPoint3D& offset,
                                     const CLQGeometryDatum* reference)
{
    const CLQGeometryDatum& r = referenceOf(reference);
    if (!finitePoint(measured) || !finitePoint(offset))
        return 0;
    const lqm::V2 u = lqm::unitOf(r.GetXYRotation());
    // The offset is given along the reference's axes and is turned into base coordinates before it
    // is added. With rotation 90, u is (0, 1) and an offset of (2, 0) becomes (0, 2). The Z of
    // both points must be finite but does not enter the result.
    const lqm::V2 o =
        lqm::xyOf(measured) + lqm::V2{u.x * offset.X - u.y * offset.Y, u.y * offset.X + u.x * offset.Y};
    return setFrom(o.x, o.y, r.GetXYRotation(), r.GetZOrigin());
}
