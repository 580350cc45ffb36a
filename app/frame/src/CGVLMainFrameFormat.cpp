// The Format and Align bars' commands: fonts, text alignment, colours, hidden line and fill, line weight
// and dash style of the selected objects, or of the defaults when nothing suitable is selected. The
// target follows the keyboard focus: the diagram pane's measures or the active image window's
// annotations.

#include <quendalframe/CGVLMainFrameWnd.h>

#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>
#include <quendalsettings/CGVLConfig.h>

#include <gaugeengine/CGEConfig.h>

#include <lquiex/CLQArrowStylePopup.h>
#include <lquiex/CLQControlFontComboBox.h>
#include <lquiex/CLQControlStatic.h>
#include <lquiex/CLQDashStylePopup.h>
#include <lquiex/CLQLineWeightPopup.h>

#include <lqui/LQUiColorPopup.h>
#include <lqui/LQUiControlComboBox.h>
#include <lqui/LQUiControlFontComboBox.h>
#include <lqui/LQUiControlPopupColor.h>

#include <lqdisplay/CLQGraphicObjectPropertyManager.h>

#include <mfcwnd/CCmdUI.h>

#include <QApplication>

#include <cstring>

namespace {

using Frame = CGVLMainFrameWnd;
using Defaults = CLQGraphicObjectPropertyManager;

// The selection's value, else the default's.
template <class T, class Selection, class Default>
T ReadFormat(CGVLImageWnd* window, Defaults& defaults, Selection selection, Default fallback)
{
    // A selection call that returns FALSE has its output ignored, so a partly written value never
    // reaches the caller. The default is only read when there is no window or the selection has no
    // value to give.
    T value{};
    if (window && selection(*window, &value))
        return value;
    return fallback(defaults);
}

// All bits are set, which no ordinary COLORREF has, since its top byte is zero. It can therefore
// stand for "no colour" without clashing with white, 0x00FFFFFF.
constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);

// The plain record of the combos carries what the larger one of the styles holds up to the face name.
template <class To, class From> To CopyCharFormat(const From& from)
{
    // Starting from zero leaves the fields that exist only in the larger record cleared instead of
    // random when the plain one is widened.
    To to{};
    // The size is that of the target type, not copied from the source: cbSize is what tells a
    // reader which of the two records it has been given.
    to.cbSize = sizeof(To);
    to.dwMask = from.dwMask;
    to.dwEffects = from.dwEffects;
    to.yHeight = from.yHeight;
    to.yOffset = from.yOffset;
    to.crTextColor = from.crTextColor;
    to.bCharSet = from.bCharSet;
    to.bPitchAndFamily = from.bPitchAndFamily;
    static_assert(sizeof(to.szFaceName) == sizeof(from.szFaceName));
    std::memcpy(to.szFaceName, from.szFaceName, sizeof(to.szFaceName));
    // Ends the name even when the source fills the whole array without a terminator.
    to.szFaceName[sizeof(to.szFaceName) - 1] = '\0';
    return to;
}

// Bold, Italic, Underline.
struct FontToggle
{
    UINT id;
    // Returns whether the selection has such a value and writes the value itself through the
    // pointer. A FALSE return sends the readers to the default.
    BOOL (CGVLImageWnd::*get)(BOOL*);
    // Returns whether the selection took the value; ApplyFormat changes the defaults instead when
    // it did not.
    BOOL (CGVLImageWnd::*set)(BOOL);
    int (Defaults::*isDefault)();
    void (Defaults::*setDefault)(int);
};
// The rows drive both the registration and the handlers, so a further toggle needs a row here and
// no handler of its own. The order is free because rows are found by command ID.
constexpr FontToggle kToggles[] = {
    {Frame::kBoldCommand, &CGVLImageWnd::GetSelectionFontBold, &CGVLImageWnd::SetSelectionFontBold,
     &Defaults::IsDefaultFontBold, &Defaults::SetDefaultFontBold},
    {Frame::kItalicCommand, &CGVLImageWnd::GetSelectionFontItalic, &CGVLImageWnd::SetSelectionFontItalic,
     &Defaults::IsDefaultFontItalic, &Defaults::SetDefaultFontItalic},
    {Frame::kUnderlineCommand, &CGVLImageWnd::GetSelectionFontUnderline,
     &CGVLImageWnd::SetSelectionFontUnderline, &Defaults::IsDefaultFontUnderline,
     &Defaults::SetDefaultFontUnderline},
};

// The pointer leads into the constant table and stays valid for the life of the program, so the
// lambdas may capture it.
const FontToggle* FindToggle(UINT id)
{
    for (const FontToggle& toggle : kToggles)
        if (toggle.id == id)
            return &toggle;
    return nullptr;
}

// Text, line and fill colour: the popup, its selector and its dialog command.
struct ColorValue
{
    // This ID is the key of the row: the selector and dialog handlers are also given the popup's
    // ID and find the other values through it.
    UINT popup;
    UINT selector;
    UINT more;
    BOOL (CGVLImageWnd::*get)(COLORREF*);
    BOOL (CGVLImageWnd::*set)(COLORREF);
    // The getter yields a Gdiplus::Color while the setter takes a COLORREF widened to DWORD. Their
    // byte orders differ: opaque red is 0xFFFF0000 in the first and 0x000000FF in the second, so
    // the value read must go through ToCOLORREF before it is compared or stored.
    Gdiplus::Color (Defaults::*getDefault)();
    void (Defaults::*setDefault)(DWORD);
    // Text colour changes of the defaults do not re-arm the measure tool.
    bool rearm;
};
constexpr ColorValue kColors[] = {
    {Frame::kTextColorPopup, Frame::kTextColorSelector, Frame::kMoreTextColorsCommand,
     &CGVLImageWnd::GetSelectionFontColor, &CGVLImageWnd::SetSelectionFontColor,
     &Defaults::GetDefaultTextColor, &Defaults::SetDefaultTextColor, false},
    {Frame::kLineColorPopup, Frame::kLineColorSelector, Frame::kMoreLineColorsCommand,
     &CGVLImageWnd::GetSelectionLineColor, &CGVLImageWnd::SetSelectionLineColor,
     &Defaults::GetDefaultLineColor, &Defaults::SetDefaultLineColor, true},
    {Frame::kFillColorPopup, Frame::kFillColorSelector, Frame::kMoreFillColorsCommand,
     &CGVLImageWnd::GetSelectionFillColor, &CGVLImageWnd::SetSelectionFillColor,
     &Defaults::GetDefaultFillColor, &Defaults::SetDefaultFillColor, true},
};

const ColorValue* FindColor(UINT popupId)
{
    for (const ColorValue& color : kColors)
        if (color.popup == popupId)
            return &color;
    return nullptr;
}

// The update reaches a bar's control (not a menu item).
bool OnBar(const CCmdUI* cmdUI) { return cmdUI && dynamic_cast<LQUiToolBar*>(cmdUI->m_pOther); }

// isAncestorOf does not count a widget as its own ancestor, so the window holding the focus itself
// needs the separate comparison. A null on either side gives false.
bool ContainsFocus(QWidget* window, QWidget* focus)
{
    return window && focus && (focus == window || window->isAncestorOf(focus));
}

} // namespace

// ---- registration -----------------------------------------------------------------------------------

void CGVLMainFrameWnd::RegisterFormatCommands()
{
    // The caption is reloaded at every update because the target moves with the focus, without any
    // command being sent.
    OnUpdateCommandUI(kFormatModeCommand, [this](CCmdUI* ui) {
        ui->Enable(TRUE);
        if (m_pFormatModeControl) {
            CString caption;
            caption.LoadString(IsDiagramTarget() ? kDiagramModeString : kAnnotationModeString);
            m_pFormatModeControl->SetCaption(caption);
        }
    });

    OnNotify(kFontCommand, kSetFormatNotify, [this](NMHDR* h, LRESULT* r) { OnFontNotify(h, r, false); });
    OnNotify(kFontSizeCommand, kSetFormatNotify, [this](NMHDR* h, LRESULT* r) { OnFontNotify(h, r, true); });
    // This notification runs the other way: the size control asks for the current format and gets
    // the answer in the same record.
    OnNotify(kFontSizeCommand, kGetFormatNotify, [this](NMHDR* h, LRESULT* r) { OnGetFontSize(h, r); });
    OnUpdateCommandUI(kFontCommand, [this](CCmdUI* ui) { OnUpdateFont(ui, false); });
    OnUpdateCommandUI(kFontSizeCommand, [this](CCmdUI* ui) { OnUpdateFont(ui, true); });

    // The handlers keep only the ID and look up their row again when they run.
    for (const FontToggle& toggle : kToggles) {
        const UINT id = toggle.id;
        OnCommand(id, CN_COMMAND, [this, id] { OnToggleFont(id); });
        OnUpdateCommandUI(id, [this, id](CCmdUI* ui) {
            ui->Enable(TRUE);
            ui->SetCheck(CurrentFontFlag(id) ? 1 : 0);
        });
    }

    OnCommand(kAlignTextCommand, CN_COMMAND, [this] { OnAlignText(); });
    OnUpdateCommandUI(kAlignTextCommand, [this](CCmdUI* ui) {
        ui->Enable(TRUE);
        // The icon doubles as the button's memory: its ID is that of the matching align command,
        // and OnAlignText reads it back to know what to apply.
        if (LQUiControl* align = FindFormatControl<LQUiControl>(kAlignTextCommand))
            align->SetIconId(AlignmentIcon(CurrentAlignment()));
    });
    for (UINT id = kFirstAlignCommand; id <= kLastAlignCommand; ++id) {
        OnCommand(id, CN_COMMAND, [this, id] { OnAlign(id); });
        OnUpdateCommandUI(id, [this, id](CCmdUI* ui) {
            ui->Enable(TRUE);
            const int wanted = AlignmentOfCommand(id);
            // Both the vertical and the horizontal bit have to match. With a current value of
            // 0x22, the command for 0x21 shares only 0x20 and stays unchecked.
            ui->SetCheck((CurrentAlignment() & wanted) == wanted ? 1 : 0);
        });
    }

    // Each row registers three controls: the popup's face, the selector and the colour dialog
    // command. All of them pass on the popup's ID, so they end in the same ApplyColor.
    for (const ColorValue& color : kColors) {
        const UINT popup = color.popup;
        OnCommand(popup, CN_COMMAND, [this, popup] { OnColorFace(popup); });
        OnUpdateCommandUI(popup, [this, popup](CCmdUI* ui) { OnUpdateColor(ui, popup); });
        OnNotify(color.selector, LQUI_CBN_EXECUTE,
                 [this, popup](NMHDR* h, LRESULT* r) { OnColorSelector(popup, h, r); });
        OnUpdateCommandUI(color.selector, [this, popup](CCmdUI* ui) {
            ui->Enable(TRUE);
            // The ID comes from the table itself, so a row is found here and the pointer can be
            // used without a test.
            const ColorValue* value = FindColor(popup);
            if (auto* selector = FindFormatControl<LQUiControlColorSelector>(value->selector))
                selector->SetColor(CurrentSelectorColor(popup));
        });
        OnCommand(color.more, CN_COMMAND, [this, popup] { OnMoreColors(popup); });
        OnUpdateCommandUI(color.more, [](CCmdUI* ui) { ui->Enable(TRUE); });
    }
    OnCommand(kAutomaticTextCommand, CN_COMMAND, [this] { OnAutomaticText(); });
    OnUpdateCommandUI(kAutomaticTextCommand, [this](CCmdUI* ui) {
        ui->Enable(TRUE);
        ui->SetCheck(FormatDefaults().IsDefaultTextAuto() ? 1 : 0);
    });

    // Choosing the command again keeps the line hidden, since it sets the state and does not
    // toggle it. The defaults store the opposite sense, so "no line" is written as show = 0; No
    // Fill below works the same way.
    OnCommand(kNoLineCommand, CN_COMMAND, [this] {
        ApplyFormat([](CGVLImageWnd& w) { return w.SetSelectionNoLine(TRUE); },
                    [](Defaults& d) { d.SetDefaultLineShow(0); }, true);
    });
    OnUpdateCommandUI(kNoLineCommand, [this](CCmdUI* ui) {
        ui->Enable(TRUE);
        ui->SetCheck(IsLineHidden() ? 1 : 0);
    });
    OnCommand(kNoFillCommand, CN_COMMAND, [this] {
        ApplyFormat([](CGVLImageWnd& w) { return w.SetSelectionNoFill(TRUE); },
                    [](Defaults& d) { d.SetDefaultFillShow(0); }, true);
    });
    OnUpdateCommandUI(kNoFillCommand, [this](CCmdUI* ui) {
        ui->Enable(TRUE);
        ui->SetCheck(IsFillOff() ? 1 : 0);
    });

    // The popups' own values stay as they were made: the faces apply 1.0 and solid.
    OnCommand(kLineWeightPopup, CN_COMMAND, [this] {
        if (auto* popup = FindFormatControl<CLQLineWeightPopup>(kLineWeightPopup))
            ApplyLineWeight(popup->GetLineWeight());
    });
    OnUpdateCommandUI(kLineWeightPopup, [](CCmdUI* ui) { ui->Enable(TRUE); });
    for (UINT id = kFirstLineWeightCommand; id <= kLastLineWeightCommand; ++id) {
        // The weight is the ID's distance from kLineWeightPrompt, so an ID three above it applies
        // 3.0. Renumbering these commands changes the weights they set.
        const auto weight = static_cast<float>(id - kLineWeightPrompt);
        OnCommand(id, CN_COMMAND, [this, weight] { ApplyLineWeight(weight); });
        OnUpdateCommandUI(id, [this, weight](CCmdUI* ui) {
            ui->Enable(TRUE);
            // The exact comparison works because the menu weights are whole numbers, which a float
            // holds exactly. A weight of 1.5 leaves all the items unchecked.
            ui->SetCheck(CurrentLineWeight() == weight ? 1 : 0);
        });
    }
    OnCommand(kDashStylePopup, CN_COMMAND, [this] {
        if (auto* popup = FindFormatControl<CLQDashStylePopup>(kDashStylePopup))
            ApplyDashStyle(popup->GetDashStyle());
    });
    OnUpdateCommandUI(kDashStylePopup, [](CCmdUI* ui) { ui->Enable(TRUE); });
    for (UINT id = kFirstDashStyleCommand; id <= kLastDashStyleCommand; ++id) {
        // The style is the offset from the first command, so the command IDs have to run in the
        // order of the LQDashStyle values.
        const auto style = static_cast<LQDashStyle>(id - kFirstDashStyleCommand);
        OnCommand(id, CN_COMMAND, [this, style] { ApplyDashStyle(style); });
        OnUpdateCommandUI(id, [this, style](CCmdUI* ui) {
            ui->Enable(TRUE);
            ui->SetCheck(CurrentDashStyle() == style ? 1 : 0);
        });
    }

    // A style of 0 stands for the popup itself, which is enabled or disabled but carries no check
    // mark.
    OnUpdateCommandUI(kBeginArrowPopup, [this](CCmdUI* ui) { OnUpdateArrow(ui, 0); });
    OnUpdateCommandUI(kEndArrowPopup, [this](CCmdUI* ui) { OnUpdateArrow(ui, 0); });
    // One index serves both arrow ranges, so the end arrow commands must run in the same order and
    // number as the begin arrow ones. Begin styles use the low 16 bits and end styles the high 16:
    // index 2 gives 0x00000004 and 0x00040000.
    for (UINT i = 0; i <= kLastBeginArrowCommand - kFirstBeginArrowCommand; ++i) {
        OnUpdateCommandUI(kFirstBeginArrowCommand + i, [this, i](CCmdUI* ui) { OnUpdateArrow(ui, 1u << i); });
        OnUpdateCommandUI(kFirstEndArrowCommand + i,
                          [this, i](CCmdUI* ui) { OnUpdateArrow(ui, (1u << i) << 16); });
    }
}

// ---- target -------------------------------------------------------------------------------------------

template <class T> T* CGVLMainFrameWnd::FindFormatControl(UINT id) const
{
    // Without the bar there is no control to find, so callers have to expect null. A control that
    // is found still belongs to the bar.
    if (!m_pFormatBar)
        return nullptr;
    for (int i = 0; i < m_pFormatBar->GetControlCount(); ++i) {
        LQUiControl* control = m_pFormatBar->GetControl(i);
        if (!control)
            continue;
        // The ID decides, then the type: a control with the right ID but another class gives null
        // and ends the search.
        if (control->GetID() == id)
            return dynamic_cast<T*>(control);
        // Controls inside a popup are not in the bar's own list and are reached through the
        // control that holds them.
        if (LQUiControl* nested = control->FindPopupControl(id))
            return dynamic_cast<T*>(nested);
    }
    return nullptr;
}

// Hands the measure bar its own current command ID, so the chosen tool stays the same while it is
// armed anew.
void CGVLMainFrameWnd::RearmMeasureTool()
{
    m_wndMeasure.RearmCurrentTool(m_wndMeasure.GetCurrentCommandId());
}

// Returns the shared settings object itself, so a setter called on it changes the defaults for
// everyone who reads them. The choice follows the focus at the moment of the call; ask again
// instead of keeping the reference.
CLQGraphicObjectPropertyManager& CGVLMainFrameWnd::FormatDefaults()
{
    if (IsDiagramTarget())
        return CGEConfig::MeasureObjectProperty;
    return CGVLConfig::AnnotationProperty;
}

CGVLImageWnd* CGVLMainFrameWnd::FormatSelectionWnd()
{
    // The diagram pane offers no selection styles of its own here: its defaults change.
    return IsDiagramTarget() ? nullptr : GetActiveImageWnd();
}

// Every format command ends here. The selection is tried first, and if it takes the value the
// window is repainted and the defaults stay as they were. The defaults change when there is no
// image window, when the diagram is the target, or when the selection callback returns FALSE. The
// callbacks must therefore return FALSE if nothing suitable was selected.
void CGVLMainFrameWnd::ApplyFormat(const std::function<BOOL(CGVLImageWnd&)>& selection,
                                   const std::function<void(CLQGraphicObjectPropertyManager&)>& defaults,
                                   bool rearm)
{
    if (CGVLImageWnd* window = FormatSelectionWnd(); window && selection(*window)) {
        window->Invalidate(FALSE);
        return;
    }
    const bool diagram = IsDiagramTarget();
    // The defaults are written before the tool is re-armed, so the tool starts with the new
    // values. Annotation defaults never re-arm it.
    defaults(FormatDefaults());
    if (diagram && rearm)
        RearmMeasureTool();
}

// ---- fonts --------------------------------------------------------------------------------------------

void CGVLMainFrameWnd::OnFontNotify(NMHDR* header, LRESULT* result, bool size)
{
    *result = 1;
    if (!header)
        return;
    // The notification carries the plain record, while the setters take the larger one. The mask
    // is copied along, so they can still tell which fields the control filled in.
    const CHARFORMAT2A format = CopyCharFormat<CHARFORMAT2A>(reinterpret_cast<LQUINMCHARFORMAT*>(header)->cf);
    if (size)
        ApplyFormat([&](CGVLImageWnd& w) { return w.SetSelectionFontSize(format); },
                    [&](Defaults& d) { d.SetDefaultFontSize(format); }, false);
    else
        ApplyFormat([&](CGVLImageWnd& w) { return w.SetSelectionFont(format); },
                    [&](Defaults& d) { d.SetDefaultFont(format); }, false);
}

// Writes the format into the caller's notification record, converted back to the plain form. The
// selection's size wins; otherwise the current target's default size is given.
void CGVLMainFrameWnd::OnGetFontSize(NMHDR* header, LRESULT* result)
{
    *result = 1;
    if (!header)
        return;
    CHARFORMAT2A format{};
    format.cbSize = sizeof(format);
    CGVLImageWnd* window = FormatSelectionWnd();
    if (!window || !window->GetSelectionFontSize(format))
        FormatDefaults().GetDefaultFontSize(format);
    reinterpret_cast<LQUINMCHARFORMAT*>(header)->cf = CopyCharFormat<CHARFORMATA>(format);
}

void CGVLMainFrameWnd::OnUpdateFont(CCmdUI* cmdUI, bool size)
{
    cmdUI->Enable(TRUE);
    // A menu item has no combo to fill.
    if (!OnBar(cmdUI))
        return;
    CHARFORMAT2A format{};
    format.cbSize = sizeof(format);
    CGVLImageWnd* window = FormatSelectionWnd();
    if (size) {
        if (!window || !window->GetSelectionFontSize(format))
            FormatDefaults().GetDefaultFontSize(format);
        // yHeight is in twips, twentieths of a point, so 12 points arrive as 240. If the mask
        // lacks CFM_SIZE the height means nothing, and -1 is passed in its place.
        if (auto* combo = FindFormatControl<LQUiControlSizeComboBox>(kFontSizeCommand))
            combo->SetTwipSize((format.dwMask & CFM_SIZE) ? format.yHeight : -1);
        return;
    }
    if (!window || !window->GetSelectionFont(format))
        FormatDefaults().GetDefaultFont(format);
    if (auto* combo = FindFormatControl<LQUiControlFontComboBox>(kFontCommand)) {
        // SetEditText is given a bare character array, so its end is made sure of first.
        format.szFaceName[sizeof(format.szFaceName) - 1] = '\0';
        combo->SetEditText(format.szFaceName);
    }
}

// An ID outside the toggle table reads as off. The default's int is reduced to TRUE or FALSE, so
// both sources give the same kind of value.
BOOL CGVLMainFrameWnd::CurrentFontFlag(UINT id)
{
    const FontToggle* toggle = FindToggle(id);
    if (!toggle)
        return FALSE;
    return ReadFormat<BOOL>(
        FormatSelectionWnd(), FormatDefaults(),
        [toggle](CGVLImageWnd& w, BOOL* v) { return (w.*toggle->get)(v); },
        [toggle](Defaults& d) { return static_cast<BOOL>((d.*toggle->isDefault)() != 0); });
}

void CGVLMainFrameWnd::OnToggleFont(UINT id)
{
    const FontToggle* toggle = FindToggle(id);
    if (!toggle)
        return;
    // The last selected text box decides, so a mixed selection becomes uniform.
    ApplyFormat(
        [toggle](CGVLImageWnd& w) {
            BOOL flag = FALSE;
            // If the selection has no flag to read, the second call is skipped and FALSE goes
            // back, so ApplyFormat toggles the default instead. With bold read as TRUE, FALSE is
            // set on the whole selection.
            return (w.*toggle->get)(&flag) && (w.*toggle->set)(!flag);
        },
        [toggle](Defaults& d) { (d.*toggle->setDefault)((d.*toggle->isDefault)() ? 0 : 1); }, false);
}

// ---- alignment -----------------------------------------------------------------------------------------

LQAlignStyle CGVLMainFrameWnd::AlignmentOfCommand(UINT id)
{
    // An ID outside the range gives 0, which OnAlign takes as nothing to do. The check also keeps
    // the table lookups below within their three entries, as long as the range holds no more than
    // nine commands.
    if (id < kFirstAlignCommand || id > kLastAlignCommand)
        return static_cast<LQAlignStyle>(0);
    static constexpr int kVertical[] = {0x08, 0x20, 0x10};
    static constexpr int kHorizontal[] = {0x01, 0x02, 0x04};
    const UINT index = id - kFirstAlignCommand;
    // The commands run row by row, three to a row. Index 5 gives row 1 and column 2, so 0x20 |
    // 0x04 = 0x24.
    return static_cast<LQAlignStyle>(kVertical[index / 3] | kHorizontal[index % 3]);
}

// The inverse of AlignmentOfCommand: 0x24 gives row 1 and column 2, hence the first align command
// plus 5. Both must change together if the command order or the bits change.
UINT CGVLMainFrameWnd::AlignmentIcon(LQAlignStyle align)
{
    const int value = align;
    // -1 means that no bit of this direction was found. Should several be set, the first one
    // tested wins.
    int row = -1;
    if (value & 0x08)
        row = 0;
    else if (value & 0x20)
        row = 1;
    else if (value & 0x10)
        row = 2;
    int column = -1;
    if (value & 0x01)
        column = 0;
    else if (value & 0x02)
        column = 1;
    else if (value & 0x04)
        column = 2;
    // An alignment with only one direction, such as 0x08 alone, has no command of its own and
    // shows the centre icon.
    if (row < 0 || column < 0)
        return kAlignCenterCommand;
    return kFirstAlignCommand + static_cast<UINT>(3 * row + column);
}

LQAlignStyle CGVLMainFrameWnd::CurrentAlignment()
{
    return ReadFormat<LQAlignStyle>(
        FormatSelectionWnd(), FormatDefaults(),
        [](CGVLImageWnd& w, LQAlignStyle* v) { return w.GetSelectionTextAlign(v); },
        [](Defaults& d) { return d.GetDefaultTextAlign(); });
}

void CGVLMainFrameWnd::OnAlign(UINT id)
{
    const LQAlignStyle align = AlignmentOfCommand(id);
    // The ID may come from the button's icon as well as from a menu command, so one outside the
    // align range is possible here and changes nothing.
    if (!align)
        return;
    ApplyFormat([align](CGVLImageWnd& w) { return w.SetSelectionTextAlign(align); },
                [align](Defaults& d) { d.SetDefaultTextAlign(align); }, false);
}

void CGVLMainFrameWnd::OnAlignText()
{
    // Applies the alignment that the button shows, as set by its last update or elsewhere in the
    // bar.
    if (const LQUiControl* align = FindFormatControl<LQUiControl>(kAlignTextCommand))
        OnAlign(align->GetIconId());
}

// ---- colours -------------------------------------------------------------------------------------------

COLORREF CGVLMainFrameWnd::CurrentColor(UINT popupId)
{
    const ColorValue* value = FindColor(popupId);
    // An ID without a row in the colour table has no colour to report.
    if (!value)
        return kNoColor;
    return ReadFormat<COLORREF>(
        FormatSelectionWnd(), FormatDefaults(),
        [value](CGVLImageWnd& w, COLORREF* c) { return (w.*value->get)(c); },
        [value](Defaults& d) { return (d.*value->getDefault)().ToCOLORREF(); });
}

BOOL CGVLMainFrameWnd::IsLineHidden()
{
    // The selection reports "no line" directly, while the default says whether the line shows, so
    // only the default is negated. IsFillOff does the same for the fill.
    return ReadFormat<BOOL>(
        FormatSelectionWnd(), FormatDefaults(),
        [](CGVLImageWnd& w, BOOL* v) { return w.GetSelectionNoLine(v); },
        [](Defaults& d) { return static_cast<BOOL>(!d.IsDefaultLineShow()); });
}

BOOL CGVLMainFrameWnd::IsFillOff()
{
    return ReadFormat<BOOL>(
        FormatSelectionWnd(), FormatDefaults(),
        [](CGVLImageWnd& w, BOOL* v) { return w.GetSelectionNoFill(v); },
        [](Defaults& d) { return static_cast<BOOL>(!d.IsDefaultFillShow()); });
}

// A hidden line or a fill that is off gives kNoColor, so the selector does not present a colour
// that is not drawn. The popup's face uses CurrentColor instead and keeps the stored colour. Text
// has no hidden state and passes straight through.
COLORREF CGVLMainFrameWnd::CurrentSelectorColor(UINT popupId)
{
    if ((popupId == kLineColorPopup && IsLineHidden()) || (popupId == kFillColorPopup && IsFillOff()))
        return kNoColor;
    return CurrentColor(popupId);
}

void CGVLMainFrameWnd::ApplyColor(UINT popupId, COLORREF color)
{
    const ColorValue* value = FindColor(popupId);
    if (!value)
        return;
    // The row brings its own re-arm flag, so changing a diagram default for line or fill colour
    // restarts the measure tool, while text colour does not.
    ApplyFormat([value, color](CGVLImageWnd& w) { return (w.*value->set)(color); },
                [value, color](Defaults& d) { (d.*value->setDefault)(static_cast<DWORD>(color)); },
                value->rearm);
}

// A click on the face applies the colour the popup holds at that moment, without opening the
// choice.
void CGVLMainFrameWnd::OnColorFace(UINT popupId)
{
    if (const auto* popup = FindFormatControl<LQUiControlPopupColor>(popupId))
        ApplyColor(popupId, popup->GetColor());
}

void CGVLMainFrameWnd::OnColorSelector(UINT popupId, NMHDR* header, LRESULT* result)
{
    *result = 1;
    const auto* notify = reinterpret_cast<const LQUINMCONTROL*>(header);
    // The cast turns away a null control and one of another class, so the colour is read only from
    // a real selector.
    const auto* selector = notify ? dynamic_cast<const LQUiControlColorSelector*>(notify->pControl) : nullptr;
    if (!selector)
        return;
    auto* popup = FindFormatControl<LQUiControlPopupColor>(popupId);
    if (!popup)
        return;
    // The popup takes the colour first, so its face already shows the choice before the next
    // update.
    popup->SetColor(selector->GetColor());
    ApplyColor(popupId, selector->GetColor());
}

void CGVLMainFrameWnd::OnMoreColors(UINT popupId)
{
    // The variable serves as both the dialog's starting colour and its result. When the dialog is
    // not confirmed the function returns before the popup, the selection or the defaults are
    // touched.
    COLORREF chosen = CurrentColor(popupId);
    if (!LQUiColorPopup::RunColorDialog(chosen, kColorDialogStyle, this, &chosen))
        return;
    auto* popup = FindFormatControl<LQUiControlPopupColor>(popupId);
    if (!popup)
        return;
    popup->SetColor(chosen);
    ApplyColor(popupId, chosen);
}

void CGVLMainFrameWnd::OnUpdateColor(CCmdUI* cmdUI, UINT popupId)
{
    cmdUI->Enable(TRUE);
    // Keeps the face in step with the selection or the default; OnColorFace later applies this
    // same colour.
    if (auto* popup = FindFormatControl<LQUiControlPopupColor>(popupId))
        popup->SetColor(CurrentColor(popupId));
}

// Sets the automatic colour and never clears it. The selection knows this as its XOR flag, the
// defaults as their auto flag.
void CGVLMainFrameWnd::OnAutomaticText()
{
    ApplyFormat([](CGVLImageWnd& w) { return w.SetSelectionFontXOR(TRUE); },
                [](Defaults& d) { d.SetDefaultTextAuto(1); }, false);
}

// ---- line weight, dash style, arrows ----------------------------------------------------------------

float CGVLMainFrameWnd::CurrentLineWeight()
{
    return ReadFormat<float>(
        FormatSelectionWnd(), FormatDefaults(),
        [](CGVLImageWnd& w, float* v) { return w.GetSelectionLineWeight(v); },
        [](Defaults& d) { return d.GetDefaultLineWeight(); });
}

LQDashStyle CGVLMainFrameWnd::CurrentDashStyle()
{
    return ReadFormat<LQDashStyle>(
        FormatSelectionWnd(), FormatDefaults(),
        [](CGVLImageWnd& w, LQDashStyle* v) { return w.GetSelectionDashStyle(v); },
        [](Defaults& d) { return d.GetDefaultDashStyle(); });
}

void CGVLMainFrameWnd::ApplyLineWeight(float weight)
{
    // The last argument re-arms the measure tool when it is the diagram's default weight that
    // changed; dash styles do likewise.
    ApplyFormat([weight](CGVLImageWnd& w) { return w.SetSelectionLineWeight(weight); },
                [weight](Defaults& d) { d.SetDefaultLineWeight(weight); }, true);
}

void CGVLMainFrameWnd::ApplyDashStyle(LQDashStyle style)
{
    ApplyFormat([style](CGVLImageWnd& w) { return w.SetSelectionDashStyle(style); },
                [style](Defaults& d) { d.SetDefaultDashStyle(style); }, true);
}

void CGVLMainFrameWnd::OnUpdateArrow(CCmdUI* cmdUI, UINT style)
{
    // The arrows belong to the annotations alone.
    CGVLImageWnd* active = GetActiveImageWnd();
    QWidget* focus = QApplication::focusWidget();
    // A focused pane or the diagram as target rules the arrows out, so the items are greyed before
    // the image window is considered.
    if (GetFocusedPaneWindow() || IsDiagramTarget()) {
        cmdUI->Enable(FALSE);
        return;
    }
    // With the focus elsewhere, the item keeps its present state, neither enabled nor greyed here.
    // This test also fails for a null window, so the pointer can be used below.
    if (!ContainsFocus(active, focus))
        return;
    cmdUI->Enable(TRUE);
    if (!style)
        return;
    LQArrowStyle current = CGVLConfig::AnnotationProperty.GetDefaultArrowStyle();
    // The selection writes into its own variable, so a call that fails cannot disturb the default
    // already read.
    LQArrowStyle selected = current;
    if (active->GetSelectionArrowStyle(&selected))
        current = selected;
    // Begin and end styles share one value. A current value of 0x00040001 checks the first begin
    // item and the third end item at the same time.
    cmdUI->SetCheck((static_cast<UINT>(current) & style) ? 1 : 0);
}
