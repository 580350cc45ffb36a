#pragma once
// The GDI+ pen: colour, width in world units, dash pattern in pen widths, start and end caps (a custom
// cap is copied into the pen). Graphics draws the custom caps itself at each open figure's ends.

#include <gdi/gdilayer_export.h>

#include <gdi/GdiplusColor.h>
#include <gdi/GdiplusLineCaps.h>
#include <gdi/GdiplusStartup.h>
#include <gdi/GdiplusTypes.h>

#include <QPen>

#include <memory>
#include <vector>

namespace Gdiplus {

enum DashStyle
{
    DashStyleSolid = 0,
    DashStyleDash = 1,
    DashStyleDot = 2,
    DashStyleDashDot = 3,
    DashStyleDashDotDot = 4,
    DashStyleCustom = 5,
};

class GDILAYER_EXPORT Pen
{
public:
    explicit Pen(const Color& color, REAL width = 1.0f);
    Pen(const Pen& other);
    Pen& operator=(const Pen& other);
    ~Pen();

    Pen* Clone() const { return new Pen(*this); }
    Status GetLastStatus() const { return m_status; }

    Status SetColor(const Color& color);
    Status GetColor(Color* color) const;
    // A width that is not finite or negative is InvalidParameter and leaves the width.
    Status SetWidth(REAL width);
    REAL GetWidth() const { return m_width; }

    // Solid clears the pattern; the preset styles set theirs; Custom keeps the current pattern.
    Status SetDashStyle(DashStyle style);
    DashStyle GetDashStyle() const { return m_dashStyle; }
    // Dash and gap lengths in pen widths, each above 0; the style becomes Custom.
    Status SetDashPattern(const REAL* pattern, INT count);
    INT GetDashPatternCount() const { return static_cast<INT>(m_dash.size()); }
    Status GetDashPattern(REAL* pattern, INT count) const;

    Status SetStartCap(LineCap cap);
    Status SetEndCap(LineCap cap);
    LineCap GetStartCap() const { return m_startCap; }
    LineCap GetEndCap() const { return m_endCap; }
    Status SetCustomStartCap(const CustomLineCap* cap);
    Status SetCustomEndCap(const CustomLineCap* cap);
    // The pen's own copies; null without a custom cap.
    const CustomLineCap* CustomStartCap() const { return m_customStart.get(); }
    const CustomLineCap* CustomEndCap() const { return m_customEnd.get(); }

    // The stroke as Qt draws it (flat caps where a custom cap takes over).
    QPen ToQPen() const;

private:
    Color m_color;
    REAL m_width = 1.0f;
    DashStyle m_dashStyle = DashStyleSolid;
    std::vector<REAL> m_dash;
    LineCap m_startCap = LineCapFlat;
    LineCap m_endCap = LineCapFlat;
    std::unique_ptr<CustomLineCap> m_customStart;
    std::unique_ptr<CustomLineCap> m_customEnd;
    Status m_status = Ok;
};

} // namespace Gdiplus
