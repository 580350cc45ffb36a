/*
 * Turns style values into GDI+ pen settings and text into outline paths, keeping no state between
 * calls. SetDashStyle and SetArrowStyle change a pen the caller has already made; the arrow step
 * reads the pen width, so the width has to be set before it. The style overload of GetStringPath,
 * the axis names and the text measurement end in the GetStringPath that takes a LOGFONTA.
 * DrawArrow works on a plain device context instead and draws a separate arrow head from integer
 * points.
 */
#include <lqdisplay/CLQGraphicObjectDrawUtil.h>

#include <lqdisplay/CLQAnchorCaps.h>
#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>

#include <lqmath/CLQGeometryObject.h>
#include <lqmath/Geometry2D.h>

#include <lqdata/LQPoint.h>

#include <gdi/GdiplusFont.h>

#include <mfc/CDC.h>

#include <QString>

#include <memory>
#include <new>

namespace {

// The cap of the first set bit of one end (bits as at the start), null for none or flat.
std::unique_ptr<CLQAnchorCapBase> capFor(unsigned bits, float penWidth, bool& flat)
{
    // SetArrowStyle passes the same variable for both ends, so it is cleared here; otherwise a
    // flat start would also flatten an end that has no bits set.
    flat = false;
    if (bits & LQAS_START_FLAT) {
        flat = true;
        return nullptr;
    }
    if (bits & LQAS_START_ARROW)
        return std::make_unique<CLQArrowAnchorCap>(4.0f, 4.0f);
    if (bits & LQAS_START_ARROW_NF) {
        // The size depends on the pen: a width of 1.0 gives a 6 by 6 cap, a width of 1.5 one of 4
        // by 4.
        const float w = penWidth <= 1.0f ? 6.0f : 4.0f;
        return std::make_unique<CLQArrowAnchorNFCap>(w, w);
    }
    if (bits & LQAS_START_SQUARE)
        return std::make_unique<CLQSquareAnchorCap>(4.5f, 4.5f);
    if (bits & LQAS_START_ROUND)
        return std::make_unique<CLQRoundAnchorCap>(5.0f, 5.0f);
    if (bits & LQAS_START_DIAMOND)
        return std::make_unique<CLQDiamondAnchorCap>(5.0f, 5.0f);
    if (bits & LQAS_START_ARROW_LINE)
        return std::make_unique<CLQArrowLineCap>(5.0f, 5.0f);
    return nullptr;
}

std::u16string wide(const CString& text)
{
    const QString s = QString::fromUtf8(static_cast<const char*>(text));
    // The characters are copied because the buffer belongs to s, which is gone when the function
    // returns.
    return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size()));
}

} // namespace

void CLQGraphicObjectDrawUtil::SetDashStyle(Gdiplus::Pen& pen, LQDashStyle style)
{
    static const Gdiplus::REAL kDash[] = {5, 2};
    static const Gdiplus::REAL kDot[] = {2, 2};
    static const Gdiplus::REAL kDashDot[] = {5, 2, 2, 2};
    static const Gdiplus::REAL kDashDotDot[] = {5, 2, 2, 2, 2, 2};
    switch (style) {
    case LQDS_SOLID:
        pen.SetDashStyle(Gdiplus::DashStyleSolid);
        break;
    case LQDS_DASH:
        pen.SetDashPattern(kDash, 2);
        break;
    case LQDS_DOT:
        pen.SetDashPattern(kDot, 2);
        break;
    case LQDS_DASHDOT:
        pen.SetDashPattern(kDashDot, 4);
        break;
    case LQDS_DASHDOTDOT:
        pen.SetDashPattern(kDashDotDot, 6);
        break;
    // An unlisted value leaves the pen's dashes as they are. Such a number can arrive from an
    // archive, since the line property reads the style without a range check.
    default:
        break;
    }
}

void CLQGraphicObjectDrawUtil::SetArrowStyle(Gdiplus::Pen& pen, LQArrowStyle style)
{
    // The low 16 bits describe the start, the high 16 bits the end. Shifting down by 16 puts the
    // end bits on the start flags, so capFor serves both ends; LQAS_START_ARROW << 16 is thus an
    // arrow at the end. The unsigned type makes the shift fill with zeros even when the top bit is
    // set.
    const unsigned s = static_cast<unsigned>(style);
    bool flat = false;
    if (auto cap = capFor(s & 0xFFFFu, pen.GetWidth(), flat))
        pen.SetCustomStartCap(cap->GetCap());
    else if (flat)
        pen.SetStartCap(Gdiplus::LineCapFlat);
    if (auto cap = capFor(s >> 16, pen.GetWidth(), flat))
        pen.SetCustomEndCap(cap->GetCap());
    else if (flat)
        pen.SetEndCap(Gdiplus::LineCapFlat);
}

void CLQGraphicObjectDrawUtil::DrawArrow(CDC* dc, LQArrowCap cap, LQPointF from, LQPointF to, int, int length,
                                         int width)
{
    if (!dc || (cap != LQAC_FILLED && cap != LQAC_OPEN))
        return;
    // Measured counter-clockwise on the screen, hence the negated y values.
    float a = 0;
    if (!GetIntersectingAngleXAxis(LQPointF(to.X, -to.Y), LQPointF(from.X, -from.Y), a))
        return;
    const int h = width / 2;
    // The head is first laid out as if from lay straight to the right of to: the tip on to, the
    // base length further right. RotatePoints then turns it about the tip, by -a because the angle
    // was measured with y flipped. With to at (0, 0), length 10 and width 6 the base corners start
    // at (10, -3) and (10, 3). The half width is a whole number, so a width of 5 gives 2 on both
    // sides.
    LQPointF pts[3] = {LQPointF(to.X + length, to.Y - h), LQPointF(to.X + length, to.Y + h), to};
    RotatePoints(pts, 3, to, -a);
    POINT dev[3];
    for (int i = 0; i < 3; ++i) {
        const LQPoint p(pts[i]);
        dev[i] = POINT{p.X, p.Y};
    }
    if (cap == LQAC_FILLED) {
        dc->Polygon(dev, 3);
        return;
    }
    const POINT tip = dev[2];
    for (int i = 0; i < 2; ++i) {
        dc->MoveTo(tip.x, tip.y);
        dc->LineTo(dev[i].x, dev[i].y);
    }
}

int CLQGraphicObjectDrawUtil::GetStringPath(Gdiplus::GraphicsPath& path, CString text, LQRectF rect,
                                            const LOGFONTA& lf, int alignStyle, float scale, float angle,
                                            LQPointF centre)
{
    try {
        const Gdiplus::Font font(nullptr, &lf);
        Gdiplus::FontFamily family;
        font.GetFamily(&family);
        Gdiplus::StringFormat format(*Gdiplus::StringFormat::GenericDefault());
        // Bits 1 and 2 of the style are read as the GDI+ number itself: neither gives 0 (near),
        // value 2 gives 1 (centre), value 4 gives 2 (far).
        format.SetAlignment(static_cast<Gdiplus::StringAlignment>((alignStyle >> 1) & 3));
        // Bottom is tested first, so it wins when the bits for bottom and vertical centre are both
        // set.
        format.SetLineAlignment((alignStyle & LQALIGN_BOTTOM)    ? Gdiplus::StringAlignmentFar
                                : (alignStyle & LQALIGN_VCENTER) ? Gdiplus::StringAlignmentCenter
                                                                 : Gdiplus::StringAlignmentNear);
        const std::u16string w = wide(text);
        // The text gets a path of its own, so that scaling and turning leave the figures already
        // in the caller's path alone. Nothing is added there before the last step.
        Gdiplus::GraphicsPath outline;
        outline.AddString(w.c_str(), static_cast<INT>(w.size()), &family, font.GetStyle(), font.GetSize(),
                          Gdiplus::RectF(rect.X, rect.Y, rect.Width, rect.Height), &format);
        if (scale != 1.0f) {
            Gdiplus::Matrix m;
            m.Scale(scale, scale);
            outline.Transform(&m);
        }
        if (angle != 0.0f) {
            Gdiplus::Matrix m;
            // Scaling works from the origin and has moved the text, so the pivot must move with
            // it: centre (10, 20) at scale 2 turns about (20, 40).
            m.RotateAt(angle, Gdiplus::PointF(centre.X * scale, centre.Y * scale));
            outline.Transform(&m);
        }
        path.AddPath(&outline, FALSE);
        return 1;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

int CLQGraphicObjectDrawUtil::GetStringPath(Gdiplus::GraphicsPath& path, CString text, LQRectF rect,
                                            CLQGraphicObjectTextBoxProperty* style, float scale, float angle,
                                            LQPointF centre)
{
    // Without a style the text takes the font a new text box has.
    CLQGraphicObjectTextBoxProperty fallback;
    CLQGraphicObjectTextBoxProperty* s = style ? style : &fallback;
    return GetStringPath(path, text, rect, s->GetLogFont(), s->GetAlignStyle(), scale, angle, centre);
}

int CLQGraphicObjectDrawUtil::GetAxisNamePath(Gdiplus::GraphicsPath& path, LQPointF point, int isX,
                                              LOGFONTA& lf)
{
    // A layout rectangle without width and height acts as a mere starting point, with no wrapping;
    // alignment 0 puts the left and top of the text there.
    GetStringPath(path, isX ? "X" : "Y", LQRectF(point.X, point.Y, 0.0f, 0.0f), lf, 0, 1.0f, 0.0f, point);
    return 1;
}

LQSizeF CLQGraphicObjectDrawUtil::GetStringBound(CString text, LOGFONTA& lf)
{
    Gdiplus::GraphicsPath path;
    if (!GetStringPath(path, text, LQRectF(0.0f, 0.0f, 0.0f, 0.0f), lf, 0, 1.0f, 0.0f, LQPointF()))
        return LQSizeF(0.0f, 0.0f);
    Gdiplus::RectF b;
    // This measures the glyph outlines, not the line box, so blanks at the end of the text add
    // nothing to the width.
    path.GetBounds(&b);
    return LQSizeF(b.Width, b.Height);
}

void CLQGraphicObjectDrawUtil::DrawCrossHair(Gdiplus::Graphics& g, Gdiplus::Pen& pen, LQRectF& rect)
{
    Gdiplus::GraphicsPath path;
    CLQGeometryObject::GetCrossHairPath(path, rect, 1);
    g.DrawPath(&pen, &path);
}

void CLQGraphicObjectDrawUtil::DrawCrossHair(Gdiplus::Graphics& g, Gdiplus::Pen& pen, LQPointF& point,
                                             float size)
{
    Gdiplus::GraphicsPath path;
    CLQGeometryObject::GetCrossHairPath(path, point, size, 1);
    g.DrawPath(&pen, &path);
}
