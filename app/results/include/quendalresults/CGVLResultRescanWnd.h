#pragma once
// The rescan result window (pane 145): the read-only list of samples the stage navigator measured again,
// in eleven fixed columns. Only the column-header menu is offered; nothing is renamed.

#include <quendalresults/CGVLResultWnd.h>

class CGVLResultRescanWnd : public CGVLResultWnd
{
    DECLARE_DYNCREATE(CGVLResultRescanWnd)

public:
    CGVLResultRescanWnd();
    ~CGVLResultRescanWnd() override;

    HeaderMenuSets GetHeaderMenuSets();

protected:
    int OnCreate(CREATESTRUCT* createStruct) override;
    void OnReportNotify(UINT code, const LQUI_REPORTRECORDITEM_NOTIFY* notify) override;
};
