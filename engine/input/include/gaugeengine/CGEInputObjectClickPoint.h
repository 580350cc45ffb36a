#pragma once
// The click input: one operator click on the image gives one device point, the clicked pixel converted
// relative to the cross-hair position and the stage position. While "Use Edge" is set it also tests
// whether an edge lies under the point (the marker then takes the result colour); the point itself never
// moves to the edge. It follows the mouse while placed, hides once finished and is never selectable.
// Archive: the shape's part, then the child "Input Object Click Point" (input base, "Edge ON").

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEInputBase.h>

#include <lqdisplay/CLQGraphicObjectPoint.h>

class GAUGEENGINE_EXPORT CGEInputObjectClickPoint : public CGEInputBase, public CLQGraphicObjectPoint
{
public:
    CGEInputObjectClickPoint();
    explicit CGEInputObjectClickPoint(CLQGraphicObjectManager* manager);
    CGEInputObjectClickPoint(CGEInputObjectClickPoint& other);

    void SetEdgeON(int on) { m_edgeOn = on; }
    int IsEdgeON() const { return m_edgeOn; }

    // Input side.
    void PrepareResultPath() override {}
    // The result point of the shape's point: 1, or 0 (no point) without a point or when the base
    // refuses.
    int Process() override;
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    CLQGraphicObjectBase* GetClone() override;
    CGEInputBase& operator=(CGEInputBase& other) override;

    // Shape side.
    void AddPoint(const LQPointF& point) override;
    void PrepareDrawPath() override;
    void Draw(Gdiplus::Graphics& g, float scale) override;
    void MoveControlHandleOffset(int index, LQPointF offset) override;
    int HitTest(LQRectF) override { return 0; }
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    int OnPreCreate() override;
    int OnCreate() override;
    int OnSetCursor(const LQPointF& point) override;

    CGEInputObjectClickPoint& operator=(CGEInputObjectClickPoint& other);

protected:
    int Initialize() override;
    int GetControlHandle(LQPointF) override { return 0; }
    // The shape's point as a device point; 0 without a point.
    int UnitPointOf(const LQPointF& pixel, LQPoint3D& unit) const;

private:
    int m_edgeOn = 0;
};
