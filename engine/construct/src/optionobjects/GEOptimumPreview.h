#pragma once
// What the optimum-fit previews share: the three printed values of a fitting method and the text block
// that prints the chosen method's values in a corner of the view.

#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPoint3DArray.h>
#include <lqdata/LQPointF.h>
#include <lqdata/LQPointFArray.h>

#include <mfc/CString.h>

#include <vector>

class CLQGraphicObjectBase;
namespace Gdiplus {
class GraphicsPath;
} // namespace Gdiplus

namespace GEOptimumPreview {

// Display bits: the form value, "Profile +", "Profile -".
inline constexpr unsigned long kShowForm = 0x1, kShowPlus = 0x10, kShowMinus = 0x100;
// Text-box alignments: the block at the right edge (bit 4) or at the left.
inline constexpr int kAlignRight = 36, kAlignLeft = 33;

// Canvas points as the geometry library's double points (z 0).
inline LQPoint3D ToPoint3D(const LQPointF& p) { return LQPoint3D(double(p.X), double(p.Y), 0.0); }
inline LQPoint3DArray ToPoints3D(const LQPointFArray& points)
{
    LQPoint3DArray out;
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        out.Add(ToPoint3D(points[i]));
    return out;
}

// The form value (plus - minus) under the label string, "Profile +" (plus) and "Profile -" (|minus|),
// each with the engine's number of decimals.
std::vector<CString> MakeTexts(unsigned int formLabel, double plus, double minus);
// The texts the display bits ask for, from the bottom line up: "Profile -", "Profile +", the form value.
std::vector<CString> PrintedLines(const std::vector<CString>& texts, unsigned long display);
// The lines into the text path of the shape, from the bottom of its canvas upwards, at the right edge for
// an alignment with bit 4, else at the left; the font height is a thirtieth of the canvas's larger side.
// Nothing without lines, a manager with a display window or a text style.
void BuildTextPath(CLQGraphicObjectBase& shape, const std::vector<CString>& lines, int align,
                   Gdiplus::GraphicsPath& path);

} // namespace GEOptimumPreview
