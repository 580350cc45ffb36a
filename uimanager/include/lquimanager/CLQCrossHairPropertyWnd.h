#pragma once
// The "Crosshair Property" pane (dialog 7500): nine buttons move the live crosshair's centre offset by a
// pixel while held (the centre one sets it to 0), clamped into the offset rectangle of the image; a
// check-box group switches the diagonal form and its angle (1 to 89 degrees). Every change posts
// LQMSG_CROSSHAIR_CHANGED to the message window.

#include <lquimanager/lquimanager_export.h>

#include <lquiex/CLQButton.h>
#include <lquiex/CLQButtonEx.h>
#include <lquiex/CLQGroupCheckBox.h>
#include <lquiex/CLQPreferencePage.h>

#include <lqdata/LQRectF.h>
#include <lqdata/LQSizeF.h>

#include <memory>

class CLQCrossHairProperty;

constexpr UINT IDD_LQCROSSHAIR_PROPERTY = 7500;
constexpr UINT IDC_LQCROSSHAIR_POSITION = 7501;
constexpr UINT IDC_LQCROSSHAIR_TOPLEFT = 7502;
constexpr UINT IDC_LQCROSSHAIR_TOP = 7503;
constexpr UINT IDC_LQCROSSHAIR_TOPRIGHT = 7504;
constexpr UINT IDC_LQCROSSHAIR_LEFT = 7505;
constexpr UINT IDC_LQCROSSHAIR_CENTER = 7506;
constexpr UINT IDC_LQCROSSHAIR_RIGHT = 7507;
constexpr UINT IDC_LQCROSSHAIR_BOTTOMLEFT = 7508;
constexpr UINT IDC_LQCROSSHAIR_BOTTOM = 7509;
constexpr UINT IDC_LQCROSSHAIR_BOTTOMRIGHT = 7510;
constexpr UINT IDC_LQCROSSHAIR_XSHIFT = 7512;
constexpr UINT IDC_LQCROSSHAIR_YSHIFT = 7514;
constexpr UINT IDC_LQCROSSHAIR_DIAGONAL = 7515;
constexpr UINT IDC_LQCROSSHAIR_ANGLE = 7517;
constexpr UINT IDC_LQCROSSHAIR_ANGLE_SPIN = 7518;
constexpr UINT IDB_LQCROSSHAIR_BUTTONS = 7100;
constexpr UINT IDS_LQCROSSHAIR_RESET = 7255;

class LQUIMANAGER_EXPORT CLQCrossHairPropertyWnd : public CLQPreferencePage
{
public:
    explicit CLQCrossHairPropertyWnd(CWnd* parent = nullptr);
    ~CLQCrossHairPropertyWnd() override;
    using CLQPreferencePage::Create;
    BOOL Create(CWnd* parent) override;

    // Before Create: the offset rectangle (-w / 2, -h / 2, w, h), the live record (not owned) and a
    // clone of it as the reset point.
    void SetProperty(LQSizeF imageSize, CLQCrossHairProperty* live);
    const LQRectF& GetValidOffsetRect() const { return m_rcValidOffset; }
    CLQCrossHairProperty* GetResetProperty() const { return m_pResetProperty.get(); }

    BOOL OnInitDialog() override;
    void OnPreferenceApply() override;
    void OnPreferenceReset() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    // One pixel in the button's direction (the centre button: back to 0), clamped, then posted.
    void OnMoveButton(UINT id);
    void OnDiagonal();
    void OnAngleChange();
    void RefreshLabels();
    void RefreshDiagonal();
    void Changed(WPARAM what);

private:
    LQRectF m_rcValidOffset;
    CLQCrossHairProperty* m_pProperty = nullptr;
    std::unique_ptr<CLQCrossHairProperty> m_pResetProperty;
    int m_nDiagonalAngle = 45;
    bool m_bFilling = false;
    CLQButtonEx m_btnMove[8];
    CLQButton m_btnCenter;
    CLQGroupCheckBox m_grpDiagonal;
};
