#pragma once
// The height difference |z0 - z1| of two measured points (constructed points carry no height of their
// own), drawn as a line between them. Archive: the line shape, then a child "Construct Object Z Diff"
// with the measure part.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureDIMGroups.h>

#include <lqdisplay/CLQGraphicObjectLine.h>

#include <vector>

class GAUGEENGINE_EXPORT CGEConstructObjectZDiff : public CLQGraphicObjectLine, public CGEMeasureBase
{
public:
    CGEConstructObjectZDiff();
    explicit CGEConstructObjectZDiff(CLQGraphicObjectManager* manager);
    CGEConstructObjectZDiff(CGEConstructObjectZDiff& other);

    // 1 for exactly two measured points, else 0.
    static int QueryCanConstruct(CGEMeasurePtrArray& measures);

protected:
    int Initialize() override;

public:
    int GetBoundRect(LQRectF& rect, int nested) override;
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    // One LINE between the points, their heights kept.
    void* WriteDXF(void* model, void* layer) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    CGEMeasureBase& operator=(CGEMeasureBase& other) override;
    CLQGraphicObjectBase* GetClone() override;

    virtual void AddDIMDiffZ(CLQGraphicObjectBase* target);

    int GetDefaultMinCount(int) override { return 2; }
    int GetResultMinCount() override { return 2; }
    // Overwrites the points of group 0 in place, never more than it holds.
    void SetDevicePoints(LQPoint3DArray& points) override;
    using CGEMeasureBase::SetDevicePoints;
    int Calculate(int flags) override;

protected:
    int Calculate() override;

public:
    void ResetDrawPoints() override;
    void AddMeasures(CGEMeasurePtrArray& measures) override;
    void AddDIMObjects(CLQGraphicObjectBase* target) override;
    void ShowDIMObject(const CLQGUID& element) override;
    void HideDIMObject(const CLQGUID& element, const CLQGUID& dim) override;
    // Stored as the difference (0, 0, d); 0 without the result.
    void SetResultZDiff(const double& value) override;
    double GetResultZDiff() override;
    CLQGraphicObjectBase* GetGraphicClone(CLQGraphicObjectManager* target) override;

    static const std::vector<GEMeasureDIMGroup<CGEConstructObjectZDiff>>& DIMGroups();
};
