#pragma once
// A plain text beside its shape (styles 181 to 184), turned with its direction, with a line from the
// anchor when it stands off. Handle 0 is the text's centre.

#include <lqdisplay/CLQDIMObjectBase.h>

class LQDISPLAY_EXPORT CLQDIMObjectText : public CLQDIMObjectBase
{
public:
    CLQDIMObjectText();
    CLQDIMObjectText(CLQDIMObjectText& other);
    explicit CLQDIMObjectText(CLQGraphicObjectManager* manager);

protected:
    int Initialize() override;
    int IsCreatingComplete() override { return GetPointCount() > 1; }
    int GetControlHandlePoint(int index, LQPointF& point, LQPointF* centre) override;
    void CalculateDIMPos() override;
    int CalculateDIMInfo(LQRectF& rect, float& angle) override;

public:
    void PrepareDrawPath() override;
    void MoveControlHandleOffset(int index, LQPointF offset) override;
    void SetDIMData(CLQDIMBaseData& data) override;
    CLQGraphicObjectBase* GetClone() override;
};
