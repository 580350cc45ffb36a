#include <gaugeengine/CGEInputBandProfileBase.h>

#include "GEProfileTestView.h"

#include <gaugeengine/CGEInputObjectArcProfile.h>
#include <gaugeengine/CGEInputObjectCircleProfile.h>

#include <lqdata/CLQArchiveManager.h>

#include <testsupport/TempDir.h>

#include <memory>
#include <string>

namespace {

LQPointF Minus(const LQPointF& a, const LQPointF& b) { return LQPointF(a.X - b.X, a.Y - b.Y); }

struct BandProfile : public GEProfileTestView
{
    lqtest::TempDir dir;

    // A finished band about (100.25, 99.75), R 50, radius 1 at 42, made by mouse as an operator would.
    void Make(CGEInputObjectArcProfile& arc)
    {
        const LQPointF p0(50.25f, 99.75f), p1(100.25f, 49.75f), p2(150.25f, 99.75f);
        arc.AddPoint(p0);
        arc.MoveControlHandleOffset(1, Minus(p1, p0));
        arc.AddPoint(p1);
        arc.MoveControlHandleOffset(2, Minus(p2, p1));
        arc.AddPoint(p2);
        const LQPointF band(100.25f, 57.75f);
        arc.MoveControlHandleOffset(5, Minus(band, arc.GetPoint(5)));
        arc.AddPoint(band);
    }
    void Make(CGEInputObjectCircleProfile& circle)
    {
        const LQPointF p0(50.25f, 99.75f), p1(150.25f, 99.75f), band(142.25f, 99.75f);
        circle.AddPoint(p0);
        circle.MoveControlHandleOffset(1, Minus(p1, p0));
        circle.AddPoint(p1);
        circle.MoveControlHandleOffset(3, Minus(band, circle.GetPoint(3)));
        circle.AddPoint(band);
    }

    // Written, the centre replaced by `centre` (null: as written), saved to a file and read back into
    // a fresh probe of the kind; the read's answer.
    template <class Probe>
    int RoundTrip(Probe& written, Probe& read, const char* child, const CLQDataCell* centre)
    {
        CLQArchiveManager archive;
        if (!written.Write(archive.AddRootElement("Probe")))
            return -1;
        CLQArchiveElement* own = archive.GetRootElement("Probe")->GetChild(child);
        if (!own)
            return -1;
        if (centre) {
            own->RemoveAttribute("Center Point");
            own->AddAttribute(*centre, "Center Point");
        }
        const std::string path = dir.File("Probe.arc");
        CLQArchiveManager file;
        if (archive.Write(path.c_str()) != 1 || file.Read(path.c_str()) != 1)
            return -1;
        const CLQArchiveAttribute* stored =
            file.GetRootElement("Probe")->GetChild(child)->GetAttribute("Center Point");
        storedKind = stored ? stored->GetData().GetDataType() : LQDT_EMPTY;
        return read.Read(file.GetRootElement("Probe"));
    }
    LQDataType storedKind = LQDT_EMPTY;
};

// The centre is stored as a float point; files that hold it as a double point (as written before) still
// load, and a key of any other kind (or a double no float holds) leaves the centre as it was, never
// garbage from reinterpreted bytes.
TEST_F(BandProfile, TheCentreIsAFloatPointAndOldDoublePointsStillLoad)
{
    const CLQDataCell oldForm(LQPointD(100.25, 99.75));
    const CLQDataCell wrongKind(7);
    const CLQDataCell tooLarge(LQPointD(1e300, 0.0));
    struct Case
    {
        const char* name;
        const CLQDataCell* centre;
        LQDataType kind;
        LQPointF read;
    } cases[] = {
        {"written now", nullptr, LQDT_LQPOINTF, LQPointF(100.25f, 99.75f)},
        {"old double form", &oldForm, LQDT_LQPOINTD, LQPointF(100.25f, 99.75f)},
        {"another kind", &wrongKind, LQDT_INT, LQPointF()},
        {"beyond float", &tooLarge, LQDT_LQPOINTD, LQPointF()},
    };
    // The keys after the centre read as written whatever the centre's form.
    auto check = [&](auto& written, auto& read, const char* child, const Case& c) {
        Scan(written).SetScanLDUse(0);
        Make(written);
        ASSERT_EQ(written.GetCenter(), LQPointF(100.25f, 99.75f));
        EXPECT_EQ(RoundTrip(written, read, child, c.centre), 1) << child << ", " << c.name;
        EXPECT_EQ(storedKind, c.kind) << child << ", " << c.name;
        EXPECT_EQ(read.GetCenter(), c.read) << child << ", " << c.name;
        EXPECT_EQ(read.GetRadius1(), written.GetRadius1()) << child << ", " << c.name;
        EXPECT_EQ(read.GetHalfWidth(), written.GetHalfWidth()) << child << ", " << c.name;
    };
    for (const Case& c : cases) {
        CGEInputObjectArcProfile arc(&inputs), readArc(&inputs);
        check(arc, readArc, "Input Object Arc Profile", c);
        EXPECT_EQ(readArc.GetSweepAngle(), arc.GetSweepAngle()) << c.name;
        CGEInputObjectCircleProfile circle(&inputs), readCircle(&inputs);
        check(circle, readCircle, "Input Object Circle Profile", c);
    }
}

} // namespace
