/*
 * Implements a box input that collects a row of edge points and fits a straight line to them.
 * Process runs the steps in a fixed order: prepare the box, search for profiles, add the points,
 * fit the line, refresh the menu. UpdateBestFit writes the two ends of the line into the best-fit
 * record, and PrepareResultPath reads them back for drawing, falling back to the centre line of
 * the box when there is no usable fit.
 */
#include <gaugeengine/CGEInputObjectBoxProfile.h>

#include "GEInputArchive.h"

#include <gaugeengine/CGEBestFitInfo.h>
#include <gaugeengine/CGEInputObjectBoxProfileProperty.h>

#include <gaugeengine/GEKindIDs.h>

#include <lqcalibrationmanager/CLQCalibration.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>
#include <lqstagemanager/CLQStageManager.h>

#include <lqip/CLQImageTracker.h>
#include <lqip/CLQProfileManager.h>
#include <lqip/LQLineBestFitHT.h>

#include <lqmath/GeometryFit.h>

#include <gdi/GdiplusGraphicsPath.h>

namespace {
constexpr const char* kElement = "Input Object Box Profile";
// The engine's cursor while a box profile is drawn.
constexpr unsigned int kCreateCursor = 18412;
// The robust line fit's angle steps and raster size.
constexpr int kHoughAngles = 720;
constexpr int kHoughRaster = 1600;
constexpr int kRobustMethod = 1;
} // namespace

CGEInputObjectBoxProfile::CGEInputObjectBoxProfile() : CGEInputObjectBoxProfile(nullptr) {}

CGEInputObjectBoxProfile::CGEInputObjectBoxProfile(CLQGraphicObjectManager* manager)
    : CGEInputBoxBase(manager)
{
    SetShape(CLQGUID(GEID_INPUT_BOX_PROFILE));
    CGEInputObjectBoxProfile::Initialize();
}

CGEInputObjectBoxProfile::CGEInputObjectBoxProfile(CGEInputObjectBoxProfile& other)
    : CGEInputObjectBoxProfile(other.GetGraphicManager())
{
    *this = other;
}

int CGEInputObjectBoxProfile::Initialize()
{
    CGEInputObjectBoxProfileProperty style;
    InitializeBox(style);
    // Unlike the single-point box, this one sorts its points into included and excluded ones and
    // keeps a fit, so it needs these three objects on top of the common set.
    CreateIncludePath();
    CreateExcludePath();
    CreateBestFitInfo();
    return 1;
}

unsigned int CGEInputObjectBoxProfile::GetCreationCursor() const { return kCreateCursor; }

Gdiplus::Pen* CGEInputObjectBoxProfile::GetResultPathPen(CGEInputObjectLineProfileProperty& property)
{
    // The guide pen exists only on range profile styles; with any other style the result is null,
    // which the drawing code has to accept.
    auto* range = dynamic_cast<CGEInputObjectRangeProfileProperty*>(&property);
    return range ? range->GetGuidePen() : nullptr;
}

// ---- scan and fit --------------------------------------------------------------------------------------

int CGEInputObjectBoxProfile::Process()
{
    CLQProfileManagerInfo* info = BeginBoxScan();
    if (!info)
        return 0;
    LQPointFArray points;
    LQF_GetImageTracker().GetProfileManager().FindProfileBox(points, GetPoint(5), GetPoint(4), GetPoint(3),
                                                             info);
    // The points have to be added before the fit, which works on the stored ones, and the menu
    // comes last so that it follows the new result.
    AddProfilePoints(points);
    FitProfilePoints(*info);
    if (CGEInputObjectLineProfileProperty* style = GetLineProfileProperty())
        PrepareProfileMenu(*style, m_textPath);
    return 1;
}

// Width of one image pixel in the active output unit, or 1.0 when no calibration is active. Only
// the X scale is used.
double CGEInputObjectBoxProfile::GetLineFitPixelSize()
{
    CLQCalibrationManager& calibrations = LQF_GetCalibrationManager();
    if (!calibrations.CheckActiveCalibration())
        return 1.0;
    const CLQCalibration& calibration = calibrations.GetActiveCalibration();
    double size = calibration.GetUPP().X;
    // Converts size in place from the calibration's unit to the output unit.
    CLQCalibrationManager::ChangeUnit(size, calibration.GetCalUnit(),
                                      LQF_GetStageManager().GetActiveOutputFormat());
    return size;
}

int CGEInputObjectBoxProfile::UpdateBestFit(int includedOnly)
{
    return FitProfileElement(includedOnly, [](const LQPoint3DArray& points, int method,
                                              CGEBestFitInfo& record) {
        // Both ends start from the values in the record, but these are copies: a failed fit
        // returns 0 and the record keeps its former line.
        LQPoint3D first = record.GetPoint(0), second = record.GetPoint(1);
        // Method 1 takes the Hough fit, which also needs the angle steps, raster and pixel size;
        // every other method value goes to the ordinary multi-point fit.
        const int result =
            method == kRobustMethod
                ? LQF_GetLineBestFitHT(first, second, points.GetData(), static_cast<int>(points.GetSize()),
                                       kHoughAngles, kHoughRaster, GetLineFitPixelSize())
                : GetLineFromMultiPoints(points, first, second, nullptr, 0);
        if (result <= 0)
            return 0;
        record.SetPoint(first, 0);
        record.SetPoint(second, 1);
        return 1;
    });
}

// ---- drawing -------------------------------------------------------------------------------------------

void CGEInputObjectBoxProfile::PrepareResultPath()
{
    Gdiplus::GraphicsPath* result = BeginResultPath();
    if (!result)
        return;
    const float scale = GetDisplayScale();
    const CGEBestFitInfo* info = GetBestFitInfo();
    // A found fit alone is not enough: without remaining result points the recorded line would be
    // out of date, so the centre line is drawn instead.
    if (info && info->IsFound() && GetResultPointCount(1) > 0) {
        // The record is converted to image pixels first and then multiplied by the display scale:
        // pixel (100, 50) at scale 2 lands on (200, 100).
        const LQPointF a = PixelOf(info->GetPoint(0)), b = PixelOf(info->GetPoint(1));
        result->AddLine(Gdiplus::PointF(a.X * scale, a.Y * scale), Gdiplus::PointF(b.X * scale, b.Y * scale));
        return;
    }
    LQPointFArray canvas;
    // Runs from point 1 to point 0 and needs both, so nothing is added before the first click.
    if (PrepareDrawPoints(canvas, scale) >= 2)
        result->AddLine(Gdiplus::PointF(canvas[1].X, canvas[1].Y), Gdiplus::PointF(canvas[0].X, canvas[0].Y));
}

// ---- archive and copies --------------------------------------------------------------------------------

int CGEInputObjectBoxProfile::Write(CLQArchiveElement* element) { return WriteBox(element, kElement); }

int CGEInputObjectBoxProfile::Read(CLQArchiveElement* element) { return ReadBox(element, kElement); }

CGEInputObjectBoxProfile& CGEInputObjectBoxProfile::operator=(CGEInputObjectBoxProfile& other)
{
    AssignBox(other);
    return *this;
}

CGEInputBase& CGEInputObjectBoxProfile::operator=(CGEInputBase& other) { return GEAssignInput(*this, other); }

CLQGraphicObjectBase& CGEInputObjectBoxProfile::operator=(CLQGraphicObjectBase& other)
{
    // The cast decides how much is copied: another box profile passes on shape and input data, any
    // other object just the general graphic part.
    if (auto* box = dynamic_cast<CGEInputObjectBoxProfile*>(&other))
        return *this = *box;
    return CLQGraphicObjectBase::operator=(other);
}

CLQGraphicObjectBase* CGEInputObjectBoxProfile::GetClone()
{
    // The clone is built with the same manager, then filled by the full assignment; the caller
    // owns it.
    auto* clone = new CGEInputObjectBoxProfile(GetGraphicManager());
    *clone = *this;
    return clone;
}
