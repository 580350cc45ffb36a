#pragma once
// What parallelism, perpendicularity and angularity share: two reference lines copied into groups 0 and 1
// (two points each), projected onto XY, an orientation record (datum length and angle), and three result
// points: 0 on the first line, 1 on the second, 2 the place of the symbol between them.
// Archive form: the shape's data, then "Relation Object <kind>" with the measure part.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEGraphicObject2LinesEx.h>
#include <gaugeengine/CGERelationBase.h>

class GAUGEENGINE_EXPORT CGERelationObjectOrientation : public CGEGraphicObject2LinesEx,
                                                        public CGERelationBase
{
public:
    // Exactly two lines or distances.
    static int QueryCanRelation(CGEMeasurePtrArray& measures) { return QueryCanLines(measures); }

    int GetBoundRect(LQRectF& rect, int nested) override;
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    void* WriteDXF(void* model, void* layer) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    using CGERelationBase::operator=;
    // Nothing unless exactly two measures: their construct lines, first measure first.
    void AddMeasures(CGEMeasurePtrArray& measures) override;
    using CGERelationBase::Calculate;

protected:
    CGERelationObjectOrientation(CLQGraphicObjectManager* manager, const GERelationKind& kind);
    // Copies the symbol too (the class-typed assignments).
    void AssignRelation(CGERelationObjectOrientation& other);
    int Initialize() override;
    int Calculate() override;
};
