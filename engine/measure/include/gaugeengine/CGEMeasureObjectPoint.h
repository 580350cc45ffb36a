#pragma once
// The measured point: one group of at least one device point, combined by the geometry library into one
// point (z included) that is evaluated in the measure's coordinate system as a Cartesian and a polar
// point. Unlike the points of the other measures it reports its Z. The point-shaped constructs reuse its
// evaluation, drawing, dimension, result accessors and graphic clone.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureDIMGroups.h>

#include <lqdisplay/CLQGraphicObjectPoint.h>

#include <vector>

class GAUGEENGINE_EXPORT CGEMeasureObjectPoint : public CLQGraphicObjectPoint, public CGEMeasureBase
{
public:
    // Positions of the results in the measure's result list.
    enum ResultIndex : int
    {
        kPoint = 0,
        kPolar = 1,
    };
    static constexpr const char* kArchiveName = "Measure Object Point";

    CGEMeasureObjectPoint();
    explicit CGEMeasureObjectPoint(CLQGraphicObjectManager* manager);
    ~CGEMeasureObjectPoint() override;

protected:
    int Initialize() override;

public:
    int GetBoundRect(LQRectF& rect, int nested) override;
    // Shape first, then the child kArchiveName; 0 when the child is missing (the shape part is read).
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    // The figure's block of the DXF export (GEMeasureDXF.h).
    void* WriteDXF(void* model, void* layer) override;
    // Both parts.
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    CGEMeasureBase& operator=(CGEMeasureBase& other) override;
    CLQGraphicObjectBase* GetClone() override;

protected:
    // A target is a clone the dimension is made for, null for the point itself.
    virtual void AddDIMPoint(CLQGraphicObjectBase* target);
    // The group of the dimension, {elements, builder}.
    static const std::vector<GEMeasureDIMGroup<CGEMeasureObjectPoint>>& GetDIMGroups();

public:
    int GetDefaultMinCount(int) override { return 1; }
    // The point result (result 0) in the measure's system; the origin without it.
    LQPoint3D GetResultPoint() override;
    using CGEMeasureBase::GetResultPoint;
    int GetResultMinCount() override { return 1; }
    // The result point through a single-precision 2-D point (z 0).
    void GetResultPoints(LQPoint3DArray& points) override;
    // Overwrites group 0 from its first point; points beyond the group are ignored.
    void SetDevicePoints(LQPoint3DArray& points) override;
    using CGEMeasureBase::SetDevicePoints;
    int Calculate(int flags) override;

protected:
    int Calculate() override;

public:
    void ResetDrawPoints() override;
    int GetConstructPoint(LQPoint3D* point) override;
    void AddDIMObjects(CLQGraphicObjectBase* target) override;
    void ShowDIMObject(const CLQGUID& elementId) override;
    void HideDIMObject(const CLQGUID& elementId, const CLQGUID& dimensionId) override;
    void SetResultPoint(const LQPoint3D& point) override;
    void SetResultPolar(const LQPoint3D& polar) override;
    LQPoint3D GetResultPolar() override;
    double GetResultPosition() override;
    void ChangedPointNominal(LQPointD nominal) override;
    void ChangedPolarNominal(LQPointD nominal) override;
    // A plain point on the target manager at the result point in device units, finished, added there,
    // with a clone of the dimension; null without result point or target.
    CLQGraphicObjectBase* GetGraphicClone(CLQGraphicObjectManager* target) override;
};
