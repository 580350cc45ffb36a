#include <lquimanager/CLQOptimumLinePropertyWnd.h>

#include <lquimanager/LQPaneMessages.h>

CLQOptimumLinePropertyWnd::CLQOptimumLinePropertyWnd(CWnd* parent)
    : CLQOptimumValuePage(IDD_LQOPTIMUM_LINE, IDC_LQOPTIMUM_LINE_GROUP, IDC_LQOPTIMUM_LSL, 2,
                          LQMSG_OPTIMUM_LINE_CHANGED, parent)
{
    SetSection("Optimum Line Property");
}
