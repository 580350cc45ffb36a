#pragma once
// The line edge point: a line drawn across an edge; its scan takes one profile from the line's start to
// its end and delivers the first edge of the settings' kind as one device point. The arrow of the
// drawing shows the scan direction. Archive: the line's part, then the child "Input Object Line Edge
// Point" with the input base's part.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEInputProfileBase.h>

#include <lqdisplay/CLQGraphicObjectLine.h>

class GAUGEENGINE_EXPORT CGEInputObjectLineEdgePoint : public CGEInputProfileBase, public CLQGraphicObjectLine
{
public:
    CGEInputObjectLineEdgePoint();
    explicit CGEInputObjectLineEdgePoint(CLQGraphicObjectManager* manager);
    CGEInputObjectLineEdgePoint(CGEInputObjectLineEdgePoint& other);

    // Input side.
    // 1 when the scan ran (with or without a point); 0 with no menu change when it could not: an
    // incomplete line, no record, no image.
    int Process() override;
    // Swaps start and end: 1; 0 while the line is incomplete.
    int ChangeDirection() override;
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    CLQGraphicObjectBase* GetClone() override;
    CGEInputBase& operator=(CGEInputBase& other) override;

    // Shape side.
    // The line at the display scale, then the result marks.
    void PrepareDrawPath() override;
    // The line with an arrow head at its end (XOR in NOT mode with the property's XOR pen, or the arrow
    // pen), the result marks with the result pen, and once complete the menu at the line's end.
    void Draw(Gdiplus::Graphics& g, float scale) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    int OnPreCreate() override;
    int OnCreate() override;
    int OnPrePosChange() override;
    int OnPosChanged(LQRect bounds) override;
    int OnSetCursor(const LQPointF& point) override;

    CGEInputObjectLineEdgePoint& operator=(CGEInputObjectLineEdgePoint& other);

protected:
    int Initialize() override;
};
