#pragma once
// The basic result pane (138): every measure's results.

#include <quendalresults/CGVLResultWnd.h>

class CGVLResultBasicWnd : public CGVLResultWnd
{
    DECLARE_DYNCREATE(CGVLResultBasicWnd)

public:
    CGVLResultBasicWnd();
    ~CGVLResultBasicWnd() override;

protected:
    void CreateColumns() override { AddManagerColumns(); }
};
