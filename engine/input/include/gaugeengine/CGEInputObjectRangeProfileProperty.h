#pragma once
// The record of the profile scans: the colours of the marks of included points (the result colour) and
// of excluded points ("Exclude Color", "Default Exclude", "Default Exclude Color" in the child "Input
// Object Range Profile Property"), and the guide pen.

#include <gaugeengine/CGEInputObjectLineProfileProperty.h>

class GAUGEENGINE_EXPORT CGEInputObjectRangeProfileProperty : public CGEInputObjectLineProfileProperty
{
public:
    CGEInputObjectRangeProfileProperty();
    CGEInputObjectRangeProfileProperty(CGEInputObjectRangeProfileProperty& other);

    void SetIncludeColor(Gdiplus::Color color) { SetResultColor(color); }
    void SetIncludeColor(COLORREF color) { SetResultColor(color); }
    Gdiplus::Color GetIncludeColor() const { return GetResultColor(); }
    // Sets "Default Exclude" to whether the colour now equals the default exclude colour.
    void SetExcludeColor(Gdiplus::Color color);
    // Red, green and blue from the COLORREF, the alpha kept.
    void SetExcludeColor(COLORREF color);
    Gdiplus::Color GetExcludeColor() const { return m_excludeColor; }
    void SetDefaultExclude(int use) { m_defaultExclude = use; }
    int IsDefaultExclude() const { return m_defaultExclude; }
    void SetDefaultExcludeColor(Gdiplus::Color color) { m_defaultExcludeColor = color; }
    void SetDefaultExcludeColor(COLORREF color);
    Gdiplus::Color GetDefaultExcludeColor() const { return m_defaultExcludeColor; }
    int IsSame(const CGEInputObjectRangeProfileProperty& other) const;

protected:
    void Initialize() override;
    int IsSameLevels(const CGEInputObjectBaseProperty& other) const override;

public:
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    CLQGraphicObjectBaseProperty& operator=(CLQGraphicObjectBaseProperty& other) override;
    CLQGraphicObjectBaseProperty* GetClone() override;
    using CGEInputObjectLineProfileProperty::operator=;

    // New pens the caller frees with DeletePen: include is the result pen; exclude is width 1 in the
    // default exclude colour while "Default Exclude" is set; guide is half-transparent red, 3 wide, dashed.
    virtual Gdiplus::Pen* GetIncludePen() { return GetResultPen(); }
    virtual Gdiplus::Pen* GetExcludePen();
    virtual Gdiplus::Pen* GetGuidePen();

    // Opaque green.
    static constexpr Gdiplus::Color kDefaultExcludeColor{255, 0, 255, 0};

private:
    Gdiplus::Color m_excludeColor = kDefaultExcludeColor;
    int m_defaultExclude = 1;
    Gdiplus::Color m_defaultExcludeColor = kDefaultExcludeColor;
};
