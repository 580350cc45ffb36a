#pragma once
// Adds the fill of closed figures to the line style: solid or hatched brushes (freed with DeleteBrush).

#include <lqdisplay/CLQGraphicObjectLineProperty.h>

#include <gdi/GdiplusBrush.h>

class LQDISPLAY_EXPORT CLQGraphicObjectFillProperty : public CLQGraphicObjectLineProperty
{
public:
    CLQGraphicObjectFillProperty();
    CLQGraphicObjectFillProperty(CLQGraphicObjectFillProperty& other);
    ~CLQGraphicObjectFillProperty() override;

    void DeleteBrush(Gdiplus::Brush* brush) { delete brush; }
    int IsSame(const CLQGraphicObjectFillProperty& other) const { return *this == other; }
    int operator==(const CLQGraphicObjectFillProperty& other) const;
    int operator!=(const CLQGraphicObjectFillProperty& other) const { return !(*this == other); }
    CLQGraphicObjectFillProperty& operator=(CLQGraphicObjectFillProperty& other);

protected:
    void Initialize() override;

public:
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    CLQGraphicObjectBaseProperty& operator=(CLQGraphicObjectBaseProperty& other) override;
    CLQGraphicObjectBaseProperty* GetClone() override;

    virtual void SetFill(int fill);
    virtual int IsFill() { return m_fill; }
    virtual void SetFillPattern(LQFillPattern pattern);
    virtual LQFillPattern GetFillPattern() { return m_fillPattern; }
    virtual void SetFillColor(DWORD color);
    virtual void SetFillColor(Gdiplus::Color color);
    virtual Gdiplus::Color GetFillColor() { return m_fillColor; }
    virtual void SetFillTransparent(BYTE alpha);
    virtual BYTE GetFillTransparent() { return m_fillColor.GetA(); }
    virtual void SetShowLine(int show);
    virtual int IsShowLine() { return m_showLine; }
    virtual void SetDefaultFill(int use);
    virtual int IsDefaultFill() { return m_defaultFill; }
    virtual void SetDefaultFillColor(DWORD color);
    virtual void SetDefaultFillColor(Gdiplus::Color color);
    virtual Gdiplus::Color GetDefaultFillColor() { return m_defaultFillColor; }
    virtual void SetHitTestInner(int inner) { m_hitTestInner = inner; }
    // 1 when hit-test inner is set or the figure is filled.
    virtual int IsHitTestInner() { return m_hitTestInner || IsFill() ? 1 : 0; }
    // Solid for pattern -1; a hatch of the pattern (a pattern no hatch has fills solid) in the fill
    // colour over transparent white otherwise.
    virtual Gdiplus::Brush* GetBrush();

private:
    void copyFill(const CLQGraphicObjectFillProperty& o);

    int m_fill = 0;
    LQFillPattern m_fillPattern = LQFP_SOLID;
    Gdiplus::Color m_fillColor;
    int m_showLine = 1;
    int m_defaultFill = 0;
    Gdiplus::Color m_defaultFillColor;
    int m_hitTestInner = 0;
};
