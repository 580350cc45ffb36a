/*
 * Ties a base property page for the line method to two caller variables, either of which may be
 * null. SetOptimum stores both addresses before it calls BeginValueMode, and SetValues later
 * writes the same method through each.
 */
#include <lquimanager/CLQOptimumLinePropertyWnd.h>

#include <lquimanager/LQPaneMessages.h>

CLQOptimumLinePropertyWnd::CLQOptimumLinePropertyWnd(CWnd* parent)
    : CLQOptimumPropertyPage(IDD_LQOPTIMUM_LINE, IDC_LQOPTIMUM_LINE_GROUP, IDC_LQOPTIMUM_LSL, 2,
                             LQMSG_OPTIMUM_LINE_CHANGED, parent)
{
    SetSection("Optimum Line Property");
}

void CLQOptimumLinePropertyWnd::SetOptimum(LQOptimumLine* current, LQOptimumLine* second)
{
    m_pCurrent = current;
    m_pSecond = second;
    BeginValueMode();
}

void CLQOptimumLinePropertyWnd::SetValues(int method)
{
    // The major component line (1) has no name in the geometry library's enumeration yet.
    const auto value = static_cast<LQOptimumLine>(method);
    if (m_pCurrent)
        *m_pCurrent = value;
    if (m_pSecond)
        *m_pSecond = value;
}
