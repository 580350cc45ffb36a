#pragma once
// A length between two pivots (styles 51 to 55): extension lines, a dimension line of two halves with
// arrows at the extension lines, and the text turned along it. Handles 0 and 1 are the ends of the
// dimension line; dragging one changes the stand-off length.

#include <lqdisplay/CLQDIMObjectBase.h>

class LQDISPLAY_EXPORT CLQDIMObjectLength : public CLQDIMObjectBase
{
public:
    CLQDIMObjectLength();
    CLQDIMObjectLength(CLQDIMObjectLength& other);
    explicit CLQDIMObjectLength(CLQGraphicObjectManager* manager);

protected:
    int Initialize() override;
    int IsCreatingComplete() override { return GetPointCount() > 9; }
    int GetControlHandlePoint(int index, LQPointF& point, LQPointF* centre) override;
    void CalculateDIMPos() override;
    int CalculateDIMInfo(LQRectF& rect, float& angle) override;

public:
    void PrepareDrawPath() override;
    // Projects the new position onto the extension line of its side; a stand-off below the pivot
    // length is ignored.
    void MoveControlHandleOffset(int index, LQPointF offset) override;
    void SetDIMData(CLQDIMBaseData& data) override;
    CLQGraphicObjectBase* GetClone() override;
};
