#pragma once
// A circularity zone (styles 201 to 203): the outer and (for 201) inner circles of the zone about the
// centre and a line between them with the text at its landing. Style 201 has two handles, the outer
// (1) and inner (0) ends of the line; 202 and 203 have one.

#include <lqdisplay/CLQDIMObjectBase.h>

class LQDISPLAY_EXPORT CLQDIMObjectCircularity : public CLQDIMObjectBase
{
public:
    CLQDIMObjectCircularity();
    CLQDIMObjectCircularity(CLQDIMObjectCircularity& other);
    explicit CLQDIMObjectCircularity(CLQGraphicObjectManager* manager);

protected:
    int Initialize() override;
    int IsCreatingComplete() override { return GetPointCount() > 3; }
    int GetControlHandlePoint(int index, LQPointF& point, LQPointF* centre) override;
    void CalculateDIMPos() override;
    int CalculateDIMInfo(LQRectF& rect, float& angle) override;

public:
    void PrepareDrawPath() override;
    // Outer handles stay outside the pivot circle and inner ones inside; a drag across it is ignored.
    void MoveControlHandleOffset(int index, LQPointF offset) override;
    void SetDIMData(CLQDIMBaseData& data) override;
    CLQGraphicObjectBase* GetClone() override;
};
