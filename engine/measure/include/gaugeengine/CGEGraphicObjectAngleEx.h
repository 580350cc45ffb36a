#pragma once
// Three separate segments (points 0-1, 2-3, 4-5): the first in the style's dash with arrow-line caps,
// the other two solid with flat ends. The display copy of a constructed angle; complete with six points.

#include <gaugeengine/gaugeengine_export.h>

#include <lqdisplay/CLQGraphicObjectLine.h>

class GAUGEENGINE_EXPORT CGEGraphicObjectAngleEx : public CLQGraphicObjectLine
{
public:
    CGEGraphicObjectAngleEx();
    explicit CGEGraphicObjectAngleEx(CLQGraphicObjectManager* manager);
    CGEGraphicObjectAngleEx(CGEGraphicObjectAngleEx& other);

    using CLQGraphicObjectLine::operator=;
    CGEGraphicObjectAngleEx& operator=(CGEGraphicObjectAngleEx& other);

protected:
    int Initialize() override;
    int IsCreatingComplete() override { return GetPointCount() >= 6; }

public:
    void RemoveAll() override {}
    void PrepareDrawPath() override;
    void Draw(Gdiplus::Graphics& g, float scale) override;
    int HitTest(LQRectF rect) override;
    CLQGraphicObjectBase* GetClone() override;
};
