#pragma once
// The distance between two lines. Parallel lines (option 4096): across, through the middle of their mid
// line. Crossing lines: the sum of the distances of a point of each line from their bisector, measured at
// the lines' middles (1), first points (16) or second points (256). Result points: on the first line, on
// the second, the middle of the measuring line. Archive: the two-line shape, then a child
// "Construct Object DistanceEx" with the measure part.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEGraphicObject2LinesEx.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureDIMGroups.h>

#include <vector>

class CGEOptionDataDistance;

class GAUGEENGINE_EXPORT CGEConstructObjectDistanceEx : public CGEGraphicObject2LinesEx, public CGEMeasureBase
{
public:
    enum Option : unsigned long
    {
        kMiddles = 0x1,
        kFirstPoints = 0x10,
        kSecondPoints = 0x100,
        kParallel = 0x1000,
        kCrossing = kMiddles | kFirstPoints | kSecondPoints,
    };

    CGEConstructObjectDistanceEx();
    explicit CGEConstructObjectDistanceEx(CLQGraphicObjectManager* manager);
    CGEConstructObjectDistanceEx(CGEConstructObjectDistanceEx& other);

    // The first two lines of the selection: 4096 parallel, 273 crossing, 0 otherwise (fewer than four
    // points); the record's option takes the answer.
    static int QueryCanConstruct(CGEMeasurePtrArray& measures, CGEOptionDataDistance* record);

protected:
    int Initialize() override;

public:
    int GetBoundRect(LQRectF& rect, int nested) override;
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    void* WriteDXF(void* model, void* layer) override;
    using CGEGraphicObject2LinesEx::operator=;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    CGEMeasureBase& operator=(CGEMeasureBase& other) override;
    CLQGraphicObjectBase* GetClone() override;

    virtual void AddDIMDistance(CLQGraphicObjectBase* target);
    virtual void AddDIMDiffX(CLQGraphicObjectBase* target);
    virtual void AddDIMDiffY(CLQGraphicObjectBase* target);

    int GetDefaultMinCount(int) override { return 2; }
    int GetResultMinCount() override { return 3; }
    // The three result points through single precision.
    void GetResultPoints(LQPoint3DArray& points) override;
    // Point i becomes the only point of group i.
    void SetDevicePoints(LQPoint3DArray& points) override;
    using CGEMeasureBase::SetDevicePoints;
    // With bit 2 the full difference of the first two points in the measure's coordinate system.
    int Calculate(int flags) override;

protected:
    int Calculate() override;

public:
    void ResetDrawPoints() override;
    void AddMeasures(CGEMeasurePtrArray& measures) override;
    void AddDIMObjects(CLQGraphicObjectBase* target) override;
    void ShowDIMObject(const CLQGUID& element) override;
    void HideDIMObject(const CLQGUID& element, const CLQGUID& dim) override;
    void SetResultDistance(const double& value) override;
    double GetResultDistance() override;
    void SetResultDistanceDiff(const LQSize3D& diff) override;
    LQSize3D GetResultDistanceDiff() override;
    CLQGraphicObjectBase* GetGraphicClone(CLQGraphicObjectManager* target) override;

    static const std::vector<GEMeasureDIMGroup<CGEConstructObjectDistanceEx>>& DIMGroups();
};
