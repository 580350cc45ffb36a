// The unit labels drawn beside calibrated values.
#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <gdi/DeviceContext.h>
#include <gdi/GdiObject.h>
#include <gdi/GdiObjects.h>
#include <gdi/Text.h>
#include <mfc/CDC.h>

#include <algorithm>

namespace {

// The micro sign is a character of every font here, so no symbol face is needed for it.
const char* const kUnitLabels[LQCU_COUNT] = {
    "pixel", "nm", "\xC2\xB5m", "mm", "cm", "m", "km", "mil", "inch", "feet", "yard", "mile",
};

constexpr UINT kTextFormat = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX;

LOGFONT CurrentLogFont(HDC dc)
{
    LOGFONT lf{};
    HGDIOBJ font = GetCurrentObject(dc, OBJ_FONT);
    if (!font || GetObject(font, sizeof lf, &lf) != static_cast<int>(sizeof lf))
        lf = GdiMessageLogFont();
    return lf;
}

// Draws (unless measureOnly) the text in the font with its top-left at `at`; down the page for an
// escapement of -900. Returns the text's extent along and across its run.
CSize DrawPiece(HDC dc, const LOGFONT& lf, CPoint at, const char* text, bool measureOnly)
{
    HFONT font = CreateFontIndirectA(&lf);
    HGDIOBJ previous = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32A(dc, text, -1, &extent);
    if (!measureOnly) {
        RECT box = lf.lfEscapement == -900 ? RECT{at.x, at.y, at.x + extent.cy, at.y + extent.cx}
                                           : RECT{at.x, at.y, at.x + extent.cx, at.y + extent.cy};
        DrawTextA(dc, text, -1, &box, kTextFormat);
    }
    SelectObject(dc, previous);
    DeleteObject(font);
    return CSize(extent.cx, extent.cy);
}

} // namespace

CSize CLQCalibrationManager::DrawSymbol(CDC* dc, CPoint at, LQCalibrationUnit unit, int squared,
                                        int measureOnly, int horizontal)
{
    if (!dc || !LQF_IsCalibrationUnit(unit))
        return CSize(0, 0);
    const HDC hdc = dc->GetSafeHdc();
    const LOGFONT current = CurrentLogFont(hdc);
    const LONG escapement = horizontal ? 0 : -900;

    LOGFONT italic = current;
    italic.lfItalic = 1;
    italic.lfEscapement = italic.lfOrientation = escapement;
    const CSize label = DrawPiece(hdc, italic, at, kUnitLabels[unit], true);
    CSize run = label; // cx along the text, cy across it

    LOGFONT small = current;
    small.lfHeight = static_cast<LONG>(current.lfHeight * 0.7);
    small.lfEscapement = small.lfOrientation = escapement;
    CSize two(0, 0);
    int twoOffset = 0;
    if (squared) {
        two = DrawPiece(hdc, small, at, "2", true);
        twoOffset = label.cx + two.cx - 4;
        run.cx = std::max(label.cx, twoOffset + two.cx);
        run.cy = std::max(label.cy, two.cy);
    }
    if (!measureOnly) {
        DrawPiece(hdc, italic, at, kUnitLabels[unit], false);
        if (squared) {
            // The superscript shares the label's top, which for text running down is its right side.
            const CPoint twoAt = horizontal ? CPoint(at.x + twoOffset, at.y)
                                            : CPoint(at.x + label.cy - two.cy, at.y + twoOffset);
            DrawPiece(hdc, small, twoAt, "2", false);
        }
    }
    return horizontal ? run : CSize(run.cy, run.cx);
}

CSize CLQCalibrationManager::DrawSymbolAngle(CDC* dc, CPoint at)
{
    if (!dc)
        return CSize(0, 0);
    const HDC hdc = dc->GetSafeHdc();
    return DrawPiece(hdc, CurrentLogFont(hdc), at, "\xC2\xB0", false);
}
