#pragma once
// The user result window (pane 137): a row per shown result element (a measure's or program's later
// elements as child rows of its first) in thirteen fixed columns: the element's value, nominal,
// tolerances, deviation, PASS/FAIL, its decision and its annotation. Its layout is kept in the registry
// value "UserState_1.3" between runs.

#include <quendalresults/CGVLResultWnd.h>

class CGVLResultUserWnd : public CGVLResultWnd
{
    DECLARE_DYNCREATE(CGVLResultUserWnd)

public:
    static constexpr const char* kStateName = "UserState_1.3";
    // The item index of the Tool column, which renames.
    static constexpr int kToolColumn = 2;

    CGVLResultUserWnd();
    ~CGVLResultUserWnd() override;

    HeaderMenuSets GetHeaderMenuSets();

protected:
    int OnCreate(CREATESTRUCT* createStruct) override;
    void OnDestroy() override;
    void OnReportNotify(UINT code, const LQUI_REPORTRECORDITEM_NOTIFY* notify) override;
    // A header check box: every row's cell in that column takes the header's state.
    void OnHeaderCheck(const LQUI_REPORTRECORDITEM_NOTIFY* notify);
};
