#pragma once
// The record of the click edge point: the snap-to-edge zone (range size and shape, the child "Edge
// Manager" of "Input Object Range Edge Property").

#include <gaugeengine/CGEInputObjectBaseProperty.h>

#include <lqip/CLQEdgeManagerInfo.h>

class GAUGEENGINE_EXPORT CGEInputObjectRangeEdgeProperty : public CGEInputObjectBaseProperty
{
public:
    CGEInputObjectRangeEdgeProperty();
    CGEInputObjectRangeEdgeProperty(CGEInputObjectRangeEdgeProperty& other);

    void SetEdgeShape(LQEdgeRangeType shape) { m_edge.SetRangeType(shape); }
    LQEdgeRangeType GetEdgeShape() const { return m_edge.GetRangeType(); }
    // Half size of the zone, image pixels.
    void SetEdgeSize(int size) { m_edge.SetRangeSize(size); }
    int GetEdgeSize() const { return m_edge.GetRangeSize(); }
    CLQEdgeManagerInfo* GetEdgeRangeManager() { return &m_edge; }
    int IsSame(const CGEInputObjectRangeEdgeProperty& other) const { return m_edge == other.m_edge; }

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
    CLQEdgeManagerInfo m_edge;
};
