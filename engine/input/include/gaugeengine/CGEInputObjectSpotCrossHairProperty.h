#pragma once
// The record of the cross-hair point kinds: the spot edge test and a stored cross-hair shape ("CrossHair
// Shape" in the child "Input Object Spot CrossHair Property"); the inputs draw their cross-hair from the
// engine configuration.

#include <gaugeengine/CGEInputObjectSpotEdgeProperty.h>

class GAUGEENGINE_EXPORT CGEInputObjectSpotCrossHairProperty : public CGEInputObjectSpotEdgeProperty
{
public:
    CGEInputObjectSpotCrossHairProperty();
    CGEInputObjectSpotCrossHairProperty(CGEInputObjectSpotCrossHairProperty& other);

    void SetCrossHairShape(int shape) { m_shape = shape; }
    int GetCrossHairShape() const { return m_shape; }
    int IsSame(const CGEInputObjectSpotCrossHairProperty& other) const { return m_shape == other.m_shape; }

protected:
    void Initialize() override;
    int IsSameLevels(const CGEInputObjectBaseProperty& other) const override;

public:
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    CLQGraphicObjectBaseProperty& operator=(CLQGraphicObjectBaseProperty& other) override;
    CLQGraphicObjectBaseProperty* GetClone() override;
    using CGEInputObjectSpotEdgeProperty::operator=;

private:
    int m_shape = 0;
};
