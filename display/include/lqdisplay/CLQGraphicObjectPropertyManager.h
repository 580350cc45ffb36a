#pragma once
// One default style property per object kind, keyed by the kind GUID the property carries as its ID, and
// application-wide style settings applied to every default property of the fitting class. The table is
// stored as the element "Graphic Properties". Derived managers fill the table in Initialize.

#include <lqdisplay/lqdisplay_export.h>

#include <lqdisplay/CLQGraphicObjectPropertyPtrArray.h>
#include <lqdisplay/LQGraphicObjectStyles.h>

#include <lqdata/CLQGUID.h>

#include <gdi/GdiplusColor.h>

#include <win32/RichEditFormat.h>
#include <win32/Types.h>

class CLQArchiveElement;

class LQDISPLAY_EXPORT CLQGraphicObjectPropertyManager
{
public:
    CLQGraphicObjectPropertyManager() = default;
    CLQGraphicObjectPropertyManager(const CLQGraphicObjectPropertyManager&) = delete;
    CLQGraphicObjectPropertyManager& operator=(const CLQGraphicObjectPropertyManager&) = delete;
    // Virtual (the other virtual operations keep their order), since engine managers derive from this
    // class and are destroyed through it.
    virtual ~CLQGraphicObjectPropertyManager();

    void RemoveAll();
    int IsLoaded() const { return m_loaded; }
    CLQGraphicObjectPropertyPtrArray& GetProperties() { return m_properties; }

protected:
    // Derived managers mark the table filled once their Initialize has run.
    void SetLoaded(int loaded) { m_loaded = loaded; }
    // The first property whose type has a bit of the mask, or null.
    CLQGraphicObjectBaseProperty* GetDefaultProperty(LQPropertyType mask);

public:
    virtual void Initialize() {}
    // A new property of the class the kind draws with, carrying the kind as its ID; null on failure.
    virtual CLQGraphicObjectBaseProperty* CreateProperty(const CLQGUID& kind);
    virtual CLQGraphicObjectBaseProperty* GetDefaultProperty(const CLQGUID& kind);
    virtual void SetUseSelectionPen(int use);
    virtual int IsUseSelectionPen();
    virtual void SetDefaultFont(const CHARFORMAT2A& format);
    virtual void GetDefaultFont(CHARFORMAT2A& format);
    virtual void SetDefaultFontSize(const CHARFORMAT2A& format);
    virtual void GetDefaultFontSize(CHARFORMAT2A& format);
    virtual void SetDefaultFontBold(int bold);
    virtual int IsDefaultFontBold();
    virtual void SetDefaultFontItalic(int italic);
    virtual int IsDefaultFontItalic();
    virtual void SetDefaultFontUnderline(int underline);
    virtual int IsDefaultFontUnderline();
    virtual void SetDefaultTextColor(DWORD color);
    virtual void SetDefaultTextColor(Gdiplus::Color color);
    virtual Gdiplus::Color GetDefaultTextColor();
    virtual void SetDefaultTextAuto(int automatic);
    virtual int IsDefaultTextAuto();
    virtual void SetDefaultTextAlign(LQAlignStyle align);
    virtual LQAlignStyle GetDefaultTextAlign();
    virtual void SetDefaultLineColor(DWORD color);
    virtual void SetDefaultLineColor(Gdiplus::Color color);
    virtual Gdiplus::Color GetDefaultLineColor();
    virtual void SetDefaultLineShow(int show);
    virtual int IsDefaultLineShow();
    virtual void SetDefaultFillColor(DWORD color);
    virtual void SetDefaultFillColor(Gdiplus::Color color);
    virtual Gdiplus::Color GetDefaultFillColor();
    virtual void SetDefaultFillShow(int show);
    virtual int IsDefaultFillShow();
    virtual void SetDefaultLineWeight(float weight);
    virtual float GetDefaultLineWeight();
    virtual void SetDefaultDashStyle(LQDashStyle style);
    virtual LQDashStyle GetDefaultDashStyle();
    virtual void SetDefaultArrowStyle(LQArrowStyle style);
    virtual LQArrowStyle GetDefaultArrowStyle();
    // 0 without "Graphic Properties" (the table stays); otherwise the table is replaced and loaded is 1.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);

private:
    template <class P, class F> void forEach(LQPropertyType mask, F f);

    int m_loaded = 0;
    CLQGraphicObjectPropertyPtrArray m_properties;
};
