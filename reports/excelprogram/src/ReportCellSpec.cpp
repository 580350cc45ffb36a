/*
 * Splits a cell text into sheet, cells and scale, checks the parts against the workbook engine's
 * rules, and fits images into cell rectangles. Parse accepts any text, so Usable or Cells has to
 * be asked before the result is relied on.
 */
#include "ReportCellSpec.h"

#include <cctype>

ReportCellSpec ReportCellSpec::Parse(const std::string& text)
{
    ReportCellSpec spec;
    std::string rest = text;
    const std::size_t bang = rest.find('!');
    if (bang != std::string::npos) {
        spec.sheet = rest.substr(0, bang);
        rest = rest.substr(bang + 1);
    }
    // Searched after the sheet is cut off, so "a:b!A1" gives sheet "a:b" and cell "A1", not a
    // range.
    const std::size_t colon = rest.find(':');
    if (colon == std::string::npos) {
        spec.cell = rest;
        return spec;
    }
    const std::string left = rest.substr(0, colon);
    const std::string right = rest.substr(colon + 1);
    // "B3:" with nothing after the colon counts as plain B3.
    if (right.empty()) {
        spec.cell = left;
    } else if (right.find('%') == std::string::npos) {
        spec.kind = kRange;
        spec.cell = rest;
    } else {
        spec.cell = left;
        // The leading digits before the "%", at most nine so the number cannot overflow.
        int percent = 0;
        for (std::size_t i = 0;
             i < right.size() && i < 9 && std::isdigit(static_cast<unsigned char>(right[i])); ++i)
            percent = percent * 10 + (right[i] - '0');
        // "B3:50%" reads 50 and gives a scale of 0.5.
        spec.scale = static_cast<float>(percent) * 0.01f;
    }
    return spec;
}

bool ReportCellSpec::Cells(lqexcel::CellRange& range) const
{
    if (!lqexcel::ParseRange(cell, range))
        return false;
    // A single cell names one cell, never a block.
    return kind == kRange || cell.find(':') == std::string::npos;
}

bool ReportCellSpec::Usable(std::string* why) const
{
    lqexcel::CellRange range;
    // Checked before the sheet name, so when both are wrong only the cell is reported.
    if (!Cells(range)) {
        if (why)
            *why = "no such cell \"" + cell + "\"";
        return false;
    }
    if (!sheet.empty() && !lqexcel::IsValidSheetName(sheet)) {
        if (why)
            *why = "invalid sheet name \"" + sheet + "\"";
        return false;
    }
    return true;
}

lqexcel::PointRect FitImage(int width, int height, const lqexcel::PointRect& cell)
{
    const float x = static_cast<float>(cell.left);
    const float y = static_cast<float>(cell.top);
    const float w = static_cast<float>(cell.width);
    const float h = static_cast<float>(cell.height);
    // Tested first because the ratios below divide by these values.
    if (w * h == 0.0f || width <= 0 || height <= 0)
        return {};
    const float W = static_cast<float>(width);
    const float H = static_cast<float>(height);
    // 400 x 200 into 144 x 60 at (48, 15): 2 < 2.4, so the full height is used, 400 * 60 / 200 =
    // 120 wide, starting at 48 + 12 = 60.
    if (W / H < w / h) {
        const float fitted = W * h / H;
        return {x + (w - fitted) / 2.0f, y, fitted, h};
    }
    const float fitted = H * w / W;
    return {x, y + (h - fitted) / 2.0f, w, fitted};
}
