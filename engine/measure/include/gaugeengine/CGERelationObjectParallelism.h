#pragma once
// The parallelism of the second selected line against the first.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGERelationObjectOrientation.h>

class GAUGEENGINE_EXPORT CGERelationObjectParallelism : public CGERelationObjectOrientation
{
public:
    CGERelationObjectParallelism();
    explicit CGERelationObjectParallelism(CLQGraphicObjectManager* manager);
    CGERelationObjectParallelism(CGERelationObjectParallelism& other);

    using CGERelationObjectOrientation::operator=;
    CGERelationObjectParallelism& operator=(CGERelationObjectParallelism& other);
    CLQGraphicObjectBase* GetClone() override;
    // The relation's dimension, on the target or (null) on its own shape.
    virtual void AddDIMParallelism(CLQGraphicObjectBase* target);

    void SetResultParallelism(const double& value) override { SetRelationValue(value); }
    double GetResultParallelism() override { return GetRelationValue(); }

protected:
    void AddRelationDIM(CLQGraphicObjectBase* target) override { AddDIMParallelism(target); }
};
