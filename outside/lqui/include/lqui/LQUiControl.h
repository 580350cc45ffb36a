#pragma once
// A control of a command bar: id, caption, kind, width and state, drawn into its rectangle. Controls are
// made by run-time class name (CRuntimeClass::FromName), so saved bars come back as the classes they
// were. Virtual operations in this order: Serialize, GetSize, Draw, DoPropExchange, Copy, SetWidth,
// Clone.

#include <lqui/lquilayer_export.h>

#include <lqui/LQUiArchive.h>
#include <lqui/LQUiPropExchange.h>

#include <mfc/CObject.h>
#include <mfc/CRect.h>
#include <mfc/CSize.h>
#include <mfc/CString.h>

#include <gdi/GdiObject.h>

#include <memory>

class QImage;

class LQUiToolBar;

// Control kinds.
constexpr int LQUI_CONTROL_BUTTON = 1;
constexpr int LQUI_CONTROL_POPUP = 2;
constexpr int LQUI_CONTROL_COMBO = 3;
constexpr int LQUI_CONTROL_BUTTONPOPUP = 4;
constexpr int LQUI_CONTROL_LABEL = 5;

// How a button shows itself.
constexpr int LQUI_BUTTON_AUTOMATIC = 0;
constexpr int LQUI_BUTTON_CAPTION = 1;
constexpr int LQUI_BUTTON_ICON = 2;
constexpr int LQUI_BUTTON_ICONANDCAPTION = 3;

class LQUILAYER_EXPORT LQUiControl : public CObject
{
    DECLARE_DYNCREATE(LQUiControl)

public:
    LQUiControl();
    ~LQUiControl() override;

    // Only the values a class adds; the kit's own part is kept by the bars' layout.
    virtual void Serialize(LQUiArchive& archive);
    // Room either side of a caption in its button.
    static constexpr int kCaptionPadding = 12;

    // Width of the drop arrow of a control with a popup bar, and of a combo's arrow button.
    static constexpr int kDropArrowWidth = 12;

    // Room either side of an icon in its button.
    static constexpr int kIconPadding = 7;

    // The size in the bar: the width, or what the icon (see GetShownIcon) and the shown caption measured
    // with dc need when wider (with room for the drop arrow of a control with a popup bar); dc may be null
    // (no font to measure).
    virtual CSize GetSize(HDC dc);
    // The entry: background by state (hot, checked); a plain button and a control with a popup bar
    // show their icon, else their caption (both with LQUI_BUTTON_ICONANDCAPTION), the latter with its
    // drop arrow.
    virtual void Draw(HDC dc);
    // Id, caption, kind and whether a separator comes before it, by name.
    virtual void DoPropExchange(LQUiPropExchange* exchange);
    virtual void Copy(const LQUiControl* source, BOOL recursive);
    virtual void SetWidth(int width) { m_nWidth = width; }
    // A new object of the same run-time class with Copy applied; null for a class that cannot be made.
    virtual LQUiControl* Clone(BOOL recursive) const;

    UINT GetID() const { return m_nID; }
    void SetID(UINT id) { m_nID = id; }
    CString GetCaption() const { return m_strCaption; }
    void SetCaption(const CString& caption) { m_strCaption = caption; }
    int GetType() const { return m_nType; }
    void SetType(int type) { m_nType = type; }
    int GetWidth() const { return m_nWidth; }
    BOOL GetEnabled() const { return m_bEnabled; }
    void SetEnabled(BOOL enabled) { m_bEnabled = enabled; }
    BOOL GetChecked() const { return m_bChecked; }
    void SetChecked(BOOL checked) { m_bChecked = checked; }
    // The bar's docking edge decides whether text runs vertically.
    BOOL IsVerticalBar() const { return m_bVertical; }
    void SetVerticalBar(BOOL vertical) { m_bVertical = vertical; }
    // The tip shown over the control.
    CString GetTooltip() const { return m_strTooltip; }
    void SetTooltip(const CString& tip) { m_strTooltip = tip; }
    BOOL IsVisible() const { return m_bVisible; }
    void SetVisible(BOOL visible) { m_bVisible = visible; }
    CRect GetRect() const { return m_rcControl; }
    void SetRect(const CRect& rect) { m_rcControl = rect; }
    // LQUI_BUTTON_ value.
    int GetStyle() const { return m_nStyle; }
    void SetStyle(int style) { m_nStyle = style; }
    // The command whose image the control shows; its own id while none is set.
    // A control that starts a group has a separator before it in its bar.
    BOOL GetBeginGroup() const { return m_bBeginGroup; }
    void SetBeginGroup(BOOL begin) { m_bBeginGroup = begin; }
    UINT GetIconId() const { return m_nIconId ? m_nIconId : m_nID; }
    void SetIconId(UINT id) { m_nIconId = id; }
    // The status-bar text of the control.
    CString GetPrompt() const { return m_strPrompt; }
    void SetPrompt(const CString& prompt) { m_strPrompt = prompt; }
    // The bar a popup control drops down, owned by the control; null for none.
    LQUiToolBar* GetCommandBar() const { return m_pCommandBar.get(); }
    void SetCommandBar(std::unique_ptr<LQUiToolBar> bar);
    // The first control of the popup bar with the id, searched through nested popups; null for none.
    LQUiControl* FindPopupControl(UINT id) const;
    // Under the mouse: drawn highlighted.
    BOOL GetHot() const { return m_bHot; }
    void SetHot(BOOL hot) { m_bHot = hot; }
    // The part of a control with a popup bar that drops the bar down (its right end); empty for other
    // controls. A click elsewhere on a split button (LQUI_CONTROL_BUTTONPOPUP) runs its command.
    CRect GetDropArrowRect() const;

protected:
    // The background by state.
    void DrawFace(HDC dc) const;
    // The caption in the rectangle, greyed when disabled.
    void DrawCaption(HDC dc, const RECT& rect, UINT format) const;
    // The icon of the control's icon id in the kit's image manager; null without one or when the style
    // shows the caption alone.
    const QImage* GetShownIcon() const;
    // Whether the caption is drawn: always without an icon, beside it with LQUI_BUTTON_ICONANDCAPTION.
    BOOL IsCaptionShown() const;
    // The icon centred in the rectangle: greyed when disabled, raised over its shadow when hot (as the
    // image manager's icon look says).
    void DrawIcon(HDC dc, const RECT& rect, const QImage& icon) const;
    // A small downward triangle centred in the rectangle.
    static void DrawDropTriangle(HDC dc, const RECT& rect, BOOL enabled);
    // A combo's box: an edit field with the text and an arrow button at its right end.
    void DrawComboBox(HDC dc, const RECT& box, const CString& text) const;

    UINT m_nID = 0;
    CString m_strCaption;
    int m_nType = LQUI_CONTROL_BUTTON;
    int m_nWidth = 0;
    BOOL m_bEnabled = TRUE;
    BOOL m_bChecked = FALSE;
    BOOL m_bVertical = FALSE;
    BOOL m_bVisible = TRUE;
    CString m_strTooltip;
    CRect m_rcControl;
    int m_nStyle = LQUI_BUTTON_AUTOMATIC;
    UINT m_nIconId = 0;
    CString m_strPrompt;
    BOOL m_bBeginGroup = FALSE;
    std::unique_ptr<LQUiToolBar> m_pCommandBar;
    BOOL m_bHot = FALSE;
};
