/*
 * Ties a base property page for the circle method to two caller variables: SetOptimum stores their
 * addresses, which have to stay valid as long as the page may write, and SetValues writes the
 * method to each that is not null.
 */
#include <lquimanager/CLQOptimumCirclePropertyWnd.h>

#include <lquimanager/LQPaneMessages.h>

CLQOptimumCirclePropertyWnd::CLQOptimumCirclePropertyWnd(CWnd* parent)
    : CLQOptimumPropertyPage(IDD_LQOPTIMUM_CIRCLE, IDC_LQOPTIMUM_CIRCLE_GROUP, IDC_LQOPTIMUM_LSC, 4,
                             LQMSG_OPTIMUM_CIRCLE_CHANGED, parent)
{
    SetSection("Optimum Circle Property");
}

void CLQOptimumCirclePropertyWnd::SetOptimum(LQOptimumCircle* current, LQOptimumCircle* second)
{
    m_pCurrent = current;
    m_pSecond = second;
    BeginValueMode();
}

void CLQOptimumCirclePropertyWnd::SetValues(int method)
{
    const auto value = static_cast<LQOptimumCircle>(method);
    if (m_pCurrent)
        *m_pCurrent = value;
    if (m_pSecond)
        *m_pSecond = value;
}
