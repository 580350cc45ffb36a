#pragma once
// The drawing surface of the diagram pane: the engine's measure and coordinate-system objects on a fixed
// 1000 x 1000 canvas without an image, laid out in the active part coordinate system, with the part axes,
// the stage marker, the stacked cross-hair positions and the device points of the measure in progress
// drawn over them. It is the receive window of the measure-object manager: selections are mirrored into
// the result windows and overlapping objects are picked from a menu. The style operations restyle the
// selected measure objects for the main frame's format controls.

#include <lqdisplay/CLQDisplayWnd.h>
#include <lqdisplay/LQGraphicObjectStyles.h>

#include <lqdata/LQPointF.h>
#include <lqdata/LQRectF.h>

#include <win32/RichEditFormat.h>
#include <win32/Types.h>

class CGEAlignObjectManager;
class CGEMeasureObjectManager;
class CLQGraphicObjectBaseProperty;
class CLQGraphicObjectPtrArray;

class CGVLDiagramDisplayWnd : public CLQDisplayWnd
{
public:
    static constexpr int kCanvasSide = 1000;
    static constexpr UINT_PTR kZoomRestoreTimer = 101;
    static constexpr UINT kZoomRestoreElapse = 2500;
    static constexpr float kZoomStep = 0.8f;
    static constexpr float kZoomMax = 8.0f;
    static constexpr float kZoomMin = 0.01f;
    // Above this many objects the measure objects are drawn without anti-aliasing.
    static constexpr int kQualityLimit = 300;
    // The texts of the overlapped-objects menu items.
    static constexpr UINT kSelectPrefixString = 24730;
    static constexpr UINT kUnselectPrefixString = 24731;

    CGVLDiagramDisplayWnd();
    ~CGVLDiagramDisplayWnd() override;

    // The managers shown; null before the window is created.
    CGEMeasureObjectManager* GetMeasureObjectManager() const { return m_pMeasureManager; }
    CGEAlignObjectManager* GetAlignObjectManager() const { return m_pAlignManager; }
    // TRUE when the measure-object manager has a selected object.
    BOOL HasSelection() const;

    // Refits the canvas scale to the measures and the stage position. With reset FALSE nothing happens
    // while the stage (in the active part coordinate system) lies inside the layout extent; otherwise the
    // extent grows to take in the new bound and the stage. With reset TRUE the extent is the bound and the
    // stage only. Always 1.
    int FitDiagram(BOOL reset);
    // Device units in the active part coordinate system; empty until the first fit.
    const LQRectF& GetLayoutExtent() const { return m_layoutExtent; }

    // One zoom step in or out about the window centre; the diagram zoom setting is not written (the
    // pane's zoom commands write it).
    void ZoomStep(BOOL in);

    // Style of the selected measure objects. Getters set the output to its initial value, then answer
    // from the last selected object whose style carries the kind; FALSE when none does. Setters change
    // every selected object's style of the kind, repaint when one changed, and return TRUE then.
    BOOL GetSelectedFont(CHARFORMAT2A& format);
    BOOL GetSelectedFontSize(CHARFORMAT2A& format);
    BOOL IsSelectedFontBold(int& bold);
    BOOL IsSelectedFontItalic(int& italic);
    BOOL IsSelectedFontUnderline(int& underline);
    BOOL GetSelectedAlignStyle(int& align);
    // -1 first; COLORREF (0x00BBGGRR).
    BOOL GetSelectedFontColor(COLORREF& color);
    // 1 when the line (of a filled shape: its outline; otherwise the shape) is not shown.
    BOOL IsSelectedLineHidden(int& hidden);
    BOOL IsSelectedFillHidden(int& hidden);
    BOOL GetSelectedLineWeight(float& weight);
    BOOL GetSelectedLineColor(COLORREF& color);
    BOOL GetSelectedDashStyle(int& style);
    BOOL GetSelectedFillColor(COLORREF& color);

    BOOL SetSelectedFont(const CHARFORMAT2A& format);
    BOOL SetSelectedFontSize(const CHARFORMAT2A& format);
    BOOL SetSelectedFontBold(BOOL bold);
    BOOL SetSelectedFontItalic(BOOL italic);
    BOOL SetSelectedFontUnderline(BOOL underline);
    BOOL SetSelectedAlignStyle(LQAlignStyle align);
    // Also turns the XOR drawing of the text off.
    BOOL SetSelectedFontColor(COLORREF color);
    BOOL SetSelectedFontXOR(BOOL xorFont);
    // Also turns the fill on.
    BOOL SetSelectedFillColor(COLORREF color);
    BOOL SetSelectedFillHidden(BOOL hide);
    // The line setters record the new line style on the recorded steps of the changed measures; the
    // colour, weight and dash setters show the line first.
    BOOL SetSelectedLineHidden(BOOL hide);
    BOOL SetSelectedLineColor(COLORREF color);
    BOOL SetSelectedLineWeight(float weight);
    BOOL SetSelectedDashStyle(LQDashStyle style);

    // Draws the axes, the stage marker, the stacked cross-hair positions and the device points of the
    // measure in progress; the DC's origin is the canvas origin, coordinates are canvas x zoom.
    void DrawRemainder(CDC* dc, const LQRect& rect) override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    int OnCreate(CREATESTRUCT* createStruct) override;
    void OnDestroy() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnTimer(UINT_PTR id) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnRButtonUp(UINT nFlags, CPoint point) override;

    // The messages of the measure-object manager; each answers 0.
    LRESULT OnObjectsSelected(CLQGraphicObjectPtrArray* objects);
    LRESULT OnObjectsUnselected(CLQGraphicObjectPtrArray* objects);
    LRESULT OnObjectsOverlapped(CLQGraphicObjectPtrArray* objects);

private:
    // The stage position in the active part coordinate system.
    LQPointF StagePosition() const;
    // Walks the selected objects' styles (getters: last to first, until `visit` returns true; setters:
    // first to last, all of them) whose property type carries `kind` (0: any style).
    template <class Property, class Visit> BOOL ReadSelectedStyle(int kind, Visit visit);
    template <class Property, class Change>
    BOOL ChangeSelectedStyle(int kind, bool recordLine, Change change);

    CGEMeasureObjectManager* m_pMeasureManager = nullptr;
    CGEAlignObjectManager* m_pAlignManager = nullptr;
    LQRectF m_layoutExtent;
};
