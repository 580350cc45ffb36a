#pragma once
// The distance between two elements: points, lines or distances, circles or arcs, and the centres of
// the other shapes. Option 1 measures between centres (or to a line's foot), 16 to the nearest and 256 to
// the farthest point of a circle. Two lines are measured by CGEConstructObjectDistanceEx. Result points:
// from and to. Archive: the line shape, then a child "Construct Object Distance" with the measure part
// and the radii "Radius1" and "Radius2".

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureDIMGroups.h>
#include <gaugeengine/GEObjectType.h>

#include <lqdisplay/CLQGraphicObjectLine.h>

#include <vector>

class CGEOptionDataDistance;

class GAUGEENGINE_EXPORT CGEConstructObjectDistance : public CLQGraphicObjectLine, public CGEMeasureBase
{
public:
    enum Option : unsigned long
    {
        kCentre = 0x1,
        kMinimum = 0x10,
        kMaximum = 0x100,
        kAll = kCentre | kMinimum | kMaximum,
    };

    CGEConstructObjectDistance();
    explicit CGEConstructObjectDistance(CLQGraphicObjectManager* manager);
    CGEConstructObjectDistance(CGEConstructObjectDistance& other);

    // Two elements of types 1 to 11: 273 without a record; with one the variants the pair allows (two
    // lines: CGEConstructObjectDistanceEx's answer), written into the record with both types.
    static int QueryCanConstruct(CGEMeasurePtrArray& measures, CGEOptionDataDistance* record);

protected:
    int Initialize() override;

public:
    int GetBoundRect(LQRectF& rect, int nested) override;
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    void* WriteDXF(void* model, void* layer) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    CGEMeasureBase& operator=(CGEMeasureBase& other) override;
    CLQGraphicObjectBase* GetClone() override;

    // Each appends its two result points: 1, or 0 on failure. Point arguments are device-point arrays.
    virtual int CalculatePointPoint(const LQPoint3DArray& a, const LQPoint3DArray& b);
    virtual int CalculatePointLine(const LQPoint3DArray& point, const LQPoint3DArray& line);
    virtual int CalculatePointCircle(const LQPoint3DArray& point, const LQPoint3DArray& centre,
                                     double radius);
    virtual int CalculateLineCircle(const LQPoint3DArray& line, const LQPoint3DArray& centre, double radius);
    virtual int CalculateCircleCircle(const LQPoint3DArray& c1, double r1, const LQPoint3DArray& c2,
                                      double r2);
    // 1 when the infinite lines a and b meet at x and x lies on segment b.
    virtual int HasIntersectPoint(const LQPoint3D& a0, const LQPoint3D& a1, const LQPoint3D& b0,
                                  const LQPoint3D& b1, LQPoint3D& x);
    virtual void AddDIMDistance(CLQGraphicObjectBase* target);
    virtual void AddDIMDiffX(CLQGraphicObjectBase* target);
    virtual void AddDIMDiffY(CLQGraphicObjectBase* target);

    // 2 for a line or distance, 1 for the other types 1 to 10, else (or without record) 0.
    int GetDeviceMinCount(int group) override;
    int GetResultMinCount() override { return 2; }
    // The first two result points through single precision.
    void GetResultPoints(LQPoint3DArray& points) override;
    // Point i becomes the only point of group i; group 0's minimum the number of points.
    void SetDevicePoints(LQPoint3DArray& points) override;
    using CGEMeasureBase::SetDevicePoints;
    // With bit 2 the difference from the two points in the measure's coordinate system.
    int Calculate(int flags) override;

protected:
    int Calculate() override;

public:
    void ResetDrawPoints() override;
    void AddMeasures(CGEMeasurePtrArray& measures) override;
    int GetConstructSegmentPoint(LQPoint3D* point, double ratio) override;
    int GetConstructLine(LQPoint3DArray* points) override;
    void AddDIMObjects(CLQGraphicObjectBase* target) override;
    void ShowDIMObject(const CLQGUID& element) override;
    void HideDIMObject(const CLQGUID& element, const CLQGUID& dim) override;
    void SetResultDistance(const double& value) override;
    double GetResultDistance() override;
    void SetResultDistanceDiff(const LQSize3D& diff) override;
    LQSize3D GetResultDistanceDiff() override;
    CLQGraphicObjectBase* GetGraphicClone(CLQGraphicObjectManager* target) override;

    double GetRadius(int reference) const { return m_radius[reference & 1]; }
    static const std::vector<GEMeasureDIMGroup<CGEConstructObjectDistance>>& DIMGroups();

private:
    double m_radius[2] = {};
};
