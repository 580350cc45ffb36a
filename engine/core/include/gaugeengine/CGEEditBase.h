#pragma once
// The engine half of the edit objects, with which the user chooses which device points of a measured
// element take part in its fit: the zone objects (edit arc, circle, line) show the fitted element, the
// edit input points the device points. Each edit object is a display shape with this class as its second
// base. The edit object classes override its virtual operations in place, so their order is fixed.
//
// Both editing operations work on the edit objects of the display shape's manager: the first object is
// the zone, the others are the input points (point 0 measured, point 1 the point on the element).
// Archive form: a child "Device Point List"; the best-fit info is not stored.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEDevicePoint.h>
#include <gaugeengine/CGEDevicePointRefArray.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPoint3DArray.h>

class CGEBestFitInfo;
class CLQArchiveElement;
class CLQGraphicObjectBase;

namespace Gdiplus {
class Pen;
class SolidBrush;
} // namespace Gdiplus

class GAUGEENGINE_EXPORT CGEEditBase
{
public:
    // No points, the pens and brush, no best-fit info.
    CGEEditBase();
    CGEEditBase(CGEEditBase& other);

    virtual ~CGEEditBase();
    virtual void AddDevicePoint(CGEDevicePoint& point);
    // Included.
    virtual void AddDevicePoint(LQPoint3D point);
    // Before `index` when it is below the count; otherwise nothing.
    virtual void InsertDevicePoint(CGEDevicePoint& point, int index);
    virtual void SetDevicePoint(const CGEDevicePoint& point, int index);
    // Past the end: this object's default point (origin, not included), reset on every such call.
    virtual CGEDevicePoint& GetDevicePoint(int index);
    virtual int DeleteDevicePoint(int index);
    virtual void ResetDevicePoints();
    virtual void SetInclude(int) {}
    virtual int IsInclude() { return 0; }

protected:
    // The refit from the given points: 1 on success. 0 in the base.
    virtual int CalculateResult(LQPoint3DArray&) { return 0; }

public:
    virtual int Calculate(CGEDevicePointRefArray&) { return 0; }
    // Sets the include flag of the selected input points of the manager and refits from the included
    // ones; on failure the flags go back. 1 when the refit succeeded.
    virtual int SetSelection(int include);
    // Replaces the held info by a default one: 1.
    virtual int CreateBestFitInfo();
    virtual int DeleteBestFitInfo();
    // A copy of the argument; null deletes the held info. 1.
    virtual int SetBestFitInfo(CGEBestFitInfo* info);
    // Includes the input points within `distance` of the element and excludes the others, when the refit
    // from them succeeds; only then is the distance stored (1). 0 for the stored distance, without
    // best-fit info, shape or manager, or when the refit fails.
    virtual int SetDistance(double distance);
    virtual int ResetDefault() { return 0; }

protected:
    virtual void CreatePenBrush();
    virtual void DeletePenBrush();

public:
    // Device points and best-fit info; new pens and brush; not the display shape.
    virtual CGEEditBase& operator=(CGEEditBase& other);
    virtual CLQGraphicObjectBase* GetClone() { return nullptr; }
    // 1, 0 for a null element.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);

    void SetGraphicObject(CLQGraphicObjectBase* shape) { m_shape = shape; }
    CLQGraphicObjectBase* GetGraphicObject() const { return m_shape; }
    // The display shape's object id; the null id without a shape.
    CLQGUID GetID() const;
    CGEBestFitInfo* GetBestFitInfo() const { return m_bestFit; }
    int GetDevicePointCount() const { return static_cast<int>(m_devicePoints.GetSize()); }
    CGEDevicePointRefArray& GetDevicePointsArray() { return m_devicePoints; }
    // Empties the points, deletes the pens, brush and best-fit info.
    void RemoveAll();

    // Null after RemoveAll.
    Gdiplus::Pen* GetPen1() const { return m_pen1; }
    Gdiplus::Pen* GetPen2() const { return m_pen2; }
    Gdiplus::SolidBrush* GetBrush() const { return m_brush; }

    // The kind of the edit input point.
    static const CLQGUID& EditInputPointKind();

protected:
    void Initialize();

private:
    int IsValidDevicePoints(int index) const;

    CGEDevicePointRefArray m_devicePoints;
    CGEBestFitInfo* m_bestFit = nullptr;
    CLQGraphicObjectBase* m_shape = nullptr;
    Gdiplus::Pen* m_pen1 = nullptr;
    Gdiplus::Pen* m_pen2 = nullptr;
    Gdiplus::SolidBrush* m_brush = nullptr;
    CGEDevicePoint m_defaultPoint;
};
