#pragma once
// The user result pane (137): the results in the user's columns.

#include <quendalresults/CGVLResultWnd.h>

class CGVLResultUserWnd : public CGVLResultWnd
{
    DECLARE_DYNCREATE(CGVLResultUserWnd)

public:
    CGVLResultUserWnd();
    ~CGVLResultUserWnd() override;

protected:
    void CreateColumns() override { AddManagerColumns(); }
};
