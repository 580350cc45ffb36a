#pragma once
// A straight line of two points: click, move, click. A second click on the start point is ignored.
// Handles 0 and 1 are the two ends.

#include <lqdisplay/CLQGraphicObjectBase.h>

class LQDISPLAY_EXPORT CLQGraphicObjectLine : public CLQGraphicObjectBase
{
public:
    CLQGraphicObjectLine();
    CLQGraphicObjectLine(CLQGraphicObjectLine& other);
    explicit CLQGraphicObjectLine(CLQGraphicObjectManager* manager);

protected:
    int Initialize() override;
    int IsCreatingComplete() override { return GetPointCount() > 1; }

public:
    void AddPoint(const LQPointF& point) override;
    void PrepareDrawPath() override;
    int HitTest(LQRectF rect) override;
    // Pivots of the label, length, text and straightness styles from the two ends (degrees as
    // GetLineAngle gives them); 0 for other styles.
    int GetDIMData(CLQDIMBaseData& data, CLQGUID dimensionId) override;
    CLQGraphicObjectBase* GetClone() override;
    int OnSetCursor(const LQPointF& point) override;
};
