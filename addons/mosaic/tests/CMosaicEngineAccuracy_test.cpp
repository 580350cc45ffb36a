// Auto stitching on synthetic camera fields: tiles cut from one textured source at known positions, with
// stage errors, noise and vignetting, stitched in raster order as a user would.

#include "MosaicTiles.h"

#include <mosaicbuilder/CMosaicEngine.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kCols = 3, kRows = 3;
const cv::Size kTile(240, 180);  // after the engine's 5-pixel crop
const cv::Point kStep(180, 135); // 25% overlap
const cv::Point kOrigin(20, 20); // of the first tile in the source

struct Fields
{
    double vignetting = 0; // brightness lost in the frame corners
    double noise = 0;      // grey levels, standard deviation
    int stageError = 0;    // pixels, at most, on each axis
    int searchRange = 32;  // 32 with the stage, 64 without
    unsigned seed = 5;
};

struct Mosaic
{
    cv::Mat source;
    std::vector<cv::Point> truth;  // tile positions in the source
    std::vector<cv::Point> landed; // where they were blended, in the final canvas
    cv::Mat canvas;
};

cv::Mat cameraFrame(const cv::Mat& source, cv::Point tileAt, const Fields& fields, cv::RNG& rng)
{
    cv::Mat frame;
    source(cv::Rect(tileAt - cv::Point(5, 5), kTile + cv::Size(10, 10))).convertTo(frame, CV_32FC4);
    const double cx = (frame.cols - 1) / 2.0, cy = (frame.rows - 1) / 2.0, r2max = cx * cx + cy * cy;
    cv::Mat noise(frame.size(), CV_32FC4, cv::Scalar::all(0));
    if (fields.noise > 0)
        rng.fill(noise, cv::RNG::NORMAL, 0.0, fields.noise);
    for (int y = 0; y < frame.rows; ++y)
        for (int x = 0; x < frame.cols; ++x) {
            const double gain = 1.0 - fields.vignetting * ((x - cx) * (x - cx) + (y - cy) * (y - cy)) / r2max;
            cv::Vec4f& p = frame.at<cv::Vec4f>(y, x);
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<float>(p[c] * gain + noise.at<cv::Vec4f>(y, x)[c]);
        }
    cv::Mat out;
    frame.convertTo(out, CV_8UC4);
    return out;
}

// One pixel of canvas per stage unit.
LQPointD toPixel(const LQPointD& stage, const LQPointD& pixelBase, const LQPointD& unitBase)
{
    return LQPointD(pixelBase.X + stage.X - unitBase.X, pixelBase.Y + stage.Y - unitBase.Y);
}

Mosaic stitch(const Fields& fields)
{
    Mosaic m;
    m.source = mosaictest::Texture(
        {kOrigin.x * 2 + kTile.width + 2 * kStep.x, kOrigin.y * 2 + kTile.height + 2 * kStep.y}, 21);
    CMosaicEngine engine("");
    EXPECT_EQ(engine.InitializeCanvas(500, 400), 1);
    cv::RNG rng(fields.seed);
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col) {
            const cv::Point at = kOrigin + cv::Point(col * kStep.x, row * kStep.y);
            m.truth.push_back(at);
            EXPECT_EQ(engine.TakeTile(mosaictest::Frame(cameraFrame(m.source, at, fields, rng)), true), 1);
            // The first tile fixes the mosaic's frame; the stage errs relative to it.
            const bool erring = fields.stageError && !m.landed.empty();
            const int ex = erring ? rng.uniform(-fields.stageError, fields.stageError + 1) : 0;
            const int ey = erring ? rng.uniform(-fields.stageError, fields.stageError + 1) : 0;
            EXPECT_EQ(engine.PlaceByStage(LQPointD(at.x + ex, at.y + ey), toPixel), 1);
            const LQPointD before = engine.ReferencePixel();
            EXPECT_EQ(engine.AutoStitch(fields.searchRange), 1);
            const cv::Point grown(int(engine.ReferencePixel().X - before.X),
                                  int(engine.ReferencePixel().Y - before.Y));
            for (cv::Point& p : m.landed)
                p += grown;
            m.landed.push_back(engine.UndoRect().tl());
        }
    m.canvas = engine.Canvas().clone();
    return m;
}

// Source pixel under a canvas pixel, by the first tile.
cv::Point toSource(const Mosaic& m, cv::Point canvas) { return canvas - m.landed[0] + m.truth[0]; }

TEST(MosaicEngineAccuracy, AutoStitchPlacesEveryTileDespiteStageErrorsNoiseAndVignetting)
{
    // With the stage (range 32) and without it, the user placing tiles more loosely (range 64).
    for (const Fields& fields :
         {Fields{0.10, 2.0, 20, 32, 5}, Fields{0.10, 2.0, 20, 32, 6}, Fields{0.10, 3.0, 45, 64, 7}}) {
        const Mosaic m = stitch(fields);
        for (std::size_t k = 1; k < m.truth.size(); ++k)
            EXPECT_EQ(m.landed[k] - m.landed[0], m.truth[k] - m.truth[0])
                << "tile " << k << " seed " << fields.seed;
    }
}

TEST(MosaicEngineAccuracy, ExactFieldsRebuildTheSourceWhereCovered)
{
    const Mosaic m = stitch({});
    int covered = 0, wrong = 0;
    for (int y = 0; y < m.canvas.rows; ++y)
        for (int x = 0; x < m.canvas.cols; ++x) {
            const cv::Vec4b p = m.canvas.at<cv::Vec4b>(y, x);
            if (!p[3])
                continue;
            ++covered;
            const cv::Vec4b s = m.source.at<cv::Vec4b>(toSource(m, {x, y}));
            wrong += p[0] != s[0] || p[1] != s[1] || p[2] != s[2];
        }
    EXPECT_EQ(covered, (2 * kStep.x + kTile.width) * (2 * kStep.y + kTile.height));
    EXPECT_EQ(wrong, 0);
}

TEST(MosaicEngineAccuracy, VignettedSeamsStayWithinThreeGreyLevelsOfTheSource)
{
    const Mosaic m = stitch({0.10, 0.0, 0});
    int worst = 0;
    cv::Point worstAt;
    const auto step = [&](cv::Point a, cv::Point b) {
        const cv::Rect inside(0, 0, m.canvas.cols, m.canvas.rows);
        if (!inside.contains(a) || !inside.contains(b) || !m.canvas.at<cv::Vec4b>(a)[3] ||
            !m.canvas.at<cv::Vec4b>(b)[3])
            return;
        const cv::Vec4b pa = m.canvas.at<cv::Vec4b>(a), pb = m.canvas.at<cv::Vec4b>(b);
        const cv::Vec4b sa = m.source.at<cv::Vec4b>(toSource(m, a)),
                        sb = m.source.at<cv::Vec4b>(toSource(m, b));
        for (int c = 0; c < 3; ++c) {
            const int excess = std::abs(pa[c] - pb[c]) - std::abs(sa[c] - sb[c]);
            if (excess > worst) {
                worst = excess;
                worstAt = a;
            }
        }
    };
    // Across every tile border, the seams the blending had to hide.
    for (const cv::Point& tl : m.landed) {
        const cv::Rect r(tl, kTile);
        for (int x = r.x; x < r.x + r.width; ++x) {
            step({x, r.y - 1}, {x, r.y});
            step({x, r.y + r.height - 1}, {x, r.y + r.height});
        }
        for (int y = r.y; y < r.y + r.height; ++y) {
            step({r.x - 1, y}, {r.x, y});
            step({r.x + r.width - 1, y}, {r.x + r.width, y});
        }
    }
    EXPECT_LE(worst, 3) << "at " << worstAt;
}

} // namespace
