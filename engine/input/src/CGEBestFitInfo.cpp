/*
 * Holds one best-fit result, a line or else a circle, with the statistics that decide which points
 * are outliers. A line is kept as two points, a circle as its centre in the first point and its
 * radius in the first value. The outlier settings and the fitted element must be in the record
 * before UpdateDistance turns the deviations of the points into a threshold, which OutlierRemove
 * then applies to the include flags of the device points. Without a found fit both answer 0. Read
 * and Write carry settings, element and statistics through the archive.
 */
#include <gaugeengine/CGEBestFitInfo.h>

#include <gaugeengine/CGEDevicePointRefArray.h>
#include <gaugeengine/GEArchive.h>

#include <lqip/CLQProfileManagerInfo.h>

#include <lqmath/Geometry3D.h>
#include <lqmath/GeometryConstruct.h>

#include <lqdata/CLQDoubleArray.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Below this share of the element's size a deviation is rounding, not an outlier.
constexpr double kNegligibleDeviation = 1e-9;

int IsIndex(int index, int count) { return index >= 0 && index < count; }

} // namespace

CGEBestFitInfo::CGEBestFitInfo() { Clear(); }

// Copies member by member, so a new field must be added here and in Clear, Read and Write, or it
// is lost on the way.
CGEBestFitInfo& CGEBestFitInfo::operator=(const CGEBestFitInfo& other)
{
    m_found = other.m_found;
    m_useSigma = other.m_useSigma;
    m_method = other.m_method;
    m_sigmaFactor = other.m_sigmaFactor;
    m_percent = other.m_percent;
    m_distance = other.m_distance;
    m_distanceMin = other.m_distanceMin;
    m_distanceMax = other.m_distanceMax;
    m_distanceSigma = other.m_distanceSigma;
    std::copy(std::begin(other.m_values), std::end(other.m_values), std::begin(m_values));
    std::copy(std::begin(other.m_points), std::end(other.m_points), std::begin(m_points));
    return *this;
}

void CGEBestFitInfo::Clear()
{
    m_found = m_useSigma = m_method = m_sigmaFactor = m_percent = 0;
    m_distance = m_distanceMin = m_distanceMax = m_distanceSigma = 0.0;
    std::fill(std::begin(m_values), std::end(m_values), 0.0);
    std::fill(std::begin(m_points), std::end(m_points), LQPoint3D(0.0, 0.0, 0.0));
}

int CGEBestFitInfo::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    // Emptied first, so that slots beyond a short stored list stay zero: one stored value fills
    // m_values[0] and leaves the others 0.
    Clear();
    ReadArchiveAttribute(element, "BestFit Found", m_found);
    ReadArchiveAttribute(element, "BestFit Method", m_method);
    ReadArchiveAttribute(element, "Use Sigma", m_useSigma);
    ReadArchiveAttribute(element, "ORDistance Sigma", m_sigmaFactor);
    ReadArchiveAttribute(element, "ORDistance Percent", m_percent);
    ReadArchiveAttribute(element, "Distance", m_distance);
    ReadArchiveAttribute(element, "Distance Min", m_distanceMin);
    ReadArchiveAttribute(element, "Distance Max", m_distanceMax);
    ReadArchiveAttribute(element, "Distance Sigma", m_distanceSigma);
    // A stored file may hold any number of entries; the record keeps three and ignores the rest.
    CLQDoubleArray values;
    if (ReadArchiveAttribute(element, "BestFit Value", values))
        for (int i = 0; i < kValueCount && i < values.GetSize(); ++i)
            m_values[i] = values[i];
    LQPoint3DArray points;
    if (ReadArchiveAttribute(element, "BestFit Points", points))
        for (int i = 0; i < kPointCount && i < points.GetSize(); ++i)
            m_points[i] = points[i];
    return 1;
}

int CGEBestFitInfo::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    WriteArchiveAttribute(element, "BestFit Found", m_found);
    WriteArchiveAttribute(element, "BestFit Method", m_method);
    WriteArchiveAttribute(element, "Use Sigma", m_useSigma);
    WriteArchiveAttribute(element, "ORDistance Sigma", m_sigmaFactor);
    WriteArchiveAttribute(element, "ORDistance Percent", m_percent);
    WriteArchiveAttribute(element, "Distance", m_distance);
    WriteArchiveAttribute(element, "Distance Min", m_distanceMin);
    WriteArchiveAttribute(element, "Distance Max", m_distanceMax);
    WriteArchiveAttribute(element, "Distance Sigma", m_distanceSigma);
    // Every slot is written, unused zeros too, so the position in the list is the index that Read
    // restores.
    CLQDoubleArray values;
    for (double v : m_values)
        values.Add(v);
    WriteArchiveAttribute(element, "BestFit Value", values);
    LQPoint3DArray points;
    for (const LQPoint3D& p : m_points)
        points.Add(p);
    WriteArchiveAttribute(element, "BestFit Points", points);
    return 1;
}

// An index out of range reads as 0 here and is ignored by SetValue; the point accessors work
// alike.
double CGEBestFitInfo::GetValue(int index) const
{
    return IsIndex(index, kValueCount) ? m_values[index] : 0.0;
}

void CGEBestFitInfo::SetValue(double value, int index)
{
    if (IsIndex(index, kValueCount))
        m_values[index] = value;
}

LQPoint3D CGEBestFitInfo::GetPoint(int index) const
{
    return IsIndex(index, kPointCount) ? m_points[index] : LQPoint3D(0.0, 0.0, 0.0);
}

void CGEBestFitInfo::SetPoint(const LQPoint3D& point, int index)
{
    if (IsIndex(index, kPointCount))
        m_points[index] = point;
}

// Only the settings change here; m_distance keeps its old value until UpdateDistance runs again.
void CGEBestFitInfo::SetOutlierSettings(const CLQProfileManagerInfo& settings)
{
    m_useSigma = settings.GetORUseSigma();
    m_sigmaFactor = settings.GetORDistanceSigma();
    m_percent = settings.GetORDistancePercent();
}

// For a circle, the unsigned gap between the point's distance from the centre and the radius, so
// inside and outside count alike: centre (0, 0), radius 9 and point (6, 8) give |10 - 9| = 1.
double CGEBestFitInfo::GetDeviation(const LQPoint3D& p, GEBestFitElement element) const
{
    if (element == GEBFE_LINE)
        return GetPerpendicularDistanceXY(m_points[0], m_points[1], p);
    return std::fabs(GetDistanceXY(m_points[0], p) - m_values[0]);
}

double CGEBestFitInfo::GetElementSize(GEBestFitElement element) const
{
    if (element == GEBFE_LINE)
        return GetDistanceXY(m_points[0], m_points[1]);
    return std::fabs(m_values[0]);
}

int CGEBestFitInfo::GetMinimumPoints(GEBestFitElement element) { return element == GEBFE_LINE ? 2 : 3; }

int CGEBestFitInfo::UpdateDistance(const LQPoint3DArray& points, GEBestFitElement element)
{
    // A failed fit must not leave the previous scan's threshold behind.
    m_distance = m_distanceMax = m_distanceSigma = 0.0;
    if (!m_found || points.IsEmpty())
        return 0;
    std::vector<double> deviations;
    deviations.reserve(static_cast<std::size_t>(points.GetSize()));
    double sum = 0.0;
    for (const LQPoint3D& p : points) {
        const double d = GetDeviation(p, element);
        m_distanceMax = std::max(m_distanceMax, d);
        sum += d;
        deviations.push_back(d);
    }
    const double n = static_cast<double>(deviations.size());
    const double mean = sum / n;
    double squares = 0.0;
    for (double d : deviations)
        squares += (d - mean) * (d - mean);
    // The spread is taken about the mean and divided by n. Deviations 1, 1 and 4 have mean 2 and
    // squares 1 + 1 + 4 = 6, so sigma is sqrt(2), about 1.41. A sigma factor of 2 sets the
    // threshold to about 2.83, while 80 percent of the largest gives 3.2; either one excludes the
    // third point.
    m_distanceSigma = std::sqrt(squares / n);
    m_distance = m_useSigma ? m_sigmaFactor * m_distanceSigma : m_percent * m_distanceMax * 0.01;
    return 1;
}

int CGEBestFitInfo::OutlierRemove(CGEDevicePointRefArray& points, GEBestFitElement element) const
{
    if (!m_found)
        return 0;
    // Below 100 percent the threshold lies under the largest deviation, so a nearly perfect fit
    // would lose points to rounding alone. For radius 100, deviations up to 1e-7 are kept.
    const double negligible = kNegligibleDeviation * GetElementSize(element);
    std::vector<int> include(static_cast<std::size_t>(points.GetSize()));
    int included = 0;
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        const double d = GetDeviation(points[i].GetPoint(), element);
        include[static_cast<std::size_t>(i)] = d <= m_distance || d <= negligible ? 1 : 0;
        included += include[static_cast<std::size_t>(i)];
    }
    // Excluding that many would leave nothing to refit: the first fit's flags stay.
    if (included < GetMinimumPoints(element))
        return 0;
    // Flags are written only after the count has passed, so a refusal leaves them untouched. Each
    // point is judged anew, and one excluded earlier can come back.
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        points[i].SetInclude(include[static_cast<std::size_t>(i)]);
    return 1;
}
