#pragma once
// The click edge input: the strongest edge within the search zone around the click (rectangle or
// ellipse of the record's range size) becomes the device point; the zone follows the mouse while
// placed. Stored under the click point's element, with "Edge ON" 1.

#include <gaugeengine/CGEInputObjectClickPoint.h>

#include <lqdata/LQRectF.h>

class GAUGEENGINE_EXPORT CGEInputObjectClickEdgePoint : public CGEInputObjectClickPoint
{
public:
    CGEInputObjectClickEdgePoint();
    explicit CGEInputObjectClickEdgePoint(CLQGraphicObjectManager* manager);
    CGEInputObjectClickEdgePoint(CGEInputObjectClickEdgePoint& other);

    // The result marks of the input base.
    void PrepareResultPath() override { CGEInputBase::PrepareResultPath(); }
    // 0 (no point) without a point, a record or an initialised image tracker.
    int Process() override;
    CLQGraphicObjectBase* GetClone() override;
    CGEInputBase& operator=(CGEInputBase& other) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    void PrepareDrawPath() override;
    void Draw(Gdiplus::Graphics& g, float scale) override;

    CGEInputObjectClickEdgePoint& operator=(CGEInputObjectClickEdgePoint& other);

    // The search zone as drawn (canvas pixels).
    const LQRectF& GetZone() const { return m_zone; }

protected:
    int Initialize() override;

private:
    LQRectF m_zone;
};
