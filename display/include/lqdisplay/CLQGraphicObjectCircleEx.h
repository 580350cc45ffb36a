#pragma once
// A circle through three points, created by three clicks: the second and third points follow the mouse
// until clicked. It finishes only on three pairwise different points that are not collinear; until then
// the preview shows a cross-hair on every point.

#include <lqdisplay/CLQGraphicObjectCircle.h>

class LQDISPLAY_EXPORT CLQGraphicObjectCircleEx : public CLQGraphicObjectCircle
{
public:
    CLQGraphicObjectCircleEx();
    CLQGraphicObjectCircleEx(CLQGraphicObjectCircleEx& other);
    explicit CLQGraphicObjectCircleEx(CLQGraphicObjectManager* manager);

    // Whether three points define a circle: pairwise different and not collinear (the cross product
    // against the product of the two side lengths, so the test holds at any size and orientation).
    static int IsCircleDefined(LQPointF p0, LQPointF p1, LQPointF p2);

protected:
    int Initialize() override;
    int IsCreatingComplete() override { return GetPointCount() > 2; }

public:
    void AddPoint(const LQPointF& point) override;
    void PrepareDrawPath() override;
    void Draw(Gdiplus::Graphics& g, float scale) override;
    int HitTest(LQRectF rect) override;
    // Radius, diameter and circularity styles: the centre, pivot length the radius.
    int GetDIMData(CLQDIMBaseData& data, CLQGUID dimensionId) override;
    CLQGraphicObjectBase* GetClone() override;
    int OnSetCursor(const LQPointF& point) override;

protected:
    int GetCircle(LQPointF& centre, float& radius) override;
    // Cross-hairs on the scaled points; 1 when the points define the figure, which then follows.
    int AddPreviewPath(Gdiplus::GraphicsPath& path, const LQPointFArray& points);
    // The preview of an unfinished figure: flat caps, the path whole up to 6 subpaths, else one by one.
    void DrawPreview(Gdiplus::Graphics& g);
};
