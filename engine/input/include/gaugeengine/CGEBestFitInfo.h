#pragma once
// The best-fit record of a profile input (and of an edited element): the element fitted to the device
// points, the statistics of the points' deviations from it and the outlier settings in force. Circle
// and arc: point 0 the centre, value 0 the radius (an arc also keeps its start and sweep angles, degrees,
// in values 1 and 2); line: points 0 and 1 on the line. Lengths are in the unit of the device points.
//
// Archive form (attributes of the element): "BestFit Found", "BestFit Method", "Use Sigma",
// "ORDistance Sigma", "ORDistance Percent" (int), "Distance", "Distance Min", "Distance Max",
// "Distance Sigma" (double), "BestFit Value" (double array), "BestFit Points" (3-D point array); an
// input stores it as its child "Best Fit Info Ver. 2".

#include <gaugeengine/gaugeengine_export.h>

#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPoint3DArray.h>

class CGEDevicePointRefArray;
class CLQArchiveElement;
class CLQProfileManagerInfo;

// How the deviation of a point from the fitted element is measured.
enum GEBestFitElement : int
{
    // | XY distance from point 0 - value 0 |: circles and arcs.
    GEBFE_CIRCLE = 0,
    // XY distance from the line through points 0 and 1.
    GEBFE_LINE = 1,
};

class GAUGEENGINE_EXPORT CGEBestFitInfo
{
public:
    static constexpr int kValueCount = 3;
    static constexpr int kPointCount = 3;

    // Cleared.
    CGEBestFitInfo();
    CGEBestFitInfo(const CGEBestFitInfo& other) { *this = other; }
    virtual ~CGEBestFitInfo() = default;

    virtual CGEBestFitInfo& operator=(const CGEBestFitInfo& other);
    // Every number 0, every point (0, 0, 0).
    void Clear();
    // Clears, then each member from its attribute when present; of the two arrays the first three
    // entries. 1, or 0 for a null element.
    virtual int Read(CLQArchiveElement* element);
    // 1, or 0 for a null element.
    virtual int Write(CLQArchiveElement* element);

    int IsFound() const { return m_found; }
    void SetFound(int found) { m_found = found; }
    int IsUseSigma() const { return m_useSigma; }
    void SetUseSigma(int use) { m_useSigma = use; }
    int GetBestFitMethod() const { return m_method; }
    void SetBestFitMethod(int method) { m_method = method; }
    int GetSigmaFactor() const { return m_sigmaFactor; }
    void SetSigmaFactor(int factor) { m_sigmaFactor = factor; }
    int GetPercent() const { return m_percent; }
    void SetPercent(int percent) { m_percent = percent; }
    // The outlier threshold (of the edit zones: the zone's half width).
    double GetDistance() const { return m_distance; }
    void SetDistance(double distance) { m_distance = distance; }
    double GetDistanceMin() const { return m_distanceMin; }
    void SetDistanceMin(double distance) { m_distanceMin = distance; }
    double GetDistanceMax() const { return m_distanceMax; }
    void SetDistanceMax(double distance) { m_distanceMax = distance; }
    double GetDistanceSigma() const { return m_distanceSigma; }
    void SetDistanceSigma(double sigma) { m_distanceSigma = sigma; }
    // 0 (and nothing set) outside 0..2.
    double GetValue(int index) const;
    void SetValue(double value, int index);
    LQPoint3D GetPoint(int index) const;
    void SetPoint(const LQPoint3D& point, int index);

    // The use-sigma flag, sigma factor and percentage of the scan settings.
    void SetOutlierSettings(const CLQProfileManagerInfo& settings);

    // The deviation of p from the fitted element.
    double GetDeviation(const LQPoint3D& p, GEBestFitElement element) const;
    // The element's size: the radius, or the length of the line between points 0 and 1.
    double GetElementSize(GEBestFitElement element) const;
    // The fewest points that fit the element: 3 for a circle, 2 for a line.
    static int GetMinimumPoints(GEBestFitElement element);

    // Statistics of the points' deviations: the largest, the population sigma and the threshold (sigma
    // factor x sigma with use sigma, else percentage x largest / 100). Threshold, largest and sigma are
    // 0 first; 0 (all three left 0) when no fit was found or there are no points, else 1.
    int UpdateDistance(const LQPoint3DArray& points, GEBestFitElement element);
    // Sets the include flag of every point: included when its deviation is at most the threshold, or at
    // most 1e-9 x the element's size (so a perfect fit never drops points). 0 with no flag changed when
    // no fit was found or fewer points than the element needs would stay included; else 1.
    int OutlierRemove(CGEDevicePointRefArray& points, GEBestFitElement element) const;

private:
    int m_found = 0;
    int m_useSigma = 0;
    int m_method = 0;
    int m_sigmaFactor = 0;
    int m_percent = 0;
    double m_distance = 0.0;
    double m_distanceMin = 0.0;
    double m_distanceMax = 0.0;
    double m_distanceSigma = 0.0;
    double m_values[kValueCount] = {};
    LQPoint3D m_points[kPointCount];
};
