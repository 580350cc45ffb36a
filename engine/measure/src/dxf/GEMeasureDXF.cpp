/*
 * Writes a finished measure into a DXF model as one named block per result. Every writer follows
 * the same path: it checks the model, the layer and the number of result points, fetches the
 * points in drawing units turned by the view's angle, then fills a Block with entities and returns
 * the block's pointer. A writer that can't go on returns null, and it must do so before it
 * constructs a Block, because the constructor already creates the block in the model. Lengths need
 * only the unit conversion, while angles need the view's angle added.
 */
#include <gaugeengine/GEMeasureDXF.h>

#include <gaugeengine/GEDXF.h>

#include <gaugeengine/CGEMeasureBase.h>

#include <lqmath/Geometry2D.h>

#include <lqdata/LQPointF.h>

#include <lqdisplay/CLQDXFEntity.h>

#include <cmath>
#include <numbers>
#include <utility>

namespace {

// The entity's first point (groups 10, 20, 30); z is 0 unless kept.
CLQDXFEntity* entityAt(const char* name, const LQPoint3D& p, bool keepZ = false)
{
    auto* entity = new CLQDXFEntity(name);
    entity->AddPoint(10, p.X, p.Y, keepZ ? p.Z : 0.0);
    return entity;
}

// Copies of result points first to first + count - 1 in drawing coordinates, before the turn.
LQPoint3DArray drawingPoints(CGEMeasureBase& measure, int first, int count)
{
    // No range check is made here: the writers call usable() with their minimum first and only
    // then ask for points by index.
    LQPoint3DArray points;
    for (int i = first; i < first + count; ++i)
        points.Add(measure.GetResultPoint(i));
    GEToDXFUnits(points);
    return points;
}

// The same, turned by the view's DXF angle.
LQPoint3DArray turnedPoints(CGEMeasureBase& measure, int first, int count)
{
    LQPoint3DArray points = drawingPoints(measure, first, count);
    GERotateDXFPoints(points, GEGetDXFTheta(measure));
    return points;
}

// The measure's block under construction: its entities take the measure's colour and one handle each.
class Block
{
public:
    // The block is made in the initialiser list, so a Block object can't exist without its entry
    // having been requested from the model.
    Block(CGEMeasureBase& measure, void* model, void* layer, const char* name)
        : m_model(model), m_layer(layer), m_colour(measure.GetDXFColor()), m_block(GENewDXFBlock(model, name))
    {
    }
    void Add(CLQDXFEntity* entity)
    {
        GEAddDXFEntity(m_model, m_layer, m_block, static_cast<dimeEntity*>(entity), m_colour, 1);
    }
    void* Get() const { return m_block; }

    void AddLine(const LQPoint3D& a, const LQPoint3D& b) { Add(GENewDXFLine(a, b)); }
    // Angles are in degrees, and a DXF arc runs counter-clockwise from group 50 to group 51. The
    // caller has to order the two accordingly, since nothing is swapped here.
    void AddArc(const LQPoint3D& centre, double radius, double start, double end)
    {
        CLQDXFEntity* arc = entityAt("ARC", centre);
        arc->AddReal(40, radius);
        // The subclass marker separates the circle's data (10, 40) from the arc's own angles, so
        // it has to stay between them.
        arc->AddString(100, "AcDbArc");
        arc->AddReal(50, start);
        arc->AddReal(51, end);
        Add(arc);
    }
    // The polyline announces its vertices (66) and holds them; they carry no handle.
    void AddPolyline(const LQPoint3DArray& points, int closed)
    {
        auto* polyline = new CLQDXFEntity("POLYLINE");
        polyline->AddInt16(66, 1);
        // A POLYLINE carries a placeholder point of zeros; the real coordinates are in its
        // vertices.
        polyline->AddPoint(10, 0.0, 0.0, 0.0);
        // Flag 1 closes the outline, so callers pass each corner once and don't repeat the first
        // at the end.
        polyline->AddInt16(70, closed ? 1 : 0);
        for (INT_PTR i = 0; i < points.GetSize(); ++i) {
            auto* vertex = new CLQDXFEntity("VERTEX");
            // Vertices don't pass through Add(), which colours the other entities, so each gets
            // the colour here.
            vertex->setColorNumber(static_cast<int16>(m_colour));
            vertex->AddInt16(70, 0);
            vertex->AddPoint(10, points[i].X, points[i].Y, 0.0);
            polyline->AddFollowing(vertex);
        }
        Add(polyline);
    }

private:
    void* m_model;
    void* m_layer;
    int m_colour;
    void* m_block;
};

// The minimum is what lets a writer index its points without further tests; raise it whenever a
// writer reads a higher index.
bool usable(CGEMeasureBase& measure, void* model, void* layer, int minPoints)
{
    return model && layer && measure.GetResultPointCount() >= minPoints;
}

} // namespace

void* GEWriteDXFPoint(CGEMeasureBase& measure, void* model, void* layer)
{
    if (!usable(measure, model, layer, 1))
        return nullptr;
    const LQPoint3DArray points = turnedPoints(measure, 0, 1);
    Block block(measure, model, layer, "Point");
    // Of the entities made by entityAt, the point is the one that keeps its z.
    block.Add(entityAt("POINT", points[0], true));
    return block.Get();
}

void* GEWriteDXFLine(CGEMeasureBase& measure, void* model, void* layer)
{
    if (!usable(measure, model, layer, 2))
        return nullptr;
    const LQPoint3DArray points = turnedPoints(measure, 0, 2);
    Block block(measure, model, layer, "Line");
    block.AddLine(points[0], points[1]);
    return block.Get();
}

void* GEWriteDXFCircle(CGEMeasureBase& measure, void* model, void* layer)
{
    if (!usable(measure, model, layer, 1))
        return nullptr;
    const LQPoint3DArray points = turnedPoints(measure, 0, 1);
    Block block(measure, model, layer, "Circle");
    CLQDXFEntity* circle = entityAt("CIRCLE", points[0]);
    circle->AddReal(40, GEToDXFLength(measure.GetResultRadius()));
    block.Add(circle);
    return block.Get();
}

void* GEWriteDXFArc(CGEMeasureBase& measure, void* model, void* layer)
{
    if (!usable(measure, model, layer, 1))
        return nullptr;
    const double theta = GEGetDXFTheta(measure);
    const LQPoint3DArray points = turnedPoints(measure, 0, 1);
    double start = measure.GetStartAngle(), end = measure.GetEndAngle();
    // A negative sweep runs clockwise, which DXF can't express, so the ends change places: from 90
    // to 30 with sweep -60 becomes 30 to 90, the same arc counter-clockwise. With a view angle of
    // 10 the block then gets 40 and 100.
    if (measure.GetResultSweepAngle() < 0.0)
        std::swap(start, end);
    Block block(measure, model, layer, "Arc");
    block.AddArc(points[0], GEToDXFLength(measure.GetResultRadius()), start + theta, end + theta);
    return block.Get();
}

// Expects the centre in result point 0 and the foci in points 1 and 2.
void* GEWriteDXFEllipse(CGEMeasureBase& measure, void* model, void* layer)
{
    if (!usable(measure, model, layer, 3))
        return nullptr;
    const double major = measure.GetResultMajorRadius(), minor = measure.GetResultMinorRadius();
    const double ratio = minor / major;
    // The comparisons are negated so that NaN fails them too, including the one from dividing zero
    // by zero above. DXF wants the minor axis as a share of the major one: radii 5 and 3 give 0.6,
    // while 5 and 6 would give 1.2 and are refused.
    if (!(major > 0.0) || !(ratio > 0.0 && ratio <= 1.0) || !std::isfinite(major))
        return nullptr;
    // The end of the major axis in the machine system; coinciding foci make a circle, any axis will do.
    const LQPoint3D centre = measure.GetResultPoint(0);
    const LQPoint3D f1 = measure.GetResultPoint(1), f2 = measure.GetResultPoint(2);
    const double dx = f2.X - f1.X, dy = f2.Y - f1.Y, length = std::hypot(dx, dy);
    LQPoint3DArray points;
    points.Add(centre);
    // With the centre at 0,0, foci at -3,0 and 3,0 and a major radius of 5, the axis ends at 0 + 5
    // * 6 / 6 = 5,0.
    points.Add(length > 0.0 ? LQPoint3D(centre.X + major * dx / length, centre.Y + major * dy / length, 0.0)
                            : LQPoint3D(centre.X + major, centre.Y, 0.0));
    GEConvertDXFPoints(measure, points);
    Block block(measure, model, layer, "Ellipse");
    CLQDXFEntity* ellipse = entityAt("ELLIPSE", points[0]);
    // Group 11 is relative to the centre, hence the difference. It is taken after the conversion
    // so that it carries the drawing's units and turn; the ratio needs neither.
    ellipse->AddPoint(11, points[1].X - points[0].X, points[1].Y - points[0].Y, 0.0);
    ellipse->AddReal(40, ratio);
    ellipse->AddReal(41, 0.0);
    // Ellipse parameters are in radians, unlike the degrees of an arc; 0 to 2 pi is the whole
    // ellipse.
    ellipse->AddReal(42, 2.0 * std::numbers::pi);
    block.Add(ellipse);
    return block.Get();
}

void* GEWriteDXFPoly(CGEMeasureBase& measure, void* model, void* layer, int closed)
{
    if (!usable(measure, model, layer, closed ? 3 : 2))
        return nullptr;
    // Result point 0 counts towards the minimum but is not a vertex: five result points give four
    // vertices.
    const LQPoint3DArray points = turnedPoints(measure, 1, measure.GetResultPointCount() - 1);
    Block block(measure, model, layer, closed ? "Polygon" : "Polyline");
    block.AddPolyline(points, closed);
    return block.Get();
}

void* GEWriteDXFRectangle(CGEMeasureBase& measure, void* model, void* layer)
{
    if (!usable(measure, model, layer, 4))
        return nullptr;
    const LQPoint3DArray points = turnedPoints(measure, 0, 4);
    Block block(measure, model, layer, "Rectangle");
    block.AddPolyline(points, 1);
    return block.Get();
}

// Points 0 to 1 and 2 to 3 are the straight sides, 4 and 5 the centres of the half circles.
void* GEWriteDXFSlot(CGEMeasureBase& measure, void* model, void* layer)
{
    if (!usable(measure, model, layer, 6))
        return nullptr;
    LQPoint3DArray p = drawingPoints(measure, 0, 6);
    // The half circles' directions come from the unturned points (a turn adds to every angle alike).
    float a = 0.0f;
    GetIntersectingAngleXAxis(LQPointF(static_cast<float>(p[4].X), static_cast<float>(p[4].Y)),
                              LQPointF(static_cast<float>(p[3].X), static_cast<float>(p[3].Y)), a);
    // Decides which half of each circle faces outwards. For sides 0,0 to 10,0 and 10,4 to 0,4 with
    // centres 0,2 and 10,2 this is true; with a = 90 the arc at point 4 runs from 90 to 270, the
    // left half, and the one at point 5 from 270 to 450, the right half.
    const bool first = p[0].X < p[1].X ? p[0].Y < p[3].Y : p[0].Y >= p[3].Y;
    const double theta = GEGetDXFTheta(measure);
    const double near = a + theta, far = a + 180.0 + theta;
    // The turn must wait until here, as the comparisons above depend on the unturned x and y.
    GERotateDXFPoints(p, theta);
    const double radius = GEToDXFLength(measure.GetResultRadius());
    Block block(measure, model, layer, "Slot");
    block.AddLine(p[0], p[1]);
    block.AddLine(p[2], p[3]);
    if (first) {
        block.AddArc(p[4], radius, near, far);
        // Adding 360 keeps the end angle above the start.
        block.AddArc(p[5], radius, far, near + 360.0);
    } else {
        block.AddArc(p[4], radius, far, near + 360.0);
        block.AddArc(p[5], radius, near, far);
    }
    return block.Get();
}
