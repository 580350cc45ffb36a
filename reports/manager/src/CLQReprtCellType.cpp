/*
 * Parses a cell specification into a name, a kind and a scale, and fits an image into a cell
 * rectangle with its proportions kept.
 */
#include <lqreportmanager/CLQReprtCellType.h>

#include <lqbase/CLQString.h>

CLQReprtCellType::CLQReprtCellType(const CString& spec)
{
    const int colon = spec.Find(':');
    if (colon < 0) {
        m_strCellName = spec;
        m_nType = LQCELL_SINGLE;
        return;
    }
    const CString left = spec.Left(colon);
    // "B3:" names the single cell B3, "B3:D9" stays whole as a range, and "B3:50%" is cell B3 with
    // scale 0.5.
    const CString right = spec.Mid(colon + 1);
    const int percent = right.Find('%');
    if (right.IsEmpty()) {
        m_strCellName = left;
        m_nType = LQCELL_SINGLE;
    } else if (percent < 0) {
        m_strCellName = spec;
        m_nType = LQCELL_RANGE;
    } else {
        m_strCellName = left;
        m_nType = LQCELL_SINGLE;
        m_fScale = static_cast<float>(CLQString::StringToInt(right.Left(percent))) * 0.01f;
    }
}

LQRectF CLQReprtCellType::GetFitRect(const LQRectF& cell, int width, int height) const
{
    if (cell.Width * cell.Height == 0.0f)
        return LQRectF();
    if (width == 0 && height == 0)
        return cell;
    LQRectF fit = cell;
    const double w = width;
    const double h = height;
    // Cross-multiplied aspects: no division by a zero extent.
    if (w * cell.Height < cell.Width * h) {
        // The image is relatively narrower than the cell, so height limits it. A 200 by 200 image
        // in a 100 by 50 cell becomes 50 wide and moves right by 25.
        fit.Width = static_cast<float>(w * cell.Height / h);
        fit.X = cell.X + (cell.Width - fit.Width) / 2.0f;
    } else {
        fit.Height = static_cast<float>(h * cell.Width / w);
        fit.Y = cell.Y + (cell.Height - fit.Height) / 2.0f;
    }
    return fit;
}
