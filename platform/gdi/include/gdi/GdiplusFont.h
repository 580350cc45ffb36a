#pragma once
// GDI+ fonts, families and string formats on QFont. Families named by the design map to the installed
// metric-compatible free fonts ("Arial" is Liberation Sans). Sizes are em heights in pixels.

#include <gdi/gdilayer_export.h>

#include <gdi/GdiObjects.h>
#include <gdi/GdiplusStartup.h>
#include <gdi/GdiplusTypes.h>

#include <QFont>
#include <QString>

namespace Gdiplus {

enum FontStyle
{
    FontStyleRegular = 0,
    FontStyleBold = 1,
    FontStyleItalic = 2,
    FontStyleBoldItalic = 3,
    FontStyleUnderline = 4,
    FontStyleStrikeout = 8,
};

enum Unit
{
    UnitWorld = 0,
    UnitDisplay = 1,
    UnitPixel = 2,
    UnitPoint = 3,
};

enum StringAlignment
{
    StringAlignmentNear = 0,
    StringAlignmentCenter = 1,
    StringAlignmentFar = 2,
};

class GDILAYER_EXPORT FontFamily
{
public:
    FontFamily() = default;
    // The installed family that stands for the name (the name itself when none is known).
    explicit FontFamily(const QString& name) : m_name(ResolveName(name)) {}
    static QString ResolveName(const QString& name);
    const QString& Name() const { return m_name; }
    BOOL IsAvailable() const { return m_name.isEmpty() ? 0 : 1; }

private:
    QString m_name;
};

class GDILAYER_EXPORT Font
{
public:
    // From a LOGFONTA: em size |lfHeight| pixels (a default size for 0), bold from weight 600 up, italic,
    // underline and strike-out flags; a face name without its terminating zero is cut at 32 bytes. A null
    // description gives an unavailable font (InvalidParameter).
    Font(HDC dc, const LOGFONTA* lf);
    // The font of a GDI font handle (InvalidParameter when it is none).
    Font(HDC dc, HFONT font);
    Font(const FontFamily* family, REAL emSize, INT style = FontStyleRegular, Unit unit = UnitPixel);

    Status GetLastStatus() const { return m_status; }
    BOOL IsAvailable() const { return m_status == Ok ? 1 : 0; }
    Status GetFamily(FontFamily* family) const;
    REAL GetSize() const { return m_size; }
    INT GetStyle() const { return m_style; }

    // The largest em size accepted; larger sizes are cut to it.
    static constexpr REAL kMaxEmSize = 1000.0f;

private:
    void fromLogFont(const LOGFONTA& lf);

    FontFamily m_family;
    REAL m_size = 0.0f;
    INT m_style = FontStyleRegular;
    Status m_status = Ok;
};

class GDILAYER_EXPORT StringFormat
{
public:
    StringFormat() = default;
    StringFormat* Clone() const { return new StringFormat(*this); }
    static const StringFormat* GenericDefault();
    Status SetAlignment(StringAlignment a);
    Status SetLineAlignment(StringAlignment a);
    StringAlignment GetAlignment() const { return m_alignment; }
    StringAlignment GetLineAlignment() const { return m_lineAlignment; }

private:
    StringAlignment m_alignment = StringAlignmentNear;
    StringAlignment m_lineAlignment = StringAlignmentNear;
};

} // namespace Gdiplus
