#pragma once
// GDI object handles: a process-wide table of objects reached by opaque handle values. Each kind of
// object (bitmap, device context, and later pens, brushes, fonts) derives from GdiObject and registers
// itself with GdiAddObject; DeleteObject and GetObjectA then work on every kind.

#include <gdi/gdilayer_export.h>

#include <win32/Types.h>

#include <memory>

using HGDIOBJ = void*;
struct HBITMAP__;
using HBITMAP = HBITMAP__*;
struct HDC__;
using HDC = HDC__*;
struct HPALETTE__;
using HPALETTE = HPALETTE__*;

// GetObjectType results.
constexpr DWORD OBJ_PEN = 1;
constexpr DWORD OBJ_BRUSH = 2;
constexpr DWORD OBJ_DC = 3;
constexpr DWORD OBJ_PAL = 5;
constexpr DWORD OBJ_FONT = 6;
constexpr DWORD OBJ_BITMAP = 7;
constexpr DWORD OBJ_REGION = 8;
constexpr DWORD OBJ_MEMDC = 10;

class GDILAYER_EXPORT GdiObject
{
public:
    virtual ~GdiObject();
    virtual DWORD Type() const = 0;
    // GetObjectA for this kind: the bytes written, or with a null buffer the bytes needed; 0 on failure.
    virtual int Describe(int size, void* buffer) const = 0;

    // Stock objects are never freed by DeleteObject and may be selected into many device contexts.
    bool m_stock = false;
    // Device contexts this object is selected into; DeleteObject refuses while it is nonzero.
    int m_selected = 0;
};

// Takes ownership and returns the new handle (never reused within the process).
GDILAYER_EXPORT HGDIOBJ GdiAddObject(std::unique_ptr<GdiObject> object);
// The object behind a live handle, or null. Meant for the GUI thread; the table itself is locked.
GDILAYER_EXPORT GdiObject* GdiFindObject(HGDIOBJ handle);
template <class T> T* GdiFindObjectAs(HGDIOBJ handle) { return dynamic_cast<T*>(GdiFindObject(handle)); }

// FALSE for a handle that is not live or an object still selected into a device context.
GDILAYER_EXPORT BOOL DeleteObject(HGDIOBJ handle);
GDILAYER_EXPORT int GetObjectA(HGDIOBJ handle, int size, LPVOID buffer);
inline int GetObject(HGDIOBJ handle, int size, LPVOID buffer) { return GetObjectA(handle, size, buffer); }
// 0 for a handle that is not live.
GDILAYER_EXPORT DWORD GetObjectType(HGDIOBJ handle);
