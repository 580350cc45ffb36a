#pragma once
// The angularity of the second selected line against the first.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGERelationObjectOrientation.h>

class GAUGEENGINE_EXPORT CGERelationObjectAngularity : public CGERelationObjectOrientation
{
public:
    CGERelationObjectAngularity();
    explicit CGERelationObjectAngularity(CLQGraphicObjectManager* manager);
    CGERelationObjectAngularity(CGERelationObjectAngularity& other);

    using CGERelationObjectOrientation::operator=;
    CGERelationObjectAngularity& operator=(CGERelationObjectAngularity& other);
    CLQGraphicObjectBase* GetClone() override;
    // The relation's dimension, on the target or (null) on its own shape.
    virtual void AddDIMAngularity(CLQGraphicObjectBase* target);

    void SetResultAngularity(const double& value) override { SetRelationValue(value); }
    double GetResultAngularity() override { return GetRelationValue(); }

protected:
    void AddRelationDIM(CLQGraphicObjectBase* target) override { AddDIMAngularity(target); }
};
