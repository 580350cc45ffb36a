#pragma once
// The layer that marks the stage's current position on an image: one marker object, placed in image
// pixels from the stage position with the layer's units per pixel.

#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/LQSize.h>

class CGVLStageMarkerManager : public CLQGraphicObjectManager
{
public:
    // The kind of the stage-position marker.
    static const CLQGUID kMarkerKind;

    CGVLStageMarkerManager() = default;

    // Units per pixel (1.0 x 1.0 until set).
    void SetUPP(double x, double y)
    {
        m_uppX = x;
        m_uppY = y;
    }
    double GetUPPX() const { return m_uppX; }
    double GetUPPY() const { return m_uppY; }

    // The marker for kMarkerKind; every other kind as the base makes it.
    CLQGraphicObjectBase* CreateObject(const CLQGUID& kind) override;

    // After a zoom the marker keeps its place by the window's right edge, half-way down: its first point
    // goes to (canvas width x scale - 10, canvas height x scale x 0.5); an object without points gets it.
    static void ReanchorOverlayObject(CLQGraphicObjectBase* marker, const LQSize& canvas, float scale);

private:
    double m_uppX = 1.0;
    double m_uppY = 1.0;
};
