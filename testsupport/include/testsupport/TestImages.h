#pragma once
// Small synthetic images for the image tests. Header-only: a test that includes it links lqData.

#include <lqdata/CLQGImage.h>
#include <lqdata/CLQImage.h>

#include <cstring>
#include <functional>
#include <random>

namespace lqtest {

// An image of the colour model with every byte set to fill.
inline CLQImage Make(int model, int w = 1, int h = 1, BYTE fill = 0)
{
    CLQImage img;
    img.Create(model, w, h, 1);
    if (fill)
        for (int y = 0; y < h; ++y)
            std::memset(img.GetLine(y), fill, static_cast<std::size_t>(w) * img.GetByteCount());
    return img;
}

// Bytes drawn from a seeded generator, spread over `levels` evenly spaced values.
inline CLQImage Random(int model, int w, int h, unsigned seed, int levels = 256)
{
    CLQImage img = Make(model, w, h);
    std::mt19937 rng(seed);
    for (int y = 0; y < h; ++y) {
        BYTE* p = img.GetLine(y);
        for (int i = 0; i < w * img.GetByteCount(); ++i)
            p[i] = static_cast<BYTE>(rng() % levels * (255 / (levels - 1)));
    }
    return img;
}

inline BYTE& At(CLQImage& img, int x, int y, int channel = 0)
{
    return img.GetLine(y)[static_cast<std::size_t>(x) * img.GetByteCount() + channel];
}

inline CLQGImage MakeGray(int width, int height, const std::function<int(int, int)>& value)
{
    CLQGImage img;
    img.Create(width, height, 1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            img.SetAt(x, y, static_cast<BYTE>(value(x, y)));
    return img;
}

// Columns left of edge hold left, the others right.
inline CLQGImage MakeColumnStep(int width, int height, int edge, int left, int right)
{
    return MakeGray(width, height, [=](int x, int) { return x < edge ? left : right; });
}

} // namespace lqtest
