#pragma once
// The statistic result pane (139): statistics over the results.

#include <quendalresults/CGVLResultWnd.h>

class CGVLResultStatisticWnd : public CGVLResultWnd
{
    DECLARE_DYNCREATE(CGVLResultStatisticWnd)

public:
    CGVLResultStatisticWnd();
    ~CGVLResultStatisticWnd() override;

    // Its rows are never renamed.
    BOOL CanRename() override { return FALSE; }
    void EditItem(int, int) override {}
};
