#pragma once
// What the profile probes (arc, circle and box profiles, box edge points) share: the four object events
// of their shapes, the start of a scan on the image tracker, the conversion of found edge points into
// device points, the best fit with its outlier removal, the on-image menu and the XOR drawing of the
// probe with arrow heads. A probe derives from this class first and from its display shape second; its
// shape events call the shape class's own event and then the body here.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEBestFitInfo.h>
#include <gaugeengine/CGEInputBase.h>

#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPointF.h>
#include <lqdata/LQPointFArray.h>
#include <lqdata/LQRectF.h>

#include <functional>
#include <vector>

class CGEInputObjectBaseProperty;
class CGEInputObjectProfileBaseProperty;
class CLQGraphicObjectBaseProperty;
class CLQProfileManagerInfo;

namespace Gdiplus {
class Graphics;
class GraphicsPath;
class Pen;
} // namespace Gdiplus

// One GDI arc of an XOR drawing: from start to end on the ellipse in box, counter-clockwise on the screen
// unless clockwise is set; start equal to end draws the whole ellipse.
struct GEXORArc
{
    LQRectF box;
    LQPointF start;
    LQPointF end;
    int clockwise = 0;
};

class GAUGEENGINE_EXPORT CGEInputProfileBase : public CGEInputBase
{
public:
    // Deviations of all (0) or the included (1) device points from the record's element: statistics and
    // threshold (CGEBestFitInfo::UpdateDistance); 0 without a record or a found fit.
    int UpdateDistance(int includedOnly) override;
    using CGEInputBase::OutlierRemove;
    // The include flag of every device point against the threshold (CGEBestFitInfo::OutlierRemove).
    virtual int OutlierRemove();

protected:
    CGEInputProfileBase() = default;

    // How deviations are measured for this probe's element.
    virtual GEBestFitElement GetBestFitElement() const { return GEBFE_CIRCLE; }

    // The object events, each after the shape class's own: the tracker set to profiles (1); a scan and
    // the drawing path rebuilt on creation and after a move (1); the result points cleared before a
    // move (1).
    int ProfilePreCreate();
    int ProfileCreated();
    int ProfilePrePosChange();
    int ProfilePosChanged();

    // Steps every scan starts with: the input base's Process (result points cleared); then, for a
    // complete shape with a profile record on an initialised tracker, the cross-hair and stage position
    // taken for the conversions and the tracker's image refreshed. The record, or null when the scan
    // cannot run.
    CGEInputObjectProfileBaseProperty* BeginProfileScan(int complete);
    // The image points (pixels) as device points, appended to the result points in order.
    void AddProfilePoints(const LQPointFArray& points);
    // A device point as an image pixel and a device length as pixels, against the positions of the last
    // BeginProfileScan (taken anew when no scan ran yet).
    LQPointF PixelOf(const LQPoint3D& device) const;
    double PixelLengthOf(double length) const;
    // The outlier settings into the record, a fit through all points and its statistics; when some
    // point was excluded, the refit through the included points and the statistics of all points
    // against it.
    void FitProfilePoints(const CLQProfileManagerInfo& settings);
    // The UpdateBestFit of a probe: the settings' fitting method into the record, then fit (device points
    // of all (0) or the included (1) points, that method, the record to fill) decides found. 0 without a
    // profile record or a best-fit record.
    using ElementFit = std::function<int(const LQPoint3DArray& points, int method, CGEBestFitInfo& record)>;
    int FitProfileElement(int includedOnly, const ElementFit& fit);
    // The mark paths prepared (PrepareProfilePath) and the result path emptied for the fitted element,
    // with the included device points into included when given; null when there is no result path.
    Gdiplus::GraphicsPath* BeginResultPath(LQPoint3DArray* included = nullptr);
    // The menu ids: "Get Point" unless that step runs automatically, "Finish" for a current measure in
    // multi mode unless that step runs automatically; laid out in path.
    void PrepareProfileMenu(CGEInputObjectBaseProperty& property, Gdiplus::GraphicsPath* path);
    // The result path with the pen (the caller's), then the include and exclude marks.
    void DrawProfileResult(Gdiplus::Graphics& g, Gdiplus::Pen* pen);
    // Draws the menu at the anchor (image pixels) when it holds entries.
    void DrawProfileMenu(Gdiplus::Graphics& g, Gdiplus::GraphicsPath* path, const LQPointF& anchor,
                         float scale);
    // In NOT mode with the style's XOR pen: every segment (points 2k, 2k+1) of arrowed with an open
    // arrow head at its end, every segment of plain, then the arcs.
    static void DrawXORFigure(Gdiplus::Graphics& g, CLQGraphicObjectBaseProperty& style,
                              const LQPointFArray& arrowed, const LQPointFArray& plain,
                              const std::vector<GEXORArc>& arcs);
    // The engine's creation cursor of the id (a cross, registered on first use).
    static void SetCreationCursor(unsigned int id);

private:
    void TakeScanPositions();

    LQPoint3D m_crossHair;
    LQPoint3D m_device;
    // The stage's output unit (an LQCalibrationUnit).
    int m_unit = 3;
    int m_havePositions = 0;
};
