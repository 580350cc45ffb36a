#pragma once
// GDI+ custom line caps. A cap is a fill or a stroke path in cap units: the line end is the origin, -y
// points back along the line and one unit is one pen width. The adjustable arrow cap is the triangle
// with its tip at the origin, width across and height back along the line.

#include <gdi/gdilayer_export.h>

#include <gdi/GdiplusGraphicsPath.h>
#include <gdi/GdiplusStartup.h>

#include <memory>

namespace Gdiplus {

enum LineCap
{
    LineCapFlat = 0,
    LineCapSquare = 1,
    LineCapRound = 2,
    LineCapTriangle = 3,
    LineCapNoAnchor = 0x10,
    LineCapSquareAnchor = 0x11,
    LineCapRoundAnchor = 0x12,
    LineCapDiamondAnchor = 0x13,
    LineCapArrowAnchor = 0x14,
    LineCapCustom = 0xff,
};

class GDILAYER_EXPORT CustomLineCap
{
public:
    // One of the paths may be null; both null is InvalidParameter.
    CustomLineCap(const GraphicsPath* fillPath, const GraphicsPath* strokePath, LineCap baseCap = LineCapFlat,
                  REAL baseInset = 0.0f);
    virtual ~CustomLineCap() = default;
    virtual CustomLineCap* Clone() const { return new CustomLineCap(*this); }

    Status GetLastStatus() const { return m_status; }
    Status SetBaseCap(LineCap cap);
    LineCap GetBaseCap() const { return m_baseCap; }
    Status SetBaseInset(REAL inset);
    REAL GetBaseInset() const { return m_baseInset; }

    // The figure in cap units; an empty path when the cap has none.
    const GraphicsPath& FillPath() const { return m_fill; }
    const GraphicsPath& StrokePath() const { return m_stroke; }

protected:
    CustomLineCap() = default;
    CustomLineCap(const CustomLineCap&) = default;

    GraphicsPath m_fill;
    GraphicsPath m_stroke;
    LineCap m_baseCap = LineCapFlat;
    REAL m_baseInset = 0.0f;
    Status m_status = Ok;
};

class GDILAYER_EXPORT AdjustableArrowCap : public CustomLineCap
{
public:
    AdjustableArrowCap(REAL height, REAL width, BOOL isFilled = TRUE);
    CustomLineCap* Clone() const override { return new AdjustableArrowCap(*this); }

    Status SetHeight(REAL height);
    REAL GetHeight() const { return m_height; }
    Status SetWidth(REAL width);
    REAL GetWidth() const { return m_width; }
    Status SetFillState(BOOL isFilled);
    BOOL IsFilled() const { return m_filled ? 1 : 0; }

private:
    AdjustableArrowCap(const AdjustableArrowCap&) = default;
    void rebuild();

    REAL m_height;
    REAL m_width;
    bool m_filled;
};

} // namespace Gdiplus
