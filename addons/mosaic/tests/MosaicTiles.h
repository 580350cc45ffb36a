#pragma once
// Synthetic tiles for the mosaic engine tests: textured colour sources, camera frames cut from them and
// tiles placed at exact display positions.

#include <mosaicbuilder/CMosaicEngine.h>

#include <lqdata/CLQImage.h>
#include <lqdata/LQColorModel.h>

#include <opencv2/imgproc.hpp>

#include <cstring>

namespace mosaictest {

// Blurred colour noise between about 40 and 215, so that vignetting and blending stay inside the range.
inline cv::Mat Texture(cv::Size size, unsigned seed, double sigma = 2.0)
{
    cv::Mat noise(size, CV_32FC3);
    cv::RNG rng(seed);
    rng.fill(noise, cv::RNG::UNIFORM, 0.0, 255.0);
    cv::GaussianBlur(noise, noise, cv::Size(0, 0), sigma);
    cv::Mat channels[3];
    cv::split(noise, channels);
    for (cv::Mat& c : channels)
        cv::normalize(c, c, 40, 215, cv::NORM_MINMAX);
    cv::merge(channels, 3, noise);
    cv::Mat bgr, bgra;
    noise.convertTo(bgr, CV_8UC3);
    cv::cvtColor(bgr, bgra, cv::COLOR_BGR2BGRA);
    return bgra;
}

// A frame of model 155 holding the 4-byte pixels.
inline CLQImage Frame(const cv::Mat& bgra)
{
    CLQImage image;
    image.Create(LQCM_RGBA8, bgra.cols, bgra.rows, 1);
    for (int y = 0; y < bgra.rows; ++y)
        std::memcpy(image.GetLine(y), bgra.ptr(y), static_cast<std::size_t>(bgra.cols) * 4);
    return image;
}

// The frame whose tile (after the engine's 5-pixel crop) is exactly `tile`.
inline CLQImage FrameOfTile(const cv::Mat& tile)
{
    cv::Mat padded;
    cv::copyMakeBorder(tile, padded, 5, 5, 5, 5, cv::BORDER_REPLICATE);
    return Frame(padded);
}

// Takes the tile and drags it so that its display rectangle starts at topLeft.
inline void PlaceAt(CMosaicEngine& engine, const cv::Mat& tile, cv::Point topLeft)
{
    engine.TakeTile(FrameOfTile(tile), true);
    engine.PlaceCentred(cv::Rect(0, 0, engine.CanvasDisplay().cols, engine.CanvasDisplay().rows));
    const cv::Point grip = engine.TileRect().tl();
    engine.PickTile(grip);
    engine.MoveTile(grip + (topLeft - engine.TileRect().tl()));
    engine.DropTile();
}

inline int CountDiff(const cv::Mat& a, const cv::Mat& b)
{
    cv::Mat diff;
    cv::absdiff(a, b, diff);
    return cv::countNonZero(diff.reshape(1));
}

} // namespace mosaictest
