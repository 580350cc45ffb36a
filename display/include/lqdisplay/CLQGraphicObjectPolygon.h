#pragma once
// A closed polygon, created like the polyline. Finishing it adds a rotation handle after the vertex
// handles; it has no position of its own here. With hit-test inner set a click inside hits it.

#include <lqdisplay/CLQGraphicObjectPolyline.h>

class LQDISPLAY_EXPORT CLQGraphicObjectPolygon : public CLQGraphicObjectPolyline
{
public:
    CLQGraphicObjectPolygon();
    CLQGraphicObjectPolygon(CLQGraphicObjectPolygon& other);
    explicit CLQGraphicObjectPolygon(CLQGraphicObjectManager* manager);

protected:
    int Initialize() override;

public:
    void PrepareDrawPath() override;
    int HitTest(LQRectF rect) override;
    int Read(CLQArchiveElement* element) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    CLQGraphicObjectBase* GetClone() override;
    int OnSetCursor(const LQPointF& point) override;
    int OnRButtonDown(UINT flags, LQPointF point) override;

private:
    // The rotation handle after the vertex handles of a finished polygon.
    void AddRotationHandle();
};
