#pragma once
// One measured point in stage units and whether it takes part in the fit. Archive form: the attributes
// "Device Point" (LQPoint3D) and "Include" (int32), in this order.

#include <gaugeengine/gaugeengine_export.h>

#include <lqdata/LQPoint3D.h>

class CLQArchiveElement;

class GAUGEENGINE_EXPORT CGEDevicePoint
{
public:
    // The origin, not included.
    CGEDevicePoint() = default;
    CGEDevicePoint(const LQPoint3D& point, int include) : m_point(point), m_include(include) {}
    CGEDevicePoint(const CGEDevicePoint& other) { *this = other; }
    // Virtual, as the class has virtual operations (a derived point is then destroyed whole).
    virtual ~CGEDevicePoint() = default;

    // Each field from its attribute when present; 1, or 0 for a null element.
    virtual int Read(CLQArchiveElement* element);
    // 1, or 0 for a null element.
    virtual int Write(CLQArchiveElement* element);
    virtual CGEDevicePoint& operator=(const CGEDevicePoint& other);

    void SetPoint(const LQPoint3D& point) { m_point = point; }
    LQPoint3D GetPoint() const { return m_point; }
    void SetInclude(int include) { m_include = include; }
    int IsInclude() const { return m_include; }

private:
    LQPoint3D m_point;
    int m_include = 0;
};
