/*
 * Lets the user shift the cross hair centre and switch its diagonal shape and angle, changing the
 * live property at once. Button and edit handlers write to that property and call Changed, which
 * sets the modified mark and posts a message naming what changed. A clone taken in SetProperty is
 * the reset point: apply copies the live values into it, reset copies them back. m_bFilling
 * separates the page's own writes to the diagonal controls from the user's.
 */
#include <lquimanager/CLQCrossHairPropertyWnd.h>

#include <lquimanager/LQPaneMessages.h>

#include "common/CLQUIManageState.h"
#include "acquisition/LQAcquisitionPageTools.h"
#include "LQPaneSupport.h"
#include "common/UIResources.h"

#include <lqdisplay/CLQCrossHairProperty.h>

#include <lquiex/LQUIExMessages.h>

#include <mfcwnd/CEdit.h>
#include <mfcwnd/CSpinButtonCtrl.h>

#include <win32/Resource.h>

#include <QAbstractButton>
#include <QBitmap>
#include <QIcon>

#include <algorithm>

namespace {

// Position in this array is the key into kMoves and m_btnMove, so the three must keep the same
// order.
constexpr UINT kMoveIds[8] = {IDC_LQCROSSHAIR_TOPLEFT, IDC_LQCROSSHAIR_TOP,        IDC_LQCROSSHAIR_TOPRIGHT,
                              IDC_LQCROSSHAIR_LEFT,    IDC_LQCROSSHAIR_RIGHT,      IDC_LQCROSSHAIR_BOTTOMLEFT,
                              IDC_LQCROSSHAIR_BOTTOM,  IDC_LQCROSSHAIR_BOTTOMRIGHT};
// Icon index in bitmap 7100 and the step of each move button.
struct Move
{
    int icon;
    int dx;
    int dy;
};
// Icon 4 is left out because it belongs to the centre button. The right button, at index 4 here,
// therefore takes icon 5 and the step (1, 0).
constexpr Move kMoves[8] = {{0, -1, -1}, {1, 0, -1}, {2, 1, -1}, {3, -1, 0},
                            {5, 1, 0},   {6, -1, 1}, {7, 0, 1},  {8, 1, 1}};
constexpr int kCenterIcon = 4;
constexpr int kMinAngle = 1;
constexpr int kMaxAngle = 89;
constexpr LQCrossHairShape kDiagonalShape = static_cast<LQCrossHairShape>(1);

// Cuts one 16 by 16 cell out of a horizontal strip; index 5 starts at x = 80. Pure green pixels
// become transparent, and a strip that failed to load gives an empty icon.
QIcon ButtonIcon(const QPixmap& strip, int index)
{
    if (strip.isNull())
        return {};
    QPixmap icon = strip.copy(index * 16, 0, 16, 16);
    icon.setMask(icon.createMaskFromColor(QColor(0, 255, 0)));
    return QIcon(icon);
}

} // namespace

CLQCrossHairPropertyWnd::CLQCrossHairPropertyWnd(CWnd* parent)
    : CLQPreferencePage(IDD_LQCROSSHAIR_PROPERTY, parent)
{
    OnCommand(IDC_LQCROSSHAIR_CENTER, BN_CLICKED, [this] { OnMoveButton(IDC_LQCROSSHAIR_CENTER); });
    OnCommand(IDC_LQCROSSHAIR_DIAGONAL, BN_CLICKED, [this] { OnDiagonal(); });
    OnCommand(IDC_LQCROSSHAIR_ANGLE, EN_CHANGE, [this] { OnAngleChange(); });
}

CLQCrossHairPropertyWnd::~CLQCrossHairPropertyWnd() = default;

BOOL CLQCrossHairPropertyWnd::Create(CWnd* parent)
{
    CLQUIManageState state;
    return CLQPreferencePage::Create(parent);
}

void CLQCrossHairPropertyWnd::SetProperty(LQSizeF imageSize, CLQCrossHairProperty* live)
{
    // The allowed offsets are centred on zero: an image of 640 by 480 gives X from -320 to 320 and
    // Y from -240 to 240.
    m_rcValidOffset = LQRectF(-imageSize.Width / 2, -imageSize.Height / 2, imageSize.Width, imageSize.Height);
    m_pProperty = live;
    // The page owns the clone but not the live property, which must outlive its use here. A null
    // property leaves no reset point either.
    m_pResetProperty.reset(live ? live->GetClone() : nullptr);
}

BOOL CLQCrossHairPropertyWnd::OnInitDialog()
{
    CLQPreferencePage::OnInitDialog();
    // The spin writes its buddy while it is set up; that is no edit of the user's.
    m_bFilling = true;
    // Only a stand-alone dialog has an icon and a remembered placement; a page inside a host has
    // neither.
    if (!IsPage()) {
        LQF_SetPaneIcon(this);
        LQF_RestorePanePlacement(this);
    }
    const QPixmap strip = UILoadImage(IDB_LQCROSSHAIR_BUTTONS, RT_BITMAP);
    for (int i = 0; i < 8; ++i) {
        CLQButtonEx& button = m_btnMove[i];
        button.SubclassDlgItem(kMoveIds[i], this);
        // A held button keeps stepping; its repeats arrive as LQUXM_BUTTON_REPEAT in OnWndMsg.
        button.SetAutoRepeat(TRUE);
        button.SetParameters(m_hWnd, 0, CLQButtonEx::LQDIRECTION_UP, 1, 0, 100);
        if (button.m_hWnd)
            button.GetButtonWidget()->setIcon(ButtonIcon(strip, kMoves[i].icon));
    }
    m_btnCenter.SubclassDlgItem(IDC_LQCROSSHAIR_CENTER, this);
    if (m_btnCenter.m_hWnd) {
        m_btnCenter.GetButtonWidget()->setIcon(ButtonIcon(strip, kCenterIcon));
        m_btnCenter.SetTipText(IDS_LQCROSSHAIR_RESET);
    }
    m_grpDiagonal.SubclassDlgItem(IDC_LQCROSSHAIR_DIAGONAL, this);
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_LQCROSSHAIR_ANGLE_SPIN))) {
        spin->SetBuddy(GetDlgItem(IDC_LQCROSSHAIR_ANGLE));
        spin->SetRange32(kMinAngle, kMaxAngle);
    }
    SetResize(IDC_LQCROSSHAIR_POSITION, 0, 0, 1, 0);
    SetResize(IDC_LQCROSSHAIR_DIAGONAL, 0, 0, 1, 0);
    SetResize(IDOK, 1, 1, 1, 1);
    SetResize(IDCANCEL, 1, 1, 1, 1);
    RefreshLabels();
    RefreshDiagonal();
    m_bFilling = false;
    return TRUE;
}

void CLQCrossHairPropertyWnd::RefreshLabels()
{
    if (!m_pProperty)
        return;
    const LQPointF& offset = m_pProperty->GetCenterOffset();
    LQF_SetItemInt(this, IDC_LQCROSSHAIR_XSHIFT, static_cast<int>(offset.X));
    // The sign is turned for display: the top button lowers Y by 1, so from zero the label reads
    // 1. Fractions are cut off.
    LQF_SetItemInt(this, IDC_LQCROSSHAIR_YSHIFT, static_cast<int>(-offset.Y));
}

void CLQCrossHairPropertyWnd::RefreshDiagonal()
{
    if (!m_pProperty)
        return;
    // Setting the check, the angle text and the spin can trigger OnDiagonal and OnAngleChange,
    // which return while this flag is set.
    m_bFilling = true;
    const bool diagonal = m_pProperty->GetCrossHairShape() == kDiagonalShape;
    m_nDiagonalAngle = m_pProperty->GetDiagonalAngle();
    if (m_grpDiagonal.m_hWnd)
        m_grpDiagonal.SetCheck(diagonal ? 1 : 0);
    LQF_SetItemInt(this, IDC_LQCROSSHAIR_ANGLE, m_nDiagonalAngle);
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_LQCROSSHAIR_ANGLE_SPIN)))
        spin->SetPos(m_nDiagonalAngle);
    // The angle can be edited only while the diagonal shape is on.
    LQF_EnableItem(this, IDC_LQCROSSHAIR_ANGLE, diagonal);
    LQF_EnableItem(this, IDC_LQCROSSHAIR_ANGLE_SPIN, diagonal);
    m_bFilling = false;
}

BOOL CLQCrossHairPropertyWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == LQUXM_BUTTON_REPEAT) {
        // wParam carries the id of the repeating button, which selects the step.
        OnMoveButton(static_cast<UINT>(wParam));
        if (result)
            *result = 0;
        return TRUE;
    }
    return CLQPreferencePage::OnWndMsg(message, wParam, lParam, result);
}

void CLQCrossHairPropertyWnd::OnMoveButton(UINT id)
{
    if (!m_pProperty)
        return;
    LQPointF offset = m_pProperty->GetCenterOffset();
    // The centre button sets the offset to zero instead of stepping, so it is handled before the
    // table lookup.
    if (id == IDC_LQCROSSHAIR_CENTER) {
        offset = LQPointF(0, 0);
    } else {
        const auto* at = std::find(std::begin(kMoveIds), std::end(kMoveIds), id);
        if (at == std::end(kMoveIds))
            return;
        const Move& move = kMoves[at - std::begin(kMoveIds)];
        offset.X += static_cast<float>(move.dx);
        offset.Y += static_cast<float>(move.dy);
    }
    const LQRectF& valid = m_rcValidOffset;
    // Clamping comes after the step, so a button held at the edge stays there: with a width of
    // 640, X = 320 plus 1 is stored as 320.
    offset.X = std::min(std::max(offset.X, valid.X), valid.X + valid.Width);
    offset.Y = std::min(std::max(offset.Y, valid.Y), valid.Y + valid.Height);
    m_pProperty->SetCenterOffset(offset);
    RefreshLabels();
    Changed(LQCROSSHAIR_CHANGED_OFFSET);
}

void CLQCrossHairPropertyWnd::OnDiagonal()
{
    if (!m_pProperty || m_bFilling)
        return;
    const bool diagonal = m_grpDiagonal.m_hWnd && m_grpDiagonal.GetCheck() == 1;
    m_pProperty->SetCrossHairShape(diagonal ? kDiagonalShape : LQCROSSHAIR_SHAPE_DEFAULT);
    LQF_EnableItem(this, IDC_LQCROSSHAIR_ANGLE, diagonal);
    LQF_EnableItem(this, IDC_LQCROSSHAIR_ANGLE_SPIN, diagonal);
    Changed(LQCROSSHAIR_CHANGED_DIAGONAL);
}

void CLQCrossHairPropertyWnd::OnAngleChange()
{
    if (!m_pProperty || m_bFilling)
        return;
    int angle = 0;
    // The property takes only whole angles from 1 to 89; with 0, 90 or unreadable text in the edit
    // it keeps its last angle.
    if (LQF_GetItemInt(this, IDC_LQCROSSHAIR_ANGLE, angle) && angle >= kMinAngle && angle <= kMaxAngle) {
        m_nDiagonalAngle = angle;
        m_pProperty->SetDiagonalAngle(angle);
    }
    Changed(LQCROSSHAIR_CHANGED_DIAGONAL);
}

void CLQCrossHairPropertyWnd::Changed(WPARAM what)
{
    // The mark comes from comparing values, so one step right and one step left from the reset
    // point clears it again.
    SetModified(m_pResetProperty && *m_pProperty != *m_pResetProperty);
    LQF_PostPaneMessage(GetMessageWnd(), LQMSG_CROSSHAIR_CHANGED, what, 0);
}

void CLQCrossHairPropertyWnd::OnPreferenceApply()
{
    // The current values become the new reset point, so a later reset returns to them.
    if (m_pProperty && m_pResetProperty)
        *m_pResetProperty = *m_pProperty;
    CLQPreferencePage::OnPreferenceApply();
}

void CLQCrossHairPropertyWnd::OnPreferenceReset()
{
    if (m_pProperty && m_pResetProperty) {
        const LQPointF& was = m_pProperty->GetCenterOffset();
        const LQPointF& reset = m_pResetProperty->GetCenterOffset();
        // Must be worked out before the assignment below, because the two references may point
        // into the properties and would then compare equal.
        const bool moved = was.X != reset.X || was.Y != reset.Y;
        *m_pProperty = *m_pResetProperty;
        if (m_hWnd) {
            RefreshLabels();
            RefreshDiagonal();
        }
        // One message covers the whole reset; when both the offset and the diagonal differ, it
        // names the offset.
        LQF_PostPaneMessage(GetMessageWnd(), LQMSG_CROSSHAIR_CHANGED,
                            moved ? LQCROSSHAIR_CHANGED_OFFSET : LQCROSSHAIR_CHANGED_DIAGONAL, 0);
    }
    CLQPreferencePage::OnPreferenceReset();
}
