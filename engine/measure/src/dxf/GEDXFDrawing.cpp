/*
 * Walks the ENTITIES section of a dime model and produces one flat list of plain entities with
 * their final coordinates. Flattener carries an Affine down the recursion: Entity converts what it
 * can place directly, and hands an INSERT to Insert, which composes a new transform for each grid
 * cell and sends the block's entities back through Entity. Entities, expanded inserts and points
 * are charged against limits shared by the whole walk. A false result means a limit was passed; it
 * travels up through all levels and ends the walk with a partial list.
 */
#include "GEDXFDrawing.h"

#include "GEDXFScreen.h"

#include <dime/Model.h>
#include <dime/entities/Arc.h>
#include <dime/entities/Block.h>
#include <dime/entities/Circle.h>
#include <dime/entities/Ellipse.h>
#include <dime/entities/Insert.h>
#include <dime/entities/LWPolyline.h>
#include <dime/entities/Line.h>
#include <dime/entities/Point.h>
#include <dime/entities/Polyline.h>
#include <dime/entities/Vertex.h>
#include <dime/sections/EntitiesSection.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

// x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine
{
    double a = 1.0, b = 0.0, c = 0.0, d = 1.0, tx = 0.0, ty = 0.0;

    LQPointD Apply(double x, double y) const { return LQPointD(a * x + c * y + tx, b * x + d * y + ty); }
    LQPointD Linear(double x, double y) const { return LQPointD(a * x + c * y, b * x + d * y); }
    // The inner map acts on the point first. Scale(2, 2).Then(Translate(1, 0)) sends (3, 0) to (8,
    // 0); the other way round it would give (7, 0).
    Affine Then(const Affine& inner) const // this after inner
    {
        Affine m;
        m.a = a * inner.a + c * inner.b;
        m.b = b * inner.a + d * inner.b;
        m.c = a * inner.c + c * inner.d;
        m.d = b * inner.c + d * inner.d;
        m.tx = a * inner.tx + c * inner.ty + tx;
        m.ty = b * inner.tx + d * inner.ty + ty;
        return m;
    }
    static Affine Translate(double x, double y)
    {
        Affine m;
        m.tx = x;
        m.ty = y;
        return m;
    }
    static Affine Rotate(double degrees)
    {
        const double r = degrees * std::numbers::pi / 180.0;
        Affine m;
        m.a = std::cos(r);
        m.b = std::sin(r);
        m.c = -m.b;
        m.d = m.a;
        return m;
    }
    static Affine Scale(double x, double y)
    {
        Affine m;
        m.a = x;
        m.d = y;
        return m;
    }
    // Negative when the map mirrors; its size is the factor by which areas grow.
    double Det() const { return a * d - b * c; }
    // Degrees the x axis is turned by.
    double Turn() const { return std::atan2(b, a) * 180.0 / std::numbers::pi; }
};

class Flattener
{
public:
    explicit Flattener(std::vector<GEDXFEntity>& out) : m_out(out) {}

    bool List(dimeEntity* const* entities, int count, const Affine& m, int depth)
    {
        for (int i = 0; i < count; ++i)
            if (entities[i] && !Entity(entities[i], m, depth))
                return false;
        return true;
    }

    bool Block(dimeBlock* block, const Affine& m, int depth)
    {
        for (int i = 0; i < block->getNumEntities(); ++i)
            if (dimeEntity* e = block->getEntity(i); e && !Entity(e, m, depth))
                return false;
        return true;
    }

private:
    // Charges points before testing, and adds the inserts so far to the list size, so both share
    // one entity limit. A refused entity is not stored.
    bool Add(GEDXFEntity&& e, long points)
    {
        m_points += points;
        if (static_cast<long>(m_out.size()) + m_inserts + 1 > kGEDXFMaxEntities || m_points > kGEDXFMaxPoints)
            return false;
        m_out.push_back(std::move(e));
        return true;
    }

    bool Entity(dimeEntity* e, const Affine& m, int depth)
    {
        // An entity without a name is skipped, which is not a failure.
        const char* name = e->getEntityName();
        if (!name)
            return true;
        GEDXFEntity out;
        if (!std::strcmp(name, "POINT")) {
            const dimeVec3f& p = static_cast<dimePoint*>(e)->getCoords();
            out.kind = GEDXFKind::Point;
            out.p0 = m.Apply(p[0], p[1]);
            return Add(std::move(out), 1);
        }
        if (!std::strcmp(name, "LINE")) {
            auto* line = static_cast<dimeLine*>(e);
            out.kind = GEDXFKind::Line;
            out.p0 = m.Apply(line->getCoords(0)[0], line->getCoords(0)[1]);
            out.p1 = m.Apply(line->getCoords(1)[0], line->getCoords(1)[1]);
            return Add(std::move(out), 2);
        }
        if (!std::strcmp(name, "CIRCLE")) {
            auto* circle = static_cast<dimeCircle*>(e);
            out.kind = GEDXFKind::Circle;
            out.p0 = m.Apply(circle->getCenter()[0], circle->getCenter()[1]);
            // A circle stays a circle under unequal scales, with its area kept right: scales 2 and
            // 8 give a determinant of 16 and a radius factor of 4.
            out.radius = circle->getRadius() * std::sqrt(std::fabs(m.Det()));
            return Add(std::move(out), 4);
        }
        if (!std::strcmp(name, "ARC")) {
            auto* arc = static_cast<dimeArc*>(e);
            dimeVec3f centre;
            arc->getCenter(centre);
            out.kind = GEDXFKind::Arc;
            out.p0 = m.Apply(centre[0], centre[1]);
            out.radius = arc->getRadius() * std::sqrt(std::fabs(m.Det()));
            const double turn = m.Turn();
            if (m.Det() < 0.0) { // mirrored: the arc runs the other way round
                // Start and end swap so that the arc still runs from start to end in the same
                // sense. With x scaled by -1 the turn is 180, and an arc from 0 to 90 becomes 90
                // to 180.
                out.start = turn - arc->getEndAngle();
                out.end = turn - arc->getStartAngle();
            } else {
                // Angles are not brought back into 0 to 360: 350 turned by 20 gives 370.
                out.start = arc->getStartAngle() + turn;
                out.end = arc->getEndAngle() + turn;
            }
            // The point charges in this function match GEDXFEntityPoints, so the screen's count
            // and this one agree; change them together.
            return Add(std::move(out), 4);
        }
        if (!std::strcmp(name, "ELLIPSE")) {
            auto* ellipse = static_cast<dimeEllipse*>(e);
            out.kind = GEDXFKind::Ellipse;
            out.p0 = m.Apply(ellipse->getCenter()[0], ellipse->getCenter()[1]);
            // The axis end is relative to the centre, so it takes the linear part without the
            // shift.
            out.p1 = m.Linear(ellipse->getMajorAxisEndpoint()[0], ellipse->getMajorAxisEndpoint()[1]);
            out.ratio = ellipse->getMinorMajorRatio();
            out.start = ellipse->getStartParam();
            out.end = ellipse->getEndParam();
            return Add(std::move(out), 6);
        }
        if (!std::strcmp(name, "LWPOLYLINE")) {
            auto* poly = static_cast<dimeLWPolyline*>(e);
            out.kind = GEDXFKind::LWPolyline;
            out.flags = poly->getFlags();
            const int n = poly->getNumVertices();
            const dxfdouble* xs = poly->getXCoords();
            const dxfdouble* ys = poly->getYCoords();
            if (n > 0 && xs && ys) {
                // Tested before the reserve, so an oversized count does not lead to a huge
                // allocation.
                if (n > kGEDXFMaxPoints)
                    return false;
                out.vertices.reserve(static_cast<std::size_t>(n));
                for (int i = 0; i < n; ++i)
                    out.vertices.push_back(m.Apply(xs[i], ys[i]));
            }
            const long points = static_cast<long>(out.vertices.size());
            return Add(std::move(out), points);
        }
        if (!std::strcmp(name, "POLYLINE")) {
            auto* poly = static_cast<dimePolyline*>(e);
            out.kind = GEDXFKind::Polyline;
            out.flags = poly->getFlags();
            // The header goes in before its vertices and the end after them, so three vertices
            // make five entities and three points.
            if (!Add(std::move(out), 0))
                return false;
            for (int i = 0; i < poly->getNumCoordVertices(); ++i) {
                dimeVertex* v = poly->getCoordVertex(i);
                if (!v)
                    continue;
                GEDXFEntity vertex;
                vertex.kind = GEDXFKind::Vertex;
                vertex.p0 = m.Apply(v->getCoords()[0], v->getCoords()[1]);
                if (!Add(std::move(vertex), 1))
                    return false;
            }
            GEDXFEntity end;
            end.kind = GEDXFKind::SeqEnd;
            return Add(std::move(end), 0);
        }
        if (!std::strcmp(name, "INSERT"))
            return Insert(static_cast<dimeInsert*>(e), m, depth);
        return true; // kinds the import does not take
    }

    bool Insert(dimeInsert* insert, const Affine& m, int depth)
    {
        dimeBlock* block = insert->getBlock();
        // An insert that cannot be expanded (no block, too deep, or a block already being
        // expanded) still counts once and leaves the walk running.
        if (!block || depth >= kGEDXFMaxInsertDepth ||
            std::find(m_stack.begin(), m_stack.end(), block) != m_stack.end())
            return Counted();
        dimeParam value;
        // A missing, zero or negative count gives one column or row, so the block is placed at
        // least once.
        const int columns = insert->getRecord(70, value) ? std::max<int>(1, value.int16_data) : 1;
        const int rows = insert->getRecord(71, value) ? std::max<int>(1, value.int16_data) : 1;
        const double columnSpacing = insert->getRecord(44, value) ? value.double_data : 0.0;
        const double rowSpacing = insert->getRecord(45, value) ? value.double_data : 0.0;
        const dimeVec3f& at = insert->getInsertionPoint();
        const dimeVec3f& scale = insert->getScale();
        const dimeVec3f& base = block->getBasePoint();
        // The grid step goes between rotation and scale: spacing turns with the insert but is not
        // scaled. With base (1, 0), scale 2, column 1 at spacing 10, rotation 90 and insertion
        // point (5, 5), the block point (3, 0) becomes 4, then 14 along x, then (0, 14), and lands
        // on (5, 19).
        const Affine placed =
            m.Then(Affine::Translate(at[0], at[1])).Then(Affine::Rotate(insert->getRotAngle()));
        const Affine inner = Affine::Scale(scale[0], scale[1]).Then(Affine::Translate(-base[0], -base[1]));
        // Pushed for the whole grid, so that an insert of this block found anywhere below is
        // recognised as a cycle.
        m_stack.push_back(block);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                const Affine cell =
                    placed.Then(Affine::Translate(c * columnSpacing, r * rowSpacing)).Then(inner);
                // The cell is charged before its contents, so even an empty block with a large
                // grid runs into the limit. On failure the stack is left as it is, since the walk
                // ends there.
                if (!Counted() || !Block(block, cell, depth + 1))
                    return false;
            }
        m_stack.pop_back();
        return true;
    }

    // An insert counts as an entity, once per row and column it expands to.
    bool Counted() { return static_cast<long>(m_out.size()) + ++m_inserts <= kGEDXFMaxEntities; }

    std::vector<GEDXFEntity>& m_out;
    // Blocks being expanded now, outermost first; not a list of all blocks seen.
    std::vector<dimeBlock*> m_stack;
    long m_inserts = 0;
    long m_points = 0;
};

} // namespace

bool GEFlattenDXF(dimeModel& model, std::vector<GEDXFEntity>& out)
{
    out.clear();
    auto* entities = dynamic_cast<dimeEntitiesSection*>(model.findSection("ENTITIES"));
    // A model without an ENTITIES section gives an empty list and success.
    if (!entities)
        return true;
    Flattener flat(out);
    Affine identity;
    for (int i = 0; i < entities->getNumEntities(); ++i) {
        dimeEntity* e = entities->getEntity(i);
        if (e && !flat.List(&e, 1, identity, 0))
            return false;
    }
    return true;
}
