#pragma once
// The flatness of three or more points (one group in multi mode): the minimum zone of the 3-D points;
// result points are the two ends of the line fitted through them in XY, which the shape draws.
// Archive form: the line shape's data, then "Relation Object Flatness" with the measure part.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGERelationBase.h>

#include <lqdisplay/CLQGraphicObjectLine.h>

class GAUGEENGINE_EXPORT CGERelationObjectFlatness : public CLQGraphicObjectLine, public CGERelationBase
{
public:
    CGERelationObjectFlatness();
    explicit CGERelationObjectFlatness(CLQGraphicObjectManager* manager);
    CGERelationObjectFlatness(CGERelationObjectFlatness& other);

    // At least three points, and no line, distance, circle, arc, ellipse, rectangle, slot, polyline or
    // polygon; other kinds are ignored.
    static int QueryCanRelation(CGEMeasurePtrArray& measures) { return QueryCanPoints(measures); }

    int GetBoundRect(LQRectF& rect, int nested) override;
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    void* WriteDXF(void* model, void* layer) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    CGERelationObjectFlatness& operator=(CGERelationObjectFlatness& other);
    using CGERelationBase::operator=;
    CLQGraphicObjectBase* GetClone() override;
    virtual void AddDIMFlatness(CLQGraphicObjectBase* target);

    // The construct points of the measures, then the group is closed (failed with fewer than three).
    void AddMeasures(CGEMeasurePtrArray& measures) override;
    using CGERelationBase::Calculate;
    void SetResultFlatness(const double& value) override { SetRelationValue(value); }
    double GetResultFlatness() override { return GetRelationValue(); }

protected:
    int Initialize() override;
    int Calculate() override;
    void AddRelationDIM(CLQGraphicObjectBase* target) override { AddDIMFlatness(target); }
};
