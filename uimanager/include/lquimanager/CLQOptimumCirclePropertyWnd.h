#pragma once
// The "Optimum Circle Property" pane (dialog 11500): least-squares, maximum inscribed, minimum
// circumscribed or minimum zone circle; LQMSG_OPTIMUM_CIRCLE_CHANGED in record mode.

#include <lquimanager/CLQOptimumPropertyPage.h>

#include <lqmath/GeometryFit.h>

constexpr UINT IDD_LQOPTIMUM_CIRCLE = 11500;
constexpr UINT IDC_LQOPTIMUM_CIRCLE_GROUP = 11501;
constexpr UINT IDC_LQOPTIMUM_LSC = 11502;
constexpr UINT IDC_LQOPTIMUM_MIC = 11503;
constexpr UINT IDC_LQOPTIMUM_MCC = 11504;
constexpr UINT IDC_LQOPTIMUM_MZC = 11505;

class LQUIMANAGER_EXPORT CLQOptimumCirclePropertyWnd : public CLQOptimumValuePage<LQOptimumCircle>
{
public:
    explicit CLQOptimumCirclePropertyWnd(CWnd* parent = nullptr);
};
