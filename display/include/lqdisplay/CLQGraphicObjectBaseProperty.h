#pragma once
// The style of a graphic object, first class of the chain base -> line -> fill -> text box: name,
// visibility, line colour and weight, selection pen. It hands out new GDI+ pens for the owner's current
// selection state (the caller frees them with DeletePen), marks the owner's manager modified on changes,
// copies, compares and clones itself and writes itself into an archive element.
//
// Copies and comparisons across classes are sound: assigning from another class of the chain copies only
// the part both have, and properties of different classes compare unequal.

#include <lqdisplay/lqdisplay_export.h>

#include <lqdisplay/CLQSelectionPenStyle.h>
#include <lqdisplay/LQGraphicObjectStyles.h>

#include <lqdata/CLQGUID.h>

#include <gdi/GdiplusColor.h>
#include <gdi/GdiplusPen.h>

#include <mfc/CPen.h>
#include <mfc/CString.h>

#include <win32/Types.h>

class CLQArchiveElement;
class CLQGraphicObjectBase;

class LQDISPLAY_EXPORT CLQGraphicObjectBaseProperty
{
public:
    CLQGraphicObjectBaseProperty();
    CLQGraphicObjectBaseProperty(CLQGraphicObjectBaseProperty& other);

    void SetOwner(CLQGraphicObjectBase* owner) { m_owner = owner; }
    CLQGraphicObjectBase* GetOwner() const { return m_owner; }
    void SetPropertyType(LQPropertyType type) { m_propertyType = type; }
    LQPropertyType GetPropertyType() const { return m_propertyType; }
    void SetSelectionPenStyle(CLQSelectionPenStyle& style);
    CLQSelectionPenStyle& GetSelectionPenStyle() { return m_selectionPen; }
    void DeletePen(Gdiplus::Pen* pen) { delete pen; }
    void DeleteXORPen(CPen* pen);
    int operator==(const CLQGraphicObjectBaseProperty& other) const;
    int operator!=(const CLQGraphicObjectBaseProperty& other) const { return !(*this == other); }

    // Line weights outside [0, kMaxLineWeight] or not finite draw as 1 (a large finite one as the cap).
    static constexpr float kMaxLineWeight = 1000.0f;
    static float DrawableWeight(float weight);

    virtual ~CLQGraphicObjectBaseProperty();

protected:
    virtual void Initialize();

public:
    virtual void RemoveAll() {}
    virtual void SetName(CString name) { m_name = name; }
    virtual CString GetName() { return m_name; }
    virtual void SetComment(CString comment) { m_comment = comment; }
    virtual CString GetComment() { return m_comment; }
    virtual void SetID(const CLQGUID& id) { m_id = id; }
    virtual const CLQGUID& GetID() const { return m_id; }
    virtual CLQGUID& GetID() { return m_id; }
    virtual void SetShow(int show) { m_show = show; }
    virtual int IsShow() { return m_show; }
    virtual void SetFixed(int fixed) { m_fixed = fixed; }
    virtual int IsFixed() { return m_fixed; }
    virtual void SetLineXOR(int xorLine);
    virtual int IsLineXOR() { return m_lineXor; }
    // COLORREF; keeps the alpha of the line colour.
    virtual void SetLineColor(DWORD color);
    virtual void SetLineColor(Gdiplus::Color color);
    virtual Gdiplus::Color GetLineColor() { return m_lineColor; }
    virtual void SetLineWeight(float weight);
    virtual float GetLineWeight() { return m_lineWeight; }
    virtual void SetLineTransparent(BYTE alpha);
    virtual BYTE GetLineTransparent() { return m_lineColor.GetA(); }
    virtual void SetDefaultLine(int use);
    virtual int IsDefaultLine() { return m_defaultLine; }
    virtual void SetDefaultLineColor(DWORD color);
    virtual void SetDefaultLineColor(Gdiplus::Color color);
    virtual Gdiplus::Color GetDefaultLineColor() { return m_defaultLineColor; }

protected:
    virtual void SendMessageToOwner();
    virtual void SetModified(int modified);

public:
    virtual Gdiplus::Pen* GetPen();
    virtual CPen* GetXORPen();
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);
    virtual CLQGraphicObjectBaseProperty& operator=(CLQGraphicObjectBaseProperty& other);
    virtual CLQGraphicObjectBaseProperty* GetClone();

protected:
    // (alpha of current << 24) | the COLORREF's RGB.
    static Gdiplus::Color FromCOLORREF(DWORD color, Gdiplus::Color current);
    bool IsOwnerSelected() const;
    // The selection pen applies: in use, with an owner that is selected.
    bool UsesSelectionPen() const;

private:
    CLQGraphicObjectBase* m_owner = nullptr;
    LQPropertyType m_propertyType = LQPT_BASE;
    CString m_name;
    CString m_comment;
    CLQGUID m_id;
    int m_show = 1;
    int m_fixed = 0;
    int m_lineXor = 0;
    Gdiplus::Color m_lineColor;
    float m_lineWeight = 1.0f;
    int m_defaultLine = 0;
    Gdiplus::Color m_defaultLineColor;
    CLQSelectionPenStyle m_selectionPen;
};
