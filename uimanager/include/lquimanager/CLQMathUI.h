#pragma once
// The fitting-method dialogs of the geometry library: each runs its pane modally on the caller's value.

#include <lquimanager/lquimanager_export.h>

#include <lqmath/GeometryFit.h>

class LQUIMANAGER_EXPORT CLQMathUI
{
public:
    // The dialog's result: 1 OK, 2 Cancel (-1 when it cannot be shown). Cancel does not restore the
    // value: the pane writes each choice through the pointers at once, so a caller passes a copy.
    int ShowOptimumCirclePropertyWnd(LQOptimumCircle* current, LQOptimumCircle* second);
    int ShowOptimumLinePropertyWnd(LQOptimumLine* current, LQOptimumLine* second);
};

LQUIMANAGER_EXPORT CLQMathUI& GetLQMathUI();
