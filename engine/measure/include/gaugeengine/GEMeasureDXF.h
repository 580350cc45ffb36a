#pragma once
// The DXF blocks of the measured geometry, one writer per figure; the constructed elements of the same
// figure write theirs with the same writer. Each answers a new dime block (the caller inserts it) named
// after the figure and the model's next handle, with its entities on the layer in the measure's DXF
// colour, each with a handle of its own (vertices apart), or null without model or layer or with fewer
// result points than the figure needs. Coordinates are the result points in the active coordinate
// system, in millimetres, turned about the origin by the view's DXF angle (GEDXF.h); the measure itself
// is left as it is.

#include <gaugeengine/gaugeengine_export.h>

class CGEMeasureBase;

// "Point": one POINT at result point 0, z kept.
GAUGEENGINE_EXPORT void* GEWriteDXFPoint(CGEMeasureBase& measure, void* model, void* layer);
// "Line": one LINE from result point 0 to result point 1.
GAUGEENGINE_EXPORT void* GEWriteDXFLine(CGEMeasureBase& measure, void* model, void* layer);
// "Circle": one CIRCLE about result point 0 of the radius result.
GAUGEENGINE_EXPORT void* GEWriteDXFCircle(CGEMeasureBase& measure, void* model, void* layer);
// "Arc": one ARC about result point 0 of the radius result from the start to the end angle (active
// system), exchanged for a negative sweep so that it runs counter-clockwise, both turned by the angle.
GAUGEENGINE_EXPORT void* GEWriteDXFArc(CGEMeasureBase& measure, void* model, void* layer);
// "Ellipse": one full ELLIPSE about result point 0, its major axis along the line of the foci (result
// points 1 and 2) with the major radius result, the ratio of the minor to the major radius; null for a
// ratio outside (0, 1].
GAUGEENGINE_EXPORT void* GEWriteDXFEllipse(CGEMeasureBase& measure, void* model, void* layer);
// "Polygon" (closed) or "Polyline": one POLYLINE through result points 1 to n - 1 (result point 0 is
// the centroid); at least three result points for the polygon, two for the polyline.
GAUGEENGINE_EXPORT void* GEWriteDXFPoly(CGEMeasureBase& measure, void* model, void* layer, int closed);
// "Rectangle": one closed POLYLINE through result points 0 to 3.
GAUGEENGINE_EXPORT void* GEWriteDXFRectangle(CGEMeasureBase& measure, void* model, void* layer);
// "Slot": LINE P0-P1, LINE P2-P3 (the sides) and one ARC of the radius result about each end centre (P4,
// P5), the half circles facing away from each other.
GAUGEENGINE_EXPORT void* GEWriteDXFSlot(CGEMeasureBase& measure, void* model, void* layer);
