#pragma once
// Preview of the slot through five picked points: two on the first straight side, one on the first end
// arc, one on the second side and one on the second end arc. The rectangle preview with the slot fit and
// outline, and without guide lines.

#include <gaugeengine/CGEOptionObjectRectangle5Points.h>

class GAUGEENGINE_EXPORT CGEOptionObjectSlot5Points : public CGEOptionObjectRectangle5Points
{
public:
    explicit CGEOptionObjectSlot5Points(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectSlot5Points(CGEOptionObjectSlot5Points& other);

    CLQGraphicObjectBase* GetClone() override;

protected:
    CGEOptionObjectSlot5Points(CLQGraphicObjectManager* manager, const CLQGUID& kind, int lineSide);

    // The ends of the two straight sides, 0-1 and 2-3.
    int FitOutline(const LQPointF* in, LQPointFArray& outline) override;
    int BuildOutline(Gdiplus::GraphicsPath& path, const LQPointF* outline) override;
    // The guide points are kept but never drawn.
    int IsGuideComplete() override { return 0; }
    // The bounds of the slot's figure.
    int GetResultBoundRect(LQRectF& rect) override;
};
