/*
 * Implements a command bar: a child window that owns its controls, lays them out in one line,
 * paints them and turns clicks and popup choices into messages to the site of its command bars.
 * After a command the site's update handlers decide the controls' state again. RecalcLayout sets
 * the rectangles that hit testing, painting and CalcSize read, so it must follow a change to the
 * controls. m_popup holds the one open popup, whose late answers are checked against the bar's
 * current controls. In customize mode clicks run nothing and commands can be dropped on the bar.
 */
#include <lqui/LQUiToolBar.h>

#include "LQUiComboDropDown.h"
#include "LQUiPopupBarWnd.h"

#include <lqui/LQUiCommandBars.h>
#include <lqui/LQUiControlComboBox.h>
#include <lqui/LQUiControlFontComboBox.h>
#include <lqui/LQUiControlFontComboBoxList.h>
#include <lqui/LQUiControlPopupColor.h>
#include <lqui/LQUiTheme.h>

#include <mfcwnd/CCmdTarget.h>
#include <mfcwnd/CCmdUI.h>
#include <mfcwnd/CPaintDC.h>

#include <gdi/DeviceContext.h>
#include <gdi/GdiObject.h>
#include <gdi/GdiObjects.h>
#include <gdi/Painting.h>
#include <gdi/SysColor.h>
#include <gdi/Text.h>

#include <QDropEvent>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QMimeData>
#include <QToolTip>

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(LQUiToolBar, CWnd)

namespace {
// The least extent of a bar across its run: a 22 pixel control with a margin of 2 pixels on both
// sides.
constexpr int kBarThickness = 26;
// The room of a separator before a control that starts a group.
constexpr int kSeparatorWidth = 6;
// In bytes, for a dragged command. CreateCommandMimeData cuts a caption to this length and
// ParseCommandMimeData refuses a longer one, so both must share the limit.
constexpr int kMaxCaption = 1024;

// A DC with the bar's font to measure controls before the bar is painted.
class MeasureDC
{
public:
    // A memory DC for the screen needs no window, so a bar can be laid out before it is created.
    MeasureDC() : m_dc(CreateCompatibleDC(nullptr)) {}
    ~MeasureDC() { DeleteDC(m_dc); }
    // A copy would delete the same DC a second time.
    MeasureDC(const MeasureDC&) = delete;
    MeasureDC& operator=(const MeasureDC&) = delete;
    HDC Get() const { return m_dc; }

private:
    HDC m_dc;
};

// The update request of one control of a bar.
class ControlCmdUI : public CCmdUI
{
public:
    explicit ControlCmdUI(LQUiControl* control) : m_control(control) {}
    void Enable(BOOL on) override
    {
        m_control->SetEnabled(on);
        // Records that a handler has decided the enabled state, as MFC's own CCmdUI::Enable does.
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int check) override { m_control->SetChecked(check != 0); }
    void SetText(LPCSTR text) override { m_control->SetCaption(text ? text : ""); }

private:
    LQUiControl* m_control;
};

// What the string table says of a command ("prompt\ntip") where the control has no text of its own: the
// prompt, the tip (the caption when there is none) and, for a control without a caption, the tip again.
void ApplyCommandTexts(LQUiControl* control)
{
    // Without an id there is no string to load. With both tip and prompt present the string is not
    // loaded either, even if the caption is empty.
    if (!control->GetID() || (!control->GetTooltip().IsEmpty() && !control->GetPrompt().IsEmpty()))
        return;
    CString text;
    text.LoadString(control->GetID());
    // "Open a file\nOpen" splits into the prompt "Open a file" and the tip "Open". Text without a
    // line break is all prompt and leaves the tip empty.
    const int at = text.Find('\n');
    const CString prompt = at < 0 ? text : text.Left(at);
    const CString tip = at < 0 ? CString() : text.Mid(at + 1);
    if (control->GetPrompt().IsEmpty())
        control->SetPrompt(prompt);
    if (control->GetCaption().IsEmpty())
        control->SetCaption(tip);
    if (control->GetTooltip().IsEmpty())
        control->SetTooltip(tip.IsEmpty() ? control->GetCaption() : tip);
}

} // namespace

// Asks the site which control to use for a command. A nonzero answer with pControl set replaces
// the fallback; a nonzero answer without it only changes the fallback's type and style; zero
// leaves the fallback alone. Without a fallback a plain control is made, so the result is not
// null. The caller owns the result and still has to put it on a bar.
std::unique_ptr<LQUiControl> LQUiToolBar::RequestControl(UINT id, std::unique_ptr<LQUiControl> fallback)
{
    LQUICONTROLCREATE request;
    request.nID = id;
    request.bToolBar = m_nBarType != LQUI_BARTYPE_MENUBAR;
    request.pCommandBar = this;
    // The record starts with the fallback's own type and style, so a site that answers without
    // touching them changes nothing when they are copied back.
    if (fallback) {
        request.controlType = fallback->GetType();
        request.buttonStyle = fallback->GetStyle();
    }
    CWnd* site = m_pCommandBars ? m_pCommandBars->GetSite() : nullptr;
    const LRESULT answered =
        site && site->GetSafeHwnd()
            ? site->SendMessage(LQUI_WM_CREATECONTROL, 0, reinterpret_cast<LPARAM>(&request))
            : 0;
    if (answered && request.pControl) {
        // Ownership passes to the bar here, so the site must answer with an object made by new and
        // must not delete it.
        std::unique_ptr<LQUiControl> made(request.pControl);
        if (!made->GetID())
            made->SetID(id);
        // The texts the bar had for the command, unless the site gave its own.
        if (fallback && made->GetCaption().IsEmpty())
            made->SetCaption(fallback->GetCaption());
        if (fallback && made->GetTooltip().IsEmpty())
            made->SetTooltip(fallback->GetTooltip());
        ApplyCommandTexts(made.get());
        return made;
    }
    if (!fallback) {
        fallback = std::make_unique<LQUiControl>();
        fallback->SetID(id);
    }
    if (answered) {
        fallback->SetType(request.controlType);
        fallback->SetStyle(request.buttonStyle);
    }
    ApplyCommandTexts(fallback.get());
    return fallback;
}

// Sends CN_UPDATE_COMMAND_UI for each control that has an id and compares its state before and
// after, so an update that changes nothing causes no repaint. A null target is allowed: callers
// pass the result of a dynamic_cast that may have failed.
void LQUiToolBar::UpdateControls(CCmdTarget* target)
{
    if (!target)
        return;
    bool changed = false;
    bool resized = false;
    for (const auto& control : m_controls) {
        if (!control->GetID())
            continue;
        const BOOL enabled = control->GetEnabled();
        const BOOL checked = control->GetChecked();
        const CString caption = control->GetCaption();
        const UINT icon = control->GetIconId();
        ControlCmdUI ui(control.get());
        ui.m_nID = control->GetID();
        ui.m_pOther = this;
        target->OnCmdMsg(ui.m_nID, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        changed = changed || enabled != control->GetEnabled() || checked != control->GetChecked() ||
                  caption != control->GetCaption() || icon != control->GetIconId();
        resized = resized || caption != control->GetCaption();
    }
    // A new caption may need another width (a label that says which mode the bar is in).
    if (resized) {
        // RecalcLayout invalidates the bar itself, so this branch needs no repaint of its own.
        RecalcLayout();
        if (m_pCommandBars && m_nBarType != LQUI_BARTYPE_POPUP)
            m_pCommandBars->RecalcFrameLayout();
    } else if (changed && m_hWnd) {
        Invalidate(FALSE);
    }
}

LRESULT LQUiToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_IDLEUPDATECMDUI) {
        CWnd* site = m_pCommandBars ? m_pCommandBars->GetSite() : nullptr;
        // The cast gives null when there is no site or the site is no command target, and the
        // update then does nothing. The message counts as handled either way.
        UpdateControls(dynamic_cast<CCmdTarget*>(site));
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

// Sends the control's id to the site as WM_COMMAND, then refreshes the bar, because the command
// may have changed what is enabled or checked. A null or disabled control, or one of another bar,
// sends nothing.
void LQUiToolBar::ExecuteControl(LQUiControl* control)
{
    if (!control || !control->GetEnabled() || GetControlIndex(control) < 0)
        return;
    CWnd* site = m_pCommandBars ? m_pCommandBars->GetSite() : nullptr;
    if (!site || !site->GetSafeHwnd())
        return;
    // The handler may remove controls from the bar, so control must not be used after this call.
    site->SendMessage(WM_COMMAND, MAKEWPARAM(control->GetID(), 0), 0);
    UpdateControls(dynamic_cast<CCmdTarget*>(site));
}

// Tries a combo first, then a popup, then the plain command. A button popup opens only from its
// arrow and runs its command elsewhere, while other controls with a command bar open wherever they
// are hit. A miss or a disabled control falls through to ExecuteControl, which ignores it.
void LQUiToolBar::OnLButtonUp(UINT flags, CPoint point)
{
    CWnd::OnLButtonUp(flags, point);
    if (m_pCommandBars && m_pCommandBars->IsCustomizeMode())
        return;
    LQUiControl* control = HitTest(point);
    if (control && control->GetEnabled()) {
        if (control->GetType() == LQUI_CONTROL_COMBO && DropCombo(control, &point))
            return;
        if (control->GetCommandBar() &&
            (control->GetType() != LQUI_CONTROL_BUTTONPOPUP || control->GetDropArrowRect().PtInRect(point))) {
            ShowPopup(control);
            return;
        }
    }
    ExecuteControl(control);
}

void LQUiToolBar::OnMouseMove(UINT flags, CPoint point)
{
    CWnd::OnMouseMove(flags, point);
    SetHotControl(point);
}

void LQUiToolBar::leaveEvent(QEvent* e)
{
    CWnd::leaveEvent(e);
    // The layout starts at 2, so no laid-out control contains this point and the highlight is
    // cleared.
    SetHotControl(CPoint(-1, -1));
}

// Writes the hot flag of each control anew, so at most the one under the point stays hot, and
// repaints only if a flag flipped. In customize mode nothing is hit and the highlight goes.
void LQUiToolBar::SetHotControl(CPoint point)
{
    const bool customizing = m_pCommandBars && m_pCommandBars->IsCustomizeMode();
    const LQUiControl* hit = customizing ? nullptr : HitTest(point);
    bool changed = false;
    for (const auto& control : m_controls) {
        // A label is no button to highlight.
        const BOOL hot =
            control.get() == hit && control->GetEnabled() && control->GetType() != LQUI_CONTROL_LABEL;
        changed = changed || hot != control->GetHot();
        control->SetHot(hot);
    }
    if (changed)
        Invalidate(FALSE);
}

// Gives null also for a site without a window, so a caller that gets a pointer can send messages
// to it.
CWnd* LQUiToolBar::GetSite() const
{
    CWnd* site = m_pCommandBars ? m_pCommandBars->GetSite() : nullptr;
    return site && site->GetSafeHwnd() ? site : nullptr;
}

void LQUiToolBar::ClosePopup()
{
    // A popup bar forgets the control first: the control may be going, or the bar itself (the popup is
    // a child window that outlives this part of it).
    if (auto* open = dynamic_cast<LQUiPopupBarWnd*>(m_popup.data()))
        open->Detach();
    if (m_popup)
        m_popup->close();
    m_popup = nullptr;
}

// Opens what belongs to the control after closing the popup that was open before. A combo goes to
// DropCombo without a point, which drops its list instead of starting an edit. FALSE means nothing
// was opened.
BOOL LQUiToolBar::ShowPopup(LQUiControl* control)
{
    if (!control || !control->GetEnabled() || GetControlIndex(control) < 0)
        return FALSE;
    if (control->GetType() == LQUI_CONTROL_COMBO)
        return DropCombo(control, nullptr);
    if (!control->GetCommandBar())
        return FALSE;
    ClosePopup();
    auto* popup = new LQUiPopupBarWnd(this, control);
    if (!popup->Open()) {
        // m_popup has not been set yet, so ClosePopup would not reach this window and it is
        // deleted here.
        delete popup;
        return FALSE;
    }
    m_popup = popup;
    return TRUE;
}

// Opens either an edit field in place or the drop-down list. point is the click and null when
// there was none, which leads to the list. The popup answers later, when the control may be gone,
// so the callbacks only pass its pointer to SelectComboEntry, which looks it up on the bar before
// using it.
BOOL LQUiToolBar::DropCombo(LQUiControl* control, const CPoint* point)
{
    auto* combo = dynamic_cast<LQUiControlComboBox*>(control);
    auto* fonts = dynamic_cast<LQUiControlFontComboBox*>(control);
    if (!combo && !fonts)
        return FALSE;
    ClosePopup();
    QStringList items;
    int current = -1;
    if (combo) {
        for (int i = 0; i < combo->GetCount(); ++i)
            items << QString::fromUtf8(combo->GetLBText(i).GetString());
        current = combo->GetCurSel();
    } else {
        items = FontNames(*fonts);
        current = static_cast<int>(items.indexOf(QString::fromUtf8(fonts->GetEditText().GetString())));
    }
    const CRect box = combo ? combo->GetBoxRect() : control->GetRect();
    const QRect area(box.left, box.top, box.Width(), box.Height());
    // An editable combo (the font combo is one) is typed into in place; its arrow drops the list.
    const bool onArrow = point && point->x >= box.right - LQUiControl::kDropArrowWidth - 2;
    const bool editable = fonts || !combo->GetDropDownListStyle();
    if (editable && point && !onArrow) {
        // Leaves a border of 2 pixels and ends where the arrow area of onArrow begins, so the
        // field does not cover the arrow.
        const QRect field = area.adjusted(2, 2, -LQUiControl::kDropArrowWidth - 2, -2);
        const CString text = combo ? combo->GetEditText() : fonts->GetEditText();
        m_popup =
            lqui::StartComboEdit(this, field, QString::fromUtf8(text.GetString()),
                                 [this, control, items, fonts](const QString& typed) {
                                     // Here fonts only tells which kind of combo it was. It must
                                     // not be dereferenced, since the control may have been
                                     // removed while the user typed.
                                     if (!fonts) {
                                         // Typed text has no index, so -1 makes SelectComboEntry
                                         // search for it and keep it as free text if no entry
                                         // matches.
                                         SelectComboEntry(control, -1, typed.toUtf8().constData());
                                         return;
                                     }
                                     // Only an installed face, in the list's spelling.
                                     for (int i = 0; i < items.size(); ++i) {
                                         // With "Arial" in the list, typing " arial " selects it.
                                         // A name that matches no entry changes nothing.
                                         if (items[i].compare(typed.trimmed(), Qt::CaseInsensitive) == 0) {
                                             SelectComboEntry(control, i, items[i].toUtf8().constData());
                                             return;
                                         }
                                     }
                                 });
        return TRUE;
    }
    std::vector<QFont> itemFonts;
    int width = box.Width();
    if (combo) {
        width = std::max(width, combo->GetDropDownWidth());
    } else {
        // Each name in its own face, as the font list draws it.
        for (const QString& family : items) {
            QFont face(family);
            face.setPointSize(10);
            itemFonts.push_back(face);
        }
        width = std::max(width, 200);
    }
    // The callback holds its own copy of items, so the index still finds the text the user saw if
    // the combo is refilled meanwhile. value() gives an empty string for an index outside the
    // list.
    m_popup =
        lqui::ShowComboList(this, area, width, items, itemFonts, current, [this, control, items](int index) {
            SelectComboEntry(control, index, items.value(index).toUtf8().constData());
        });
    return TRUE;
}

QStringList LQUiToolBar::FontNames(const LQUiControlFontComboBox& combo)
{
    QStringList names;
    const LQUiControlFontComboBoxList* list = combo.GetCommandBarList();
    // A null list ends the loop at once and leaves names empty, which leads to the installed
    // families below.
    for (int i = 0; list && i < list->GetCount(); ++i) {
        CString name;
        list->GetText(i, name);
        names << QString::fromUtf8(name.GetString());
    }
    // A list that was never filled (no window for it) offers the installed families.
    if (names.isEmpty())
        names = QFontDatabase::families();
    return names;
}

// The common end of the list and edit paths. It stores the choice in the control, then sends the
// format notification and last the command, so the site knows the new size or face before
// WM_COMMAND arrives. A control no longer on the bar is ignored.
void LQUiToolBar::SelectComboEntry(LQUiControl* control, int index, const CString& text)
{
    if (!control || GetControlIndex(control) < 0)
        return;
    if (auto* combo = dynamic_cast<LQUiControlComboBox*>(control)) {
        // The index counts only if it fits the combo's present entries; otherwise the exact text
        // is searched. If that fails too, at is negative, the selection is cleared and the text
        // stays as typed.
        const int at = index >= 0 && index < combo->GetCount() ? index : combo->FindStringExact(text);
        combo->SetCurSel(at);
        if (at < 0)
            combo->SetEditText(text);
    } else if (auto* fonts = dynamic_cast<LQUiControlFontComboBox*>(control)) {
        fonts->SetEditText(text);
    } else {
        return;
    }
    Invalidate(FALSE);
    NotifyFormat(control);
    ExecuteControl(control);
}

// Tells the site which character size or face was picked, as WM_NOTIFY with one field filled and
// dwMask naming it. Other kinds of control send nothing, and neither does text that gives no
// usable size or face.
void LQUiToolBar::NotifyFormat(LQUiControl* control)
{
    CWnd* site = GetSite();
    if (!site)
        return;
    LQUINMCHARFORMAT record;
    record.hdr.hwndFrom = m_hWnd;
    record.hdr.idFrom = control->GetID();
    record.hdr.code = LQUI_FCN_SETFORMAT;
    record.cf.cbSize = sizeof(record.cf);
    if (auto* size = dynamic_cast<LQUiControlSizeComboBox*>(control)) {
        // Twips are twentieths of a point, so 10.5 points come as 210. Text that is no size gives
        // -1.
        const LONG twips = size->GetTwipSize();
        if (twips <= 0)
            return;
        record.cf.dwMask = CFM_SIZE;
        record.cf.yHeight = twips;
    } else if (auto* fonts = dynamic_cast<LQUiControlFontComboBox*>(control)) {
        const CString face = fonts->GetEditText();
        // A name too long for the record is no face the record can carry.
        if (face.IsEmpty() || face.GetLength() >= static_cast<int>(sizeof(record.cf.szFaceName)))
            return;
        record.cf.dwMask = CFM_FACE;
        // The length check above keeps one byte free for the terminator, which the added 1 copies
        // along.
        std::memcpy(record.cf.szFaceName, face.GetString(), static_cast<size_t>(face.GetLength()) + 1);
    } else {
        return;
    }
    // The record is on the stack, which is enough because SendMessage returns only after the site
    // has handled it.
    site->SendMessage(WM_NOTIFY, control->GetID(), reinterpret_cast<LPARAM>(&record.hdr));
}

// Runs an item picked in the popup of control. A color selector goes out as WM_NOTIFY with a
// pointer to the item, so the site can ask it for details; another item goes out as a plain
// WM_COMMAND. The bar's own controls are updated afterwards.
void LQUiToolBar::ExecutePopupControl(LQUiControl* control, LQUiControl* item)
{
    // The order matters: control is looked up on this bar by address before it is dereferenced,
    // and item likewise on the control's bar, because either may be gone by the time the popup
    // answers.
    if (!control || !item || GetControlIndex(control) < 0 || !control->GetCommandBar() ||
        control->GetCommandBar()->GetControlIndex(item) < 0 || !item->GetEnabled())
        return;
    CWnd* site = GetSite();
    if (!site)
        return;
    if (dynamic_cast<LQUiControlColorSelector*>(item)) {
        LQUINMCONTROL record;
        record.hdr.hwndFrom = m_hWnd;
        record.hdr.idFrom = item->GetID();
        record.pControl = item;
        site->SendMessage(WM_NOTIFY, item->GetID(), reinterpret_cast<LPARAM>(&record.hdr));
    } else {
        site->SendMessage(WM_COMMAND, MAKEWPARAM(item->GetID(), 0), 0);
    }
    UpdateControls(dynamic_cast<CCmdTarget*>(site));
}

LQUiToolBar::LQUiToolBar() = default;
// Runs before the members are destroyed, so a popup bar lets go of its control while the control
// still exists.
LQUiToolBar::~LQUiToolBar() { ClosePopup(); }

BOOL LQUiToolBar::Create(CWnd* parent, UINT id)
{
    RECT client{0, 0, 0, 0};
    if (parent)
        parent->GetClientRect(&client);
    // An id the bar already has wins over the one given here.
    if (!m_nBarID)
        m_nBarID = id;
    if (!CWnd::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, client.right, kBarThickness},
                      parent, id))
        return FALSE;
    // Without this Qt sends the widget no drag events, and commands could not be dropped in
    // customize mode.
    setAcceptDrops(true);
    RecalcLayout();
    return TRUE;
}

LQUiControl* LQUiToolBar::AddControl(std::unique_ptr<LQUiControl> control)
{
    return InsertControl(-1, std::move(control));
}

// Takes ownership and gives back a plain pointer, valid until the control is removed. A negative
// index, or one at or past the count, appends; AddControl relies on that with -1. The orientation
// is set before the layout asks the control for its size.
LQUiControl* LQUiToolBar::InsertControl(int index, std::unique_ptr<LQUiControl> control)
{
    if (!control)
        return nullptr;
    LQUiControl* added = control.get();
    added->SetVerticalBar(m_nPosition == LQUI_BAR_LEFT || m_nPosition == LQUI_BAR_RIGHT);
    if (index < 0 || index >= GetControlCount())
        m_controls.push_back(std::move(control));
    else
        m_controls.insert(m_controls.begin() + index, std::move(control));
    RecalcLayout();
    return added;
}

void LQUiToolBar::RemoveControl(int index)
{
    if (index < 0 || index >= GetControlCount())
        return;
    // A popup bar names its control and is closed only if that control goes. For another kind of
    // popup the control is not known here, so it is closed on any removal.
    if (auto* open = dynamic_cast<LQUiPopupBarWnd*>(m_popup.data());
        !open || open->GetPopupControl() == m_controls[static_cast<std::size_t>(index)].get())
        ClosePopup();
    m_controls.erase(m_controls.begin() + index);
    RecalcLayout();
}

void LQUiToolBar::RemoveAllControls()
{
    // An open popup refers to one of the controls, so it has to go before they do.
    ClosePopup();
    m_controls.clear();
    RecalcLayout();
}

LQUiControl* LQUiToolBar::GetControl(int index) const
{
    return index >= 0 && index < GetControlCount() ? m_controls[static_cast<std::size_t>(index)].get()
                                                   : nullptr;
}

// Compares addresses and does not look into the control, so it can be asked about a pointer kept
// from earlier. A negative result means the control is not on this bar.
int LQUiToolBar::GetControlIndex(const LQUiControl* control) const
{
    for (std::size_t i = 0; i < m_controls.size(); ++i)
        if (m_controls[i].get() == control)
            return static_cast<int>(i);
    return -1;
}

// Turns the controls and lays them out for the new edge. The window itself is not moved here.
void LQUiToolBar::SetPosition(int position)
{
    m_nPosition = position;
    const BOOL vertical = position == LQUI_BAR_LEFT || position == LQUI_BAR_RIGHT;
    for (const auto& control : m_controls)
        control->SetVerticalBar(vertical);
    RecalcLayout();
}

void LQUiToolBar::SetVisible(BOOL visible)
{
    // Kept even while there is no window to show or hide.
    m_bShown = visible;
    if (m_hWnd)
        ShowWindow(visible ? SW_SHOW : SW_HIDE);
}

// Places the visible controls one after another from 2 pixels in, at least 22 pixels across the
// run. A size of 0 or less along the run becomes 23. On a horizontal bar, widths 23 and 40 with a
// group starting at the second give 2 to 25 and, after the 6 pixel separator, 31 to 71.
void LQUiToolBar::RecalcLayout()
{
    const bool vertical = m_nPosition == LQUI_BAR_LEFT || m_nPosition == LQUI_BAR_RIGHT;
    MeasureDC measure;
    int along = 2;
    for (const auto& control : m_controls) {
        // A hidden control keeps its old rectangle, so whoever reads rectangles has to test
        // IsVisible first.
        if (!control->IsVisible())
            continue;
        CSize size = control->GetSize(measure.Get());
        // While along is still 2 nothing has been placed, and a group at the very start gets no
        // separator.
        if (control->GetBeginGroup() && along > 2)
            along += kSeparatorWidth;
        if (vertical) {
            if (size.cy <= 0)
                size.cy = 23;
            control->SetRect(CRect(2, along, 2 + std::max<int>(size.cx, 22), along + size.cy));
            along += size.cy;
        } else {
            if (size.cx <= 0)
                size.cx = 23;
            control->SetRect(CRect(along, 2, along + size.cx, 2 + std::max<int>(size.cy, 22)));
            along += size.cx;
        }
    }
    Invalidate(FALSE);
}

// Reads the rectangles of the last RecalcLayout, so the layout must be up to date. A horizontal
// bar whose last control ends at 71 is 73 by 26 with the margin; an empty one is 4 by 26.
CSize LQUiToolBar::CalcSize() const
{
    const bool vertical = m_nPosition == LQUI_BAR_LEFT || m_nPosition == LQUI_BAR_RIGHT;
    int along = 4;
    int across = kBarThickness;
    for (const auto& control : m_controls) {
        if (!control->IsVisible())
            continue;
        const CRect r = control->GetRect();
        along = std::max<int>(along, (vertical ? r.bottom : r.right) + 2);
        across = std::max<int>(across, (vertical ? r.Width() : r.Height()) + 4);
    }
    return vertical ? CSize(across, along) : CSize(along, across);
}

// PtInRect leaves out the right and bottom edges, so a point on the border of two touching
// controls belongs to the later one only.
LQUiControl* LQUiToolBar::HitTest(CPoint point) const
{
    for (const auto& control : m_controls)
        if (control->IsVisible() && control->GetRect().PtInRect(point))
            return control.get();
    return nullptr;
}

// cbSize says how much room the caller gave; a smaller record than the minimum is left untouched.
// The text is a new[] copy that the caller must free with delete[].
void LQUiToolBar::FillToolInfo(LQUITOOLINFO* info, HWND bar, const LQUiControl& control, const CString& text)
{
    if (!info || info->cbSize < LQUI_TOOLINFO_MIN_SIZE)
        return;
    info->hwnd = bar;
    info->rect = control.GetRect();
    info->uId = control.GetID();
    info->lpszText = new char[static_cast<std::size_t>(text.GetLength()) + 1];
    std::memcpy(info->lpszText, text.GetString(), static_cast<std::size_t>(text.GetLength()) + 1);
}

// A control without an id answers -1 although the record has been filled, so the caller has to
// free the text whatever the result is.
INT_PTR LQUiToolBar::OnToolHitTest(CPoint point, LQUITOOLINFO* info) const
{
    const LQUiControl* control = HitTest(point);
    if (!control || control->GetTooltip().IsEmpty())
        return -1;
    FillToolInfo(info, m_hWnd, *control, control->GetTooltip());
    return control->GetID() ? static_cast<INT_PTR>(control->GetID()) : -1;
}

bool LQUiToolBar::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        LQUITOOLINFO info;
        const bool tips = !m_pCommandBars || m_pCommandBars->GetCommandBarsOptions()->bShowScreenTips;
        if (tips && OnToolHitTest(CPoint(help->pos().x(), help->pos().y()), &info) >= 0 && info.lpszText)
            QToolTip::showText(help->globalPos(), QString::fromUtf8(info.lpszText), this);
        else
            QToolTip::hideText();
        // Freed on both branches, because the hit test may have allocated the text and still
        // answered -1.
        delete[] info.lpszText;
        return true;
    }
    return CWnd::event(e);
}

void LQUiToolBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    HBRUSH face = CreateSolidBrush(LQUiTheme::GetColor(LQUI_COLOR_TOOLBAR_FACE));
    FillRect(dc, &client, face);
    DeleteObject(face);
    const bool vertical = m_nPosition == LQUI_BAR_LEFT || m_nPosition == LQUI_BAR_RIGHT;
    HPEN line = CreatePen(PS_SOLID, 1, LQUiTheme::GetColor(COLOR_3DSHADOW));
    bool first = true;
    for (const auto& control : m_controls) {
        if (!control->IsVisible())
            continue;
        // first follows the visible controls only, which matches RecalcLayout: no room is kept
        // before the first one, so no line is drawn there.
        if (control->GetBeginGroup() && !first) {
            const CRect r = control->GetRect();
            HGDIOBJ old = SelectObject(dc, line);
            if (vertical) {
                MoveToEx(dc, r.left, r.top - kSeparatorWidth / 2, nullptr);
                LineTo(dc, r.right, r.top - kSeparatorWidth / 2);
            } else {
                // The line runs in the middle of the separator: for a control at 31 it is at 28,
                // between 25 and 31.
                MoveToEx(dc, r.left - kSeparatorWidth / 2, r.top + 2, nullptr);
                LineTo(dc, r.left - kSeparatorWidth / 2, r.bottom - 2);
            }
            // The pen has to leave the DC before it is deleted below, and the control should not
            // draw with it.
            SelectObject(dc, old);
        }
        first = false;
        control->Draw(dc);
    }
    DeleteObject(line);
}

// Packs a command for dragging: four id bytes, lowest first, then the caption without a
// terminator. Id 0x201 becomes 01 02 00 00. The caller owns the result.
QMimeData* LQUiToolBar::CreateCommandMimeData(UINT id, const CString& caption)
{
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes.append(static_cast<char>((id >> (8 * i)) & 0xFF));
    const QByteArray text(caption.GetString(), std::min(caption.GetLength(), kMaxCaption));
    bytes.append(text);
    auto* data = new QMimeData;
    data->setData(LQUI_COMMAND_MIMETYPE, bytes);
    return data;
}

// Reads back what CreateCommandMimeData wrote. A drag can come from another program, so format,
// length, zero bytes and a zero id are checked before anything is written, and on FALSE id and
// caption keep their values. Either may be null, as when a drag is only tested.
BOOL LQUiToolBar::ParseCommandMimeData(const QMimeData* data, UINT* id, CString* caption)
{
    if (!data || !data->hasFormat(LQUI_COMMAND_MIMETYPE))
        return FALSE;
    const QByteArray bytes = data->data(LQUI_COMMAND_MIMETYPE);
    // The id, then the caption without a zero byte.
    if (bytes.size() < 4 || bytes.size() > 4 + kMaxCaption || bytes.indexOf('\0', 4) >= 0)
        return FALSE;
    UINT value = 0;
    // The cast to BYTE comes first: a signed char of 0x80 or more would otherwise fill the higher
    // bytes with ones.
    for (int i = 0; i < 4; ++i)
        value |= static_cast<UINT>(static_cast<BYTE>(bytes[i])) << (8 * i);
    if (!value)
        return FALSE;
    if (id)
        *id = value;
    if (caption)
        *caption = CString(bytes.mid(4).toStdString().c_str());
    return TRUE;
}

// Puts a dropped command before the control under the point, or at the end when there is none. The
// button made here is only the fallback, since the site is asked for its own control first. Null
// means the bar is not being customized or the data was refused.
LQUiControl* LQUiToolBar::DropCommand(CPoint point, const QMimeData* data)
{
    UINT id = 0;
    CString caption;
    if (!m_pCommandBars || !m_pCommandBars->IsCustomizeMode() || !ParseCommandMimeData(data, &id, &caption))
        return nullptr;
    auto button = std::make_unique<LQUiControl>();
    button->SetID(id);
    button->SetCaption(caption);
    button->SetTooltip(caption);
    // The layout widens the button to its caption.
    button->SetWidth(23);
    const LQUiControl* under = HitTest(point);
    const int at = under ? GetControlIndex(under) : -1;
    return InsertControl(at, RequestControl(id, std::move(button)));
}

// Qt sends move events only after the enter event was accepted, so both apply the same test.
void LQUiToolBar::dragEnterEvent(QDragEnterEvent* e) { dragMoveEvent(e); }

void LQUiToolBar::dragMoveEvent(QDragMoveEvent* e)
{
    if (m_pCommandBars && m_pCommandBars->IsCustomizeMode() &&
        ParseCommandMimeData(e->mimeData(), nullptr, nullptr)) {
        e->setDropAction(Qt::CopyAction);
        e->accept();
    } else {
        e->ignore();
    }
}

void LQUiToolBar::dropEvent(QDropEvent* e)
{
    const QPoint at = e->position().toPoint();
    // The drop is accepted only if a control was added, so a refused one is reported as such to
    // the drag source.
    if (DropCommand(CPoint(at.x(), at.y()), e->mimeData())) {
        e->setDropAction(Qt::CopyAction);
        e->accept();
    } else {
        e->ignore();
    }
}
