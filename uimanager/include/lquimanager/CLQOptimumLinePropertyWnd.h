#pragma once
// The "Optimum Line Property" pane (dialog 11510): least-squares line (0) or major component line (1);
// LQMSG_OPTIMUM_LINE_CHANGED in record mode.

#include <lquimanager/CLQOptimumPropertyPage.h>

#include <lqmath/GeometryFit.h>

constexpr UINT IDD_LQOPTIMUM_LINE = 11510;
constexpr UINT IDC_LQOPTIMUM_LINE_GROUP = 11511;
constexpr UINT IDC_LQOPTIMUM_LSL = 11512;
constexpr UINT IDC_LQOPTIMUM_MCL = 11513;

class LQUIMANAGER_EXPORT CLQOptimumLinePropertyWnd : public CLQOptimumValuePage<LQOptimumLine>
{
public:
    explicit CLQOptimumLinePropertyWnd(CWnd* parent = nullptr);
};
