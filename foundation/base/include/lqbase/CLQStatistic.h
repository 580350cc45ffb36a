#pragma once
// Accumulates values and computes min, max, sum, mean and population variance, then the same figures for
// the values inside a closed range (outlier rejection). Figures are references the caller may overwrite.

#include <lqbase/lqbase_export.h>

#include <mfc/CArray.h>

class LQBASE_EXPORT CLQStatistic
{
public:
    CLQStatistic() = default;

    void Add(double value);
    void Add(const double* values, int count);
    // Clears the values and every figure and stage.
    void Initialize();

    // Min, max (first occurrences), sum and mean; 0 when there are no values.
    int ProcessBase();
    // Variance (divisor n) and standard deviation; runs ProcessBase first when `force` or not yet done.
    // With no values both figures are NaN.
    int ProcessBasic(int force);
    // Figures of the values in [low, high]; runs ProcessBasic(1) first when `force` or not yet done.
    // 0 when no value lies in the range (the refine figures then keep their values).
    int ProcessRefine(double low, double high, int force);
    // Refines to centre +- k spreads: the mean and deviation, or with `excludeExtremes` and at least 4
    // values those of the values without the first minimum and the first maximum.
    int ProcessRefineSigma(double k, int excludeExtremes, int force);

    int GetCount() const { return static_cast<int>(m_arrValues.GetSize()); }
    int GetRefineCount() const { return static_cast<int>(m_arrRefine.GetSize()); }

    double& GetMin() { return m_dMin; }
    double& GetMax() { return m_dMax; }
    double& GetSum() { return m_dSum; }
    double& GetMean() { return m_dMean; }
    double& GetVariance() { return m_dVariance; }
    double& GetStdDev() { return m_dStdDev; }
    double& GetRefineMin() { return m_dRefineMin; }
    double& GetRefineMax() { return m_dRefineMax; }
    double& GetRefineSum() { return m_dRefineSum; }
    double& GetRefineMean() { return m_dRefineMean; }
    double& GetReinfeVariance() { return m_dRefineVariance; }
    double& GetRefineStdDev() { return m_dRefineStdDev; }

private:
    int m_bBaseDone = 0;
    int m_bBasicDone = 0;
    int m_bRefineDone = 0;
    CArray<double, double> m_arrValues;
    int m_nMinIndex = 0;
    int m_nMaxIndex = 0;
    double m_dMin = 0, m_dMax = 0, m_dSum = 0, m_dMean = 0, m_dVariance = 0, m_dStdDev = 0;
    CArray<double, double> m_arrRefine;
    double m_dRefineMin = 0, m_dRefineMax = 0, m_dRefineSum = 0, m_dRefineMean = 0, m_dRefineVariance = 0,
           m_dRefineStdDev = 0;
};
