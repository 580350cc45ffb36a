#pragma once
// The measured straight line: one group of at least two device points, fitted by the geometry library's
// line fit or, with fitting method 1, by the robust Hough-transform fit of the image-processing library.
// The result points are the segment's start and end in the machine system; the midpoint, its polar form,
// the end-point difference and the direction are evaluated in the measure's coordinate system. Length,
// straightness and profile come from the fit. The line-shaped constructs reuse everything but the fit and
// the initialisation.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureDIMGroups.h>

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQGraphicObjectLine.h>

#include <vector>

class GAUGEENGINE_EXPORT CGEMeasureObjectLine : public CLQGraphicObjectLine, public CGEMeasureBase
{
public:
    // Positions of the results in the measure's result list.
    enum ResultIndex : int
    {
        kMidPoint = 0,
        kMidPolar = 1,
        kDistance = 2,
        kDistanceDiff = 3,
        kAngle = 4,
        kStraightness = 5,
        kLineProfile = 6,
    };
    // The fitting method that selects the Hough-transform fit.
    static constexpr int kHoughMethod = 1;
    static constexpr int kHoughAngleSteps = 720;
    static constexpr int kHoughMaxRaster = 1600;
    static constexpr const char* kArchiveName = "Measure Object Line Ver.2";

    CGEMeasureObjectLine();
    explicit CGEMeasureObjectLine(CLQGraphicObjectManager* manager);
    ~CGEMeasureObjectLine() override;

protected:
    int Initialize() override;

public:
    int GetBoundRect(LQRectF& rect, int nested) override;
    int GetDIMData(CLQDIMBaseData& data, CLQGUID dimensionId) override;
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
    // Dimension builders; a target is a clone the dimension is made for, null for the line itself.
    virtual void AddDIMPoint(CLQGraphicObjectBase* target);
    virtual void AddDIMDistance(CLQGraphicObjectBase* target);
    virtual void AddDIMDiffX(CLQGraphicObjectBase* target);
    virtual void AddDIMDiffY(CLQGraphicObjectBase* target);
    virtual void AddDIMAngle(CLQGraphicObjectBase* target);
    virtual void AddDIMStraightness(CLQGraphicObjectBase* target);
    virtual void AddDIMProfilePlus(CLQGraphicObjectBase* target);
    virtual void AddDIMProfileMinus(CLQGraphicObjectBase* target);
    // The groups of the dimensions, {elements, builder}, in the order AddDIMObjects builds them.
    static const std::vector<GEMeasureDIMGroup<CGEMeasureObjectLine>>& GetDIMGroups();
    // The dimension of the table's row with the data, named by the row's caption.
    void AddDIMRow(int row, CLQGraphicObjectBase* target, CLQDIMBaseData data);
    // The row's data with the pivot line of the form dimensions; for a target the profile pair (side 0),
    // its plus (1) or its minus (-1) value as the length.
    CLQDIMBaseData FormDIMData(int row, CLQGraphicObjectBase* target, int side);

public:
    int GetDefaultMinCount(int) override { return 2; }
    int GetResultMinCount() override { return 2; }
    // Start and end, each through a single-precision 2-D point (z 0).
    void GetResultPoints(LQPoint3DArray& points) override;
    // Overwrites group 0 from its first point; points beyond the group are ignored.
    void SetDevicePoints(LQPoint3DArray& points) override;
    using CGEMeasureBase::SetDevicePoints;
    // 1 when the group holds more points than its minimum: only then is there a form to show.
    int HasProfileOption() override;
    int Calculate(int flags) override;

protected:
    int Calculate() override;

public:
    void ResetDrawPoints() override;
    int GetConstructMidPoint(LQPoint3D* point) override;
    int GetConstructSegmentPoint(LQPoint3D* point, double ratio) override;
    int GetConstructLine(LQPoint3DArray* points) override;
    void AddDIMObjects(CLQGraphicObjectBase* target) override;
    void ShowDIMObject(const CLQGUID& elementId) override;
    void HideDIMObject(const CLQGUID& elementId, const CLQGUID& dimensionId) override;
    void SetResultMidPoint(const LQPoint3D& point) override;
    LQPoint3D GetResultMidPoint() override;
    void SetResultMidPolar(const LQPoint3D& polar) override;
    LQPoint3D GetResultMidPolar() override;
    void SetResultDistance(const double& value) override;
    double GetResultDistance() override;
    void SetResultDistanceDiff(const LQSize3D& diff) override;
    LQSize3D GetResultDistanceDiff() override;
    void SetResultAngle(const double& value) override;
    double GetResultAngle() override;
    double GetResultPosition() override;
    void SetResultStraightness(const double& value) override;
    double GetResultStraightness() override;
    void SetResultLineProfile(const LQSizeD& profile) override;
    LQSizeD GetResultLineProfile() override;
    void ChangedPointNominal(LQPointD nominal) override;
    void ChangedPolarNominal(LQPointD nominal) override;
    // A plain line on the target manager from start to end in device units, finished, added there, with
    // clones of the dimensions; null without both result points or target.
    CLQGraphicObjectBase* GetGraphicClone(CLQGraphicObjectManager* target) override;
};
