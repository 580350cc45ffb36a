#pragma once
// The engine half of every input object, the probes placed on the image (click points, edge probes,
// profile scans, cross-hair points, key-in). Input objects derive from this class first and from their
// display shape class second. It keeps the device points the probe found (each with an include flag), a
// stack of positions for the cross-hair kinds, the paths that mark included and excluded points, the
// probe's best-fit settings and a small on-image menu of commands. The input kinds override its virtual
// operations in place, so their order is fixed.
//
// Archive form: a child "Input Tool" when there is a tool copy, a child "Result Points", "Result Stacks"
// (3-D point array), a child "Best Fit Info Ver. 2" when there is best-fit info.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEDevicePoint.h>
#include <gaugeengine/CGEDevicePointRefArray.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/CLQUIntArray.h>
#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPoint3DArray.h>
#include <lqdata/LQPointF.h>
#include <lqdata/LQRectF.h>
#include <lqdata/LQRectFArray.h>

#include <gdi/GdiObject.h>
#include <mfc/CString.h>
#include <win32/Types.h>

class CDC;
class CGEBestFitInfo;
class CGETool;
class CLQArchiveElement;
class CLQGraphicObjectBase;

namespace Gdiplus {
class Graphics;
class GraphicsPath;
} // namespace Gdiplus

class GAUGEENGINE_EXPORT CGEInputBase
{
public:
    CGEInputBase();
    // A default base, then the virtual operator=.
    CGEInputBase(CGEInputBase& other);

    virtual ~CGEInputBase();
    virtual void AddResultPoint(CGEDevicePoint& point);
    // Included.
    virtual void AddResultPoint(LQPoint3D point);
    // Before `index` when it is below the count; otherwise nothing.
    virtual void InsertResultPoint(CGEDevicePoint& point, int index);
    virtual void SetResultPoint(CGEDevicePoint& point, int index);
    // Past the end: this object's default point (origin, not included), reset on every such call, so
    // writing to it changes no result point.
    virtual CGEDevicePoint& GetResultPoint(int index);
    virtual int DeleteResultPoint(int index);
    // Also empties the three paths.
    virtual void ResetResultPoints();
    virtual int GetResultPointCount(int includedOnly);
    virtual CGEDevicePointRefArray& GetResultPointArray();
    // Nothing stored in the base: 0.
    virtual int AddResultStack(LQPoint3D point);
    virtual int GetResultStackCount();
    virtual int GetResultStackMinCount();
    virtual LQPoint3DArray& GetResultStackArray();

protected:
    // Each replaces its path with a new empty one.
    virtual void CreateResultPath();
    virtual void CreateIncludePath();
    virtual void CreateExcludePath();
    virtual void DeleteResultPath();
    virtual void DeleteIncludePath();
    virtual void DeleteExcludePath();

public:
    // Empties out, then the included result points times scale; out's count.
    virtual int PrepareResultPoints(LQPoint3DArray& out, double scale);
    // Asks the display shape to prepare its drawing path.
    virtual void PrepareInputPath();
    // A cross at the image pixel of every included result point (zoomed), into the result path.
    virtual void PrepareResultPath();
    // The same crosses for every result point, into the include or the exclude path by its flag.
    virtual void PrepareProfilePath();
    // The path's segments (points 2k to 2k+1) with a 1-pixel pen of the include (exclude) colour.
    virtual void DrawIncludePath(CDC& dc);
    virtual void DrawExcludePath(CDC& dc);

protected:
    // The item texts' outlines into path, one item below the other, and the hit rectangles; shows the
    // menu. Nothing without a path or a display shape.
    virtual void PrepareMenuPath(Gdiplus::GraphicsPath* path);
    // The menu box, the highlighted item and the texts at the placed menu origin, when the menu is shown.
    virtual void DrawMenuPath(Gdiplus::Graphics& graphics, Gdiplus::GraphicsPath* path, float scale);

public:
    // The index of the item under the point (image pixels times scale), or -1; the previous highlight
    // moves to the backup menu.
    virtual int HitTestMenu(const LQPointF& point, float scale);
    // 0 outside the list.
    virtual unsigned int GetInputMenuID(int index);
    virtual int GetInputMenu();
    virtual int GetBackupMenu();
    virtual void SetActiveMenu(int active);
    virtual int IsActiveMenu();
    virtual int AutoRange();
    virtual int PreProcess();
    // Resets the result points: 1. Each input kind searches its points here.
    virtual int Process();
    virtual int UpdateBestFit(int);
    virtual int UpdateDistance(int);
    virtual int OutlierRemove(int);
    virtual int ChangeDirection();
    virtual int UpdateDisplay();
    // Replaces the held info by a default one.
    virtual void CreateBestFitInfo();
    virtual void DeleteBestFitInfo();
    // A copy of the argument; null deletes the held info.
    virtual void SetBestFitInfo(CGEBestFitInfo* info);
    // RemoveAll, then the stored form; makes the three paths and a best-fit info. 1, 0 for a null element.
    virtual int Read(CLQArchiveElement* element);
    // 1, 0 for a null element.
    virtual int Write(CLQArchiveElement* element);
    // Tool copy, result points and stack, paths, best-fit info and menu ids; not the display shape or the
    // menu's geometry and state.
    virtual CGEInputBase& operator=(CGEInputBase& other);
    // The display shape of a copy of the whole object; null in the base.
    virtual CLQGraphicObjectBase* GetClone();

    void SetGraphicObject(CLQGraphicObjectBase* shape) { m_shape = shape; }
    CLQGraphicObjectBase* GetGraphicObject() const { return m_shape; }
    // The display shape's object id (nothing, or null id, without a shape).
    void SetID(const CLQGUID& id);
    CLQGUID GetID() const;
    // The tool copy's identifier (the input kind); the null id without a tool copy.
    CLQGUID GetInputID() const;
    // Keeps a clone (none for null).
    void SetInputTool(const CGETool* tool);
    CGETool* GetInputTool() const { return m_tool; }
    // The tool copy's name and bitmaps; nothing (empty, null) without one.
    void SetInputName(const CString& name);
    CString GetInputName() const;
    void SetInputBitmap(HBITMAP bitmap, int large);
    HBITMAP GetInputBitmap(int large) const;
    CGEBestFitInfo* GetBestFitInfo() const { return m_bestFit; }
    // Deletes the tool copy, the paths and the best-fit info, empties the points, the stack and the menu
    // items; the menu state values stay.
    void RemoveAll();

    // Read-only views for drawing and tests; null when the path does not exist.
    const Gdiplus::GraphicsPath* GetResultPath() const { return m_resultPath; }
    const Gdiplus::GraphicsPath* GetIncludePath() const { return m_includePath; }
    const Gdiplus::GraphicsPath* GetExcludePath() const { return m_excludePath; }
    // Item hit rectangles and the whole menu, relative to the menu origin.
    const LQRectFArray& GetMenuRects() const { return m_menuRects; }
    const LQRectF& GetMenuArea() const { return m_menuArea; }

    // Cross size of a point mark at zoom 1 (pixels).
    static constexpr float kMarkSize = 16.0f;

protected:
    void Initialize();
    void DeleteInputTool();
    // The input kinds fill the menu items (string ids, also the commands) and place the menu (image
    // pixels).
    CLQUIntArray& GetInputMenuIDs() { return m_menuIds; }
    void SetMenuPosition(const LQPointF& position) { m_menuPosition = position; }
    LQPointF GetMenuPosition() const { return m_menuPosition; }
    // The menu origin in window pixels: the position times the zoom scale, kept inside the display
    // window's client area when there is one.
    LQPointF GetMenuOrigin(float scale) const;

private:
    int IsValidResultPoints(int index) const;
    // Crosses for the result points into the include path (and the others into the exclude path when
    // given); includedOnly skips excluded points.
    void AddPointMarks(Gdiplus::GraphicsPath* include, Gdiplus::GraphicsPath* exclude);
    void DrawMarks(CDC& dc, const Gdiplus::GraphicsPath* path, int include);

    CGETool* m_tool = nullptr;
    CLQGraphicObjectBase* m_shape = nullptr;
    CGEDevicePointRefArray m_resultPoints;
    LQPoint3DArray m_resultStack;
    Gdiplus::GraphicsPath* m_resultPath = nullptr;
    Gdiplus::GraphicsPath* m_includePath = nullptr;
    Gdiplus::GraphicsPath* m_excludePath = nullptr;
    CGEBestFitInfo* m_bestFit = nullptr;
    CLQUIntArray m_menuIds;
    LQRectFArray m_menuRects;
    LQRectF m_menuArea;
    LQPointF m_menuPosition;
    int m_inputMenu = -1;
    int m_backupMenu = -1;
    int m_activeMenu = 0;
    CGEDevicePoint m_defaultPoint;
};
