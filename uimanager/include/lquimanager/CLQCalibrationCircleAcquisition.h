#pragma once
// Circle centres from the calibration objects the user draws on the live image: a circle through three
// points, a ring-shaped search area whose edge is found on radial intensity profiles of the live image
// tracker and fitted by an ellipse (added to the image as a calibration ellipse), or that ellipse.
// Every answer of 0 is silent; a result that is not finite counts as none.

#include <lquimanager/lquimanager_export.h>

#include <lqdata/LQPointF.h>
#include <lqdata/LQPointFArray.h>

class CLQCalibrationObjectAOICircle;
class CLQCalibrationObjectCircle;
class CLQCalibrationObjectEllipse;

class LQUIMANAGER_EXPORT CLQCalibrationCircleAcquisition
{
public:
    // keep: leave the objects of the facade's graphic object manager on the image (else all go first).
    // 1 with the centre and radius; 0 for an unfinished object or collinear points.
    static int FromCircle(CLQCalibrationObjectCircle* circle, LQPointF& centre, float& radius, int keep = 0);
    // The fitted ellipse, made on the facade's graphic object manager, finished, created (which hands it
    // back to the page through the facade) and added; null without a finished ring, an image source, a
    // search direction, enough edge points or a fit.
    static CLQCalibrationObjectEllipse* FromRing(CLQCalibrationObjectAOICircle* ring, int keep = 0);
    // The ring's search: edge points between the two radii and the ellipse through them (degrees). 0
    // when the ring gives no direction or the edge is not found.
    static int FitRing(CLQCalibrationObjectAOICircle* ring, LQPointF& centre, float& a, float& b,
                       float& degrees, LQPointFArray* edge = nullptr);
    // The six points of a calibration ellipse: the major axis ends 0 and 1, then 2 to 5 displaced by b.
    static void EllipsePoints(LQPointF centre, float a, float b, float degrees, LQPointF points[6]);
    // The middle of points 0 and 1 of a finished ellipse.
    static int FromEllipse(CLQCalibrationObjectEllipse* ellipse, LQPointF& centre);
};
