#pragma once
// The engine half of a coordinate-system (align) object: the datum the system defines, its own copy of the
// align tool it was made with (its name is the system's name), the colour it is drawn in and the drawing of
// its axes and axis names. The shape part of the same object is its display shape.
// Archive form: a child "Geometry Datum", a child "Align Tool" when there is a tool copy, "PCS Color" (int).

#include <gaugeengine/gaugeengine_export.h>

#include <lqmath/CLQGeometryDatum.h>

#include <lqdata/CLQGUID.h>

#include <mfc/CString.h>
#include <gdi/GdiObject.h>
#include <win32/Types.h>

namespace Gdiplus {
class Graphics;
class GraphicsPath;
} // namespace Gdiplus
class CGEMeasurePtrArray;
class CGETool;
class CLQArchiveElement;
class CLQGraphicObjectBase;

class GAUGEENGINE_EXPORT CGEAlignBase
{
public:
    // The machine datum, a random opaque colour, no shape, no tool copy.
    CGEAlignBase();
    CGEAlignBase(const CGEAlignBase& other);
    virtual ~CGEAlignBase();

    // Each align kind builds its datum from the measures here; 0 in the base.
    virtual int Process(CGEMeasurePtrArray& measures);
    // The display shape of a new copy of the whole object; null in the base.
    virtual CLQGraphicObjectBase* GetClone();
    // The datum, a clone of the other's tool copy when it has one (else the own copy stays) and the
    // colour; the display shape is not copied.
    virtual CGEAlignBase& operator=(const CGEAlignBase& other);
    // Both have a tool copy, the names are equal ignoring case, the datums and colours are equal. A system
    // without tool copy equals nothing, itself included.
    virtual int operator==(const CGEAlignBase& other) const;
    virtual int operator!=(const CGEAlignBase& other) const { return !(*this == other); }
    // A missing datum or colour keeps its value; a missing tool child gives a default tool copy. 1, or 0
    // for a null element.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);

    // The display shape's object id; nil without shape.
    void SetID(const CLQGUID& id);
    CLQGUID GetID() const;
    // The tool copy's identifier (the align kind); nil without one.
    CLQGUID GetAlignID() const;
    // Keeps a clone (none for null); the old copy is deleted.
    void SetAlignTool(const CGETool* tool);
    CGETool* GetAlignTool() const { return m_tool; }
    // The tool copy's name and bitmaps; nothing (empty, null) without a tool copy.
    void SetAlignName(const CString& name);
    CString GetAlignName() const;
    void SetAlignBitmap(HBITMAP bitmap, int large);
    // A new handle the caller deletes, or null.
    HBITMAP GetAlignBitmap(int large) const;
    void SetGeometryDatum(const CLQGeometryDatum& datum) { m_datum = datum; }
    const CLQGeometryDatum& GetGeometryDatum() const { return m_datum; }
    CLQGeometryDatum& GetGeometryDatum() { return m_datum; }
    void SetPCSColor(COLORREF color) { m_pcsColor = color; }
    COLORREF GetPCSColor() const { return m_pcsColor; }
    void SetGraphicObject(CLQGraphicObjectBase* shape) { m_shape = shape; }
    CLQGraphicObjectBase* GetGraphicObject() const { return m_shape; }
    // Deletes the tool copy.
    void RemoveAll();

protected:
    void Initialize();
    // The axes (lines through drawing points 0-1 and 2-3 of the display shape at the display scale) and
    // the axis names at the four points, in canvas pixels; both paths are emptied first.
    void PrepareDrawPathHelper(Gdiplus::GraphicsPath& axes, Gdiplus::GraphicsPath& names);
    // The axes with the shape's pen, the names with a 1-pixel blue pen.
    void DrawHelper(Gdiplus::Graphics& graphics, Gdiplus::GraphicsPath& axes, Gdiplus::GraphicsPath& names);

private:
    CLQGeometryDatum m_datum;
    COLORREF m_pcsColor = 0;
    CLQGraphicObjectBase* m_shape = nullptr;
    CGETool* m_tool = nullptr;
};
