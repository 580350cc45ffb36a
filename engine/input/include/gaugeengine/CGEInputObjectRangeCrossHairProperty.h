#pragma once
// The record of the cross-hair edge point: the snap-to-edge zone and a stored cross-hair shape ("CrossHair
// Shape" in the child "Input Object Range CrossHair Property"); the inputs draw their cross-hair from the
// engine configuration.

#include <gaugeengine/CGEInputObjectRangeEdgeProperty.h>

class GAUGEENGINE_EXPORT CGEInputObjectRangeCrossHairProperty : public CGEInputObjectRangeEdgeProperty
{
public:
    CGEInputObjectRangeCrossHairProperty();
    CGEInputObjectRangeCrossHairProperty(CGEInputObjectRangeCrossHairProperty& other);

    void SetCrossHairShape(int shape) { m_shape = shape; }
    int GetCrossHairShape() const { return m_shape; }
    int IsSame(const CGEInputObjectRangeCrossHairProperty& other) const { return m_shape == other.m_shape; }

protected:
    void Initialize() override;
    int IsSameLevels(const CGEInputObjectBaseProperty& other) const override;

public:
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    CLQGraphicObjectBaseProperty& operator=(CLQGraphicObjectBaseProperty& other) override;
    CLQGraphicObjectBaseProperty* GetClone() override;
    using CGEInputObjectRangeEdgeProperty::operator=;

private:
    int m_shape = 0;
};
