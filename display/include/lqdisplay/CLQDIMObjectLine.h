#pragma once
// A label on a leader (styles 1 to 7): a leader from its anchor on the shape with an arrow there, a
// short horizontal or vertical landing, and the text beside the landing. Handle 0 is the leader's end.

#include <lqdisplay/CLQDIMObjectBase.h>

class LQDISPLAY_EXPORT CLQDIMObjectLine : public CLQDIMObjectBase
{
public:
    CLQDIMObjectLine();
    CLQDIMObjectLine(CLQDIMObjectLine& other);
    explicit CLQDIMObjectLine(CLQGraphicObjectManager* manager);

protected:
    int Initialize() override;
    int IsCreatingComplete() override { return GetPointCount() > 2; }
    int GetControlHandlePoint(int index, LQPointF& point, LQPointF* centre) override;
    void CalculateDIMPos() override;
    int CalculateDIMInfo(LQRectF& rect, float& angle) override;

public:
    void PrepareDrawPath() override;
    void MoveControlHandleOffset(int index, LQPointF offset) override;
    void SetDIMData(CLQDIMBaseData& data) override;
    CLQGraphicObjectBase* GetClone() override;

private:
    // Whether the style anchors on four corners and turns its direction with them.
    bool cornered() const;
};
