/*
 * Builds the GDI+ custom caps that decorate line ends. Each constructor makes its cap with new,
 * mostly through a helper, and hands it to CLQAnchorCapBase, which owns it from then on and
 * deletes it. The shapes are drawn in cap coordinates, where the origin is the end of the line.
 */
#include <lqdisplay/CLQAnchorCaps.h>

#include <lqmath/CLQGeometryObject.h>

namespace {

// Centred on the origin, so half of the shape reaches past the line end: 4 by 2 gives a rectangle
// from (-2, -1) to (2, 1).
LQRectF centredRect(float w, float h) { return LQRectF(-w / 2, -h / 2, w, h); }

Gdiplus::CustomLineCap* fillCap(const Gdiplus::GraphicsPath& path)
{
    // The first path is filled and the second stroked; null for the second gives a solid shape
    // without an outline of its own.
    return new Gdiplus::CustomLineCap(&path, nullptr, Gdiplus::LineCapFlat, 0.0f);
}

Gdiplus::CustomLineCap* squareCap(float w, float h)
{
    Gdiplus::GraphicsPath path(Gdiplus::FillModeWinding);
    CLQGeometryObject::GetRectPath(path, centredRect(w, h), 0, 1);
    return fillCap(path);
}

Gdiplus::CustomLineCap* roundCap(float w, float h)
{
    Gdiplus::GraphicsPath path(Gdiplus::FillModeWinding);
    CLQGeometryObject::GetCirclePath(path, centredRect(w, h), 0, 1);
    return fillCap(path);
}

Gdiplus::CustomLineCap* diamondCap(float w, float h)
{
    Gdiplus::GraphicsPath path(Gdiplus::FillModeWinding);
    const LQPointF points[4] = {{0.0f, h / 2}, {w / 2, 0.0f}, {0.0f, -h / 2}, {-w / 2, 0.0f}};
    CLQGeometryObject::GetPolygonPath(path, points, 4, 0, 1);
    return fillCap(path);
}

Gdiplus::CustomLineCap* lineCap(float w, float h)
{
    Gdiplus::GraphicsPath path;
    // Two strokes meet at the line end. Here w is half the opening: w 3 and h 5 run from (-3, -5)
    // through (0, 0) to (3, -5), 6 units across. The path is passed as the stroked one below, so
    // the cap stays open.
    path.AddLine(-w, -h, 0.0f, 0.0f);
    path.AddLine(0.0f, 0.0f, w, -h);
    return new Gdiplus::CustomLineCap(nullptr, &path, Gdiplus::LineCapFlat, 0.0f);
}

Gdiplus::CustomLineCap* openArrowCap(float w, float h)
{
    // AdjustableArrowCap takes the height before the width, the reverse of the order used here.
    // FALSE leaves the arrow unfilled.
    auto* cap = new Gdiplus::AdjustableArrowCap(h, w, FALSE);
    cap->SetBaseCap(Gdiplus::LineCapTriangle);
    return cap;
}

} // namespace

CLQAnchorCapBase::~CLQAnchorCapBase() { delete m_cap; }

CLQArrowAnchorCap::CLQArrowAnchorCap(float width, float height)
    : CLQAnchorCapBase(new Gdiplus::AdjustableArrowCap(height, width, TRUE))
{
}

CLQArrowAnchorNFCap::CLQArrowAnchorNFCap(float width, float height)
    : CLQAnchorCapBase(openArrowCap(width, height))
{
}

CLQSquareAnchorCap::CLQSquareAnchorCap(float width, float height) : CLQAnchorCapBase(squareCap(width, height))
{
}

CLQRoundAnchorCap::CLQRoundAnchorCap(float width, float height) : CLQAnchorCapBase(roundCap(width, height)) {}

CLQDiamondAnchorCap::CLQDiamondAnchorCap(float width, float height)
    : CLQAnchorCapBase(diamondCap(width, height))
{
}

CLQArrowLineCap::CLQArrowLineCap(float width, float height) : CLQAnchorCapBase(lineCap(width, height)) {}
