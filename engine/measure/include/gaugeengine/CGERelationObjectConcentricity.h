#pragma once
// The concentricity of two circles or arcs: their centres in groups 0 and 1 (not projected), result
// points centre 0, centre 1 and their middle.
// Archive form: the shape's data, then "Relation Object Concentricity" with the measure part.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEGraphicObject2PointsEx.h>
#include <gaugeengine/CGERelationBase.h>

class GAUGEENGINE_EXPORT CGERelationObjectConcentricity : public CGEGraphicObject2PointsEx,
                                                          public CGERelationBase
{
public:
    CGERelationObjectConcentricity();
    explicit CGERelationObjectConcentricity(CLQGraphicObjectManager* manager);
    CGERelationObjectConcentricity(CGERelationObjectConcentricity& other);

    // Exactly two circles or arcs.
    static int QueryCanRelation(CGEMeasurePtrArray& measures) { return QueryCanCircles(measures); }

    int GetBoundRect(LQRectF& rect, int nested) override;
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    void* WriteDXF(void* model, void* layer) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    CGERelationObjectConcentricity& operator=(CGERelationObjectConcentricity& other);
    using CGERelationBase::operator=;
    CLQGraphicObjectBase* GetClone() override;
    virtual void AddDIMConcentricity(CLQGraphicObjectBase* target);

    // Nothing unless exactly two measures: their construct centres.
    void AddMeasures(CGEMeasurePtrArray& measures) override;
    using CGERelationBase::Calculate;
    void SetResultConcentricity(const double& value) override { SetRelationValue(value); }
    double GetResultConcentricity() override { return GetRelationValue(); }

protected:
    int Initialize() override;
    int Calculate() override;
    void AddRelationDIM(CLQGraphicObjectBase* target) override { AddDIMConcentricity(target); }
};
