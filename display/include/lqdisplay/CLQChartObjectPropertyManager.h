#pragma once
// The reticle styles of the process: one style per reticle kind (its ID is the kind GUID) and the
// global show flag. The reticle managers share one instance; the program initializes it, stores it in
// its configuration ("Chart Object Property Manager") and edits it. The shared setters apply to the
// style of every listed kind; the getters read the cross-hair style (a fresh style's values without it).

#include <lqdisplay/lqdisplay_export.h>

#include <lqdisplay/CLQGraphicObjectPropertyPtrArray.h>
#include <lqdisplay/LQGraphicObjectStyles.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/CLQGUIDArray.h>
#include <lqdata/LQPointF.h>

#include <gdi/GdiplusColor.h>

#include <win32/RichEditFormat.h>
#include <win32/Types.h>

class CLQArchiveElement;
class CLQChartObjectBaseProperty;

class LQDISPLAY_EXPORT CLQChartObjectPropertyManager
{
public:
    CLQChartObjectPropertyManager();
    CLQChartObjectPropertyManager(const CLQChartObjectPropertyManager&) = delete;
    virtual ~CLQChartObjectPropertyManager();

    // Lists the eight kinds (once) and gives every listed kind without a style its default style; a
    // manager that held no style also shows the reticles. Nothing while initialized.
    void Initialize();
    // Deletes the styles and clears the initialized and show flags; the kind list stays.
    void RemoveAll();
    int IsInitialized() const { return m_initialized; }
    // Appends the style, taken over, unchecked; null is ignored.
    void AddProperty(CLQChartObjectBaseProperty* property);
    // The first style of the kind, or null.
    CLQChartObjectBaseProperty* GetDefaultProperty(const CLQGUID& kind);
    CLQGUIDArray& GetChartIDs() { return m_chartIds; }
    CLQGraphicObjectPropertyPtrArray& GetChartProperties() { return m_properties; }
    int IsShow() const { return m_show; }
    void SetShow(int show) { m_show = show; }
    // Equal show flags, and for each listed kind both hold equal styles of it.
    int operator==(CLQChartObjectPropertyManager& other);
    int operator!=(CLQChartObjectPropertyManager& other) { return !(*this == other); }

    // The defaults of each kind on a reticle style: font size and records.
    static void SetDefaultProperty(CLQGraphicObjectBaseProperty* property);
    static void SetCrossHairProperty(CLQGraphicObjectBaseProperty* property);
    static void SetAngleProperty(CLQGraphicObjectBaseProperty* property);
    static void SetCircleProperty(CLQGraphicObjectBaseProperty* property);
    static void SetRectProperty(CLQGraphicObjectBaseProperty* property);
    static void SetRadiusProperty(CLQGraphicObjectBaseProperty* property);
    static void SetGridProperty(CLQGraphicObjectBaseProperty* property);
    static void SetRadiusAngleProperty(CLQGraphicObjectBaseProperty* property);
    static void SetRadiusGridProperty(CLQGraphicObjectBaseProperty* property);

    void SetDefaultFont(const CHARFORMAT2A& format);
    void GetDefaultFont(CHARFORMAT2A& format);
    void SetDefaultFontSize(const CHARFORMAT2A& format);
    void GetDefaultFontSize(CHARFORMAT2A& format);
    void SetDefaultFontBold(int bold);
    int IsDefaultFontBold();
    void SetDefaultFontItalic(int italic);
    int IsDefaultFontItalic();
    void SetDefaultFontUnderline(int underline);
    int IsDefaultFontUnderline();
    void SetDefaultTextColor(Gdiplus::Color color);
    void SetDefaultTextColor(DWORD color);
    Gdiplus::Color GetDefaultTextColor();
    void SetDefaultTextAuto(int automatic);
    int IsDefaultTextAuto();
    void SetDefaultTextAlign(LQAlignStyle align);
    LQAlignStyle GetDefaultTextAlign();
    // The labels follow the line colour: the font colour is set as well.
    void SetDefaultLineColor(Gdiplus::Color color);
    void SetDefaultLineColor(DWORD color);
    Gdiplus::Color GetDefaultLineColor();
    void SetDefaultLineWeight(float weight);
    float GetDefaultLineWeight();
    void SetDefaultDashStyle(LQDashStyle style);
    LQDashStyle GetDefaultDashStyle();
    void SetDefaultOffset(LQPointF offset);
    LQPointF GetDefaultOffset();
    void SetDefaultDIMInterval(float interval);
    float GetDefaultDIMInterval();

    // A new default style of the kind (its ID the kind), owned by the caller; no records for a GUID
    // that is not a reticle kind.
    virtual CLQChartObjectBaseProperty* CreateProperty(const CLQGUID& kind);
    // 0 without "Chart Object Property Manager", changing nothing; otherwise the styles present
    // replace the held ones, kinds missing get their defaults, and 1.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);

protected:
    // Every listed kind without a style gets its default style.
    virtual void CheckValid();

public:
    virtual CLQChartObjectPropertyManager& operator=(CLQChartObjectPropertyManager& other);
    virtual CLQChartObjectPropertyManager* GetClone();

private:
    template <class F> void ForEachStyle(F f);
    CLQChartObjectBaseProperty* CrossHair();

    int m_initialized = 0;
    int m_show = 0;
    CLQGUIDArray m_chartIds;
    CLQGraphicObjectPropertyPtrArray m_properties;
};
