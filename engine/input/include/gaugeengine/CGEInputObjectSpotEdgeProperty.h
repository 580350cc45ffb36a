#pragma once
// The record of the click point: the edge test under the point ("Use Edge", "Use Edge Sensitive",
// "Edge Threshold", in the child "Input Object Sopt Edge Property", spelled so in the files).

#include <gaugeengine/CGEInputObjectBaseProperty.h>

class GAUGEENGINE_EXPORT CGEInputObjectSpotEdgeProperty : public CGEInputObjectBaseProperty
{
public:
    CGEInputObjectSpotEdgeProperty();
    CGEInputObjectSpotEdgeProperty(CGEInputObjectSpotEdgeProperty& other);

    void SetUseEdge(int use) { m_useEdge = use; }
    int IsUseEdge() const { return m_useEdge; }
    void SetUseEdgeSensitive(int use) { m_useEdgeSensitive = use; }
    int IsUseEdgeSensitive() const { return m_useEdgeSensitive; }
    void SetEdgeThreshold(int threshold) { m_edgeThreshold = threshold; }
    int GetEdgeThreshold() const { return m_edgeThreshold; }
    int IsSame(const CGEInputObjectSpotEdgeProperty& other) const;

protected:
    void Initialize() override;
    int IsSameLevels(const CGEInputObjectBaseProperty& other) const override;

public:
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    CLQGraphicObjectBaseProperty& operator=(CLQGraphicObjectBaseProperty& other) override;
    CLQGraphicObjectBaseProperty* GetClone() override;
    using CGEInputObjectBaseProperty::operator=;
    // A new pen in the result pens' colour with the style's line weight and dash style.
    virtual Gdiplus::Pen* GetEdgePen();

private:
    int m_useEdge = 0;
    int m_useEdgeSensitive = 0;
    int m_edgeThreshold = 20;
};
