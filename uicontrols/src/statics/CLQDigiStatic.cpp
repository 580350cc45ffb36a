/*
 * Shows text as a digital display whose segments are traced as vector paths. A text or style
 * change marks the characters for rebuilding; GetChars rebuilds them on demand, Trace scales them
 * to the client area and Paint fills the outlines. Segments are defined in a design box 83 units
 * high, and curved parts are fitted at the final size. Finished outlines can be cached, keyed by
 * text, client rectangle and style, while colours are looked up at each paint.
 */
#include <lquiex/CLQDigiStatic.h>

#include <lquiex/CLQDigiChar14.h>
#include <lquiex/CLQDigiChar7.h>
#include <lquiex/CLQDigiCharColon.h>

#include <lqui/LQUiColorRef.h>

#include <QPainter>
#include <QRegion>

#include <array>
#include <cmath>
#include <cstdarg>

namespace {

constexpr int DESIGN_HEIGHT = 83;

WORD sevenBits(char c)
{
    static const std::array<WORD, 10> digits = {0x77, 0x24, 0x5D, 0x6D, 0x2E, 0x6B, 0x7B, 0x25, 0x7F, 0x6F};
    if (c >= '0' && c <= '9')
        return digits[c - '0'];
    // Bit n belongs to entry n of the placement tables in CLQDigiChar7: 0x08 is bit 3, the middle
    // bar.
    return c == '-' ? 0x08 : 0x00;
}

WORD fourteenBits(char c)
{
    static const std::array<WORD, 10> digits = {0x3F00, 0x1800, 0x36C0, 0x3CC0, 0x19C0,
                                                0x2DC0, 0x2FC0, 0x3800, 0x3FC0, 0x3DC0};
    static const std::array<WORD, 26> letters = {0x3BC0, 0x3CA1, 0x2700, 0x3C21, 0x27C0, 0x23C0, 0x2F80,
                                                 0x1BC0, 0x2421, 0x1E00, 0x0354, 0x0700, 0x1B06, 0x1B12,
                                                 0x3F00, 0x33C0, 0x3F10, 0x33D0, 0x2DC0, 0x2021, 0x1F00,
                                                 0x030C, 0x1B18, 0x001E, 0x11E0, 0x240C};
    if (c >= '0' && c <= '9')
        return digits[c - '0'];
    if (c >= 'A' && c <= 'Z')
        return letters[c - 'A'];
    switch (c) {
    case '-':
        return 0x00C0;
    case '*':
        return 0x00FF;
    case '+':
        // 0x00E1 has bits 0, 5, 6 and 7: both centre strokes and both middle halves.
        return 0x00E1;
    case '(':
        return 0x0014;
    case ')':
        return 0x000A;
    case '\\':
        return 0x0012;
    case '/':
        return 0x000C;
    case '\'':
        return 0x0001;
    default:
        return 0x0000;
    }
}

COLORREF blend(COLORREF fill, COLORREF background)
{
    // Three quarters fill and one quarter background, cut to a whole number: 200 over 100 gives
    // 175.
    auto channel = [](int f, int b) { return static_cast<BYTE>(0.75 * f + 0.25 * b); };
    return RGB(channel(GetRValue(fill), GetRValue(background)),
               channel(GetGValue(fill), GetGValue(background)),
               channel(GetBValue(fill), GetBValue(background)));
}

QColor toQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// ---- Curve fitting -------------------------------------------------------------------------------

struct Vec
{
    double x, y;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(double s, Vec a) { return {s * a.x, s * a.y}; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }

struct Cubic
{
    Vec p0, c1, c2, p3;
    // u in [-1, 1]: -1 at p0, 1 at p3.
    Vec At(double u) const
    {
        const double t = (u + 1) / 2, s = 1 - t;
        return (s * s * s) * p0 + (3 * s * s * t) * c1 + (3 * s * t * t) * c2 + (t * t * t) * p3;
    }
    Vec Derivative(double u) const
    {
        const double t = (u + 1) / 2, s = 1 - t;
        // The derivative by u, not t: t changes half as fast, which turns the usual factors 3, 6,
        // 3 into 1.5, 3, 1.5.
        return (1.5 * s * s) * (c1 - p0) + (3 * s * t) * (c2 - c1) + (1.5 * t * t) * (p3 - c2);
    }
};

// Squared distance of the sample to the curve: a scan from -1 in steps of 1/m, then secant steps on
// the foot-point condition B'(u).(B(u) - sample) = 0.
double footDistance(const Cubic& curve, Vec sample, int m)
{
    double bestU = -1, best = 1e300;
    // The limit above 1 keeps the end point in the scan when the added steps round slightly past
    // it; uu holds the parameter within the curve.
    for (double u = -1; u <= 1.01; u += 1.0 / m) {
        const double uu = std::min(u, 1.0);
        const Vec d = curve.At(uu) - sample;
        const double d2 = dot(d, d);
        if (d2 < best) {
            best = d2;
            bestU = uu;
        }
        if (d2 == 0)
            return 0;
    }
    auto f = [&](double u) { return dot(curve.Derivative(u), curve.At(u) - sample); };
    double u0 = bestU, u1 = std::clamp(bestU + 1.0 / m, -1.0, 1.0);
    // The secant method needs two different parameters, so at the end of the range the second one
    // is taken on the other side.
    if (u1 == u0)
        u1 = std::clamp(bestU - 1.0 / m, -1.0, 1.0);
    double f0 = f(u0), f1 = f(u1);
    for (int i = 0; i < 40; ++i) {
        // Equal values would divide by zero; the midpoint is used instead.
        double u2 = f1 == f0 ? (u0 + u1) / 2 : u1 - f1 * (u1 - u0) / (f1 - f0);
        u2 = std::clamp(u2, -1.0, 1.0);
        const bool done = std::abs(u2 - u1) < 0.001;
        u0 = u1;
        f0 = f1;
        u1 = u2;
        f1 = f(u1);
        if (done)
            break;
    }
    const Vec d = curve.At(u1) - sample;
    // The steps can settle on a worse point than the scan found, so the smaller distance wins.
    return std::min(best, dot(d, d));
}

double fitError(const Cubic& curve, const std::vector<Vec>& samples)
{
    const int m = static_cast<int>(samples.size()) + 2;
    double sum = 0;
    for (const Vec& s : samples)
        sum += footDistance(curve, s, m);
    return sum;
}

// Control points for the run of samples between p0 and p3.
Cubic fitCurve(Vec p0, const std::vector<Vec>& samples, Vec p3)
{
    // Each control point starts as the end point reflected in its nearest sample: p0 = (20, 25)
    // and a first sample (22, 36) give c1 = (24, 47). The samples must not be empty.
    Cubic curve{p0, 2.0 * samples.front() - p0, 2.0 * samples.back() - p3, p3};
    double error = fitError(curve, samples);
    // Two passes, because moving one coordinate changes the best value of the others.
    for (int pass = 0; pass < 2; ++pass) {
        double* coordinates[4] = {&curve.c1.x, &curve.c1.y, &curve.c2.x, &curve.c2.y};
        const double anchors[4] = {p0.x, p0.y, p3.x, p3.y};
        for (int k = 0; k < 4; ++k) {
            double& c = *coordinates[k];
            double s = 0.5;
            // A step that lowers the error is kept and tried again. One that raises it is undone,
            // and the step turns round at a third of its size: 0.5, -0.167, 0.056, -0.019, then
            // 0.006 ends the loop.
            for (int guard = 0; std::abs(s) >= 0.01 && guard < 200; ++guard) {
                const double old = c;
                c += s * (c - anchors[k]);
                const double e = fitError(curve, samples);
                // No change in error, for instance because the coordinate equals its anchor and
                // cannot move by a share of the distance.
                if (e == error)
                    break;
                if (e < error) {
                    error = e;
                } else {
                    c = old;
                    s *= -1.0 / 3.0;
                }
            }
        }
    }
    return curve;
}

QPointF rounded(Vec v) { return QPointF(std::trunc(v.x + 0.5), std::trunc(v.y + 0.5)); }

QPainterPath traceSegment(const CLQDigiSegment& segment, double sx, double sy, double left, double top)
{
    const auto& points = segment.GetPoints();
    const auto& types = segment.GetTypes();
    auto scaled = [&](int i) { return Vec{points[i].x * sx + left, points[i].y * sy + top}; };
    QPainterPath path;
    // Kept unrounded, so rounding for the path does not disturb the curve fit.
    Vec current{0, 0};
    const int count = segment.GetCount();
    for (int i = 0; i < count; ++i) {
        switch (types[i]) {
        case CLQDigiSegment::PT_MOVETO:
            current = scaled(i);
            path.moveTo(rounded(current));
            break;
        case CLQDigiSegment::PT_BEZIERTO: {
            std::vector<Vec> samples;
            int j = i;
            for (; j < count && types[j] == CLQDigiSegment::PT_BEZIERTO; ++j)
                samples.push_back(scaled(j));
            // The point after the run ends the curve; a run at the end closes to the start.
            const Vec end = j < count ? scaled(j) : scaled(0);
            const Cubic curve = fitCurve(current, samples, end);
            path.cubicTo(rounded(curve.c1), rounded(curve.c2), rounded(end));
            current = end;
            // The end point of the curve is used up, and the loop's ++i moves on past it;
            // otherwise it would add a needless line.
            i = j;
            break;
        }
        default:
            current = scaled(i);
            path.lineTo(rounded(current));
            break;
        }
    }
    // Shapes such as strokePlain do not repeat their first point; closing adds the last edge.
    path.closeSubpath();
    return path;
}

} // namespace

CLQDigiStatic::CLQDigiStatic()
    : m_off(RGB(0, 20, 0)), m_on(LQUiColorRef::LIGHTGREEN), m_background(LQUiColorRef::BLACK)
{
}

CLQDigiStatic::~CLQDigiStatic() = default;

void CLQDigiStatic::SetText(const CString& text)
{
    // BuildString may have put m_text in upper case or padded it, so the same raw text can count
    // as a change.
    if (text == m_text)
        return;
    m_text = text;
    m_rebuild = TRUE;
    DoInvalidate();
}

void CLQDigiStatic::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    CString text;
    text.FormatV(format, args);
    va_end(args);
    SetText(text);
}

void CLQDigiStatic::Format(UINT formatId, ...)
{
    CString format;
    format.LoadString(formatId);
    va_list args;
    va_start(args, formatId);
    CString text;
    text.FormatV(format, args);
    va_end(args);
    SetText(text);
}

void CLQDigiStatic::SetDecimalPoint(int integer, int decimals)
{
    // Just stored: BuildString applies both numbers at the next rebuild, so set them before the
    // text.
    m_integer = integer;
    m_decimals = decimals;
}

void CLQDigiStatic::SetColor(COLORREF off, COLORREF on)
{
    if (off == m_off && on == m_on)
        return;
    m_off = off;
    m_on = on;
    if (m_transparent && m_hWnd)
        clearMask();
    if (!m_hWnd)
        return;
    if (m_drawNow)
        repaint();
    else
        update();
}

// Takes effect at the next paint; unlike SetColor, it does not ask for one.
void CLQDigiStatic::SetOnColor(COLORREF colour, BOOL blended, COLORREF border)
{
    if (colour == m_on && border == m_onBorder)
        return;
    m_on = colour;
    m_onBlended = blended;
    m_onBorder = border;
}

void CLQDigiStatic::SetOffColor(COLORREF colour, BOOL blended, COLORREF border)
{
    if (colour == m_off && border == m_offBorder)
        return;
    m_off = colour;
    m_offBlended = blended;
    m_offBorder = border;
}

COLORREF CLQDigiStatic::SetBkColor(COLORREF colour)
{
    const COLORREF previous = m_background;
    if (colour != m_background) {
        m_background = colour;
        if (m_hWnd)
            update();
    }
    return previous;
}

BOOL CLQDigiStatic::ModifyDigiStyle(DWORD remove, DWORD add)
{
    // A flag in both sets is refused before anything changes.
    if (remove & add)
        return FALSE;
    m_style = (m_style | add) & ~remove;
    // The shapes depend on the style, so the characters must be built anew.
    m_rebuild = TRUE;
    DoInvalidate();
    return TRUE;
}

void CLQDigiStatic::SetTransparent(BOOL transparent)
{
    m_transparent = transparent;
    if (m_hWnd) {
        setAttribute(Qt::WA_TranslucentBackground, transparent != FALSE);
        if (!transparent)
            clearMask();
    }
}

COLORREF CLQDigiStatic::GetOnPenColor() const
{
    // Without borders the outline takes the fill colour, so it does not stand out.
    if (!(m_style & LQDIGI_BORDER))
        return m_on;
    return m_onBlended ? blend(m_on, m_background) : m_onBorder;
}

COLORREF CLQDigiStatic::GetOffPenColor() const
{
    if (!(m_style & LQDIGI_BORDER))
        return m_off;
    return m_offBlended ? blend(m_off, m_background) : m_offBorder;
}

void CLQDigiStatic::DoInvalidate()
{
    if (!m_hWnd)
        return;
    // The old mask would clip the new digits; Paint sets a fresh one.
    if (m_transparent)
        clearMask();
    if (m_drawNow)
        repaint();
    else
        update();
}

// Lines numbers up on the point. With 3 integer places and 2 decimals, "7.5" becomes two spaces
// and "7.50", and "1234.567" becomes "1234.56": extra decimals are cut, not rounded, and long
// integers stay whole. Text without a point is left alone.
void CLQDigiStatic::MakeDecimalPoint(CString& text) const
{
    const int point = text.Find('.');
    if (point < 0)
        return;
    CString integer = text.Left(point);
    CString fraction = text.Mid(point + 1);
    while (integer.GetLength() < m_integer)
        integer.Insert(0, ' ');
    if (fraction.GetLength() > m_decimals)
        fraction.Truncate(m_decimals);
    while (fraction.GetLength() < m_decimals)
        fraction += '0';
    text = integer + "." + fraction;
}

std::unique_ptr<CLQDigiChar> CLQDigiStatic::DefineChar(char ch) const
{
    std::unique_ptr<CLQDigiChar> result;
    WORD bits = 0;
    // A space becomes a character with no lit segments, so it keeps its width.
    if (ch == ' ' || (ch >= '0' && ch <= '9') || ch == '-') {
        if (m_style & LQDIGI_14SEGMENT) {
            result = std::make_unique<CLQDigiChar14>();
            bits = fourteenBits(ch);
        } else {
            result = std::make_unique<CLQDigiChar7>();
            bits = sevenBits(ch);
        }
    } else if ((ch >= 'A' && ch <= 'Z') || ch == '\'' || ch == '(' || ch == ')' || ch == '*' || ch == '+' ||
               ch == '/' || ch == '\\') {
        // Letters and these signs need fourteen segments, whatever the style says.
        result = std::make_unique<CLQDigiChar14>();
        bits = fourteenBits(ch);
    } else if (ch == '.' || ch == ':') {
        result = std::make_unique<CLQDigiCharColon>();
        bits = ch == ':' ? 0x3 : 0x4;
    }
    if (result)
        result->DefineSegments(bits, m_style);
    // Null for an unsupported character, which BuildString leaves out without a gap.
    return result;
}

void CLQDigiStatic::BuildString()
{
    m_chars.clear();
    // A lone question mark stands for the window title.
    if (m_text == "?")
        m_text = CString(windowTitle().toUtf8().constData());
    // DefineChar accepts capitals, not small letters.
    m_text.MakeUpper();
    if (m_integer > 0 && m_decimals > 0)
        MakeDecimalPoint(m_text);
    // The vector stores CLQDigiChar by value, so data a subclass needs later must live in the base
    // class.
    for (int i = 0; i < m_text.GetLength(); ++i)
        if (std::unique_ptr<CLQDigiChar> ch = DefineChar(m_text[i]))
            m_chars.push_back(*ch);
    m_rebuild = FALSE;
}

const std::vector<CLQDigiChar>& CLQDigiStatic::GetChars()
{
    if (m_rebuild)
        BuildString();
    return m_chars;
}

int CLQDigiStatic::GetTextWidth()
{
    int width = 0;
    for (const CLQDigiChar& ch : GetChars())
        width += ch.GetWidth();
    return width;
}

CLQDigiStatic::Scale CLQDigiStatic::GetScale(int width, int height)
{
    const int units = GetTextWidth();
    Scale s{0, 0, 0, 0};
    // Guards the division below; Paint skips the drawing for such text.
    if (units == 0)
        return s;
    s.sx = double(width) / units;
    s.sy = double(height) / DESIGN_HEIGHT;
    // Text 96 units wide in a 192 by 83 area gets scales 2 and 1; both become 1, and the 96 spare
    // pixels are split into 48 on each side.
    if (m_style & LQDIGI_KEEP_ASPECT) {
        s.sx = s.sy = std::min(s.sx, s.sy);
        s.x = (width - units * s.sx) / 2;
        s.y = (height - DESIGN_HEIGHT * s.sy) / 2;
    }
    return s;
}

std::vector<CLQDigiStatic::Outline> CLQDigiStatic::Trace(const QRect& client)
{
    std::vector<Outline> outlines;
    const Scale s = GetScale(client.width(), client.height());
    double x = client.left() + s.x;
    const double top = client.top() + s.y;
    for (const CLQDigiChar& ch : GetChars()) {
        for (int i = 0; i < ch.GetSegmentCount(); ++i) {
            const bool lit = ch.IsLit(i);
            outlines.push_back(
                {traceSegment(ch.GetSegments()[static_cast<std::size_t>(i)], s.sx, s.sy, x, top), lit,
                 !lit && ch.IsHideOff()});
        }
        x += ch.GetWidth() * s.sx;
    }
    return outlines;
}

void CLQDigiStatic::Paint(QPainter& painter, const QRect& client)
{
    m_paintLock.Lock();
    painter.fillRect(client, toQColor(m_background));
    // GetTextWidth runs any pending rebuild, so it must come before m_text is compared with the
    // cache.
    if (GetTextWidth() > 0) {
        std::vector<Outline> traced;
        const std::vector<Outline>* outlines = &traced;
        if (m_keepOutlines) {
            if (!m_cache.valid || m_cache.text != m_text || m_cache.client != client ||
                m_cache.style != m_style) {
                m_cache.outlines = Trace(client);
                m_cache.text = m_text;
                m_cache.client = client;
                m_cache.style = m_style;
                m_cache.valid = true;
            }
            outlines = &m_cache.outlines;
        } else {
            traced = Trace(client);
        }
        const QPen onPen(toQColor(GetOnPenColor()), 1), offPen(toQColor(GetOffPenColor()), 1);
        const QBrush onBrush(toQColor(m_on)), offBrush(toQColor(m_off));
        QRegion region;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        for (const Outline& o : *outlines) {
            if (o.hidden)
                continue;
            painter.setPen(o.lit ? onPen : offPen);
            painter.setBrush(o.lit ? onBrush : offBrush);
            painter.drawPath(o.path);
            // Just the drawn segments enter the mask, so what lies behind the window shows between
            // them.
            if (m_transparent)
                region += QRegion(o.path.toFillPolygon().toPolygon());
        }
        painter.restore();
        if (m_transparent && m_hWnd)
            setMask(region);
    }
    m_paintLock.Unlock();
}

void CLQDigiStatic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(painter, rect());
}
