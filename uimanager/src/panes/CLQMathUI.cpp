/*
 * Runs the optimum circle and line panes as modal dialogs and returns DoModal's result; a single
 * CLQMathUI is shared.
 */
#include <lquimanager/CLQMathUI.h>

#include <lquimanager/CLQOptimumCirclePropertyWnd.h>
#include <lquimanager/CLQOptimumLinePropertyWnd.h>

#include "common/CLQUIManageState.h"

int CLQMathUI::ShowOptimumCirclePropertyWnd(LQOptimumCircle* current, LQOptimumCircle* second)
{
    CLQUIManageState state;
    CLQOptimumCirclePropertyWnd pane(nullptr);
    // Must precede DoModal, which returns only after the dialog has closed.
    pane.SetOptimum(current, second);
    return static_cast<int>(pane.DoModal());
}

int CLQMathUI::ShowOptimumLinePropertyWnd(LQOptimumLine* current, LQOptimumLine* second)
{
    CLQUIManageState state;
    CLQOptimumLinePropertyWnd pane(nullptr);
    pane.SetOptimum(current, second);
    return static_cast<int>(pane.DoModal());
}

CLQMathUI& GetLQMathUI()
{
    static CLQMathUI ui;
    return ui;
}
