#pragma once
// Datum of a part coordinate system: its XY origin and the direction of its X axis in device coordinates
// (degrees, from device +x towards +y), and the height of its XY plane. A default datum is the machine
// system itself: origin (0, 0), rotation 0, Z origin 0, and leaves points unchanged.
// Archive form (attributes of the element given): "Origin" (LQPointD), "XY Rotation" (double, degrees),
// "Z Origin" (double), in this order; a read leaves a field whose attribute is missing or too short alone.

#include <lqmath/lqmath_export.h>

#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPoint3DArray.h>
#include <lqdata/LQPointD.h>

class CLQArchiveElement;

class LQMATH_EXPORT CLQGeometryDatum
{
public:
    CLQGeometryDatum() = default;
    CLQGeometryDatum(const CLQGeometryDatum&) = default;
    virtual ~CLQGeometryDatum() = default;

    virtual CLQGeometryDatum& operator=(const CLQGeometryDatum& other);
    // Exact comparison of the three fields.
    virtual int operator==(const CLQGeometryDatum& other) const;
    virtual int operator!=(const CLQGeometryDatum& other) const { return !(*this == other); }
    // 1, or 0 for a null element.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);

    // Back to the machine system.
    void Initialize();
    int IsIdentity() const;

    void SetOrigin(const LQPointD& origin) { m_origin = origin; }
    LQPointD GetOrigin() const { return m_origin; }
    void SetXYRotation(double degrees) { m_rotation = degrees; }
    double GetXYRotation() const { return m_rotation; }
    // The direction of the system's X axis in device degrees: the XY rotation.
    double GetXAngle() const { return m_rotation; }
    void SetZOrigin(double z) { m_zOrigin = z; }
    double GetZOrigin() const { return m_zOrigin; }

    // Device point -> system coordinates, in place; the inverse forms undo it.
    void TransformPoint(LQPoint3D& point) const;
    void TransformPoints(LQPoint3DArray& points) const;
    void InverseTransformPoint(LQPoint3D& point) const;
    void InverseTransformPoints(LQPoint3DArray& points) const;
    // A direction in device degrees -> the same direction in the system: angle minus the rotation, in
    // [0, 360) like every direction the library reports.
    void TransformAngle(double& degrees) const;

    // Alignments: each sets this datum from measured device points and a reference datum (the machine
    // system when null), whose Z origin the XY alignments keep; the rotation lands in [0, 360). 1, or 0
    // (datum unchanged) when the defining points coincide or a value is not finite.
    // Origin at the point, axes of the reference.
    int AlignXYOrigin(const LQPoint3D& point, const CLQGeometryDatum* reference);
    // Axes of the reference, moved across so that the X (Y) axis runs through the point.
    int AlignXAxisParallel(const LQPoint3D& point, const CLQGeometryDatum* reference);
    int AlignYAxisParallel(const LQPoint3D& point, const CLQGeometryDatum* reference);
    // Origin of the reference, X axis turned towards the point.
    int AlignXAxisRotate(const LQPoint3D& point, const CLQGeometryDatum* reference);
    // Origin at points[0], the X (Y) axis towards points[1].
    int AlignXAxisXYOrigin(const LQPoint3DArray& points, const CLQGeometryDatum* reference);
    int AlignYAxisXYOrigin(const LQPoint3DArray& points, const CLQGeometryDatum* reference);
    // X axis along points[0] -> points[1], origin at the foot of the point on it (the Y axis through it).
    int AlignXAxisYAxis(const LQPoint3DArray& points, const LQPoint3D& point,
                        const CLQGeometryDatum* reference);
    // The machine system's XY with the Z origin at the point's z; the reference is not used.
    int AlignZOrigin(const LQPoint3D& point, const CLQGeometryDatum* reference);
    // Origin and X-axis angle keyed in the reference's coordinates (origin Z onto its Z origin).
    int AlignKey(const LQPoint3D& origin, double angle, const CLQGeometryDatum* reference);
    // Axes of the reference, origin at the measured point plus the offset along the reference's axes.
    int AlignKeyOffset(const LQPoint3D& measured, const LQPoint3D& offset, const CLQGeometryDatum* reference);

private:
    int setFrom(double originX, double originY, double rotation, double zOrigin);
    int alignAxisThrough(const LQPoint3D& point, const CLQGeometryDatum* reference, double across);
    int alignTwoPoints(const LQPoint3DArray& points, const CLQGeometryDatum* reference, double turn);

    LQPointD m_origin;
    double m_rotation = 0.0;
    double m_zOrigin = 0.0;
};
