/*
 * Fits a line through three or more points in two ways and shows either or both. Calculate runs
 * the least squares fit and then the LQF_GetLineBestFitHT fit, whatever options are set, and
 * stores two end points for each. The option bits take effect later, when paths are prepared,
 * drawn or bounded. The second fit also receives the pixel size of the active calibration.
 */
#include <gaugeengine/CGEOptionObjectLineMultiPoints.h>

#include "GEOptionObjectSupport.h"

#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqcalibrationmanager/CLQCalibration.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>
#include <lqip/LQLineBestFitHT.h>
#include <lqmath/GeometryFit.h>
#include <lqstagemanager/CLQStageManager.h>

#include <gdi/GdiplusGraphicsPath.h>

#include <cmath>

namespace {

constexpr int kAngleBins = 720;
constexpr int kRasterSize = 1600;

} // namespace

CGEOptionObjectLineMultiPoints::CGEOptionObjectLineMultiPoints(CLQGraphicObjectManager* manager)
    : CGEOptionObjectShape(manager, GEID_OPTION_LINE_MULTI_POINTS)
{
    CGEOptionObjectLineMultiPoints::Initialize();
}

CGEOptionObjectLineMultiPoints::CGEOptionObjectLineMultiPoints(CGEOptionObjectLineMultiPoints& other)
    : CGEOptionObjectShape(other)
{
    // Sets the default option and creates the paths, so it must precede the assignment that brings
    // in the other object's state.
    CGEOptionObjectLineMultiPoints::Initialize();
    CGEOptionObjectShape::operator=(other);
}

int CGEOptionObjectLineMultiPoints::Initialize()
{
    CGEOptionObjectShape::Initialize();
    m_option = kLeastSquares;
    CreateInputPath(1);
    CreateResultPath(2);
    return 1;
}

int CGEOptionObjectLineMultiPoints::QueryCanConstruct(CGEMeasurePtrArray& selected)
{
    return geoption::PointsOrPolyFirst(selected, 2);
}

double CGEOptionObjectLineMultiPoints::GetPixelSize()
{
    CLQCalibrationManager& calibrations = LQF_GetCalibrationManager();
    // The active calibration is fetched only after the check has confirmed that there is one;
    // otherwise a null pointer selects the fallback size.
    return GetPixelSize(calibrations.CheckActiveCalibration() ? &calibrations.GetActiveCalibration()
                                                              : nullptr,
                        LQF_GetStageManager().GetActiveOutputFormat());
}

double CGEOptionObjectLineMultiPoints::GetPixelSize(const CLQCalibration* calibration,
                                                    LQCalibrationUnit output)
{
    // Without a calibration one pixel counts as one unit.
    if (!calibration)
        return 1.0;
    const double size = calibration->GetUnitLength(1.0, output);
    // A zero, negative, infinite or NaN length is replaced by 1.0, so that a bad calibration
    // doesn't reach the fit. A length of 0.02 passes through unchanged.
    return std::isfinite(size) && size > 0.0 ? size : 1.0;
}

void CGEOptionObjectLineMultiPoints::SetOption(unsigned long, CLQDataCell& value)
{
    ReadBits(value, m_option);
}

int CGEOptionObjectLineMultiPoints::Calculate()
{
    BeginCalculate(0);
    const int count = GetPointCount();
    // Two points already define a line, so a fit starts at three. The test comes before any input
    // is added.
    if (count < 3)
        return 0;
    for (int i = 0; i < count; ++i)
        AddInput(ShapePoint(i));
    LQPointF p, q;
    if (GetLineFromMultiPoints(*GetInputGroup(0), p, q, nullptr, 0) <= 0)
        return 0;
    // Stored now because the next fit writes its own line into the same p and q. Results 0 and 1
    // are the least squares line, 2 and 3 the other one.
    AddResult(p);
    AddResult(q);
    // Both fits must succeed: if this one fails, the call returns 0 even though the first line is
    // already in the result group.
    if (LQF_GetLineBestFitHT(p, q, GetInputGroup(0)->GetData(), count, kAngleBins, kRasterSize,
                             static_cast<float>(GetPixelSize())) <= 0)
        return 0;
    AddResult(p);
    AddResult(q);
    return Succeed();
}

void CGEOptionObjectLineMultiPoints::PrepareInputPath(float scale) { PrepareCrossHairInput(scale); }

void CGEOptionObjectLineMultiPoints::PrepareResultPath(float scale)
{
    // The first flag stands for results 0 and 1, the second for 2 and 3; GetResultBoundRect passes
    // them in the same order.
    PrepareLinePairResult(scale, (m_option & kLeastSquares) != 0, (m_option & kHough) != 0);
}

void CGEOptionObjectLineMultiPoints::DrawResult(Gdiplus::Graphics& graphics,
                                                CGEOptionObjectBaseProperty* property)
{
    // With neither bit set there is no line to show, so the base drawing is skipped.
    if (m_option & (kLeastSquares | kHough))
        CGEOptionObjectShape::DrawResult(graphics, property);
}

int CGEOptionObjectLineMultiPoints::GetInputBoundRect(LQRectF& rect) { return GetInputPointsBound(rect); }

int CGEOptionObjectLineMultiPoints::GetResultBoundRect(LQRectF& rect)
{
    return GetLinePairResultBound(rect, (m_option & kLeastSquares) != 0, (m_option & kHough) != 0);
}

int CGEOptionObjectLineMultiPoints::ReadKeys(CLQArchiveElement* element)
{
    ReadArchiveAttribute(element, "Line Option", m_option);
    return 1;
}

void CGEOptionObjectLineMultiPoints::WriteKeys(CLQArchiveElement* element)
{
    WriteArchiveAttribute(element, "Line Option", m_option);
}

void CGEOptionObjectLineMultiPoints::AssignFields(CGEOptionObjectShape& other)
{
    // An object of another type leaves the option as it is.
    if (auto* o = dynamic_cast<CGEOptionObjectLineMultiPoints*>(&other))
        m_option = o->m_option;
}

CLQGraphicObjectBase* CGEOptionObjectLineMultiPoints::GetClone()
{
    return new CGEOptionObjectLineMultiPoints(*this);
}
