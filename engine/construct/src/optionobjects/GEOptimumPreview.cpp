/*
 * Formats the values of a fit and stacks the chosen ones as outline text in a bottom corner of the
 * canvas. MakeTexts fixes the order that PrintedLines indexes, and PrintedLines returns the lines
 * bottom first, which is the order BuildTextPath places them in.
 */
#include "GEOptimumPreview.h"

#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/GEResources.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectDrawUtil.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>

#include <gdi/GdiplusGraphicsPath.h>
#include <gdi/LogicalDpi.h>

#include <win32/MulDiv.h>

#include <algorithm>
#include <cmath>

namespace GEOptimumPreview {

namespace {

constexpr unsigned int kStringPlus = 18768;
constexpr unsigned int kStringMinus = 18769;

CString valueText(unsigned int label, double value)
{
    // " : %.nf" with the engine's n decimals.
    CString number;
    // The clamp keeps the precision usable: a negative one would make the format fall back to six
    // decimals. With 3 decimals, 1.5 gives " : 1.500".
    number.Format(" : %.*f", std::clamp(CGEConfig::DROProperty.GetDecimalSize(), 0, 15), value);
    return GELoadString(label) + number;
}

} // namespace

std::vector<CString> MakeTexts(unsigned int formLabel, double plus, double minus)
{
    // Minus is normally signed: plus 0.03 and minus -0.02 give a form value of 0.05, and the last
    // text prints 0.02.
    return {valueText(formLabel, plus - minus), valueText(kStringPlus, plus),
            valueText(kStringMinus, std::fabs(minus))};
}

std::vector<CString> PrintedLines(const std::vector<CString>& texts, unsigned long display)
{
    std::vector<CString> lines;
    if (texts.size() < 3)
        return lines;
    // A display of 0x101 gives the minus line, then the form line above it.
    if (display & kShowMinus)
        lines.push_back(texts[2]);
    if (display & kShowPlus)
        lines.push_back(texts[1]);
    if (display & kShowForm)
        lines.push_back(texts[0]);
    return lines;
}

void BuildTextPath(CLQGraphicObjectBase& shape, const std::vector<CString>& lines, int align,
                   Gdiplus::GraphicsPath& path)
{
    CLQGraphicObjectManager* manager = shape.GetGraphicManager();
    auto* style = dynamic_cast<CLQGraphicObjectTextBoxProperty*>(shape.GetObjectProperty());
    if (lines.empty() || !manager || !manager->GetDisplayWnd() || !style)
        return;
    const LQSize canvas = manager->GetCanvasSize();
    const int points = std::max(canvas.Width, canvas.Height) / 30;
    LOGFONTA font = style->GetLogFont();
    // Negative asks for a character height instead of a cell height. A 1920 by 1080 canvas gives
    // 64 points, which at 96 dpi is -85.
    font.lfHeight = -MulDiv(points, GdiLogicalDpi(), 72);
    const float height = static_cast<float>(std::abs(font.lfHeight));
    float bottom = static_cast<float>(canvas.Height);
    for (const CString& line : lines) {
        // The line's own width first, from its outline.
        Gdiplus::GraphicsPath probe;
        CLQGraphicObjectDrawUtil::GetStringPath(probe, line, LQRectF(0.0f, 0.0f, 10000.0f, height * 2.0f),
                                                font, align, 1.0f, 0.0f, LQPointF(0, 0));
        Gdiplus::RectF bounds;
        probe.GetBounds(&bounds);
        const float width = bounds.Width + 100.0f;
        const float left = (align & 4) ? static_cast<float>(canvas.Width) - width : 0.0f;
        const LQRectF box(left, bottom - height, width, height);
        CLQGraphicObjectDrawUtil::GetStringPath(path, line, box, font, align, 1.0f, 0.0f, LQPointF(0, 0));
        // Leaves a gap of 2 between lines. On a 1080 canvas with height 85 the boxes start at 995,
        // then 908.
        bottom -= height + 2.0f;
    }
}

} // namespace GEOptimumPreview
