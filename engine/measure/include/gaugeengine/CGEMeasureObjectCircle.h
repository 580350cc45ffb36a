#pragma once
// The measured circle: the device points of one group (at least three) fitted to a circle, with its
// centre, polar centre, radius, diameter, area, circumference, circularity, profile and circular-mil area.
// Lengths are in the stage's output unit, the circular-mil area in circular mils whatever that unit is.
// The result point is the centre in the machine system; the centre results are in the measure's own
// coordinate system. On the canvas the shape holds the two corners of the circle's bounding square.
// Archive form: the shape part, then a child "Measure Object Circle Ver.2" with the measure part.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureDIMGroups.h>
#include <gaugeengine/CGEMeasureNominalForms.h>

#include <lqdisplay/CLQGraphicObjectCircle.h>

#include <vector>

class GAUGEENGINE_EXPORT CGEMeasureObjectCircle : public CLQGraphicObjectCircle, public CGEMeasureBase
{
public:
    // Result indices.
    enum Result : int
    {
        RESULT_POINT = 0,
        RESULT_POLAR = 1,
        RESULT_RADIUS = 2,
        RESULT_DIAMETER = 3,
        RESULT_AREA = 4,
        RESULT_CIRCUMFERENCE = 5,
        RESULT_CIRCULARITY = 6,
        RESULT_PROFILE = 7,
        RESULT_CMIL_AREA = 8,
    };
    static constexpr int kMinCount = 3;

    CGEMeasureObjectCircle();
    explicit CGEMeasureObjectCircle(CLQGraphicObjectManager* manager);
    // The shape part and the measure part; no initialisation.
    CGEMeasureObjectCircle(CGEMeasureObjectCircle& other);
    ~CGEMeasureObjectCircle() override = default;

protected:
    int Initialize() override;

public:
    void PrepareDrawPath() override;
    int HitTest(LQRectF rect) override;
    // The device points' rectangle while the shape is being created.
    int GetBoundRect(LQRectF& rect, int nested) override;
    // The centre of the square and the canvas radius for the round styles; 0 for the others.
    int GetDIMData(CLQDIMBaseData& data, CLQGUID dimensionId) override;
    // 0 (the shape part read) without the child element.
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    // The figure's block of the DXF export (GEMeasureDXF.h).
    void* WriteDXF(void* model, void* layer) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    CGEMeasureBase& operator=(CGEMeasureBase& other) override;
    CGEMeasureObjectCircle& operator=(CGEMeasureObjectCircle& other);
    CLQGraphicObjectBase* GetClone() override;

protected:
    void AddDIMPoint(CLQGraphicObjectBase* target);
    void AddDIMCircle(CLQGraphicObjectBase* target);
    void AddDIMRadius(CLQGraphicObjectBase* target);
    void AddDIMDiameter(CLQGraphicObjectBase* target);
    void AddDIMCircularity(CLQGraphicObjectBase* target);
    void AddDIMProfilePlus(CLQGraphicObjectBase* target);
    void AddDIMProfileMinus(CLQGraphicObjectBase* target);

public:
    int GetDefaultMinCount(int) override { return kMinCount; }
    int GetResultMinCount() override { return 1; }
    // (cx - r, cy, 0) and (cx + r, cy, 0) in single precision; nothing without a centre.
    void GetResultPoints(LQPoint3DArray& points) override;
    using CGEMeasureBase::SetDevicePoints;
    // Overwrites group 0 from its first point; points beyond the group's count are ignored.
    void SetDevicePoints(LQPoint3DArray& points) override;
    // 1 when the current group holds more points than its minimum.
    int HasProfileOption() override;
    int Calculate(int flags) override;

protected:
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
    void ChangedPointNominal(LQPointD point) override;
    void ChangedPolarNominal(LQPointD polar) override;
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
    // A plain circle on the target manager through (cx - r, cy) and (cx + r, cy) in device units, with
    // clones of the dimensions; null without a centre or target.
    CLQGraphicObjectBase* GetGraphicClone(CLQGraphicObjectManager* target) override;

    // What the circle family shares (the arc and the construct circles use them too).
    // The shape's two defining points: the corners of the bounding square of the measure's centre (result
    // point 0) and radius on the canvas of the measure view, then its path and dimensions; none without
    // a centre.
    static void ResetCircleDrawPoints(CGEMeasureBase& measure, CLQGraphicObjectBase& shape, double radius);
    // The fit of the first group's points (projected onto XY): centre into result point 0 and the radius.
    // 0 with the calculation-failed flag set when no circle fits (too few, collinear or not finite points).
    static int FitCircle(CGEMeasureBase& measure, LQPoint3DArray& points, int method, double& radius);
    // The rows of CircleForms.
    enum CircleForm : int
    {
        FORM_RADIUS,
        FORM_DIAMETER,
        FORM_AREA,
        FORM_CIRCUMFERENCE,
    };
    // Radius, diameter, area, circumference as closed forms of the radius at their result indices: the
    // circumference is circumferenceShare (1 for the whole circle) of 2 pi r.
    static std::vector<GEClosedForm> CircleForms(int radius, int diameter, int area, int circumference,
                                                 double circumferenceShare);
    // The first steps of the family's Initialize: no control handles, the measure selection style, step 1
    // and the first group's minimum. Answers the emptied results.
    static CGEResultPtrArray& BeginInitialize(CLQGraphicObjectBase& shape, CGEMeasureBase& measure,
                                              int minCount);
    // The results the family begins with: centre point, polar centre, radius, diameter, area and
    // circumference, in that order.
    static void AddCircleResults(CGEMeasureBase& measure);
    // The circularity, profile and circular-mil area results after the class's own, then the bonus on the
    // diameter (its result index).
    static void AddFormResults(CGEMeasureBase& measure, int diameter);
    // 1 when the current group holds more points than its minimum.
    static int HasExtraPoints(CGEMeasureBase& measure);
    // The centre results (point and polar) from result point 0 in the measure's own system.
    static void SetCentreResults(CGEMeasureBase& measure);
    // The point at the angle (degrees) on the circle of result point 0 and the radius; 0 without a centre.
    static int GetCirclePoint(CGEMeasureBase& measure, double radius, LQPoint3D* point, double angle);
    // The square's centre and half width; 0 with fewer than two defining points.
    static int GetSquare(CLQGraphicObjectBase& shape, LQPointF& centre, float& radius);
    // Unites the bounds of the shape's nested objects (its dimensions) into the rectangle.
    static void UniteNestedBounds(CLQGraphicObjectBase& shape, LQRectF& rect);
    // The round dimension styles anchored at the centre of the square.
    static int IsRoundStyle(int style);
    // The circularity (side 0: the pair as a size), profile + (side 1) or profile - (side -1) data of a
    // clone's dimension carries the values; the measure's own (null target) is left as it is.
    static CLQDIMBaseData ProfileDIMData(CLQDIMBaseData data, CLQGraphicObjectBase* target,
                                         const LQSizeD& profile, int side);

private:
    static const std::vector<GEMeasureDIMGroup<CGEMeasureObjectCircle>>& DIMGroups();
    std::vector<GEClosedForm> Forms() const;
};

// The circularity (side 0), profile + (side 1) or profile - (side -1) builder Class::AddDIM<Name> of table
// row `row`, for a member of the circle family with a static DIMGroups().
#define GE_DEFINE_DIM_PROFILE_ROW(Class, Name, row, side)                                                    \
    void Class::AddDIM##Name(CLQGraphicObjectBase* target)                                                   \
    {                                                                                                        \
        GEAddDIMRow(*this, DIMGroups()[row], target,                                                         \
                    CGEMeasureObjectCircle::ProfileDIMData(DIMGroups()[row].Data(), target,                  \
                                                           GetResultCircleProfile(), side),                  \
                    &Class::AddDIMObject);                                                                   \
    }

// The result accessors the circle family shares, over the class's own RESULT_POINT, RESULT_POLAR,
// RESULT_AREA, RESULT_CMIL_AREA, RESULT_RADIUS, RESULT_DIAMETER, RESULT_CIRCUMFERENCE, RESULT_CIRCULARITY
// and RESULT_PROFILE indices (CGEMeasureResults.h included).
#define GE_DEFINE_CIRCLE_RESULTS(Class)                                                                      \
    void Class::SetResultCenterPoint(const LQPoint3D& point)                                                 \
    {                                                                                                        \
        CGEMeasureResults::SetPoint(*this, RESULT_POINT, point);                                             \
    }                                                                                                        \
    LQPoint3D Class::GetResultCenterPoint() { return CGEMeasureResults::GetPoint(*this, RESULT_POINT); }     \
    void Class::SetResultCenterPolar(const LQPoint3D& polar)                                                 \
    {                                                                                                        \
        CGEMeasureResults::SetPolar(*this, RESULT_POLAR, polar);                                             \
    }                                                                                                        \
    LQPoint3D Class::GetResultCenterPolar() { return CGEMeasureResults::GetPolar(*this, RESULT_POLAR); }     \
    void Class::SetResultArea(const double& value)                                                           \
    {                                                                                                        \
        CGEMeasureResults::SetArea(*this, RESULT_AREA, value);                                               \
    }                                                                                                        \
    double Class::GetResultArea() { return CGEMeasureResults::GetArea(*this, RESULT_AREA); }                 \
    void Class::SetResultCMILArea(const double& value)                                                       \
    {                                                                                                        \
        CGEMeasureResults::SetCMILArea(*this, RESULT_CMIL_AREA, value);                                      \
    }                                                                                                        \
    double Class::GetResultCMILArea() { return CGEMeasureResults::GetCMILArea(*this, RESULT_CMIL_AREA); }    \
    void Class::SetResultRadius(const double& value)                                                         \
    {                                                                                                        \
        CGEMeasureResults::SetLength(*this, RESULT_RADIUS, value);                                           \
    }                                                                                                        \
    double Class::GetResultRadius() { return CGEMeasureResults::GetLength(*this, RESULT_RADIUS); }           \
    void Class::SetResultDiameter(const double& value)                                                       \
    {                                                                                                        \
        CGEMeasureResults::SetLength(*this, RESULT_DIAMETER, value);                                         \
    }                                                                                                        \
    double Class::GetResultDiameter() { return CGEMeasureResults::GetLength(*this, RESULT_DIAMETER); }       \
    void Class::SetResultCircumference(const double& value)                                                  \
    {                                                                                                        \
        CGEMeasureResults::SetLength(*this, RESULT_CIRCUMFERENCE, value);                                    \
    }                                                                                                        \
    double Class::GetResultCircumference()                                                                   \
    {                                                                                                        \
        return CGEMeasureResults::GetLength(*this, RESULT_CIRCUMFERENCE);                                    \
    }                                                                                                        \
    double Class::GetResultPosition() { return CGEMeasureResults::GetPosition(*this, RESULT_POINT); }        \
    void Class::SetResultCircularity(const double& value)                                                    \
    {                                                                                                        \
        CGEMeasureResults::SetTolerance(*this, RESULT_CIRCULARITY, value);                                   \
    }                                                                                                        \
    double Class::GetResultCircularity()                                                                     \
    {                                                                                                        \
        return CGEMeasureResults::GetTolerance(*this, RESULT_CIRCULARITY);                                   \
    }                                                                                                        \
    void Class::SetResultCircleProfile(const LQSizeD& profile)                                               \
    {                                                                                                        \
        CGEMeasureResults::SetProfile(*this, RESULT_PROFILE, profile);                                       \
    }                                                                                                        \
    LQSizeD Class::GetResultCircleProfile() { return CGEMeasureResults::GetProfile(*this, RESULT_PROFILE); }
