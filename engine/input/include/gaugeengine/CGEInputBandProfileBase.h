#pragma once
// What the arc and circle profiles share: a band of two edges at radius 1 and radius 2, symmetric about
// the arc or circle of radius R on its display shape, scanned radially for one edge point per profile.
// Control points (image pixels), 3 x ends when complete: the `ends` points that give the arc or circle,
// the same moved along their radius to radius 1, then to radius 2; handle 2 x ends - 1 opens the band
// while creating. Which edge holds which points carries the scan direction.
//
// Archive keys of the class's child (after the input base's part): "Center Point" (a float point; a
// double point written by earlier versions reads too), "Radius 1", "Radius 2", then the class's own.
//
// Instantiated for the arc and the circle shape only (CGEInputBandProfileBase.cpp).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEInputProfileBase.h>

#include <lqdata/LQPointF.h>
#include <lqdata/LQPointFArray.h>
#include <lqdata/LQRect.h>
#include <lqdata/LQRectF.h>

#include <vector>

class CLQArchiveElement;
class CLQGraphicObjectManager;
class CLQProfileManager;
class CLQProfileManagerInfo;

template <class Shape>
class GAUGEENGINE_EXPORT CGEInputBandProfileBase : public CGEInputProfileBase, public Shape
{
public:
    // Input side.
    // Scans the band (0 when it cannot: incomplete, no record, no tracker, equal edge distances, no band
    // 5 pixels wide), fits and cleans the points and builds the menu; 1 also when no edge point was found.
    int Process() override;
    // Swaps the band's two edges, which reverses every profile; the radii change with them. 1, or 0
    // while incomplete.
    int ChangeDirection() override;
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    // The arc or circle moved: centre and radius anew, the band's width kept.
    virtual void MovePositionControlHandle();
    // A band edge dragged to position: the band stays symmetric about the arc or circle.
    virtual void MoveSizeControlHandle(int handle, LQPointF position);

    // Shape side.
    // When complete: the band edges (XOR in NOT mode with the XOR pen, or the pen) and the radial lines
    // with arrow heads in the scan direction (or the arrow pen); the result with the guide pen, the
    // marks and the menu. While creating, the figure path only.
    void Draw(Gdiplus::Graphics& g, float scale) override;
    void MoveControlHandleOffset(int handle, LQPointF offset) override;
    // The shape moves and the centre with it.
    void MoveOffset(LQPointF offset) override;
    // While creating, the probe's creation cursor; once finished, the handle's cursor within 4 pixels of
    // a control point, else the select-and-move cursor.
    int OnSetCursor(const LQPointF& point) override;
    int OnCreate() override;
    int OnPrePosChange() override;
    int OnPosChanged(LQRect bounds) override;

    LQPointF GetCenter() const { return m_centre; }
    float GetRadius1() const { return m_radius1; }
    float GetRadius2() const { return m_radius2; }
    float GetHalfWidth() const { return m_halfWidth; }

protected:
    // The scan compares the distances of the control points edge1 and edge2 (one on each edge) from
    // the centre.
    CGEInputBandProfileBase(CLQGraphicObjectManager* manager, int ends, int edge1, int edge2);

    // The property, the band cleared, the handle count, the result, mark and menu paths, the best-fit
    // record and the tool of the kind.
    void InitializeBand(CLQGraphicObjectBaseProperty& property);
    // The centre and band of other.
    void CopyBand(const CGEInputBandProfileBase& other);
    // The shape's copy: the input base, the shape and the band of other.
    void AssignBandShape(CGEInputBandProfileBase& other);
    // The points of the two edges at radius 1 and radius 2 along the radii through the first ends points.
    void PlaceBand();

    // Centre (and the class's angles) of the arc or circle of the first points, its radius R; 0 and
    // nothing changed when there is none.
    virtual int BandOfPoints(float& R) = 0;
    // With the scan-LD option: the band fitted to the image by the profile manager.
    virtual void FitBandToImage(CLQProfileManager& profiles, CLQProfileManagerInfo& info) = 0;
    // The profiles across the band into found, d1 and d2 the (different) distances of the scan's edge
    // points; 0 when the band cannot be scanned.
    virtual int ScanBand(CLQProfileManager& profiles, CLQProfileManagerInfo& info, float d1, float d2,
                         LQPointFArray& found) = 0;
    // One of the first points moved while creating.
    virtual void MoveEndWhileCreating(int) {}
    // The radial lines of the complete band's canvas points, segments (2k, 2k + 1) in the scan
    // direction; 0 when canvas is too short.
    virtual int GetBandRadials(const LQPointFArray& canvas, LQPointFArray& radial) = 0;
    // The two band edges: as XOR arcs, and drawn with pen.
    virtual std::vector<GEXORArc> GetBandXORArcs() const = 0;
    virtual void DrawBandEdges(Gdiplus::Graphics& g, Gdiplus::Pen* pen, const LQPointFArray& canvas) = 0;
    // The engine's creation cursor id and the cursor over control point i of a finished probe.
    virtual unsigned int GetCreationCursor() const = 0;
    virtual int SetHandleCursor(int i) = 0;
    // The control point the menu is anchored at (without the scan-LD option; with it, the last end).
    virtual int GetMenuHandle() const = 0;
    // The archive child's name and the class's keys after the band's.
    virtual const char* GetBandElement() const = 0;
    virtual void WriteOwnKeys(CLQArchiveElement* own) = 0;
    virtual void ReadOwnKeys(CLQArchiveElement* own) = 0;

    // A band of this width (pixels) or more is scanned.
    static int IsWideEnough(float radius1, float radius2);

    LQRectF m_rect1;
    LQRectF m_rect2;
    LQPointF m_centre;
    float m_radius1 = 0.0f;
    float m_radius2 = 0.0f;
    float m_halfWidth = 0.0f;

private:
    int m_ends = 0;
    int m_edge1 = 0;
    int m_edge2 = 0;
};
