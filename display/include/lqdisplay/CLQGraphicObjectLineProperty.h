/*
 * Holds five stroke settings behind virtual getters and setters, and overrides the base's pen
 * creation, reading, writing, assignment and cloning so that code holding a base reference reaches
 * the versions declared here.
 */
#pragma once
// Adds line style, dash and arrow caps to the base style; its pens carry the dash and the caps.

#include <lqdisplay/CLQGraphicObjectBaseProperty.h>

class LQDISPLAY_EXPORT CLQGraphicObjectLineProperty : public CLQGraphicObjectBaseProperty
{
public:
    CLQGraphicObjectLineProperty();
    CLQGraphicObjectLineProperty(CLQGraphicObjectLineProperty& other);
    ~CLQGraphicObjectLineProperty() override;

    int IsSame(const CLQGraphicObjectLineProperty& other) const { return *this == other; }
    // Not virtual: the static type picks the comparison, so two fill properties compared through
    // line references get this operator, not the fill one. IsSame and != both rest on it.
    int operator==(const CLQGraphicObjectLineProperty& other) const;
    int operator!=(const CLQGraphicObjectLineProperty& other) const { return !(*this == other); }
    // Takes a non-const reference, so a const object or a temporary cannot be the source.
    CLQGraphicObjectLineProperty& operator=(CLQGraphicObjectLineProperty& other);

protected:
    void Initialize() override;

public:
    Gdiplus::Pen* GetPen() override;
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    // Virtual counterpart of the overload above, chosen when the source is known only as a base
    // property.
    CLQGraphicObjectBaseProperty& operator=(CLQGraphicObjectBaseProperty& other) override;
    CLQGraphicObjectBaseProperty* GetClone() override;

    virtual void SetLineStyle(LQLineStyle style);
    virtual LQLineStyle GetLineStyle() { return m_lineStyle; }
    virtual void SetDashStyle(LQDashStyle style);
    virtual LQDashStyle GetDashStyle() { return m_dashStyle; }
    virtual void SetLineCap(LQLineCap cap);
    virtual LQLineCap GetLineCap() { return m_lineCap; }
    virtual void SetDashCap(LQDashCap cap);
    virtual LQDashCap GetDashCap() { return m_dashCap; }
    virtual void SetArrowStyle(LQArrowStyle style);
    virtual LQArrowStyle GetArrowStyle() { return m_arrowStyle; }

private:
    void copyLine(const CLQGraphicObjectLineProperty& o);

    // These initializers run before the constructor's body.
    LQLineStyle m_lineStyle = LQLS_DEFAULT;
    LQLineCap m_lineCap = LQLC_DEFAULT;
    LQDashStyle m_dashStyle = LQDS_SOLID;
    LQDashCap m_dashCap = LQDC_DEFAULT;
    LQArrowStyle m_arrowStyle = LQAS_DEFAULT;
};
