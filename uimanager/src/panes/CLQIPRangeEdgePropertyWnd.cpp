/*
 * Edits the shape and size of an edge search range, showing the size as a radius or half width
 * while the object stores the full size. Typed and spun sizes both end in StoreHalfSize, which
 * updates the edit box, the edited object and the optional second object. Changed then compares
 * the edited object with the clone made in SetProperty and posts which part changed. Apply and
 * reset copy whole objects to and from that clone.
 */
#include <lquimanager/CLQIPRangeEdgePropertyWnd.h>

#include <lquimanager/LQPaneMessages.h>

#include "common/CLQUIManageState.h"
#include "acquisition/LQAcquisitionPageTools.h"
#include "LQPaneSupport.h"
#include "common/UIResources.h"

#include <lqip/CLQEdgeManagerInfo.h>

#include <mfcwnd/CEdit.h>
#include <mfcwnd/CSpinButtonCtrl.h>
#include <mfcwnd/CStatic.h>
#include <mfcwnd/MessageBox.h>

#include <win32/Resource.h>

#include <algorithm>

CLQIPRangeEdgePropertyWnd::CLQIPRangeEdgePropertyWnd(CWnd* parent)
    : CLQPreferencePage(IDD_LQIP_RANGE_EDGE, parent)
{
    SetSection("Range Edge Property");
    OnCommand(IDC_LQIP_RANGE_RECTANGLE, BN_CLICKED, [this] { OnRangeType(LQERT_RECTANGLE); });
    OnCommand(IDC_LQIP_RANGE_CIRCLE, BN_CLICKED, [this] { OnRangeType(LQERT_ELLIPSE); });
    OnCommand(IDC_LQIP_RANGE_SIZE_EDIT, EN_CHANGE, [this] { OnSizeEdit(); });
    OnNotify(IDC_LQIP_RANGE_SIZE_SPIN, UDN_DELTAPOS,
             [this](NMHDR* header, LRESULT* result) { OnSizeSpin(header, result); });
}

CLQIPRangeEdgePropertyWnd::~CLQIPRangeEdgePropertyWnd() = default;

BOOL CLQIPRangeEdgePropertyWnd::Create(CWnd* parent)
{
    // Must live until the base Create returns, hence a named local.
    CLQUIManageState state;
    return CLQPreferencePage::Create(parent);
}

// Call before the window is created, since only OnInitDialog and reset fill the controls. The
// limit is raised to at least 1, so a largestHalfSize of 0 still gives the valid range 1 to 1 that
// std::clamp needs.
void CLQIPRangeEdgePropertyWnd::SetProperty(int largestHalfSize, CLQEdgeManagerInfo* edited,
                                            CLQEdgeManagerInfo* second)
{
    m_nMaxHalfSize = std::max(1, largestHalfSize);
    m_pProperty = edited;
    m_pSecondProperty = second;
    m_pResetProperty.reset(edited ? edited->GetClone() : nullptr);
}

BOOL CLQIPRangeEdgePropertyWnd::OnInitDialog()
{
    CLQPreferencePage::OnInitDialog();
    for (const auto& [id, bitmap] : {std::pair{IDC_LQIP_RANGE_RECTANGLE_PICTURE, IDB_LQIP_RANGE_RECTANGLE},
                                     std::pair{IDC_LQIP_RANGE_CIRCLE_PICTURE, IDB_LQIP_RANGE_CIRCLE}})
        if (auto* picture = dynamic_cast<CStatic*>(GetDlgItem(static_cast<int>(id))))
            picture->SetIcon(UILoadImage(bitmap, RT_BITMAP));
    SetResize(IDC_LQIP_RANGE_TYPE_GROUP, 0, 0, 1, 0);
    SetResize(IDC_LQIP_RANGE_SIZE_GROUP, 0, 0, 1, 0);
    FillControls();
    if (!IsPage())
        LQF_RestorePanePlacement(this);
    return TRUE;
}

// Shows the stored state under m_bFilling, so that writing the edit box does not run OnSizeEdit.
// Halving is integer division: a stored size of 7 is shown as 3, and stays 7 until the size is
// next edited.
void CLQIPRangeEdgePropertyWnd::FillControls()
{
    if (!m_pProperty)
        return;
    m_bFilling = true;
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_LQIP_RANGE_SIZE_SPIN))) {
        spin->SetBuddy(GetDlgItem(IDC_LQIP_RANGE_SIZE_EDIT));
        spin->SetRange32(1, m_nMaxHalfSize);
        spin->SetPos(m_pProperty->GetRangeSize() / 2);
    }
    const bool circle = m_pProperty->GetRangeType() == LQERT_ELLIPSE;
    LQF_CheckRadio(this, IDC_LQIP_RANGE_RECTANGLE, IDC_LQIP_RANGE_CIRCLE,
                   circle ? IDC_LQIP_RANGE_CIRCLE : IDC_LQIP_RANGE_RECTANGLE);
    LQF_SetItemText(this, IDC_LQIP_RANGE_SIZE_GROUP,
                    UILoadString(circle ? IDS_LQIP_CIRCLE_RADIUS : IDS_LQIP_RECTANGLE_HALF_WIDTH));
    LQF_SetItemInt(this, IDC_LQIP_RANGE_SIZE_EDIT, m_pProperty->GetRangeSize() / 2);
    m_bFilling = false;
}

// Stores the shape in both objects and changes the group caption, because the same number means a
// radius for a circle and a half width for a rectangle. The size itself is kept.
void CLQIPRangeEdgePropertyWnd::OnRangeType(int type)
{
    if (!m_pProperty || m_bFilling)
        return;
    const auto range = static_cast<LQEdgeRangeType>(type);
    m_pProperty->SetRangeType(range);
    if (m_pSecondProperty)
        m_pSecondProperty->SetRangeType(range);
    LQF_CheckRadio(this, IDC_LQIP_RANGE_RECTANGLE, IDC_LQIP_RANGE_CIRCLE,
                   range == LQERT_ELLIPSE ? IDC_LQIP_RANGE_CIRCLE : IDC_LQIP_RANGE_RECTANGLE);
    LQF_SetItemText(
        this, IDC_LQIP_RANGE_SIZE_GROUP,
        UILoadString(range == LQERT_ELLIPSE ? IDS_LQIP_CIRCLE_RADIUS : IDS_LQIP_RECTANGLE_HALF_WIDTH));
    Changed(LQREP_TYPE);
}

// Expects a half size already clamped to 1 through m_nMaxHalfSize and a non-null m_pProperty. The
// stored size is therefore always even: a half size of 20 is saved as 40.
void CLQIPRangeEdgePropertyWnd::StoreHalfSize(int half)
{
    // Setting the text raises EN_CHANGE, which would call OnSizeEdit and lead back here.
    m_bFilling = true;
    LQF_SetItemInt(this, IDC_LQIP_RANGE_SIZE_EDIT, half);
    m_bFilling = false;
    m_pProperty->SetRangeSize(2 * half);
    if (m_pSecondProperty)
        m_pSecondProperty->SetRangeSize(2 * half);
    Changed(LQREP_SIZE);
}

void CLQIPRangeEdgePropertyWnd::OnSizeEdit()
{
    if (!m_pProperty || m_bFilling)
        return;
    int half = 0;
    // Text that does not read as an integer is replaced by the last stored size, so the box and
    // the object agree again.
    if (!LQF_GetItemInt(this, IDC_LQIP_RANGE_SIZE_EDIT, half)) {
        AfxMessageBox("Please enter an integer.", MB_ICONEXCLAMATION);
        m_bFilling = true;
        LQF_SetItemInt(this, IDC_LQIP_RANGE_SIZE_EDIT, m_pProperty->GetRangeSize() / 2);
        m_bFilling = false;
        return;
    }
    // Out-of-range numbers are corrected, not refused: with a limit of 100, typing 500 leaves 100
    // in the box and stores 200.
    StoreHalfSize(std::clamp(half, 1, m_nMaxHalfSize));
}

void CLQIPRangeEdgePropertyWnd::OnSizeSpin(NMHDR* header, LRESULT* result)
{
    // Zero tells the up-down control that the step is allowed; it is set before the early return
    // so the result is defined on that path too.
    if (result)
        *result = 0;
    if (!m_pProperty || !header)
        return;
    const auto* updown = reinterpret_cast<NMUPDOWN*>(header);
    // Steps from the stored size, not the control's position: size 40 with a delta of -1 gives 19
    // and stores 38. The sum is 64-bit so a large delta cannot overflow before the clamp.
    const long long stepped = static_cast<long long>(m_pProperty->GetRangeSize() / 2) + updown->iDelta;
    StoreHalfSize(static_cast<int>(std::clamp<long long>(stepped, 1, m_nMaxHalfSize)));
}

// The argument travels in wParam and tells the receiver whether type or size changed; reset posts
// its own LQREP_RESET.
void CLQIPRangeEdgePropertyWnd::Changed(WPARAM what)
{
    SetModified(m_pResetProperty && *m_pProperty != *m_pResetProperty);
    if (m_pSecondProperty)
        LQF_PostPaneMessage(GetMessageWnd(), LQMSG_RANGE_EDGE_CHANGED, what, 0);
}

void CLQIPRangeEdgePropertyWnd::OnPreferenceApply()
{
    if (m_pProperty && m_pResetProperty)
        *m_pResetProperty = *m_pProperty;
    CLQPreferencePage::OnPreferenceApply();
}

// Restores both objects from the clone, and the controls if the window exists. The message goes
// out whenever there is a second object, even if nothing was restored.
void CLQIPRangeEdgePropertyWnd::OnPreferenceReset()
{
    if (m_pProperty && m_pResetProperty) {
        *m_pProperty = *m_pResetProperty;
        if (m_pSecondProperty)
            *m_pSecondProperty = *m_pResetProperty;
        if (m_hWnd)
            FillControls();
    }
    CLQPreferencePage::OnPreferenceReset();
    if (m_pSecondProperty)
        LQF_PostPaneMessage(GetMessageWnd(), LQMSG_RANGE_EDGE_CHANGED, LQREP_RESET, 0);
}
