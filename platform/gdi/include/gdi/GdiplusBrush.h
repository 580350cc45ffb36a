#pragma once
// GDI+ brushes: solid colours and the hatch styles as 8 x 8 pixel patterns, fore colour on back colour.

#include <gdi/gdilayer_export.h>

#include <gdi/GdiplusColor.h>
#include <gdi/GdiplusStartup.h>

#include <QBrush>

namespace Gdiplus {

enum HatchStyle
{
    HatchStyleHorizontal = 0,
    HatchStyleVertical = 1,
    HatchStyleForwardDiagonal = 2,
    HatchStyleBackwardDiagonal = 3,
    HatchStyleCross = 4,
    HatchStyleDiagonalCross = 5,
    HatchStyle05Percent = 6,
    HatchStyle10Percent = 7,
    HatchStyle20Percent = 8,
    HatchStyle25Percent = 9,
    HatchStyle30Percent = 10,
    HatchStyle40Percent = 11,
    HatchStyle50Percent = 12,
    HatchStyle60Percent = 13,
    HatchStyle70Percent = 14,
    HatchStyle75Percent = 15,
    HatchStyle80Percent = 16,
    HatchStyle90Percent = 17,
    HatchStyleTotal = 53,
};

class GDILAYER_EXPORT Brush
{
public:
    virtual ~Brush() = default;
    virtual Brush* Clone() const = 0;
    Status GetLastStatus() const { return m_status; }
    virtual QBrush ToQBrush() const = 0;

protected:
    Status m_status = Ok;
};

class GDILAYER_EXPORT SolidBrush : public Brush
{
public:
    explicit SolidBrush(const Color& color) : m_color(color) {}
    Brush* Clone() const override { return new SolidBrush(*this); }
    Status GetColor(Color* color) const;
    Status SetColor(const Color& color);
    QBrush ToQBrush() const override;

private:
    Color m_color;
};

class GDILAYER_EXPORT HatchBrush : public Brush
{
public:
    // A style outside 0 .. HatchStyleTotal - 1 is InvalidParameter; such a brush fills with the fore
    // colour alone.
    HatchBrush(int style, const Color& foreColor, const Color& backColor = Color(Color::Black));
    Brush* Clone() const override { return new HatchBrush(*this); }
    int GetHatchStyle() const { return m_style; }
    Status GetForegroundColor(Color* color) const;
    Status GetBackgroundColor(Color* color) const;
    QBrush ToQBrush() const override;
    // Row bits of the 8 x 8 pattern, top row first, bit 7 the left pixel; false for an unknown style.
    static bool Pattern(int style, BYTE rows[8]);

private:
    int m_style;
    Color m_fore;
    Color m_back;
};

} // namespace Gdiplus
