// The custom controls of the main frame's tool bars: the bars ask for each command's control while they
// are built, and the frame answers for the Report, View, Input, Calibration and Format bars.

#include <quendalframe/CGVLMainFrameWnd.h>

#include <lquiex/CLQArrowStylePopup.h>
#include <lquiex/CLQControlButtonArrowStyle.h>
#include <lquiex/CLQControlButtonDashStyle.h>
#include <lquiex/CLQControlButtonLineWeight.h>
#include <lquiex/CLQControlFontComboBox.h>
#include <lquiex/CLQControlStatic.h>
#include <lquiex/CLQDashStylePopup.h>
#include <lquiex/CLQLineWeightPopup.h>

#include <lqui/LQUiControlComboBox.h>
#include <lqui/LQUiControlPopupColor.h>
#include <lqui/LQUiToolBar.h>

#include <lqdisplay/LQGraphicObjectStyles.h>

namespace {

using Frame = CGVLMainFrameWnd;

// The caption after the line break of a command's string ("prompt\ncaption"), and the prompt before it.
CString StringPart(UINT id, bool caption)
{
    // A string without a line break is all prompt, so asking for its caption gives an empty
    // string.
    CString text;
    text.LoadString(id);
    const int at = text.Find('\n');
    if (at < 0)
        return caption ? CString() : text;
    // For "Zoom in\nZoom" the break is at 7: the caption starts at 8, past the break itself, and
    // the prompt is the first 7 characters.
    return caption ? text.Mid(at + 1) : text.Left(at);
}

// Default-constructs the control and hands it over to the caller. Caption and tooltip are the same
// text; when the command's string has no caption, both setters are skipped and the control keeps
// what its constructor gave it.
template <class T> std::unique_ptr<T> MakeControl(UINT id)
{
    auto control = std::make_unique<T>();
    control->SetID(id);
    const CString caption = StringPart(id, true);
    if (!caption.IsEmpty()) {
        control->SetCaption(caption);
        control->SetTooltip(caption);
    }
    return control;
}

// Each item is added to the popup's bar with its id.
void AddItem(LQUiToolBar& bar, UINT id, std::unique_ptr<LQUiControl> item)
{
    // Items from MakeControl already carry their id, but those built directly, such as the colour
    // selector and the style buttons, get it here.
    item->SetID(id);
    bar.AddControl(std::move(item));
}

// The popup type matters later too: OnCreateControl answers only for bars of the normal type, so
// requests from a bar built here fall through to the kit.
std::unique_ptr<LQUiToolBar> MakePopupBar(UINT id)
{
    auto bar = std::make_unique<LQUiToolBar>();
    bar->SetType(LQUI_BARTYPE_POPUP);
    bar->SetBarID(id);
    return bar;
}

// The three colour popups: the selector, the buttons and the tooltip of the colour-dialog button.
struct ColorPopupRow
{
    // Names both the popup control and the bar inside it; CreateFormatControl compares the
    // requested command with it.
    UINT popup;
    UINT noColor; // 0: none
    UINT selector;
    UINT more;
    // A string resource id, loaded when the popup is built.
    UINT moreTip;
};
constexpr ColorPopupRow kColorPopups[] = {
    {Frame::kTextColorPopup, 0, Frame::kTextColorSelector, Frame::kMoreTextColorsCommand, 444},
    {Frame::kLineColorPopup, Frame::kNoLineCommand, Frame::kLineColorSelector, Frame::kMoreLineColorsCommand,
     445},
    {Frame::kFillColorPopup, Frame::kNoFillCommand, Frame::kFillColorSelector, Frame::kMoreFillColorsCommand,
     446},
};

// The bar is filled in display order, the optional "none" button, then the selector, then the
// dialog button, and only then moved into the popup, which owns it from there on.
std::unique_ptr<LQUiControl> MakeColorPopup(const ColorPopupRow& row)
{
    auto popup = MakeControl<LQUiControlPopupColor>(row.popup);
    auto bar = MakePopupBar(row.popup);
    if (row.noColor)
        AddItem(*bar, row.noColor, MakeControl<LQUiControlButtonColor>(row.noColor));
    AddItem(*bar, row.selector, std::make_unique<LQUiControlColorSelector>());
    auto more = MakeControl<LQUiControlButtonColor>(row.more);
    CString tip;
    tip.LoadString(row.moreTip);
    // Must follow MakeControl, which has already set the caption as the tooltip; this text
    // replaces it.
    more->SetTooltip(tip);
    AddItem(*bar, row.more, std::move(more));
    popup->SetCommandBar(std::move(bar));
    return popup;
}

// Each style item gets the popup's item prompt and an empty tooltip.
void AddStyleItem(LQUiToolBar& bar, UINT id, std::unique_ptr<LQUiControl> item, UINT prompt)
{
    item->SetPrompt(StringPart(prompt, false));
    item->SetTooltip(CString());
    AddItem(bar, id, std::move(item));
}

std::unique_ptr<LQUiControl> MakeLineWeightPopup()
{
    auto popup = MakeControl<CLQLineWeightPopup>(Frame::kLineWeightPopup);
    auto bar = MakePopupBar(Frame::kLineWeightPopup);
    for (UINT id = Frame::kFirstLineWeightCommand; id <= Frame::kLastLineWeightCommand; ++id) {
        // The weight is the distance of the command id from the prompt's id, so an id three above
        // kLineWeightPrompt gives 3.0. Moving either the prompt or the command range changes the
        // weights offered.
        auto item = std::make_unique<CLQControlButtonLineWeight>(
            static_cast<float>(id - Frame::kLineWeightPrompt), FALSE);
        item->SetWidth(110);
        AddStyleItem(*bar, id, std::move(item), Frame::kLineWeightPrompt);
    }
    popup->SetCommandBar(std::move(bar));
    return popup;
}

std::unique_ptr<LQUiControl> MakeDashStylePopup()
{
    auto popup = MakeControl<CLQDashStylePopup>(Frame::kDashStylePopup);
    auto bar = MakePopupBar(Frame::kDashStylePopup);
    // The first command stands for dash style 0 and each next id for the next value, so the
    // command range has to follow the numbering of LQDashStyle without gaps.
    for (UINT id = Frame::kFirstDashStyleCommand; id <= Frame::kLastDashStyleCommand; ++id)
        AddStyleItem(*bar, id,
                     std::make_unique<CLQControlButtonDashStyle>(
                         static_cast<LQDashStyle>(id - Frame::kFirstDashStyleCommand)),
                     Frame::kDashStylePrompt);
    popup->SetCommandBar(std::move(bar));
    return popup;
}

// Begin caps 1 .. 0x20 on 1320 .. 1325; the end caps are the same shifted left by 16 on 1328 .. 1333.
std::unique_ptr<LQUiControl> MakeArrowPopup(bool end)
{
    const UINT popupId = end ? Frame::kEndArrowPopup : Frame::kBeginArrowPopup;
    const UINT first = end ? Frame::kFirstEndArrowCommand : Frame::kFirstBeginArrowCommand;
    auto popup = MakeControl<CLQArrowStylePopup>(popupId);
    // The popup starts on the value of its own first item, 1 for the begin side and 0x10000 for
    // the end side.
    popup->SetArrowStyle(static_cast<LQArrowStyle>(end ? 0x10000u : 1u));
    auto bar = MakePopupBar(popupId);
    for (UINT i = 0; i < 6; ++i) {
        // For i = 3 the begin cap is 8 and the end cap 0x80000. Keeping the two sides in separate
        // halves lets ApplyArrowStyle join them with a plain OR.
        const UINT cap = (1u << i) << (end ? 16 : 0);
        AddStyleItem(*bar, first + i,
                     std::make_unique<CLQControlButtonArrowStyle>(static_cast<LQArrowStyle>(cap)),
                     end ? Frame::kEndArrowPrompt : Frame::kBeginArrowPrompt);
    }
    popup->SetCommandBar(std::move(bar));
    return popup;
}

} // namespace

// Returns 1 when the frame has answered the request through the record, and 0 to leave the item to
// the kit.
LRESULT CGVLMainFrameWnd::OnCreateControl(LQUICONTROLCREATE* record)
{
    // Menus and popup bars keep the kit's default items.
    if (!record || !record->bToolBar || !record->pCommandBar ||
        record->pCommandBar->GetType() != LQUI_BARTYPE_NORMAL)
        return 0;
    const UINT id = record->nID;
    std::unique_ptr<LQUiControl> made;
    // The Report, View and Calibration bars share one lookup, because their combos are told apart
    // by command id alone.
    switch (record->pCommandBar->GetBarID()) {
    case kReportBarId:
    case kViewBarId:
    case kCalibrationBarId:
        made = CreateReportControl(id);
        break;
    case kInputBarId:
        if (id < kInputPropertyCommand || id > kExecutionCommand)
            return 0;
        // No control is handed over here: the kit still makes the button, and only its style is
        // changed to show the caption beside the icon.
        record->buttonStyle = LQUI_BUTTON_ICONANDCAPTION;
        return 1;
    case kFormatBarId:
        if (id == kFormatModeCommand) {
            // A label that cannot be made leaves the bar without one; the request still counts.
            m_pFormatModeControl = new (std::nothrow) CLQControlStatic;
            if (m_pFormatModeControl) {
                m_pFormatModeControl->SetID(id);
                m_pFormatModeControl->SetCaption(StringPart(id, true));
            }
            record->pControl = m_pFormatModeControl;
            return 1;
        }
        if (id == kAlignTextCommand) {
            // As on the Input bar, only a field of the record changes; the kit builds the popup
            // button.
            record->controlType = LQUI_CONTROL_BUTTONPOPUP;
            return 1;
        }
        made = CreateFormatControl(id, record);
        break;
    default:
        return 0;
    }
    if (!made)
        return 0;
    // Ownership leaves this function with the record. Pointers the frame keeps to such a control,
    // like the combo members, do not own it.
    record->pControl = made.release();
    return 1;
}

// Looks the command up in a table of combos and returns null for any other id, which
// OnCreateControl turns into a 0 answer.
std::unique_ptr<LQUiControl> CGVLMainFrameWnd::CreateReportControl(UINT id)
{
    struct ComboRow
    {
        UINT id;
        LQUiControlComboBox* Frame::*member;
        int style; // -1: the bar sets none
        int width;
        int dropDownWidth;
    };
    static constexpr ComboRow kCombos[] = {
        {kReportBasicComboCommand, &Frame::m_pReportBasicCombo, LQUI_COMBO_NORMAL, 130, 130},
        {kReportAdvancedComboCommand, &Frame::m_pReportAdvancedCombo, LQUI_COMBO_LABEL, 130, 130},
        {kSelectZoomCommand, &Frame::m_pZoomCombo, -1, 55, 60},
        {kDeviceComboCommand, &Frame::m_pDeviceCombo, -1, 100, 100},
        {kMagnificationComboCommand, &Frame::m_pMagnificationCombo, -1, 100, 100},
    };
    for (const ComboRow& row : kCombos) {
        if (row.id != id)
            continue;
        auto combo = MakeControl<LQUiControlComboBox>(id);
        // Stored before the refresh calls below, which take no argument and so have to reach the
        // new combo through the frame.
        this->*row.member = combo.get();
        combo->SetDropDownListStyle(FALSE);
        // A style of -1 skips the report refresh as well as the style, so only the two report
        // combos trigger it.
        if (row.style >= 0) {
            combo->SetComboStyle(row.style);
            RefreshReportCombos();
        }
        combo->SetWidth(row.width);
        combo->SetDropDownWidth(row.dropDownWidth);
        if (id == kDeviceComboCommand || id == kMagnificationComboCommand)
            RefreshCalibrationCombos();
        return combo;
    }
    return nullptr;
}

std::unique_ptr<LQUiControl> CGVLMainFrameWnd::CreateFormatControl(UINT id, LQUICONTROLCREATE*)
{
    if (id == kFontCommand) {
        // Built by hand because its constructor needs the frame, while MakeControl can only
        // default-construct. This also means it gets no tooltip here.
        auto combo = std::make_unique<CLQControlFontComboBox>(this);
        combo->SetID(id);
        combo->SetCaption(StringPart(id, true));
        combo->SetWidth(120);
        return combo;
    }
    if (id == kFontSizeCommand) {
        auto combo = MakeControl<LQUiControlSizeComboBox>(id);
        combo->SetDropDownListStyle(TRUE);
        combo->SetWidth(50);
        combo->SetDropDownWidth(50);
        return combo;
    }
    // Colour popups are matched by table row, the remaining popups by the switch below; an id
    // found in neither gives null.
    for (const ColorPopupRow& row : kColorPopups)
        if (row.popup == id)
            return MakeColorPopup(row);
    switch (id) {
    case kLineWeightPopup:
        return MakeLineWeightPopup();
    case kDashStylePopup:
        return MakeDashStylePopup();
    case kBeginArrowPopup:
        return MakeArrowPopup(false);
    case kEndArrowPopup:
        return MakeArrowPopup(true);
    default:
        return nullptr;
    }
}
