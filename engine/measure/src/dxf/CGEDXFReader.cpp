/*
 * Imports a DXF drawing by turning its entities into measures, as if their points had been
 * clicked, and draws a thumbnail of it. The bytes are screened, parsed by dime from memory and
 * flattened into a list of entities. ReadBytes walks that list three times: to create the
 * measures, to collect the pixel extents and to draw, where the scale depends on the finished
 * extents. The passes share the polyline flags, since a polyline arrives as a header followed by
 * separate vertices. An entity whose geometry is unusable or cannot be mapped to pixels is passed
 * over without failing the read.
 */
#include <gaugeengine/CGEDXFReader.h>

#include "GEDXFDrawing.h"
#include "GEDXFScreen.h"

#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/CGETool.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/GEDXF.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqcalibrationmanager/CLQCalibration.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/CLQStageManager.h>

#include <lqmath/Geometry3D.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

#include <mfc/CBrush.h>
#include <mfc/Exceptions.h>
#include <mfc/CPen.h>
#include <mfcwnd/CDialog.h>

#include <win32/Message.h>

#include <dime/Input.h>
#include <dime/Model.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Pixel coordinates beyond this are no drawing on any image; such entities are skipped.
constexpr double kAbsurd = 1e7;

LQPointD Turned(const LQPointD& centre, double degrees, LQPointD p)
{
    RotatePoint(centre, degrees, p);
    return p;
}

// Truncated toward zero, kept inside int (dots of a turned ellipse may lie past the extents).
int Truncate(double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); }

// Into [0, 360): a start of 80 and an end of -10 are the arc from 80 to 350.
double Normalised(double degrees)
{
    // fmod keeps the sign, so -10 stays -10 and needs the added turn to become 350.
    double d = std::fmod(degrees, 360.0);
    if (d < 0.0)
        d += 360.0;
    // A tiny negative angle plus 360 can round to exactly 360, which has to fold back to 0.
    return d >= 360.0 ? 0.0 : d;
}

// The arc's middle angle (degrees) from its start and end.
double ArcMiddle(double s, double e)
{
    // When start and end share a quadrant and the start is larger, the arc runs round through the
    // other three. A fixed angle stands in for the true middle: from 80 to 10 the middle would be
    // 225, but 240 also lies on every such arc, and a point on the arc is enough to define its
    // circle.
    if (s >= 0.0 && s <= 90.0)
        return e >= 0.0 && e <= 90.0 && s > e ? 240.0 : (s + e) / 2.0;
    if (s > 90.0 && s <= 180.0) {
        if (e >= 90.0 && e <= 180.0)
            return s > e ? 300.0 : (s + e) / 2.0;
        // The end lies past 0, so a turn is added to it: from 100 to 20 the middle is 100 + 280 /
        // 2 = 240.
        if (e >= 0.0 && e < 90.0)
            return s + (e + 360.0 - s) / 2.0;
        return (s + e) / 2.0;
    }
    if (s > 180.0 && s <= 270.0) {
        if (e >= 180.0 && e <= 270.0)
            return s > e ? 60.0 : (s + e) / 2.0;
        if (e >= 0.0 && e < 180.0)
            return s + (e + 360.0 - s) / 2.0;
        return (s + e) / 2.0;
    }
    if (s > 270.0 && s <= 360.0) {
        if (e >= 270.0 && e <= 360.0)
            return s > e ? 120.0 : s + (e - s) / 2.0;
        // The middle itself can pass 360: from 300 to 100 it is 380, returned as 20.
        const double m = s + (e + 360.0 - s) / 2.0;
        return m > 360.0 ? m - 360.0 : m;
    }
    return 0.0;
}

// The conversion of drawing millimetres into image pixels, taken at each entity: the cross-hair pixel,
// the active stage's position and the active calibration. Without a calibration it is not valid and
// maps nothing.
struct Frame
{
    LQPointD pixelBase, unitBase;
    CLQCalibration calibration;
    double angle = 0.0;
    bool valid = false;

    // A null target takes the cross-hair from the global input manager. Without an active stage
    // unitBase keeps its default.
    Frame(CGEInputObjectManager* target, double turn) : angle(turn)
    {
        const LQPoint3D crossHair = (target ? *target : GetGEInputObjectManager()).GetCrossHairPosition(1);
        pixelBase = LQPointD(crossHair.X, crossHair.Y);
        // The stage answers in its output unit, the drawing is in millimetres.
        if (CLQStageBase* stage = LQF_GetStageManager().GetActiveStage()) {
            const LQPoint3D at = stage->Get3DPos(1);
            unitBase = LQPointD(GEToDXFLength(at.X), GEToDXFLength(at.Y));
        }
        // A missing calibration is reported by an exception; catching it leaves valid false, which
        // the callers test.
        try {
            calibration = LQF_GetCalibrationManager().GetActiveCalibration();
            valid = true;
        } catch (const CInvalidArgException&) {
        }
    }

    // Turned by the import angle about the drawing origin (unless `turn` is off), then into pixels;
    // false when the result is no pixel of any image.
    bool Map(const LQPointD& p, LQPointF& out, bool turn = true) const
    {
        if (!valid)
            return false;
        const LQPointD drawing = turn ? Turned(LQPointD(0.0, 0.0), angle, p) : p;
        const LQPointD pixel = calibration.GetPixelPoint(drawing, pixelBase, unitBase, LQCU_MM);
        // The finite test has to stand on its own because a NaN would pass both comparisons with
        // kAbsurd.
        if (!std::isfinite(pixel.X) || !std::isfinite(pixel.Y) || std::fabs(pixel.X) > kAbsurd ||
            std::fabs(pixel.Y) > kAbsurd)
            return false;
        out = LQPointF(static_cast<float>(pixel.X), static_cast<float>(pixel.Y));
        return true;
    }
    // Stops at the first point that fails, leaving out partly filled, so callers must drop the
    // whole entity on false. An empty input succeeds with an empty output.
    bool Map(const std::vector<LQPointD>& in, std::vector<LQPointF>& out, bool turn = true) const
    {
        out.resize(in.size());
        for (std::size_t i = 0; i < in.size(); ++i)
            if (!Map(in[i], out[i], turn))
                return false;
        return true;
    }
};

LQPointD Offset(const LQPointD& p, double dx, double dy) { return LQPointD(p.X + dx, p.Y + dy); }

// The start, middle and end points of an arc, or the four points of its full circle.
void ArcPoints(const GEDXFEntity& e, std::vector<LQPointD>& out)
{
    // The circle's point at angle 0 is turned about the centre to each wanted angle. The order
    // start, middle, end matters: Draw picks out elements 0 and 2.
    const LQPointD p0 = Offset(e.p0, e.radius, 0.0);
    const double s = Normalised(e.start), end = Normalised(e.end);
    out = {Turned(e.p0, s, p0), Turned(e.p0, ArcMiddle(s, end), p0), Turned(e.p0, end, p0)};
}

// The bottom point must stay last, because Import removes the last element and keeps the other
// three.
void CirclePoints(const GEDXFEntity& e, double r, std::vector<LQPointD>& out)
{
    out = {Offset(e.p0, r, 0.0), Offset(e.p0, -r, 0.0), Offset(e.p0, 0.0, r), Offset(e.p0, 0.0, -r)};
}

// A NaN radius fails the first comparison and an infinite one the second test.
bool IsRound(const GEDXFEntity& e) { return e.radius > 0.0 && std::isfinite(e.radius); }

// An ellipse the import takes: a whole one (start parameter not above 0) with a major radius and a
// ratio in (0, 1].
bool IsWholeEllipse(const GEDXFEntity& e)
{
    // p1 is the major axis as a vector from the centre, not a point of the drawing: (3, 4) means a
    // radius of 5.
    const double a = std::hypot(e.p1.X, e.p1.Y);
    return !(e.start > 0.0) && a > 0.0 && std::isfinite(a) && e.ratio > 0.0 && e.ratio <= 1.0;
}

// The ellipse's points as drawn on the image: Q(w) and Q'(w) turned about the centre by the axis
// angle, then placed with the centre turned by the import angle (already turned: map without turning).
class EllipseGeometry
{
public:
    // Expects an ellipse that passed IsWholeEllipse. The axis ends are kept unturned, so they are
    // mapped with turning on, unlike the points from Q.
    EllipseGeometry(const GEDXFEntity& e, double angle) : m_c(e.p0)
    {
        m_a = std::hypot(e.p1.X, e.p1.Y);
        m_b = e.ratio * m_a;
        m_e1 = Offset(m_c, e.p1.X, e.p1.Y);
        m_e2 = Offset(m_c, -e.p1.X, -e.p1.Y);
        const LQPointD t1 = Turned(LQPointD(0.0, 0.0), angle, m_e1);
        const LQPointD t2 = Turned(LQPointD(0.0, 0.0), angle, m_e2);
        // The axis angle is measured after the import turn and so already includes it. A vertical
        // axis divides by zero and atan gives 90 or -90 degrees. The half turn that atan cannot
        // tell apart does no harm, as callers use Q with both signs.
        m_t = std::atan((t1.Y - t2.Y) / (t1.X - t2.X)) * 57.29577951308232;
        m_placed = Turned(LQPointD(0.0, 0.0), angle, m_c);
    }
    // w is in degrees and sign -1 gives the point opposite. With centre (10, 0), p1 (2, 0), ratio
    // 0.5 and no import angle, Q(90, 1) is (10, 1), an end of the minor axis.
    LQPointD Q(double w, double sign) const
    {
        const double r = w * std::numbers::pi / 180.0;
        // The turn is made about the unturned centre, and the result is then shifted to where the
        // import angle puts that centre.
        const LQPointD p =
            Turned(m_c, m_t, LQPointD(m_c.X + sign * m_a * std::cos(r), m_c.Y + sign * m_b * std::sin(r)));
        return LQPointD(p.X - m_c.X + m_placed.X, p.Y - m_c.Y + m_placed.Y);
    }
    const LQPointD& E1() const { return m_e1; }
    const LQPointD& E2() const { return m_e2; }
    double A() const { return m_a; }

private:
    LQPointD m_c, m_e1, m_e2, m_placed;
    double m_a = 0.0, m_b = 0.0, m_t = 0.0;
};

// The one reader that GetGEDXFReader hands out. Its members carry the state of the read in
// progress, so two reads must not overlap.
CGEDXFReader g_reader;

} // namespace

void CGEDXFReader::ModelDeleter::operator()(dimeModel* model) const { delete model; }

CGEDXFReader::CGEDXFReader() = default;

// The thumbnail outlives the read that drew it; it is released here or when the next read replaces
// it.
CGEDXFReader::~CGEDXFReader() { m_thumbnail.DeleteObject(); }

CGEDXFReader& GetGEDXFReader() { return g_reader; }

namespace {
// The file's bytes, false when it cannot be read or is larger than a drawing may be.
bool readFileBytes(const CString& path, std::string& bytes)
{
    std::ifstream file(path.GetString(), std::ios::binary);
    if (!file)
        return false;
    char chunk[65536];
    // The last, short chunk makes read fail although bytes arrived, hence the gcount test. The
    // size is checked after each chunk, so an oversized file is given up early instead of being
    // loaded whole.
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
        bytes.append(chunk, static_cast<std::size_t>(file.gcount()));
        if (bytes.size() > kGEDXFMaxBytes)
            return false;
    }
    return true;
}
} // namespace

// Returns 0 when the file cannot be read, in which case the model of the previous read is still
// held.
int CGEDXFReader::Read(CString path, CDialog* dialog, CDC* dc, double angle, CGEInputObjectManager* target)
{
    std::string bytes;
    if (!readFileBytes(path, bytes))
        return 0;
    return ReadBytes(bytes, dialog, dc, angle, target);
}

// Runs the full parse on local objects and leaves the reader's state alone. It does not look at
// the calibration, so Read can still return 0 for a file accepted here.
int CGEDXFReader::CanRead(CString path)
{
    std::string bytes;
    std::vector<GEDXFEntity> entities;
    std::unique_ptr<dimeModel, ModelDeleter> model;
    return readFileBytes(path, bytes) && Parse(bytes, entities, model) ? 1 : 0;
}

// The model is handed to the caller only after flattening has succeeded, so parsed is unchanged on
// failure.
bool CGEDXFReader::Parse(std::string_view bytes, std::vector<GEDXFEntity>& entities,
                         std::unique_ptr<dimeModel, ModelDeleter>& parsed)
{
    std::string screened;
    if (!GEScreenDXF(bytes, screened))
        return false;
    // Whatever is thrown while reading or flattening becomes a plain false.
    try {
        // dime reads what the screen passed, from memory.
        const int fd = memfd_create("dxf", MFD_CLOEXEC);
        if (fd < 0)
            return false;
        // write may take fewer bytes than offered, so it is repeated from where it stopped.
        // Afterwards the file offset is at the end and must be rewound, or dime would find nothing
        // to read.
        std::size_t written = 0;
        while (written < screened.size()) {
            const ssize_t n = ::write(fd, screened.data() + written, screened.size() - written);
            if (n <= 0) {
                ::close(fd);
                return false;
            }
            written += static_cast<std::size_t>(n);
        }
        ::lseek(fd, 0, SEEK_SET);
        std::unique_ptr<dimeModel, ModelDeleter> model(new dimeModel);
        dimeInput in;
        if (!in.setFilePointer(fd) || !model->read(&in))
            return false;
        if (!GEFlattenDXF(*model, entities))
            return false;
        parsed = std::move(model);
    } catch (...) {
        return false;
    }
    return true;
}

// Returns 0 without a calibration or when parsing fails, both before any measure is created.
// Otherwise it returns 1, even if single entities were passed over.
int CGEDXFReader::ReadBytes(std::string_view bytes, CDialog* dialog, CDC* dc, double angle,
                            CGEInputObjectManager* target)
{
    m_model.reset();
    // Without a calibration no drawing point has a pixel.
    if (!Frame(target, angle).valid)
        return 0;
    std::vector<GEDXFEntity> entities;
    if (!Parse(bytes, entities, m_model))
        return 0;

    m_angle = angle;
    // The entity callbacks reach the reader and the target through this context, so it has to be
    // set before the first pass.
    m_context = Context{target, this};
    m_inPolyline = m_firstVertex = m_closed = 0;
    for (const GEDXFEntity& e : entities)
        ImportEntity(e, &m_context);
    if (m_inPolyline) { // never left open, whatever the drawing held
        m_inPolyline = 0;
        GetGEProgramLogicManager().FinishMultiMode();
    }

    m_extents = RECT{0, 0, 0, 0};
    m_extentsEmpty = true;
    for (const GEDXFEntity& e : entities)
        AddEntityExtents(e, &m_context);

    // A null dc gives a memory DC that matches the screen. The old bitmap can be deleted because
    // the previous read selected it out again.
    m_memDC.CreateCompatibleDC(dc);
    m_thumbnail.DeleteObject();
    // A 32-bit thumbnail like the screen's: the layer draws lines into 32-bit bitmaps only.
    if (dc) {
        m_thumbnail.CreateCompatibleBitmap(dc, GEDXF_THUMBNAIL_WIDTH, GEDXF_THUMBNAIL_HEIGHT);
    } else {
        CDC screen;
        // The handle is detached before DeleteDC, so the wrapper's destructor does not release it
        // a second time.
        screen.Attach(::CreateDCA("DISPLAY", nullptr, nullptr, nullptr));
        m_thumbnail.CreateCompatibleBitmap(&screen, GEDXF_THUMBNAIL_WIDTH, GEDXF_THUMBNAIL_HEIGHT);
        ::DeleteDC(screen.Detach());
    }
    m_previousBitmap = m_memDC.SelectObject(&m_thumbnail);
    const RECT all{0, 0, GEDXF_THUMBNAIL_WIDTH, GEDXF_THUMBNAIL_HEIGHT};
    CBrush white(RGB(255, 255, 255));
    m_memDC.FillRect(&all, &white);
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    HGDIOBJ previousPen = m_memDC.SelectObject(&pen);

    // The extents pass leaves m_inPolyline set when the drawing ends inside a polyline, so the
    // state is cleared again before drawing.
    m_inPolyline = m_firstVertex = m_closed = 0;
    m_firstVertexPoint = LQPointF();
    for (const GEDXFEntity& e : entities)
        DrawEntityPreview(e, &m_context);

    if (dialog && dialog->GetSafeHwnd()) {
        // The message carries pointers to a local structure and to the reader's members.
        // SendMessage returns only after the dialog has handled it, which keeps them valid; the
        // dialog must take what it needs during the call, since the DC is deleted soon after.
        GEDXFPreviewData data{&m_memDC, &m_thumbnail, &m_extents};
        COPYDATASTRUCT copy{0, static_cast<DWORD>(sizeof data), &data};
        ::SendMessage(dialog->GetSafeHwnd(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy));
    }

    // The pen and the bitmap are selected out first, because GDI objects should not be deleted
    // while a DC still holds them.
    m_memDC.SelectObject(previousPen);
    m_memDC.SelectObject(m_previousBitmap);
    pen.DeleteObject();
    m_memDC.DeleteDC();
    return 1;
}

// The points are pixels already. (10.7, 5) followed by (3, 8) gives left 3, top 5, right 10 and
// bottom 8.
void CGEDXFReader::UpdateExtents(void* context, const LQPointF& point)
{
    CGEDXFReader* reader = context ? static_cast<Context*>(context)->reader : nullptr;
    if (!reader)
        return;
    RECT& r = reader->m_extents;
    const int x = Truncate(point.X), y = Truncate(point.Y);
    // The empty extents are a flag, not (0, 0, 0, 0): a first point at pixel (0, 0) counts.
    if (reader->m_extentsEmpty) {
        r = RECT{x, y, x, y};
        reader->m_extentsEmpty = false;
        return;
    }
    r.left = std::min<LONG>(r.left, x);
    r.top = std::min<LONG>(r.top, y);
    r.right = std::max<LONG>(r.right, x);
    r.bottom = std::max<LONG>(r.bottom, y);
}

// Returns true even when the entity was skipped, so the result says nothing about whether a
// measure was made.
bool CGEDXFReader::ImportEntity(const GEDXFEntity& entity, void* context)
{
    if (auto* c = static_cast<Context*>(context); c && c->reader)
        c->reader->Import(entity);
    return true;
}

bool CGEDXFReader::AddEntityExtents(const GEDXFEntity& entity, void* context)
{
    if (auto* c = static_cast<Context*>(context); c && c->reader)
        c->reader->Extents(entity);
    return true;
}

bool CGEDXFReader::DrawEntityPreview(const GEDXFEntity& entity, void* context)
{
    if (auto* c = static_cast<Context*>(context); c && c->reader)
        c->reader->Draw(entity);
    return true;
}

// Each pixel becomes a finished click-point object handed to the target, the way a measure
// receives its input. The point has to be added before the object is finished. Without a target
// nothing is placed, and if a click cannot be created the points already placed remain.
void CGEDXFReader::PlacePoints(const LQPointF* points, int count)
{
    CGEInputObjectManager* target = m_context.target;
    if (!target)
        return;
    for (int i = 0; i < count; ++i) {
        CLQGraphicObjectBase* click = target->SetCreatingGraphicObjectShape(CLQGUID(GEID_INPUT_CLICK_POINT));
        if (!click)
            return;
        click->AddPoint_Manual(points[i]);
        click->SetFinished(1);
        target->FinishCreatingObject(click);
    }
}

// Activates the measure program that fits the entity, feeds it the points and then goes back to
// the tool that was current before this entity. Geometry is checked and mapped before the program
// is activated, so an unusable circle, arc or ellipse creates no measure. A POLYLINE differs: its
// program stays active for the vertices that follow.
void CGEDXFReader::Import(const GEDXFEntity& e)
{
    CGEProgramLogicManager& logic = GetGEProgramLogicManager();
    CLQGUID remembered;
    bool haveTool = false;
    if (CGEMeasureBase* current = logic.GetCurrentMeasure(); current && current->GetMeasureTool()) {
        remembered = current->GetMeasureTool()->GetToolID();
        haveTool = true;
    }
    // Any entity but a vertex ends the open polyline, so one without SEQEND does not swallow what
    // comes next.
    if (m_inPolyline && e.kind != GEDXFKind::Vertex) {
        m_inPolyline = 0;
        logic.FinishMultiMode();
    }

    const Frame frame(m_context.target, m_angle);
    std::vector<LQPointD> points;
    std::vector<LQPointF> pixels;
    GUID tool{};
    int minimum = 0; // POINT, LINE and CIRCLE fix their measure's minimum to their points
    bool multi = false;
    switch (e.kind) {
    case GEDXFKind::Point:
        points = {e.p0};
        tool = GEID_MEASURE_POINT;
        minimum = 1;
        break;
    case GEDXFKind::Line:
        points = {e.p0, e.p1};
        tool = GEID_MEASURE_LINE;
        minimum = 2;
        break;
    case GEDXFKind::Circle:
        if (!IsRound(e))
            return;
        CirclePoints(e, e.radius, points);
        points.pop_back(); // (cx, cy - r) is for the extents only
        tool = GEID_MEASURE_CIRCLE;
        minimum = 3;
        break;
    case GEDXFKind::Arc:
        if (!IsRound(e))
            return;
        ArcPoints(e, points);
        tool = GEID_MEASURE_ARC;
        break;
    case GEDXFKind::LWPolyline:
        if (e.vertices.empty())
            return;
        points = e.vertices;
        // The whole flags value is compared: 1 gives a polygon, and any other value an open
        // polyline.
        tool = e.flags == 1 ? GEID_MEASURE_POLYGON : GEID_MEASURE_POLYLINE;
        multi = true;
        break;
    case GEDXFKind::Polyline:
        // Returns without going back to the earlier tool, because the vertices need this program
        // active. If activation fails m_inPolyline stays 0 and the vertices are not placed.
        if (logic.CreateAndActiveProgram(
                CLQGUID(e.flags == 1 ? GEID_MEASURE_POLYGON : GEID_MEASURE_POLYLINE)))
            m_inPolyline = 1;
        return;
    case GEDXFKind::Vertex:
        // Only into the program its POLYLINE activated.
        if (m_inPolyline && frame.Map(e.p0, pixels.emplace_back()))
            PlacePoints(pixels.data(), 1);
        if (!m_inPolyline && haveTool)
            logic.CreateAndActiveProgram(remembered);
        return;
    // Adds no points, so no program is started and the entity merely reaches the return to the
    // remembered tool below.
    case GEDXFKind::SeqEnd:
        break;
    case GEDXFKind::Ellipse: {
        if (!IsWholeEllipse(e))
            return; // an elliptic arc: skipped at once
        const EllipseGeometry g(e, m_angle);
        // The six points are both ends of the major axis and two opposite pairs at 90 and 35
        // degrees. They are mapped one by one since the axis ends still need turning and the Q
        // points do not; points stays empty, so the common mapping below is skipped.
        pixels.resize(6);
        if (!frame.Map(g.E1(), pixels[0]) || !frame.Map(g.E2(), pixels[1]) ||
            !frame.Map(g.Q(90, 1.0), pixels[2], false) || !frame.Map(g.Q(90, -1.0), pixels[3], false) ||
            !frame.Map(g.Q(35, 1.0), pixels[4], false) || !frame.Map(g.Q(35, -1.0), pixels[5], false))
            return;
        tool = GEID_MEASURE_ELLIPSE;
        break;
    }
    }

    if (!points.empty() && !frame.Map(points, pixels))
        return;
    if (!pixels.empty() && logic.CreateAndActiveProgram(CLQGUID(tool))) {
        CGEMeasureBase* measure = logic.GetCurrentMeasure();
        // The measure's own minimum is saved, replaced by the entity's point count while the
        // points go in, and put back afterwards.
        const int kept = measure && minimum ? measure->GetDeviceMinCount(-1) : 0;
        if (measure && minimum)
            measure->SetDeviceMinCount(minimum, 0);
        PlacePoints(pixels.data(), static_cast<int>(pixels.size()));
        // A lightweight polyline brings all its vertices at once and no end entity follows, so
        // multi mode is finished here.
        if (multi)
            logic.FinishMultiMode();
        // The current measure is fetched again because placing the points may have made another
        // one current.
        if (CGEMeasureBase* now = logic.GetCurrentMeasure(); now && minimum)
            now->SetDeviceMinCount(kept, 0);
    }
    // Without a current measure before the entity there is no tool to go back to.
    if (!m_inPolyline && haveTool)
        logic.CreateAndActiveProgram(remembered);
}

// Grows the extents by the entity's mapped points, or not at all if one of them cannot be mapped.
// Vertices count whether or not a polyline is open.
void CGEDXFReader::Extents(const GEDXFEntity& e)
{
    if (m_inPolyline && e.kind != GEDXFKind::Vertex)
        m_inPolyline = 0;
    const Frame frame(m_context.target, m_angle);
    std::vector<LQPointD> points;
    switch (e.kind) {
    case GEDXFKind::Point:
    case GEDXFKind::Vertex:
        points = {e.p0};
        break;
    case GEDXFKind::Line:
        points = {e.p0, e.p1};
        break;
    case GEDXFKind::Circle:
    case GEDXFKind::Arc:
        if (!IsRound(e))
            return;
        // An arc counts with its full circle, so the extents can be larger than what is drawn of
        // it.
        CirclePoints(e, e.radius, points);
        break;
    case GEDXFKind::LWPolyline:
        points = e.vertices;
        break;
    case GEDXFKind::Polyline:
        m_inPolyline = 1;
        return;
    case GEDXFKind::SeqEnd:
        return;
    case GEDXFKind::Ellipse:
        if (!IsWholeEllipse(e))
            return;
        // The circle of the major radius stands in for the ellipse, whichever way its axis points.
        CirclePoints(e, std::hypot(e.p1.X, e.p1.Y), points);
        break;
    }
    std::vector<LQPointF> pixels;
    if (!frame.Map(points, pixels))
        return;
    for (const LQPointF& p : pixels)
        UpdateExtents(&m_context, p);
}

// Fits the extents into a box of 253 by 121 with a margin of 4, using the smaller scale for both
// axes to keep proportions. Extents 506 wide and 121 high give sx = 0.5 and sy = 1, so k = 0.5, ox
// = 4 and oy = 60.5 / 2 + 4 = 34.25. The top left corner lands at (4, 34) and the bottom right at
// (257, 94).
POINT CGEDXFReader::ToThumbnail(const LQPointF& pixel) const
{
    const double w = m_extents.right - m_extents.left, h = m_extents.bottom - m_extents.top;
    const double sx = w > 0.0 ? 0.01 / w * 25300.0 : 0.0;
    const double sy = h > 0.0 ? 0.01 / h * 12100.0 : 0.0;
    // A zero extent sets no scale: the other axis's, or 1 for a drawing of one pixel.
    double k = 1.0;
    if (w > 0.0 && h > 0.0)
        k = sx < sy ? sx : sy;
    else if (w > 0.0)
        k = sx;
    else if (h > 0.0)
        k = sy;
    // Both axes centred; for w, h > 0 the fitting axis gets 4, as it should.
    const double ox = std::fabs(253.0 - w * k) / 2.0 + 4.0;
    const double oy = std::fabs(121.0 - h * k) / 2.0 + 4.0;
    return POINT{Truncate((pixel.X - m_extents.left) * k + ox), Truncate((pixel.Y - m_extents.top) * k + oy)};
}

void CGEDXFReader::Draw(const GEDXFEntity& e)
{
    // A closed polyline gets its last side here, when the entity after its vertices arrives. The
    // first vertex was stored relative to the extents' corner, so the corner is added back before
    // scaling.
    if (m_inPolyline && e.kind != GEDXFKind::Vertex) {
        if (m_closed)
            m_memDC.LineTo(ToThumbnail(
                LQPointF(m_firstVertexPoint.X + m_extents.left, m_firstVertexPoint.Y + m_extents.top)));
        m_firstVertexPoint = LQPointF();
        m_closed = m_inPolyline = 0;
    }
    const Frame frame(m_context.target, m_angle);
    const COLORREF black = RGB(0, 0, 0);
    LQPointF a, b;
    switch (e.kind) {
    case GEDXFKind::Point:
        if (frame.Map(e.p0, a)) {
            const POINT p = ToThumbnail(a);
            m_memDC.SetPixel(p.x, p.y, black);
        }
        return;
    case GEDXFKind::Line:
        if (frame.Map(e.p0, a) && frame.Map(e.p1, b)) {
            m_memDC.MoveTo(ToThumbnail(a));
            m_memDC.LineTo(ToThumbnail(b));
        }
        return;
    case GEDXFKind::Circle:
    case GEDXFKind::Arc: {
        if (!IsRound(e))
            return;
        LQPointF start, end;
        std::vector<LQPointD> arc;
        ArcPoints(e, arc);
        if (!frame.Map(Offset(e.p0, -e.radius, -e.radius), a) ||
            !frame.Map(Offset(e.p0, e.radius, e.radius), b) || !frame.Map(arc[0], start) ||
            !frame.Map(arc[2], end))
            return;
        // The image's y runs against the drawing's: the corners come out upside down (the arc keeps its
        // sense on the image, counter-clockwise from start to end).
        const POINT p = ToThumbnail(a), q = ToThumbnail(b);
        const int left = std::min(p.x, q.x), right = std::max(p.x, q.x);
        const int top = std::min(p.y, q.y), bottom = std::max(p.y, q.y);
        if (e.kind == GEDXFKind::Circle) {
            m_memDC.Ellipse(left, top, right, bottom);
        } else {
            // GDI uses these two points only as directions from the centre, so their rounding to
            // whole pixels does not matter much.
            const POINT s = ToThumbnail(start), t = ToThumbnail(end);
            m_memDC.Arc(left, top, right, bottom, s.x, s.y, t.x, t.y);
        }
        return;
    }
    case GEDXFKind::LWPolyline: {
        std::vector<LQPointF> pixels;
        if (e.vertices.empty() || !frame.Map(e.vertices, pixels))
            return;
        m_memDC.MoveTo(ToThumbnail(pixels[0]));
        for (std::size_t i = 1; i < pixels.size(); ++i)
            m_memDC.LineTo(ToThumbnail(pixels[i]));
        // Flag 1 draws the side back to the first vertex, matching the polygon that Import creates
        // for the same value.
        if (e.flags == 1)
            m_memDC.LineTo(ToThumbnail(pixels[0]));
        return;
    }
    case GEDXFKind::Polyline:
        // Nothing is drawn for the header; it sets up the state for the vertices that follow and
        // for the closing side.
        m_inPolyline = m_firstVertex = 1;
        m_closed = e.flags == 1 ? 1 : 0;
        return;
    case GEDXFKind::Vertex:
        if (!frame.Map(e.p0, a))
            return;
        // The first vertex that can be mapped starts the line. A later one that cannot be mapped
        // is left out, and the line runs on from the vertex before it.
        if (m_firstVertex) {
            m_firstVertexPoint = LQPointF(a.X - m_extents.left, a.Y - m_extents.top);
            m_memDC.MoveTo(ToThumbnail(a));
            m_firstVertex = 0;
        } else {
            m_memDC.LineTo(ToThumbnail(a));
        }
        return;
    case GEDXFKind::SeqEnd:
        return;
    case GEDXFKind::Ellipse: {
        if (!IsWholeEllipse(e))
            return;
        const EllipseGeometry g(e, m_angle);
        // Steps of one degree over a half turn, each with its opposite point, cover the whole
        // ellipse as 360 separate dots. A dot that cannot be mapped is left out by itself, whereas
        // Import gives up the whole ellipse.
        for (int w = 1; w <= 180; ++w)
            for (double sign : {1.0, -1.0})
                if (frame.Map(g.Q(w, sign), a, false)) {
                    const POINT p = ToThumbnail(a);
                    m_memDC.SetPixel(p.x, p.y, black);
                }
        return;
    }
    }
}
