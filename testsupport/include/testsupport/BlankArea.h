#pragma once
// Whether a rectangle of a widget's grab has every pixel alike: nothing was drawn there.

#include <QImage>
#include <QRect>

namespace lqtest {

inline bool Blank(const QImage& image, const QRect& r)
{
    const QRgb first = image.pixel(r.topLeft());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

} // namespace lqtest
