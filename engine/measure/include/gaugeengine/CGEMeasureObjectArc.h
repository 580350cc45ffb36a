#pragma once
// The measured arc: a part of the circle fitted through the device points of one group (at least
// three), with its start, end and sweep angles. Built as the measured circle: radius, diameter and the
// area and circular-mil area of the whole circle; the circumference is the arc's length. The start and
// end angles and points are kept in the machine system; the angle results are in the measure's own
// system. On the canvas the shape holds the corners of the full circle's bounding square.
// Archive form: the shape part, then a child "Measure Object Arc Ver.2" with the measure part and the
// attributes "Start Angle", "End Angle" (double), "Start Point", "End Point" (LQPointD).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureDIMGroups.h>
#include <gaugeengine/CGEMeasureNominalForms.h>

#include <lqdisplay/CLQGraphicObjectArc.h>

#include <lqdata/LQPointD.h>

#include <vector>

class GAUGEENGINE_EXPORT CGEMeasureObjectArc : public CLQGraphicObjectArc, public CGEMeasureBase
{
public:
    enum Result : int
    {
        RESULT_POINT = 0,
        RESULT_POLAR = 1,
        RESULT_RADIUS = 2,
        RESULT_DIAMETER = 3,
        RESULT_AREA = 4,
        RESULT_CIRCUMFERENCE = 5,
        RESULT_START_ANGLE = 6,
        RESULT_END_ANGLE = 7,
        RESULT_SWEEP_ANGLE = 8,
        RESULT_CIRCULARITY = 9,
        RESULT_PROFILE = 10,
        RESULT_CMIL_AREA = 11,
    };
    static constexpr int kMinCount = 3;

    CGEMeasureObjectArc();
    explicit CGEMeasureObjectArc(CLQGraphicObjectManager* manager);
    CGEMeasureObjectArc(CGEMeasureObjectArc& other);
    ~CGEMeasureObjectArc() override = default;

protected:
    int Initialize() override;
    // Complete from the two corners on.
    int IsCreatingComplete() override { return GetPointCount() > 1; }

public:
    // With a radius, diameter or circularity dimension the whole circle, then the arc.
    void PrepareDrawPath() override;
    int HitTest(LQRectF rect) override;

protected:
    int PrepareBoundPath(Gdiplus::GraphicsPath& path) override;

public:
    int GetBoundRect(LQRectF& rect, int nested) override;
    // Round styles at the centre, the sweep (151) and the start (183) and end (184) labels.
    int GetDIMData(CLQDIMBaseData& data, CLQGUID dimensionId) override;
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    // The figure's block of the DXF export (GEMeasureDXF.h).
    void* WriteDXF(void* model, void* layer) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    CGEMeasureBase& operator=(CGEMeasureBase& other) override;
    CGEMeasureObjectArc& operator=(CGEMeasureObjectArc& other);
    CLQGraphicObjectBase* GetClone() override;

protected:
    void AddDIMPoint(CLQGraphicObjectBase* target);
    void AddDIMRadius(CLQGraphicObjectBase* target);
    void AddDIMDiameter(CLQGraphicObjectBase* target);
    void AddDIMArea(CLQGraphicObjectBase* target);
    void AddDIMSweep(CLQGraphicObjectBase* target);
    void AddDIMStart(CLQGraphicObjectBase* target);
    void AddDIMEnd(CLQGraphicObjectBase* target);
    void AddDIMCircularity(CLQGraphicObjectBase* target);
    void AddDIMProfilePlus(CLQGraphicObjectBase* target);
    void AddDIMProfileMinus(CLQGraphicObjectBase* target);

public:
    int GetDefaultMinCount(int) override { return kMinCount; }
    int GetResultMinCount() override { return 1; }
    // Start point, middle of the arc and end point (machine system, single precision, z 0); nothing
    // without a centre.
    void GetResultPoints(LQPoint3DArray& points) override;
    using CGEMeasureBase::SetDevicePoints;
    // Overwrites group 0 from its first point; points beyond the group's count are ignored.
    void SetDevicePoints(LQPoint3DArray& points) override;
    int HasProfileOption() override;
    int Calculate(int flags) override;

protected:
    // The fit always uses the least-squares method: the option data's method plays no part.
    int Calculate() override;

public:
    void ResetDrawPoints() override;
    int GetConstructSegmentPoint(LQPoint3D* point, double angle) override;
    int GetConstructCenterPoint(LQPoint3D* point) override;
    void AddDIMObjects(CLQGraphicObjectBase* target) override;
    void ShowDIMObject(const CLQGUID& element) override;
    void HideDIMObject(const CLQGUID& element, const CLQGUID& dim) override;
    void SetResultCenterPoint(const LQPoint3D& point) override;
    LQPoint3D GetResultCenterPoint() override;
    void SetResultCenterPolar(const LQPoint3D& polar) override;
    LQPoint3D GetResultCenterPolar() override;
    void SetResultStartAngle(const double& value) override;
    double GetResultStartAngle() override;
    void SetResultEndAngle(const double& value) override;
    double GetResultEndAngle() override;
    void SetResultSweepAngle(const double& value) override;
    double GetResultSweepAngle() override;
    void SetResultArea(const double& value) override;
    double GetResultArea() override;
    void SetResultCMILArea(const double& value) override;
    double GetResultCMILArea() override;
    void SetResultRadius(const double& value) override;
    double GetResultRadius() override;
    void SetResultDiameter(const double& value) override;
    double GetResultDiameter() override;
    void SetResultCircumference(const double& value) override;
    double GetResultCircumference() override;
    double GetResultPosition() override;
    void SetResultCircularity(const double& value) override;
    double GetResultCircularity() override;
    void SetResultCircleProfile(const LQSizeD& profile) override;
    LQSizeD GetResultCircleProfile() override;
    // The sweep result; the start and end angle members in the active coordinate system.
    double GetAngle() override { return GetResultSweepAngle(); }
    double GetStartAngle() override;
    double GetEndAngle() override;
    void ChangedPointNominal(LQPointD point) override;
    void ChangedPolarNominal(LQPointD polar) override;
    // The circumference is the arc's length: its nominal follows the measured sweep (|sweep| / 360 of
    // 2 pi r); without a sweep it is left out of the propagation.
    void ChangedRadiusNominal(double value) override;
    void ChangedRadiusUpperTolerance(double value) override;
    void ChangedRadiusLowerTolerance(double value) override;
    void ChangedDiameterNominal(double value) override;
    void ChangedDiameterUpperTolerance(double value) override;
    void ChangedDiameterLowerTolerance(double value) override;
    void ChangedAreaNominal(double value) override;
    void ChangedAreaUpperTolerance(double value) override;
    void ChangedAreaLowerTolerance(double value) override;
    void ChangedCircumferenceNominal(double value) override;
    void ChangedCircumferenceUpperTolerance(double value) override;
    void ChangedCircumferenceLowerTolerance(double value) override;
    void ChangedMMCBonus(double value) override;
    void ChangedLMCBonus(double value) override;
    // A plain arc on the target through the three result points; null without a centre or target.
    CLQGraphicObjectBase* GetGraphicClone(CLQGraphicObjectManager* target) override;

    // Machine system, degrees and device units.
    double GetStartAngleMember() const { return m_startAngle; }
    double GetEndAngleMember() const { return m_endAngle; }
    const LQPointD& GetStartPoint() const { return m_startPoint; }
    const LQPointD& GetEndPoint() const { return m_endPoint; }

private:
    static const std::vector<GEMeasureDIMGroup<CGEMeasureObjectArc>>& DIMGroups();
    std::vector<GEClosedForm> Forms() const;
    // The canvas square's centre and radius of the prepared points; 0 with fewer than two.
    int PreparedSquare(LQPointF& centre, float& radius, LQRectF& square);

    double m_startAngle = 0.0;
    double m_endAngle = 0.0;
    LQPointD m_startPoint;
    LQPointD m_endPoint;
};
