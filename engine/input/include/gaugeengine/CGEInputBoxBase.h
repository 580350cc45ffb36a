#pragma once
// What the box probes (the box edge point with its maximum, mean and minimum edge points, and the box
// profile) share: the rotated box, its creation by mouse, its direction, its drawing and its archive
// frame. Control points (image pixels), six when complete: p0-p1 the centre line; p2 (at the p0 end) and
// p3 (at the p1 end) one side parallel to it; p4 = 2 p1 - p3 and p5 = 2 p0 - p2 the opposite side.
// Profiles run across the box from the side p5-p4 to the side p2-p3, spaced along p5->p4; the arrows of
// the drawing point that way.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEInputProfileBase.h>

#include <lqdisplay/CLQGraphicObjectRectangleEx.h>

#include <lqdata/LQPointFArray.h>

class CGEInputObjectLineProfileProperty;
class CLQProfileManagerInfo;

class GAUGEENGINE_EXPORT CGEInputBoxBase : public CGEInputProfileBase, public CLQGraphicObjectRectangleEx
{
public:
    // Input side.
    // Swaps p2 with p5 and p3 with p4 (the scan runs the other way): 1; 0 and nothing changed while the
    // box is incomplete.
    int ChangeDirection() override;

    // Shape side.
    // Click 1 sets p0 = p1 (p1 then follows the mouse); click 2 (p1 away from p0) opens the width, or
    // with the scan-LD option finishes at once with p2..p5 = p0, p1, p0, p1; click 3 (the width open)
    // mirrors p4, p5 and finishes. Nothing without a property or on a finished box.
    void AddPoint(const LQPointF& point) override;
    // The box's sides at the display scale (while only the centre line exists, the centre line); then
    // the input's result path.
    void PrepareDrawPath() override;
    // The sides across the box with arrow heads in the scan direction, the others plain (XOR in NOT
    // mode with the property's XOR pen, or the arrow pen and the line pen), then the result path and,
    // when complete, the menu at p3 (p1 with the scan-LD option).
    void Draw(Gdiplus::Graphics& g, float scale) override;
    int OnPreCreate() override;
    int OnCreate() override;
    int OnPrePosChange() override;
    int OnPosChanged(LQRect bounds) override;
    // The rectangle's cursors once finished, the probe's creation cursor before.
    int OnSetCursor(const LQPointF& point) override;

    // The arrowed and the plain sides of the last drawing path, canvas pixels, segments (2k, 2k + 1).
    const LQPointFArray& GetArrowedSides() const { return m_arrowed; }
    const LQPointFArray& GetPlainSides() const { return m_plain; }

protected:
    CGEInputBoxBase() = default;
    explicit CGEInputBoxBase(CLQGraphicObjectManager* manager);

    // The common start: the property, the result path, the menu path and the tool of the kind.
    void InitializeBox(CLQGraphicObjectBaseProperty& property);
    // The start of a box scan: the profile scan started (BeginProfileScan), the box fitted to the image
    // first with the scan-LD option, and a profile length (|p4 - p3|) of at least 5 pixels. The scan
    // settings, or null when the scan cannot run.
    CLQProfileManagerInfo* BeginBoxScan();
    // The line profile record of the box, or null.
    CGEInputObjectLineProfileProperty* GetLineProfileProperty() const;
    // The menu anchor: p3, or p1 with the scan-LD option.
    LQPointF GetMenuAnchor() const;

    // The engine's creation cursor id of the probe.
    virtual unsigned int GetCreationCursor() const = 0;
    // The result path in the probe's own way (a new pen, freed with the property's DeletePen, or null).
    virtual Gdiplus::Pen* GetResultPathPen(CGEInputObjectLineProfileProperty& property) = 0;

    // The shape's part, then the child of the name with the input base's part; a read answers 0 without
    // that child.
    int WriteBox(CLQArchiveElement* element, const char* child);
    int ReadBox(CLQArchiveElement* element, const char* child);
    // The input base and the shape.
    void AssignBox(CGEInputBoxBase& other);

private:
    LQPointFArray m_arrowed;
    LQPointFArray m_plain;
};
