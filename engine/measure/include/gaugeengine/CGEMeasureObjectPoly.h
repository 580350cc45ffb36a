#pragma once
// The body the measured polygon and polyline share: one group in multi mode that collects corner points
// until the program logic finishes it, then the centroid, the length (closed or open), for the closed
// contour the area and the circular-mil area, the centroid's evaluation in the measure's coordinate
// system, the canvas corners, the construction points, one dimension and the archive element. The
// result points are the centroid (index 0) and the corners projected onto the XY plane. TShape is the
// display shape (CLQGraphicObjectPolygon or CLQGraphicObjectPolyline); the two instances are built in the
// library.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureDIMGroups.h>

#include <lqdisplay/CLQGraphicObjectPolygon.h>
#include <lqdisplay/CLQGraphicObjectPolyline.h>

#include <vector>

template <class TShape> class GAUGEENGINE_EXPORT CGEMeasureObjectPoly : public TShape, public CGEMeasureBase
{
public:
    // Positions of the results in the measure's result list (area and circular mil: closed only).
    enum ResultIndex : int
    {
        kCenterPoint = 0,
        kCenterPolar = 1,
        kLength = 2,
        kArea = 3,
        kCMILArea = 4,
    };

    CGEMeasureObjectPoly(CLQGraphicObjectManager* manager, const CLQGUID& kind, int closed,
                         const char* archiveName);
    ~CGEMeasureObjectPoly() override;

    int IsClosed() const { return m_closed; }

protected:
    int Initialize() override;

public:
    int GetBoundRect(LQRectF& rect, int nested) override;
    // Shape first, then the archive child; 0 when the child is missing (the shape part is read).
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    // The figure's block of the DXF export (GEMeasureDXF.h).
    void* WriteDXF(void* model, void* layer) override;
    // Both parts.
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    CGEMeasureBase& operator=(CGEMeasureBase& other) override;

protected:
    // A target is a clone the dimension is made for, null for the measure itself.
    virtual void AddDIMPoint(CLQGraphicObjectBase* target);
    // The group of the dimension, {elements, builder}: the open contour's or the closed one's.
    const std::vector<GEMeasureDIMGroup<CGEMeasureObjectPoly>>& GetDIMGroups() const;

public:
    int GetDefaultMinCount(int) override { return 3; }
    // The centroid and at least three corners.
    int GetResultMinCount() override { return 4; }
    // The corners (result points 1 to n) through single-precision 2-D points; nothing with fewer than two
    // result points.
    void GetResultPoints(LQPoint3DArray& points) override;
    // Overwrites group 0 from its first point; points beyond the group are ignored.
    void SetDevicePoints(LQPoint3DArray& points) override;
    using CGEMeasureBase::SetDevicePoints;
    int Calculate(int flags) override;

protected:
    // Projects the stored device points onto the XY plane, then fits.
    int Calculate() override;

public:
    void ResetDrawPoints() override;
    // The centroid: the closed contour needs one result point, the open one two.
    int GetConstructCenterPoint(LQPoint3D* point) override;
    // The corners; 0 with fewer than three result points.
    int GetConstructPolyPoints(LQPoint3DArray* points) override;
    void AddDIMObjects(CLQGraphicObjectBase* target) override;
    void ShowDIMObject(const CLQGUID& elementId) override;
    void HideDIMObject(const CLQGUID& elementId, const CLQGUID& dimensionId) override;
    void SetResultCenterPoint(const LQPoint3D& point) override;
    LQPoint3D GetResultCenterPoint() override;
    void SetResultCenterPolar(const LQPoint3D& polar) override;
    LQPoint3D GetResultCenterPolar() override;
    void SetResultLength(const double& value) override;
    double GetResultLength() override;
    double GetResultPosition() override;
    // Closed contour only (nothing, 0 for the open one).
    void SetResultArea(const double& value) override;
    double GetResultArea() override;
    void SetResultCMILArea(const double& value) override;
    double GetResultCMILArea() override;
    void ChangedPointNominal(LQPointD nominal) override;
    void ChangedPolarNominal(LQPointD nominal) override;
    // A plain TShape on the target manager through the corners in device units, one handle per corner,
    // finished, added there, with a clone of the dimension; null without corners or target.
    CLQGraphicObjectBase* GetGraphicClone(CLQGraphicObjectManager* target) override;

private:
    int m_closed;
    const char* m_archiveName;
};

extern template class CGEMeasureObjectPoly<CLQGraphicObjectPolygon>;
extern template class CGEMeasureObjectPoly<CLQGraphicObjectPolyline>;
