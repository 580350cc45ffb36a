#pragma once
// The "Range Edge Property" pane (dialog 10560): the search range shape of the snap-to-edge probe and
// its half size h (1 to the largest half size; the record keeps 2 h), written into the edited record
// (and a second one) at every change; LQMSG_RANGE_EDGE_CHANGED is posted when a second record and a
// message window exist.

#include <lquimanager/lquimanager_export.h>

#include <lquiex/CLQPreferencePage.h>

#include <memory>

class CLQEdgeManagerInfo;

constexpr UINT IDD_LQIP_RANGE_EDGE = 10560;
constexpr UINT IDC_LQIP_RANGE_TYPE_GROUP = 10561;
constexpr UINT IDC_LQIP_RANGE_RECTANGLE = 10562;
constexpr UINT IDC_LQIP_RANGE_CIRCLE = 10563;
constexpr UINT IDC_LQIP_RANGE_RECTANGLE_PICTURE = 10564;
constexpr UINT IDC_LQIP_RANGE_CIRCLE_PICTURE = 10565;
constexpr UINT IDC_LQIP_RANGE_SIZE_GROUP = 10566;
constexpr UINT IDC_LQIP_RANGE_SIZE_EDIT = 10567;
constexpr UINT IDC_LQIP_RANGE_SIZE_SPIN = 10568;
constexpr UINT IDB_LQIP_RANGE_RECTANGLE = 10106;
constexpr UINT IDB_LQIP_RANGE_CIRCLE = 10107;
constexpr UINT IDS_LQIP_RECTANGLE_HALF_WIDTH = 10250;
constexpr UINT IDS_LQIP_CIRCLE_RADIUS = 10251;

class LQUIMANAGER_EXPORT CLQIPRangeEdgePropertyWnd : public CLQPreferencePage
{
public:
    explicit CLQIPRangeEdgePropertyWnd(CWnd* parent = nullptr);
    ~CLQIPRangeEdgePropertyWnd() override;
    using CLQPreferencePage::Create;
    BOOL Create(CWnd* parent) override;

    // Before Create; largest half size below 1 counts as 1.
    void SetProperty(int largestHalfSize, CLQEdgeManagerInfo* edited, CLQEdgeManagerInfo* second);
    int GetLargestHalfSize() const { return m_nMaxHalfSize; }
    CLQEdgeManagerInfo* GetResetProperty() const { return m_pResetProperty.get(); }

    BOOL OnInitDialog() override;
    void OnPreferenceApply() override;
    void OnPreferenceReset() override;

protected:
    void FillControls();
    void OnRangeType(int type);
    void OnSizeEdit();
    void OnSizeSpin(NMHDR* header, LRESULT* result);
    void StoreHalfSize(int half);
    void Changed(WPARAM what);

private:
    CLQEdgeManagerInfo* m_pProperty = nullptr;
    CLQEdgeManagerInfo* m_pSecondProperty = nullptr;
    std::unique_ptr<CLQEdgeManagerInfo> m_pResetProperty;
    int m_nMaxHalfSize = 100;
    bool m_bFilling = false;
};
