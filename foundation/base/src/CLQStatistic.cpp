#include <lqbase/CLQStatistic.h>

#include <cmath>
#include <limits>

void CLQStatistic::Add(double value) { m_arrValues.Add(value); }

void CLQStatistic::Add(const double* values, int count)
{
    if (!values)
        return;
    for (int i = 0; i < count; ++i)
        m_arrValues.Add(values[i]);
}

void CLQStatistic::Initialize() { *this = CLQStatistic(); }

int CLQStatistic::ProcessBase()
{
    const INT_PTR n = m_arrValues.GetSize();
    if (n == 0)
        return 0;
    const double* x = m_arrValues.GetData();
    m_dMin = m_dMax = x[0];
    m_nMinIndex = m_nMaxIndex = 0;
    m_dSum = 0;
    for (INT_PTR i = 0; i < n; ++i) {
        if (x[i] < m_dMin) {
            m_dMin = x[i];
            m_nMinIndex = static_cast<int>(i);
        }
        if (x[i] > m_dMax) {
            m_dMax = x[i];
            m_nMaxIndex = static_cast<int>(i);
        }
        m_dSum += x[i];
    }
    m_dMean = m_dSum / static_cast<double>(n);
    m_bBaseDone = 1;
    m_bBasicDone = 0;
    m_bRefineDone = 0;
    return 1;
}

int CLQStatistic::ProcessBasic(int force)
{
    if (force || !m_bBaseDone)
        ProcessBase();
    const INT_PTR n = m_arrValues.GetSize();
    if (n == 0) {
        m_dVariance = m_dStdDev = std::numeric_limits<double>::quiet_NaN();
    } else {
        double squares = 0;
        for (double v : m_arrValues)
            squares += (v - m_dMean) * (v - m_dMean);
        m_dVariance = squares / static_cast<double>(n);
        m_dStdDev = std::sqrt(m_dVariance);
    }
    m_bBasicDone = 1;
    m_bRefineDone = 0;
    return 1;
}

int CLQStatistic::ProcessRefine(double low, double high, int force)
{
    if (force || !m_bBasicDone)
        ProcessBasic(1);
    m_arrRefine.RemoveAll();
    for (double v : m_arrValues)
        if (low <= v && v <= high)
            m_arrRefine.Add(v);
    const INT_PTR m = m_arrRefine.GetSize();
    if (m == 0)
        return 0;
    const double* r = m_arrRefine.GetData();
    const double inverse = 1.0 / static_cast<double>(m);
    m_dRefineMin = m_dRefineMax = r[0];
    m_dRefineSum = 0;
    for (INT_PTR i = 0; i < m; ++i) {
        if (r[i] < m_dRefineMin)
            m_dRefineMin = r[i];
        if (r[i] > m_dRefineMax)
            m_dRefineMax = r[i];
        m_dRefineSum += r[i];
    }
    m_dRefineMean = m_dRefineSum * inverse;
    double squares = 0;
    for (INT_PTR i = 0; i < m; ++i)
        squares += (r[i] - m_dRefineMean) * (r[i] - m_dRefineMean);
    m_dRefineVariance = squares * inverse;
    m_dRefineStdDev = std::sqrt(m_dRefineVariance);
    m_bRefineDone = 1;
    return 1;
}

int CLQStatistic::ProcessRefineSigma(double k, int excludeExtremes, int force)
{
    if (force || !m_bBasicDone)
        ProcessBasic(1);
    const INT_PTR n = m_arrValues.GetSize();
    if (excludeExtremes && n >= 4) {
        double sum = 0;
        int t = 0;
        for (INT_PTR i = 0; i < n; ++i) {
            if (i == m_nMinIndex || i == m_nMaxIndex)
                continue;
            sum += m_arrValues[i];
            ++t;
        }
        const double inverse = 1.0 / t;
        const double centre = sum * inverse;
        double squares = 0;
        for (INT_PTR i = 0; i < n; ++i)
            if (i != m_nMinIndex && i != m_nMaxIndex)
                squares += (m_arrValues[i] - centre) * (m_arrValues[i] - centre);
        const double spread = std::sqrt(squares * inverse);
        return ProcessRefine(centre - k * spread, centre + k * spread, 1);
    }
    return ProcessRefine(m_dMean - k * m_dStdDev, m_dMean + k * m_dStdDev, 1);
}
