#pragma once
// The statistic result pane (139): statistics over the results.

#include <quendalresults/CGVLResultWnd.h>

class CGVLResultStatisticWnd : public CGVLResultWnd
{
    DECLARE_DYNCREATE(CGVLResultStatisticWnd)

public:
    CGVLResultStatisticWnd();
    ~CGVLResultStatisticWnd() override;
};
