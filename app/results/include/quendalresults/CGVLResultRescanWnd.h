#pragma once
// The DXF object result pane (145): results of the re-scanned drawing objects.

#include <quendalresults/CGVLResultWnd.h>

class CGVLResultRescanWnd : public CGVLResultWnd
{
    DECLARE_DYNCREATE(CGVLResultRescanWnd)

public:
    CGVLResultRescanWnd();
    ~CGVLResultRescanWnd() override;

    // Its rows are never renamed.
    BOOL CanRename() override { return FALSE; }
    void EditItem(int, int) override {}
};
