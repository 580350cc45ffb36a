#pragma once
// A straightness zone of a line (styles 221 to 223): the line's copy offset by the zone width (222,
// 223) or a leader to a landing (221), with the text at the landing. Handle 0 sets the stand-off.

#include <lqdisplay/CLQDIMObjectBase.h>

class LQDISPLAY_EXPORT CLQDIMObjectStraightness : public CLQDIMObjectBase
{
public:
    CLQDIMObjectStraightness();
    CLQDIMObjectStraightness(CLQDIMObjectStraightness& other);
    explicit CLQDIMObjectStraightness(CLQGraphicObjectManager* manager);

protected:
    int Initialize() override;
    int IsCreatingComplete() override;
    int GetControlHandlePoint(int index, LQPointF& point, LQPointF* centre) override;
    void CalculateDIMPos() override;
    int CalculateDIMInfo(LQRectF& rect, float& angle) override;

public:
    void PrepareDrawPath() override;
    void MoveControlHandleOffset(int index, LQPointF offset) override;
    void SetDIMData(CLQDIMBaseData& data) override;
    CLQGraphicObjectBase* GetClone() override;
};
