#pragma once
// The measured ellipse: the device points of one group (at least six) fitted to an ellipse with its
// centre, foci, semi-axes and the direction of its major axis; from them focus distance, radii,
// diameters, area and circular-mil area in the stage's output unit (circular mils whatever that unit is).
// Result points: 0 the centre, 1 focus 1, 2 focus 2, machine system; the point and angle results are in
// the measure's own system. On the canvas the shape holds the six apex points of the display ellipse.
// Archive form: the shape part, then a child "Measure Object Ellipse Ver.2" with the measure part and the
// attribute "Angle" (double, degrees, machine system).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureDIMGroups.h>

#include <lqdisplay/CLQGraphicObjectEllipse.h>

#include <vector>

class GAUGEENGINE_EXPORT CGEMeasureObjectEllipse : public CLQGraphicObjectEllipse, public CGEMeasureBase
{
public:
    enum Result : int
    {
        RESULT_POINT = 0,
        RESULT_POLAR = 1,
        RESULT_FOCUS_1 = 2,
        RESULT_FOCUS_2 = 3,
        RESULT_FOCUS_DISTANCE = 4,
        RESULT_MAJOR_RADIUS = 5,
        RESULT_MINOR_RADIUS = 6,
        RESULT_MAJOR_DIAMETER = 7,
        RESULT_MINOR_DIAMETER = 8,
        RESULT_AREA = 9,
        RESULT_ANGLE = 10,
        RESULT_CMIL_AREA = 11,
    };
    static constexpr int kMinCount = 6;

    CGEMeasureObjectEllipse();
    explicit CGEMeasureObjectEllipse(CLQGraphicObjectManager* manager);
    CGEMeasureObjectEllipse(CGEMeasureObjectEllipse& other);
    ~CGEMeasureObjectEllipse() override = default;

protected:
    int Initialize() override;

public:
    // The device points' rectangle while the shape is being created, else the display ellipse's.
    int GetBoundRect(LQRectF& rect, int nested) override;
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    // The figure's block of the DXF export (GEMeasureDXF.h).
    void* WriteDXF(void* model, void* layer) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    CGEMeasureBase& operator=(CGEMeasureBase& other) override;
    CGEMeasureObjectEllipse& operator=(CGEMeasureObjectEllipse& other);
    CLQGraphicObjectBase* GetClone() override;

protected:
    void AddDIMPoint(CLQGraphicObjectBase* target);
    void AddDIMFocus1(CLQGraphicObjectBase* target);
    void AddDIMFocus2(CLQGraphicObjectBase* target);
    void AddDIMDistance(CLQGraphicObjectBase* target);
    void AddDIMMajorRadius(CLQGraphicObjectBase* target);
    void AddDIMMinorRadius(CLQGraphicObjectBase* target);
    void AddDIMMajorDiameter(CLQGraphicObjectBase* target);
    void AddDIMMinorDiameter(CLQGraphicObjectBase* target);
    void AddDIMArea(CLQGraphicObjectBase* target);
    void AddDIMAngle(CLQGraphicObjectBase* target);

public:
    int GetDefaultMinCount(int) override { return kMinCount; }
    int GetResultMinCount() override { return 3; }
    // The six apex points (machine system, single precision, z 0); nothing without a fitted ellipse.
    void GetResultPoints(LQPoint3DArray& points) override;
    using CGEMeasureBase::SetDevicePoints;
    // Overwrites group 0 from its first point; points beyond the group's count are ignored.
    void SetDevicePoints(LQPoint3DArray& points) override;
    int Calculate(int flags) override;

protected:
    int Calculate() override;

public:
    void ResetDrawPoints() override;
    int GetConstructCenterPoint(LQPoint3D* point) override;
    // Focus 1, then focus 2: the ellipse as the line through its foci.
    int GetConstructLine(LQPoint3DArray* points) override;
    int GetConstructFocusPoints(LQPoint3DArray* points) override;
    void AddDIMObjects(CLQGraphicObjectBase* target) override;
    void ShowDIMObject(const CLQGUID& element) override;
    void HideDIMObject(const CLQGUID& element, const CLQGUID& dim) override;
    void SetResultCenterPoint(const LQPoint3D& point) override;
    LQPoint3D GetResultCenterPoint() override;
    void SetResultCenterPolar(const LQPoint3D& polar) override;
    LQPoint3D GetResultCenterPolar() override;
    void SetResultFocusPoint1(const LQPoint3D& point) override;
    LQPoint3D GetResultFocusPoint1() override;
    void SetResultFocusPoint2(const LQPoint3D& point) override;
    LQPoint3D GetResultFocusPoint2() override;
    void SetResultFocusDistance(const double& value) override;
    double GetResultFocusDistance() override;
    void SetResultMajorRadius(const double& value) override;
    double GetResultMajorRadius() override;
    void SetResultMinorRadius(const double& value) override;
    double GetResultMinorRadius() override;
    void SetResultMajorDiameter(const double& value) override;
    double GetResultMajorDiameter() override;
    void SetResultMinorDiameter(const double& value) override;
    double GetResultMinorDiameter() override;
    void SetResultArea(const double& value) override;
    double GetResultArea() override;
    void SetResultAngle(const double& value) override;
    double GetResultAngle() override;
    void SetResultCMILArea(const double& value) override;
    double GetResultCMILArea() override;
    double GetResultPosition() override;
    void ChangedPointNominal(LQPointD point) override;
    void ChangedPolarNominal(LQPointD polar) override;
    // Radius and diameter of one axis stay in step, and the area (pi A B) with both.
    void ChangedMajorRadiusNominal(double value) override;
    void ChangedMajorRadiusUpperTolerance(double value) override;
    void ChangedMajorRadiusLowerTolerance(double value) override;
    void ChangedMinorRadiusNominal(double value) override;
    void ChangedMinorRadiusUpperTolerance(double value) override;
    void ChangedMinorRadiusLowerTolerance(double value) override;
    void ChangedMajorDiameterNominal(double value) override;
    void ChangedMajorDiameterUpperTolerance(double value) override;
    void ChangedMajorDiameterLowerTolerance(double value) override;
    void ChangedMinorDiameterNominal(double value) override;
    void ChangedMinorDiameterUpperTolerance(double value) override;
    void ChangedMinorDiameterLowerTolerance(double value) override;
    // A plain ellipse on the target through the six apex points in device units; null without them.
    CLQGraphicObjectBase* GetGraphicClone(CLQGraphicObjectManager* target) override;

    // Degrees, machine system.
    double GetOrientation() const { return m_angle; }

private:
    static const std::vector<GEMeasureDIMGroup<CGEMeasureObjectEllipse>>& DIMGroups();
    // One axis's radius (fromDiameter 0) or diameter (1) nominal (mode 0), upper (1) or lower (2)
    // tolerance changed to x.
    void AxisChanged(int radius, int diameter, int fromDiameter, int mode, double x);

    double m_angle = 0.0;
};
