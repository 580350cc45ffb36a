#pragma once
// The perpendicularity of the second selected line against the first.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGERelationObjectOrientation.h>

class GAUGEENGINE_EXPORT CGERelationObjectPerpendicularity : public CGERelationObjectOrientation
{
public:
    CGERelationObjectPerpendicularity();
    explicit CGERelationObjectPerpendicularity(CLQGraphicObjectManager* manager);
    CGERelationObjectPerpendicularity(CGERelationObjectPerpendicularity& other);

    using CGERelationObjectOrientation::operator=;
    CGERelationObjectPerpendicularity& operator=(CGERelationObjectPerpendicularity& other);
    CLQGraphicObjectBase* GetClone() override;
    // The relation's dimension, on the target or (null) on its own shape.
    virtual void AddDIMPerpendicualrity(CLQGraphicObjectBase* target);

    void SetResultPropendicularity(const double& value) override { SetRelationValue(value); }
    double GetResultPropendicularity() override { return GetRelationValue(); }

protected:
    void AddRelationDIM(CLQGraphicObjectBase* target) override { AddDIMPerpendicualrity(target); }
};
