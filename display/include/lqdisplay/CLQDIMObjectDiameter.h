#pragma once
// A diameter or axis (styles 131 to 136): the line across the circle with arrows at both ends, or a
// leader to a landing with the text beside it. Handle 0 is the leader's end.

#include <lqdisplay/CLQDIMObjectRadius.h>

class LQDISPLAY_EXPORT CLQDIMObjectDiameter : public CLQDIMObjectRadius
{
public:
    CLQDIMObjectDiameter();
    CLQDIMObjectDiameter(CLQDIMObjectDiameter& other);
    explicit CLQDIMObjectDiameter(CLQGraphicObjectManager* manager);

protected:
    int Initialize() override;
    int IsCreatingComplete() override { return GetPointCount() > 4; }
    int GetControlHandlePoint(int index, LQPointF& point, LQPointF* centre) override;
    void CalculateDIMPos() override;
    int CalculateDIMInfo(LQRectF& rect, float& angle) override;

public:
    void PrepareDrawPath() override;
    void MoveControlHandleOffset(int index, LQPointF offset) override;
    CLQGraphicObjectBase* GetClone() override;
};
