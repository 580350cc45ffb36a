#include <lquimanager/CLQOptimumCirclePropertyWnd.h>

#include <lquimanager/LQPaneMessages.h>

CLQOptimumCirclePropertyWnd::CLQOptimumCirclePropertyWnd(CWnd* parent)
    : CLQOptimumValuePage(IDD_LQOPTIMUM_CIRCLE, IDC_LQOPTIMUM_CIRCLE_GROUP, IDC_LQOPTIMUM_LSC, 4,
                          LQMSG_OPTIMUM_CIRCLE_CHANGED, parent)
{
    SetSection("Optimum Circle Property");
}
