#pragma once
// The "Optimum Line Property" pane (dialog 11510): least-squares line (0) or major component line (1);
// LQMSG_OPTIMUM_LINE_CHANGED in record mode.

#include <lquimanager/CLQOptimumPropertyPage.h>

#include <lqmath/GeometryFit.h>

constexpr UINT IDD_LQOPTIMUM_LINE = 11510;
constexpr UINT IDC_LQOPTIMUM_LINE_GROUP = 11511;
constexpr UINT IDC_LQOPTIMUM_LSL = 11512;
constexpr UINT IDC_LQOPTIMUM_MCL = 11513;

class LQUIMANAGER_EXPORT CLQOptimumLinePropertyWnd : public CLQOptimumPropertyPage
{
public:
    explicit CLQOptimumLinePropertyWnd(CWnd* parent = nullptr);
    void SetOptimum(LQOptimumLine* current, LQOptimumLine* second);

protected:
    bool HasCurrentValue() const override { return m_pCurrent != nullptr; }
    int GetCurrentValue() const override { return m_pCurrent ? static_cast<int>(*m_pCurrent) : 0; }
    void SetValues(int method) override;

private:
    LQOptimumLine* m_pCurrent = nullptr;
    LQOptimumLine* m_pSecond = nullptr;
};
