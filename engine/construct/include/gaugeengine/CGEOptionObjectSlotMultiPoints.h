#pragma once
// Preview of the slot fitted through many picked points assigned to its first straight side, first end
// arc, second side and second end arc: the multi-point rectangle preview with the slot fit and outline.

#include <gaugeengine/CGEOptionObjectRectangleMultiPoints.h>

class GAUGEENGINE_EXPORT CGEOptionObjectSlotMultiPoints : public CGEOptionObjectRectangleMultiPoints
{
public:
    explicit CGEOptionObjectSlotMultiPoints(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectSlotMultiPoints(CGEOptionObjectSlotMultiPoints& other);

    CLQGraphicObjectBase* GetClone() override;

protected:
    CGEOptionObjectSlotMultiPoints(CLQGraphicObjectManager* manager, const CLQGUID& kind, int lineSide);

    // The ends of the two straight sides, 0-1 and 2-3.
    int FitOutline(LQPointFArray* const* sides, LQPointFArray& outline) override;
    int BuildOutline(Gdiplus::GraphicsPath& path, const LQPointF* outline) override;
    // The bounds of the slot's figure.
    int GetResultBoundRect(LQRectF& rect) override;
};
