// The optimum fit previews: circle, arc and line.
#include <gaugeengine/CGEOptionObjectOptimumCircle.h>

#include "GEOptionPreviewFixture.h"

#include <gaugeengine/CGEOptionObjectOptimumArc.h>
#include <gaugeengine/CGEOptionObjectOptimumLine.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

namespace {

using OptimumPreviews = GEOptionPreview;
using C = CGEOptionObjectOptimumCircle;
using L = CGEOptionObjectOptimumLine;

// The number a printed value ends with.
double valueOf(const CString& text)
{
    const std::string s(text.GetString());
    const size_t colon = s.rfind(" : ");
    // Taking the last separator lets a label hold one itself. A text without it gives NaN, which
    // fails a near comparison instead of passing as 0. The 3 skips the separator: "Profile + :
    // 0.5" gives 0.5.
    return colon == std::string::npos ? std::nan("") : std::atof(s.c_str() + colon + 3);
}

// The angle is in degrees and turns from +X towards +Y as it grows: radius 5 about the origin at
// 90 degrees is (0, 5).
LQPointF onCircle(float cx, float cy, float r, double degrees)
{
    const double a = degrees * std::numbers::pi / 180.0;
    return LQPointF(static_cast<float>(cx + r * std::cos(a)), static_cast<float>(cy + r * std::sin(a)));
}

TEST_F(OptimumPreviews, FourPointsOnACircleGiveOneCircleForEveryMethod)
{
    for (const GUID& kind : {GEID_OPTION_OPTIMUM_CIRCLE, GEID_OPTION_OPTIMUM_ARC}) {
        auto* preview = Create<C>(CLQGUID(kind));
        ASSERT_NE(preview, nullptr);
        // Arc points over a half turn, circle points all round.
        const bool arc = CLQGUID(kind) == CLQGUID(GEID_OPTION_OPTIMUM_ARC);
        for (int i = 0; i < 4; ++i)
            preview->AddDevicePoint(onCircle(50, 40, 20, arc ? 10 + 60 * i : 30 + 90 * i));
        // The arc angles are 10, 70, 130 and 190, the circle's 30, 120, 210 and 300. All points
        // lie on one circle, so the methods have nothing to disagree about.
        ASSERT_EQ(preview->Calculate(), 1);
        for (int k = 0; k < C::kMethods; ++k) {
            SCOPED_TRACE(k);
            LQPointF centre;
            float r = 0;
            ASSERT_EQ(preview->GetCircle(k, centre, r), 1);
            EXPECT_NEAR(centre.X, 50.0f, 1e-3f);
            EXPECT_NEAR(centre.Y, 40.0f, 1e-3f);
            EXPECT_NEAR(r, 20.0f, 1e-3f);
            const std::vector<CString> texts = preview->GetTexts(k);
            ASSERT_EQ(texts.size(), 3u);
            // The first text is the form value, the second the plus profile. Points without
            // deviation make the form 0.
            EXPECT_NEAR(valueOf(texts[0]), 0.0, 1e-3);
            EXPECT_TRUE(std::string(texts[0].GetString()).rfind("Circularity : ", 0) == 0);
            EXPECT_TRUE(std::string(texts[1].GetString()).rfind("Profile + : ", 0) == 0);
        }
        // The band of the least-squares method is the circle itself: width 0.
        EXPECT_NEAR(preview->GetGuidePoint(0).X, preview->GetGuidePoint(2).X, 1e-3f);
        EXPECT_EQ(preview->HasCircle(4), 0);
        EXPECT_EQ(preview->HasCircle(-1), 0);
    }
    // Three points compute nothing.
    auto* three = Create<C>(CLQGUID(GEID_OPTION_OPTIMUM_CIRCLE));
    Feed(*three, {onCircle(0, 0, 5, 0), onCircle(0, 0, 5, 90), onCircle(0, 0, 5, 180)});
    EXPECT_EQ(three->Calculate(), 0);
    EXPECT_EQ(three->HasCircle(0), 0);
}

TEST_F(OptimumPreviews, DisplayBitsAndFailedMethods)
{
    auto* preview = Create<C>(CLQGUID(GEID_OPTION_OPTIMUM_CIRCLE));
    // The radii run from 9.5 to 10.5, so around a circle near the origin the deviations span about
    // 1, well above the 0.5 asked for below.
    Feed(*preview, {onCircle(0, 0, 10, 0), onCircle(0, 0, 10.5f, 80), onCircle(0, 0, 9.5f, 170),
                    onCircle(0, 0, 10, 250), onCircle(0, 0, 10.2f, 300)});
    ASSERT_EQ(preview->Calculate(), 1);
    EXPECT_TRUE(preview->GetPrintedLines().empty()) << "no display bit";
    SetBits(*preview, 0x10, 0x10);
    ASSERT_EQ(preview->GetPrintedLines().size(), 1u);
    EXPECT_TRUE(std::string(preview->GetPrintedLines()[0].GetString()).rfind("Profile +", 0) == 0);
    SetBits(*preview, 0x111, 0x1);
    // Each of the three bits adds a line. The sum below works because the minus value prints with
    // its sign turned: plus - minus becomes plus + printed value.
    const auto lines = preview->GetPrintedLines();
    ASSERT_EQ(lines.size(), 3u);
    // From the bottom up: minus, plus, form; the form value is plus - minus and positive here.
    EXPECT_NEAR(valueOf(lines[2]), valueOf(lines[1]) + valueOf(lines[0]), 2e-3);
    EXPECT_GT(valueOf(lines[2]), 0.5);
    // The method bits choose what prints.
    SetBits(*preview, 0x100, 0x1000);
    // Bit 0x100 is the third hex digit, which picks method index 2, counted from 0.
    EXPECT_EQ(preview->GetChosenMethod(), 2);

    // Collinear points: every fit fails, nothing prints though the preview computed.
    auto* flat = Create<C>(CLQGUID(GEID_OPTION_OPTIMUM_CIRCLE));
    Feed(*flat, {LQPointF(0, 0), LQPointF(1, 1), LQPointF(2, 2), LQPointF(3, 3)});
    // A result of 1 does not mean that a fit worked, so a caller has to ask HasCircle for each
    // method.
    ASSERT_EQ(flat->Calculate(), 1);
    // With all three texts switched on, the empty printout comes from the failed fits and not from
    // missing display bits.
    flat->SetDisplayOption(0x111);
    for (int k = 0; k < C::kMethods; ++k) {
        EXPECT_EQ(flat->HasCircle(k), 0);
        EXPECT_TRUE(flat->GetTexts(k).empty());
    }
    EXPECT_TRUE(flat->GetPrintedLines().empty());
}

TEST_F(OptimumPreviews, LineMethodsAndTextCorner)
{
    struct Case
    {
        double direction;
        int align;
    };
    // Opposite directions come in pairs, 10 with 190 and 100 with 280: the corner depends on how
    // the line lies, not on which end comes first.
    for (const Case& c : {Case{100.0, 33}, Case{10.0, 36}, Case{190.0, 36}, Case{280.0, 33}}) {
        auto* preview = Create<L>(CLQGUID(GEID_OPTION_OPTIMUM_LINE));
        const double a = c.direction * std::numbers::pi / 180.0;
        // Offsets across the line uncorrelated with the way along it, so the least-squares line is the axis.
        const int signs[] = {1, -1, -1, 1, -1, 1, 1, -1};
        // The signs add up to 0, and so do the signs weighted by i: -1 - 2 + 3 - 4 + 5 + 6 - 7 =
        // 0. Changing one sign would tilt the fitted line, and the band would no longer be 2 * 0.3
        // = 0.6 wide.
        for (int i = 0; i < 8; ++i) {
            const float t = 10.0f * static_cast<float>(i), wobble = 0.3f * static_cast<float>(signs[i]);
            preview->AddDevicePoint(
                LQPointF(static_cast<float>(100 + t * std::cos(a) - wobble * std::sin(a)),
                         static_cast<float>(100 + t * std::sin(a) + wobble * std::cos(a))));
        }
        ASSERT_EQ(preview->Calculate(), 1) << c.direction;
        ASSERT_EQ(preview->HasLine(0), 1);
        EXPECT_EQ(preview->GetTextAlign(0), c.align) << c.direction;
        EXPECT_EQ(preview->GetTextAlign(), c.align);
        // Straightness is the band's width: 0.6 across the wobble.
        EXPECT_NEAR(valueOf(preview->GetTexts(0)[0]), 0.6, 2e-3) << c.direction;
        // The Hough line of the image library runs along the same points.
        ASSERT_EQ(preview->HasLine(1), 1) << c.direction;
        const LQPointF p = preview->GetResultPoint(0, 2), q = preview->GetResultPoint(0, 3);
        // The part of p to q that runs across the true direction; divided by the length it is the
        // sine of the angle between the lines, and 0.05 allows about 2.9 degrees. The absolute
        // value lets the ends come in either order.
        const double across = std::fabs(-(q.X - p.X) * std::sin(a) + (q.Y - p.Y) * std::cos(a));
        EXPECT_LT(across / Dist(p, q), 0.05) << c.direction;
    }
    auto* two = Create<L>(CLQGUID(GEID_OPTION_OPTIMUM_LINE));
    Feed(*two, {LQPointF(0, 0), LQPointF(5, 5)});
    EXPECT_EQ(two->Calculate(), 0);
}

TEST_F(OptimumPreviews, ArchiveKeepsTheMethodBits)
{
    auto* preview = Create<C>(CLQGUID(GEID_OPTION_OPTIMUM_CIRCLE));
    for (int i = 0; i < 5; ++i)
        preview->AddDevicePoint(onCircle(0, 0, 8, 72 * i));
    preview->SetCircleOption(0x1000);
    ASSERT_EQ(preview->Calculate(), 1);
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("Preview");
    ASSERT_EQ(preview->Write(root), 1);
    ASSERT_NE(root->GetChild("Option Object Optimum Cirlce"), nullptr);
    // Written as a circle, read as an arc: the two kinds share one archive form.
    std::unique_ptr<CLQGraphicObjectBase> read(manager.CreateObject(CLQGUID(GEID_OPTION_OPTIMUM_ARC)));
    ASSERT_EQ(read->Read(root), 1);
    auto* arc = dynamic_cast<CGEOptionObjectOptimumArc*>(read.get());
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->GetCircleOption(), 0x1000u);
    // Read alone brings the fit back; Calculate is not called on the arc.
    EXPECT_EQ(arc->HasCircle(3), 1);
    auto* line = Create<L>(CLQGUID(GEID_OPTION_OPTIMUM_LINE));
    line->SetLineOption(0x10);
    CLQArchiveElement* lineRoot = archive.AddRootElement("Line");
    ASSERT_EQ(line->Write(lineRoot), 1);
    L readLine;
    ASSERT_EQ(readLine.Read(lineRoot), 1);
    EXPECT_EQ(readLine.GetLineOption(), 0x10u);
}

} // namespace
