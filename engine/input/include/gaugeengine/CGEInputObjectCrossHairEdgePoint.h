#pragma once
// The cross-hair edge input: the cross-hair with a gap for its search zone; the strongest edge within
// the zone around the cross-hair is shown as a result mark. A taken point delivers that edge, found
// and converted at the moment it is taken, and the stage position only when no edge search can run.

#include <gaugeengine/CGEInputObjectCrossHairPoint.h>

#include <lqdata/LQRectF.h>

class GAUGEENGINE_EXPORT CGEInputObjectCrossHairEdgePoint : public CGEInputObjectCrossHairPoint
{
public:
    CGEInputObjectCrossHairEdgePoint();
    explicit CGEInputObjectCrossHairEdgePoint(CLQGraphicObjectManager* manager);
    CGEInputObjectCrossHairEdgePoint(CGEInputObjectCrossHairEdgePoint& other);

    // 1: the edge found now, or the position without an edge search.
    int AddResultStack(LQPoint3D position) override;
    void PrepareResultPath() override { CGEInputBase::PrepareResultPath(); }
    // The edge search; 0 (no point) without a record or an initialised image tracker.
    int Process() override;
    CLQGraphicObjectBase* GetClone() override;
    CGEInputBase& operator=(CGEInputBase& other) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    void PrepareDrawPath() override;
    void Draw(Gdiplus::Graphics& g, float scale) override;

    CGEInputObjectCrossHairEdgePoint& operator=(CGEInputObjectCrossHairEdgePoint& other);

    // The search zone as drawn (canvas pixels).
    const LQRectF& GetZone() const { return m_zone; }

protected:
    int Initialize() override;

private:
    LQRectF m_zone;
};
