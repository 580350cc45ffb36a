#pragma once
// The input test scene with a synthetic image of circular edges on the tracker, set up for profile
// scans, and the conversions between the scene's image pixels and device points (no calibration).

#include "GEInputTestView.h"

#include <gaugeengine/CGEInputObjectProfileBaseProperty.h>

#include <gaugeengine/CGEInputBase.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

#include <lqmath/Geometry2D.h>

#include <testsupport/EdgeImages.h>

#include <algorithm>
#include <cmath>
#include <vector>

struct GEProfileTestView : public GEInputTestView
{
    CLQGImage shown;

    // The image on the tracker, which prepares profile scans.
    void Show(const CLQGImage& picture)
    {
        shown = picture;
        StartTracker();
        LQF_GetImageTracker().SetImage(&shown);
        LQF_GetImageTracker().SetAction(LQITA_PROFILE);
    }
    // A bright ring between radii inner and outer about (cx, cy) on a dark ground, blurred, no noise.
    static CLQGImage Ring(int size, double cx, double cy, double inner, double outer)
    {
        return lqtest::MakeBlurredEdge(
            size, size,
            [=](double x, double y) {
                const double r = std::hypot(x - cx, y - cy);
                return std::min(r - inner, outer - r);
            },
            1.0, 30, 190);
    }
    // A bright disk of radius r about (cx, cy) on the 200 x 200 image, blurred by sigma 1, noise 2.
    static CLQGImage Disk(double cx, double cy, double r)
    {
        return lqtest::MakeBlurredEdge(200, 200, lqtest::CircleDistance(cx, cy, r), 1.0, 28, 200, 2.0);
    }
    static CLQProfileManagerInfo& Scan(CLQGraphicObjectBase& shape)
    {
        return dynamic_cast<CGEInputObjectProfileBaseProperty*>(shape.GetObjectProperty())
            ->GetProfileManagerInfo();
    }
    // The image pixel of a device point (the inverse of the uncalibrated conversion).
    LQPointF PixelOf(const LQPoint3D& device)
    {
        const LQPoint3D c = inputs.GetCrossHairPosition(1);
        const LQPoint3D stage = GetGEInputManager().GetDevicePosition();
        return LQPointF(static_cast<float>(c.X + device.X - stage.X),
                        static_cast<float>(c.Y - (device.Y - stage.Y)));
    }
    LQPoint3D DeviceOf(double x, double y)
    {
        const LQPoint3D c = inputs.GetCrossHairPosition(1);
        const LQPoint3D stage = GetGEInputManager().GetDevicePosition();
        return LQPoint3D(stage.X + (x - c.X), stage.Y - (y - c.Y), stage.Z);
    }
    // Distances from (cx, cy) of the result points (image pixels), all or the included ones.
    std::vector<double> Radii(CGEInputBase& input, double cx, double cy, int includedOnly = 0)
    {
        std::vector<double> radii;
        for (const CGEDevicePoint& p : input.GetResultPointArray())
            if (!includedOnly || p.IsInclude()) {
                const LQPointF q = PixelOf(p.GetPoint());
                radii.push_back(std::hypot(q.X - cx, q.Y - cy));
            }
        return radii;
    }
    // The polar angles (image degrees about (cx, cy)) of the result points in their order.
    std::vector<float> Angles(CGEInputBase& input, double cx, double cy)
    {
        std::vector<float> angles;
        for (const CGEDevicePoint& p : input.GetResultPointArray()) {
            float a = 0.0f;
            GetPolarAngle(LQPointF(static_cast<float>(cx), static_cast<float>(cy)), PixelOf(p.GetPoint()), a);
            angles.push_back(a);
        }
        return angles;
    }
};
