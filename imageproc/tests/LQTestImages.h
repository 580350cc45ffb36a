#pragma once
// Small synthetic gray images for the profile and scan tests.

#include <lqdata/CLQGImage.h>

#include <functional>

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
