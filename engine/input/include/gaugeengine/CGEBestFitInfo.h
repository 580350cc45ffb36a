#pragma once
// Fitting and outlier-removal settings and statistics of an input, and of an edited element: the fit
// method, the zone distance (half width of the zone within which points count), the largest deviation and
// the standard deviation of the deviations. Archive form: "BestFit Method" (int), "Distance",
// "Distance Max", "Distance Sigma" (double); an input stores it as its child "Best Fit Info Ver. 2".

#include <gaugeengine/gaugeengine_export.h>

class CLQArchiveElement;

class GAUGEENGINE_EXPORT CGEBestFitInfo
{
public:
    // Method 0, every distance 0.
    CGEBestFitInfo() = default;
    CGEBestFitInfo(const CGEBestFitInfo& other) { *this = other; }
    virtual ~CGEBestFitInfo() = default;

    virtual CGEBestFitInfo& operator=(const CGEBestFitInfo& other);
    // Each value from its attribute when present; 1, or 0 for a null element.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);

    int GetBestFitMethod() const { return m_method; }
    void SetBestFitMethod(int method) { m_method = method; }
    // Device units (or pixels, in the edit dialogs).
    double GetDistance() const { return m_distance; }
    void SetDistance(double distance) { m_distance = distance; }
    double GetDistanceMax() const { return m_distanceMax; }
    void SetDistanceMax(double distance) { m_distanceMax = distance; }
    double GetDistanceSigma() const { return m_distanceSigma; }
    void SetDistanceSigma(double sigma) { m_distanceSigma = sigma; }

private:
    int m_method = 0;
    double m_distance = 0.0;
    double m_distanceMax = 0.0;
    double m_distanceSigma = 0.0;
};
