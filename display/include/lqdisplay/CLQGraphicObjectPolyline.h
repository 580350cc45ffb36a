#pragma once
// An open chain of points: each left click fixes a point, holding the button draws freehand, the right
// button finishes. While it is created the last point follows the mouse and has no handle; a finished
// polyline has one handle per point. It is complete (hit and measured) with three points or more.

#include <lqdisplay/CLQGraphicObjectBase.h>

class LQDISPLAY_EXPORT CLQGraphicObjectPolyline : public CLQGraphicObjectBase
{
public:
    CLQGraphicObjectPolyline();
    CLQGraphicObjectPolyline(CLQGraphicObjectPolyline& other);
    explicit CLQGraphicObjectPolyline(CLQGraphicObjectManager* manager);

protected:
    int Initialize() override;
    int IsCreatingComplete() override { return GetPointCount() > 2 && IsFinished(); }

public:
    void AddPoint(const LQPointF& point) override;
    int DoDragAddPoint() override { return 1; }
    void PrepareDrawPath() override;
    int HitTest(LQRectF rect) override;
    // LQDIM_LABEL_POINT: the centroid of the points; 0 when it cannot be computed.
    int GetDIMData(CLQDIMBaseData& data, CLQGUID dimensionId) override;
    // Reads the base keys and gives a finished polyline a handle per point.
    int Read(CLQArchiveElement* element) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    CLQGraphicObjectBase* GetClone() override;
    int OnSetCursor(const LQPointF& point) override;
    // Finishes the creation: the last point moves to the click; with more than three points it is
    // dropped. With a single fixed point the polyline stays unfinished, so the manager takes the last
    // point back or cancels. 1 for a finished polyline, which ignores the click.
    int OnRButtonDown(UINT flags, LQPointF point) override;

protected:
    // The handles of the current points: one per point when finished, else one per fixed point.
    void ResetControlHandles();
    // The cursor while finished; the creation cursor otherwise.
    int SetShapeCursor(const LQPointF& point, UINT creationCursor);
};
