/*
 * Describes fonts and text layout for GDI+ style drawing, mapping common Windows family names to
 * free substitutes. Fonts are built from a LOGFONTA, from a font handle whose LOGFONTA is read
 * back, or from a family and size. Bad input to a constructor is recorded in the font's status
 * instead of being thrown.
 */
#include <gdi/GdiplusFont.h>

#include <gdi/GdiObject.h>

#include <cmath>
#include <cstring>

namespace Gdiplus {

// Matching ignores case, so "ARIAL" gives Liberation Sans. Names not in the map pass through
// unchanged.
QString FontFamily::ResolveName(const QString& name)
{
    static const struct
    {
        const char* design;
        const char* installed;
    } kMap[] = {{"Arial", "Liberation Sans"},
                {"Helvetica", "Liberation Sans"},
                {"Times New Roman", "Liberation Serif"},
                {"Courier New", "Liberation Mono"},
                {"Tahoma", "DejaVu Sans"},
                {"MS Sans Serif", "DejaVu Sans"},
                {"Microsoft Sans Serif", "DejaVu Sans"}};
    if (name.isEmpty())
        return QStringLiteral("Liberation Sans");
    for (const auto& m : kMap)
        if (name.compare(QLatin1String(m.design), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(m.installed);
    return name;
}

void Font::fromLogFont(const LOGFONTA& lf)
{
    // The length is bounded because a name that fills the whole array has no terminator.
    const std::size_t n = strnlen(lf.lfFaceName, LF_FACESIZE);
    m_family = FontFamily(QString::fromUtf8(lf.lfFaceName, static_cast<qsizetype>(n)));
    // The sign of the height is dropped: -16 and 16 both give size 16. Converting to double first
    // keeps the most negative LONG from overflowing.
    const double h = std::abs(static_cast<double>(lf.lfHeight));
    // Height 0 asks for a default size, here 13.
    m_size = h == 0 ? 13.0f : static_cast<REAL>(std::min<double>(h, kMaxEmSize));
    m_style = (lf.lfWeight >= 600 ? FontStyleBold : 0) | (lf.lfItalic ? FontStyleItalic : 0) |
              (lf.lfUnderline ? FontStyleUnderline : 0) | (lf.lfStrikeOut ? FontStyleStrikeout : 0);
    m_status = Ok;
}

Font::Font(HDC, const LOGFONTA* lf)
{
    if (!lf) {
        m_status = InvalidParameter;
        return;
    }
    fromLogFont(*lf);
}

Font::Font(HDC, HFONT font)
{
    LOGFONTA lf{};
    // The exact size check also turns away other objects: a pen handle, for instance, describes
    // itself with a smaller structure.
    if (!font || GetObjectA(font, sizeof(lf), &lf) != sizeof(lf)) {
        m_status = InvalidParameter;
        return;
    }
    fromLogFont(lf);
}

Font::Font(const FontFamily* family, REAL emSize, INT style, Unit)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    if (!family || !(emSize > 0)) {
        m_status = InvalidParameter;
        return;
    }
    m_family = *family;
    m_size = std::min(emSize, kMaxEmSize);
    m_style = style;
}

Status Font::GetFamily(FontFamily* family) const
{
    if (!family)
        return InvalidParameter;
    *family = m_family;
    // The family is copied out even when the font is invalid, so callers must check the status.
    return m_status;
}

// One shared object that callers must not delete.
const StringFormat* StringFormat::GenericDefault()
{
    static const StringFormat kDefault;
    return &kDefault;
}

Status StringFormat::SetAlignment(StringAlignment a)
{
    if (a < StringAlignmentNear || a > StringAlignmentFar)
        return InvalidParameter;
    m_alignment = a;
    return Ok;
}

Status StringFormat::SetLineAlignment(StringAlignment a)
{
    if (a < StringAlignmentNear || a > StringAlignmentFar)
        return InvalidParameter;
    m_lineAlignment = a;
    return Ok;
}

} // namespace Gdiplus
