#pragma once
// The part-program status pane: the steps of the running part program.

#include <quendalpanes/CGVLPaneWnd.h>

class CGVLPartProgramStatusWnd : public CGVLPaneWnd
{
    DECLARE_DYNCREATE(CGVLPartProgramStatusWnd)

public:
    CGVLPartProgramStatusWnd();
    ~CGVLPartProgramStatusWnd() override;
};
