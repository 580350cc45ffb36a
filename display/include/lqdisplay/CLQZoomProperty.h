#pragma once
// Settings of the magnifier: the zoom index into a list of factors and the frame line colour.
// Stored as the child "Zoom Property"; the factor list itself is not stored.

#include <lqdisplay/lqdisplay_export.h>

#include <lqdata/CLQIntArray.h>

#include <gdi/GdiplusColor.h>

class CLQArchiveElement;

class LQDISPLAY_EXPORT CLQZoomProperty
{
public:
    CLQZoomProperty();
    CLQZoomProperty(const CLQZoomProperty& other);
    virtual ~CLQZoomProperty();

    // Defaults, and the factors 2..10 appended to the list.
    virtual void Initialize();
    // Empties the factor list.
    virtual void RemoveAll();
    // 0 when the child is absent; otherwise the record is reset before reading.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);
    // Copies index, line XOR and colours; the list becomes the default one.
    virtual const CLQZoomProperty& operator=(const CLQZoomProperty& other);
    // Compares index, line XOR and colours, not the list.
    virtual int operator==(const CLQZoomProperty& other) const;
    virtual int operator!=(const CLQZoomProperty& other) const { return !(*this == other); }
    virtual CLQZoomProperty* GetClone();

    void SetZoomIndex(int v) { m_zoomIndex = v; }
    int GetZoomIndex() const { return m_zoomIndex; }
    // The factor at the zoom index, 10 outside the list.
    int GetZoomScale() const;
    CLQIntArray& GetZoomScales() { return m_zoomScales; }
    void SetLineXOR(int v) { m_lineXOR = v; }
    int IsLineXOR() const { return m_lineXOR; }
    // Also sets line XOR: 1 for opaque black, else 0.
    void SetLineColor(Gdiplus::ARGB v);
    Gdiplus::ARGB GetLineColor() const { return m_lineColor; }
    void SetDefaultLineColor(Gdiplus::ARGB v) { m_defaultLineColor = v; }
    Gdiplus::ARGB GetDefaultLineColor() const { return m_defaultLineColor; }

private:
    int m_zoomIndex = 1;
    CLQIntArray m_zoomScales;
    int m_lineXOR = 1;
    Gdiplus::ARGB m_lineColor = 0xFF000000;
    Gdiplus::ARGB m_defaultLineColor = 0xFF000000;
};
