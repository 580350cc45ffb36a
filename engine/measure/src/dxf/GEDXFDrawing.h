#pragma once
// The entities of a dime model in the order the import takes them: the ENTITIES section in order, each
// INSERT's block (rows and columns included) under the insert's transform, blocks nested 8 deep at most
// and never inside themselves, each POLYLINE followed by its VERTEX entities and then its end (a SEQEND
// entry). Coordinates are the drawing's, after the inserts' transforms; angles in degrees.

#include <lqdata/LQPointD.h>

#include <vector>

class dimeModel;

enum class GEDXFKind
{
    Point,
    Line,
    Circle,
    Arc,
    LWPolyline,
    Polyline,
    Vertex,
    SeqEnd,
    Ellipse
};

struct GEDXFEntity
{
    GEDXFKind kind = GEDXFKind::Point;
    // POINT and VERTEX: p0; LINE: p0 to p1; CIRCLE, ARC, ELLIPSE: the centre p0; ELLIPSE: p1 the major
    // axis end relative to the centre.
    LQPointD p0, p1;
    double radius = 0.0;
    double start = 0.0, end = 0.0; // ARC angles; ELLIPSE parameters
    double ratio = 0.0;            // ELLIPSE minor to major
    int flags = 0;                 // LWPOLYLINE and POLYLINE 70
    std::vector<LQPointD> vertices;
};

// The flat list; false (list cut short) once more than the screen's entities or points would be placed.
bool GEFlattenDXF(dimeModel& model, std::vector<GEDXFEntity>& out);
