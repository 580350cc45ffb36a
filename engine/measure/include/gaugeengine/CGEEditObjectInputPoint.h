#pragma once
// One point of an edited element in an edit view: device point 0 is the measured point with its include
// flag (the point's state), device point 1 its projection on the zone's reference shape; the line
// shape's two points are the same two points. Drawn as a short line to the projection and a small circle
// at the point, blue while included and red while excluded; it is picked with the mouse but never moved.
// Archive form: the shape's common data, then a child "Edit Object InputPoint" with the device points.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEEditBase.h>

#include <lqdisplay/CLQGraphicObjectLine.h>

class GAUGEENGINE_EXPORT CGEEditObjectInputPoint : public CLQGraphicObjectLine, public CGEEditBase
{
public:
    static constexpr const char* kArchiveName = "Edit Object InputPoint";
    static constexpr Gdiplus::ARGB kIncludedColor = 0xFF0000FFu;
    static constexpr Gdiplus::ARGB kExcludedColor = 0xFFFF0000u;
    // Canvas pixels.
    static constexpr float kPointRadius = 3.0f;
    static constexpr float kHandleRadius = 4.0f;

    explicit CGEEditObjectInputPoint(CLQGraphicObjectManager* manager = nullptr);
    CGEEditObjectInputPoint(CGEEditObjectInputPoint& other);
    ~CGEEditObjectInputPoint() override;

protected:
    int Initialize() override;

public:
    void PrepareDrawPath() override;
    void Draw(Gdiplus::Graphics& g, float scale) override;
    // A ring of radius 4 about the point while selected.
    void DrawControlHandle(Gdiplus::Graphics& g, float scale) override;
    void MoveControlHandleOffset(int, LQPointF) override {}
    void MoveTo(LQPointF) override {}
    void MoveOffset(LQPointF) override {}
    // The circle about the point or the line to the projection within the style's line weight.
    int HitTest(LQRectF rect) override;
    // The line between the two device points.
    int GetBoundRect(LQRectF& rect, int nested) override;
    // 0 without the child element.
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    CLQGraphicObjectBase* GetClone() override;
    int OnSetCursor(const LQPointF&) override { return 0; }

    // The include flag of device point 0 and the matching colours; nothing without device points.
    void SetInclude(int include) override;
    int IsInclude() override;
    CGEEditBase& operator=(CGEEditBase& other) override;
};
