#pragma once
// The profile test scene for the box probes: boxes placed directly by their centre line and half width,
// and the creation of a probe with the mouse through the input-object manager.

#include "GEProfileTestView.h"

#include <gaugeengine/CGEInputBoxBase.h>

#include <cmath>
#include <vector>

struct GEBoxTestView : public GEProfileTestView
{
    // A small dark disk painted over an edge image.
    struct Spot
    {
        double x, y;
    };
    // A straight edge through (x0, y0) at `degrees` (image angles), bright on the side of the normal
    // (sin, -cos) (above an edge at 0 degrees), blurred by sigma 1, 200 grey levels over 28, noise of
    // sigma `noise`; dark spots of radius 1.5 where given.
    static CLQGImage Edge(int w, int h, double x0, double y0, double degrees, double noise = 2.0,
                          unsigned seed = 1, const std::vector<Spot>& spots = {})
    {
        const auto line = lqtest::LineDistance(x0, y0, degrees);
        auto d = [&](double x, double y) {
            for (const Spot& s : spots)
                if (std::hypot(x - s.x, y - s.y) <= 1.5)
                    return -5.0;
            return -line(x, y);
        };
        return lqtest::MakeBlurredEdge(w, h, d, 1.0, 28, 200, noise, seed);
    }
    // The finished box of the centre line p0-p1 and half width h: p2 = p0 + h n and p3 = p1 + h n with
    // n = (-u.y, u.x), u the unit direction p0->p1, p4 and p5 their mirror images. Profiles then run
    // along n.
    static void Place(CGEInputBoxBase& box, LQPointF p0, LQPointF p1, float h)
    {
        const float len = std::hypot(p1.X - p0.X, p1.Y - p0.Y);
        const float nx = -(p1.Y - p0.Y) / len * h, ny = (p1.X - p0.X) / len * h;
        box.ResetPoints();
        box.AddPoint_Manual(p0);
        box.AddPoint_Manual(p1);
        box.AddPoint_Manual(LQPointF(p0.X + nx, p0.Y + ny));
        box.AddPoint_Manual(LQPointF(p1.X + nx, p1.Y + ny));
        box.AddPoint_Manual(LQPointF(p1.X - nx, p1.Y - ny));
        box.AddPoint_Manual(LQPointF(p0.X - nx, p0.Y - ny));
        box.SetFinished(1);
    }
    // A box about its centre at `degrees` (image angles), length and half width as given.
    static void Place(CGEInputBoxBase& box, LQPointF centre, double degrees, float length, float h)
    {
        const double a = degrees * 3.14159265358979323846 / 180.0;
        const float dx = static_cast<float>(std::cos(a) * length / 2),
                    dy = static_cast<float>(std::sin(a) * length / 2);
        Place(box, LQPointF(centre.X - dx, centre.Y - dy), LQPointF(centre.X + dx, centre.Y + dy), h);
    }
    // A click (press and release) at p, after the mouse moved there.
    void Click(LQPointF p)
    {
        inputs.OnMouseMove(0, p);
        inputs.OnLButtonDown(MK_LBUTTON, p);
        inputs.OnLButtonUp(0, p);
    }
};
