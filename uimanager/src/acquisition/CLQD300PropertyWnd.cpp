/*
 * Runs the skinned property windows of the V300 camera family from one class, with a Model table
 * saying which sliders, buttons and habits a variant has. Controls are built from the table in the
 * constructor, bound in DoDataExchange and filled in OnInitDialog. User input ends in handlers
 * that write straight into the current device property and, depending on the model, call Apply at
 * once or leave that to OK. A white-balance window may stand beside this one; it borrows the live
 * frame, which must be taken back before the capture size changes or this window goes.
 */
#include <lquimanager/CLQD300PropertyWnd.h>

#include "common/CLQUIManageState.h"
#include "LQAcquisitionPageTools.h"
#include "common/UIResources.h"

#include <lqacquisitionmanager/CLQAcquisitionDevicePropertiesManager.h>
#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>
#include <lqacquisitionmanager/CLQAcquisitionManager.h>
#include <lqacquisitionmanager/ILQAcqExtendedColor.h>

#include <lqbase/CLQMessageBoxEx.h>

#include <mfc/CCriticalSection.h>
#include <mfcwnd/CDataExchange.h>
#include <mfcwnd/MessageBox.h>
#include <win32/Message.h>

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <span>

namespace {

using Value = CLQD300PropertyWnd::Value;
using Label = CLQD300PropertyWnd::Label;

constexpr UINT kChannel = 141;
constexpr UINT kActiveChannel = 140;
constexpr UINT kThumb = 139;
constexpr UINT kActiveThumb = 138;
constexpr COLORREF kSkinKey = RGB(205, 135, 135);
// The number equals the one CLQD300AwbDlg posts to its owner once white balance was started.
constexpr UINT kWhiteBalanced = 0x401; // WM_USER + 1
constexpr UINT IDS_LQACQ_NO_PROPERTY = 2256;
constexpr int kWhiteBalanceWidth = 380;
constexpr int kWhiteBalanceHeight = 340;
constexpr UINT kFrameWaitMs = 50;
// About five seconds: a camera that never delivers the new size leaves the box without a frame.
constexpr int kMaxFrameWaits = 100;

// Registered when the library loads, as the camera plug-ins expect.
const UINT g_setPositionMessage = RegisterWindowMessageA(kLQAcqSetPositionMessage);

// Off and on pictures of the V300II toggle buttons.
struct Toggle
{
    UINT id, off, on;
};
// The order must stay the same as that of the flags array in ShowToggles, which pairs the two by
// index.
constexpr Toggle kToggles[] = {{IDC_LQACQ_V300II_GRAY, 161, 162},
                               {IDC_LQACQ_V300II_NEGATIVE, 163, 156},
                               {IDC_LQACQ_V300II_FLIP_H, 157, 158},
                               {IDC_LQACQ_V300II_FLIP_V, 159, 160}};

// The four size buttons of the V300 (QVGA, VGA, XGA, QXGA) and their pictures.
constexpr UINT kSizeButtonBitmaps[4] = {128, 133, 115, 129};

// Where the controls sit on the skin, in its pixels; a size of 0 keeps the control's own (a picture's).
struct Place
{
    UINT id;
    int x, y, width, height;
};
// For example, {1007, 176, 37, 101, 13} moves, resizes and styles a label, while {1014, 13, 58, 0,
// 0} just moves a control.
constexpr Place kV300Places[] = {
    {1005, 270, 7, 0, 0},  {1006, 240, 437, 0, 0},   {1018, 180, 437, 0, 0},    {1013, 7, 381, 0, 0},
    {1014, 13, 58, 0, 0},  {1015, 29, 58, 0, 0},     {1016, 117, 58, 0, 0},     {1017, 204, 58, 0, 0},
    {1009, 25, 185, 0, 0}, {1010, 35, 248, 0, 0},    {1011, 35, 268, 0, 0},     {1012, 35, 288, 0, 0},
    {1020, 25, 352, 0, 0}, {1007, 176, 37, 101, 13}, {1008, 176, 156, 101, 13}, {1019, 176, 325, 101, 13}};
constexpr Place kV300IIPlaces[] = {
    {1005, 270, 7, 0, 0},     {1006, 240, 467, 0, 0}, {1018, 180, 467, 0, 0},   {1013, 7, 406, 0, 0},
    {1007, 170, 35, 0, 0},    {1009, 25, 99, 0, 0},   {1008, 176, 70, 101, 13}, {1010, 35, 162, 0, 0},
    {1011, 35, 182, 0, 0},    {1012, 35, 202, 0, 0},  {1014, 242, 159, 40, 13}, {1025, 242, 179, 40, 13},
    {1030, 242, 199, 40, 13}, {1015, 16, 264, 0, 0},  {2525, 154, 264, 0, 0},   {1016, 16, 287, 0, 0},
    {1017, 154, 287, 0, 0},   {1022, 81, 315, 0, 0},  {1021, 242, 312, 40, 13}, {1024, 81, 335, 0, 0},
    {1023, 242, 332, 40, 13}, {1020, 81, 355, 0, 0},  {1019, 242, 352, 40, 13}, {1026, 81, 375, 0, 0},
    {1027, 242, 372, 40, 13}};
constexpr Place kV300IIIPlaces[] = {
    {1005, 270, 7, 0, 0},     {1006, 240, 301, 0, 0}, {1018, 180, 301, 0, 0},   {1013, 7, 300, 0, 0},
    {1007, 170, 35, 0, 0},    {1009, 25, 99, 0, 0},   {1008, 176, 70, 101, 13}, {1010, 35, 162, 0, 0},
    {1011, 35, 182, 0, 0},    {1012, 35, 202, 0, 0},  {1014, 242, 159, 40, 13}, {1025, 242, 179, 40, 13},
    {1030, 242, 199, 40, 13}, {1020, 35, 265, 0, 0},  {1019, 242, 262, 40, 13}};

// Labels are drawn light on the dark skin.
constexpr char kLabelStyle[] = "color: rgb(224, 230, 238); background: transparent;";

CLQAcquisitionDevicePropertiesManager& Sets() { return LQF_GetAcquisitionDevicePropertiesManager(); }

} // namespace

// A slider row holds the control id, the value it edits, the label id and the label's format; a
// label of 0 means the number is not written out. Contrast is the live slider here and takes
// effect while it is dragged. The empty picture list selects four separate size buttons in place
// of a size menu.
const CLQD300PropertyWnd::Model CLQD300PropertyWnd::kV300 = {
    IDD_LQACQ_V300,
    134,
    {{IDC_LQACQ_V300_EXPOSURE, Value::Exposure, IDC_LQACQ_V300_EXPOSURE_LABEL, Label::Bracket},
     {IDC_LQACQ_V300_HUE, Value::Hue, 0, Label::Plain},
     {IDC_LQACQ_V300_SATURATION, Value::Saturation, 0, Label::Plain},
     {IDC_LQACQ_V300_GAMMA, Value::Gamma, 0, Label::Plain},
     {IDC_LQACQ_V300_CONTRAST, Value::Contrast, IDC_LQACQ_V300_CONTRAST_LABEL, Label::Bracket}},
    true,
    IDC_LQACQ_V300_CONTRAST,
    true,
    false,
    {},
    false,
    false,
    true,
    false,
    {Value::Hue, Value::Saturation, Value::Gamma}};

// The hue, saturation and gamma sliders edit the three extended colour ranges here, so a control
// id alone does not tell which value is meant; look it up in the row. The picture list is indexed
// by the capture position, so position 3 shows picture 151.
const CLQD300PropertyWnd::Model CLQD300PropertyWnd::kV300II = {
    IDD_LQACQ_V300II,
    144,
    {{IDC_LQACQ_V300_EXPOSURE, Value::Exposure, IDC_LQACQ_V300_EXPOSURE_LABEL, Label::Bracket},
     {IDC_LQACQ_V300_HUE, Value::Color1, 1014, Label::Plain},
     {IDC_LQACQ_V300_SATURATION, Value::Color2, 1025, Label::Plain},
     {IDC_LQACQ_V300_GAMMA, Value::Color3, 1030, Label::Plain},
     {IDC_LQACQ_V300II_GAMMA, Value::Gamma, IDC_LQACQ_V300II_GAMMA_LABEL, Label::Tenth},
     {IDC_LQACQ_V300II_BRIGHTNESS, Value::Brightness, IDC_LQACQ_V300II_BRIGHTNESS_LABEL, Label::Plain},
     {IDC_LQACQ_V300_CONTRAST, Value::Contrast, IDC_LQACQ_V300_CONTRAST_LABEL, Label::Plain},
     {IDC_LQACQ_V300II_SHARPNESS, Value::Sharpness, IDC_LQACQ_V300II_SHARPNESS_LABEL, Label::Plain}},
    true,
    0,
    false,
    false,
    {145, 146, 147, 151, 148, 149, 150},
    true,
    true,
    true,
    true,
    {Value::Color1, Value::Color2, Value::Color3}};

// No slider has the id 0, so nothing is applied while dragging. Changes go into the device
// property at once but reach the camera with OK, and closing takes them back.
const CLQD300PropertyWnd::Model CLQD300PropertyWnd::kV300III = {
    IDD_LQACQ_V300III,
    164,
    {{IDC_LQACQ_V300_EXPOSURE, Value::Exposure, IDC_LQACQ_V300_EXPOSURE_LABEL, Label::Bracket},
     {IDC_LQACQ_V300_HUE, Value::Hue, 1014, Label::Plain},
     {IDC_LQACQ_V300_SATURATION, Value::Saturation, 1025, Label::Plain},
     {IDC_LQACQ_V300_GAMMA, Value::Gamma, 1030, Label::Plain},
     {IDC_LQACQ_V300_CONTRAST, Value::Contrast, IDC_LQACQ_V300_CONTRAST_LABEL, Label::Plain}},
    false,
    0,
    false,
    true,
    {150, 148, 165, 151, 145},
    false,
    false,
    false,
    true,
    {Value::Hue, Value::Saturation, Value::Gamma}};

CLQD300PropertyWnd::CLQD300PropertyWnd(const Model& model, CWnd* parent)
    : CLQSkinDialog(model.templateId, parent), m_model(model), m_reloadMessage(g_setPositionMessage)
{
    // Kept as a replaceable function: it shows the menu and returns the chosen command, or 0 when
    // the menu was closed without a choice.
    m_tracker = [](QMenu& menu, const QPoint& at) {
        QAction* chosen = menu.exec(at);
        return chosen ? chosen->data().toUInt() : 0u;
    };
    // Sliders and model rows share one order, so m_sliders[i] belongs to m_model.sliders[i]
    // throughout the class.
    for (std::size_t i = 0; i < m_model.sliders.size(); ++i)
        m_sliders.push_back(std::make_unique<CLQSkinSlider>());
    // Buttons are made just for controls the model has, because DoDataExchange binds whatever
    // stands in m_buttons to a dialog control.
    std::vector<UINT> buttons{IDC_LQACQ_V300_CLOSE, IDC_LQACQ_V300_OK, IDC_LQACQ_V300_RESET};
    if (m_model.whiteBalance)
        buttons.push_back(IDC_LQACQ_V300_WHITE_BALANCE);
    // The four size buttons are addressed as QVGA + 0 to 3, so their ids must be consecutive.
    if (m_model.sizeBitmaps.empty())
        for (UINT i = 0; i < 4; ++i)
            buttons.push_back(IDC_LQACQ_V300_QVGA + i);
    else
        buttons.push_back(IDC_LQACQ_V300_SIZE);
    if (m_model.toggles)
        for (const Toggle& t : kToggles)
            buttons.push_back(t.id);
    for (UINT id : buttons)
        m_buttons[id] = std::make_unique<CHoverButton>();

    OnCommand(IDC_LQACQ_V300_OK, BN_CLICKED, [this] { OnOK(); });
    // A model that restores on close treats the close button as cancel; the others treat it as OK,
    // as their changes are meant to stay.
    OnCommand(IDC_LQACQ_V300_CLOSE, BN_CLICKED, [this] {
        if (m_model.restoreOnClose)
            OnCancel();
        else
            OnOK();
    });
    OnCommand(IDC_LQACQ_V300_RESET, BN_CLICKED, [this] { OnReset(); });
    if (m_model.whiteBalance)
        OnCommand(IDC_LQACQ_V300_WHITE_BALANCE, BN_CLICKED, [this] { OnWhiteBalance(); });
    // Buttons count from 0 but capture sizes from 1, hence i + 1: the second button asks for size
    // 2, which is 640 by 480.
    if (m_model.sizeBitmaps.empty()) {
        for (int i = 0; i < 4; ++i)
            OnCommand(IDC_LQACQ_V300_QVGA + static_cast<UINT>(i), BN_CLICKED,
                      [this, i] { OnCaptureSize(i + 1); });
    } else {
        OnCommand(IDC_LQACQ_V300_SIZE, BN_CLICKED, [this] { OnSizeMenu(); });
    }
    if (m_model.toggles)
        for (const Toggle& t : kToggles)
            OnCommand(t.id, BN_CLICKED, [this, id = t.id] { OnToggle(id); });
}

CLQD300PropertyWnd::~CLQD300PropertyWnd()
{
    // The white-balance window goes first: it may still hold the live frame.
    if (m_awb) {
        // The frame is given up first, then the window is destroyed, and the object goes last
        // because DestroyWindow still needs it.
        m_awb->SetGrabImage(nullptr, 0, nullptr);
        m_awb->DestroyWindow();
        m_awb.reset();
    }
}

INT_PTR CLQD300PropertyWnd::DoModal()
{
    CLQUIManageState state;
    return CLQSkinDialog::DoModal();
}

void CLQD300PropertyWnd::DoDataExchange(CDataExchange* dx)
{
    CLQSkinDialog::DoDataExchange(dx);
    for (std::size_t i = 0; i < m_sliders.size(); ++i)
        DDX_Control(dx, static_cast<int>(m_model.sliders[i].id), *m_sliders[i]);
    for (auto& [id, button] : m_buttons)
        DDX_Control(dx, static_cast<int>(id), *button);
}

CLQSkinSlider* CLQD300PropertyWnd::GetSlider(UINT id)
{
    for (std::size_t i = 0; i < m_sliders.size(); ++i)
        if (m_model.sliders[i].id == id)
            return m_sliders[i].get();
    return nullptr;
}

// Gives null for an id outside the model, which OnSlider relies on to ignore such a message.
const CLQD300PropertyWnd::Slider* CLQD300PropertyWnd::Find(UINT id) const
{
    for (const Slider& s : m_model.sliders)
        if (s.id == id)
            return &s;
    return nullptr;
}

UINT CLQD300PropertyWnd::GetButtonBitmap(UINT id) const
{
    const auto it = m_bitmaps.find(id);
    return it == m_bitmaps.end() ? 0 : it->second;
}

void CLQD300PropertyWnd::SetButtonBitmap(UINT id, UINT bitmap)
{
    // The number is stored even when the button has no window or the picture cannot be loaded, so
    // GetButtonBitmap tells what was last asked for.
    m_bitmaps[id] = bitmap;
    // The pictures are optional resources: without one the button keeps its text.
    if (const auto it = m_buttons.find(id); it != m_buttons.end() && it->second->GetSafeHwnd())
        it->second->SetBitmap(bitmap);
}

// Sizes are numbered from 1 to 4, so 3 gives 1024 by 768. For another index, such as the -1 of a
// missing property, width and height stay untouched and the result is false.
bool CLQD300PropertyWnd::FrameSizeOf(int index, int& width, int& height)
{
    static constexpr int kSizes[4][2] = {{320, 240}, {640, 480}, {1024, 768}, {2048, 1536}};
    if (index < 1 || index > 4)
        return false;
    width = kSizes[index - 1][0];
    height = kSizes[index - 1][1];
    return true;
}

BOOL CLQD300PropertyWnd::OnInitDialog()
{
    CLQSkinDialog::OnInitDialog();
    SetDragFlag(TRUE);
    SetDrawMode(PlainResized);
    // Skins are optional pictures: a missing one leaves the plain dialog.
    if (SetBitmap(m_model.skin))
        SetTransparentColor(kSkinKey);
    // The property is borrowed and never deleted here. The clone is owned by this window and must
    // be taken before a control can change a value, since OnCancel copies from it.
    m_pProperty = Sets().GetCurrentDeviceProperty();
    if (m_pProperty)
        m_opened.reset(m_pProperty->GetClone());
    for (std::size_t i = 0; i < m_sliders.size(); ++i) {
        // This test rests on the numeric order of the resource ids: V300II sliders with ids above
        // the gamma slider form the lower row.
        CLQSkinSlider& slider = *m_sliders[i];
        // The V300's own sliders and the wide ones of the others; the lower V300II row is narrower.
        const bool lower =
            m_model.sliders[i].id > IDC_LQACQ_V300_GAMMA && m_model.templateId == IDD_LQACQ_V300II;
        const bool colour =
            m_model.templateId != IDD_LQACQ_V300 && m_model.sliders[i].value != Value::Exposure;
        // The lower row is tested first, then the coloured sliders. On the V300III, hue gets 152
        // and 153 while exposure gets 141 and 140.
        slider.SetBitmapChannel(lower    ? 155
                                : colour ? 152
                                         : kChannel,
                                lower    ? 154
                                : colour ? 153
                                // The V300's contrast slider has no active part.
                                : m_model.sliders[i].id == IDC_LQACQ_V300_CONTRAST ? kChannel
                                                                                   : kActiveChannel,
                                TRUE);
        slider.SetBitmapThumb(kThumb, kActiveThumb, TRUE);
        slider.SetDrawFocusRect(FALSE);
    }
    SetButtonBitmap(IDC_LQACQ_V300_CLOSE, 120);
    SetButtonBitmap(IDC_LQACQ_V300_OK, 127);
    SetButtonBitmap(IDC_LQACQ_V300_RESET, 135);
    if (m_model.whiteBalance)
        SetButtonBitmap(IDC_LQACQ_V300_WHITE_BALANCE, 116);
    if (m_model.sizeBitmaps.empty())
        for (UINT i = 0; i < 4; ++i)
            SetButtonBitmap(IDC_LQACQ_V300_QVGA + i, kSizeButtonBitmaps[i]);
    // With four separate buttons the 320 by 240 one is hidden, though it stays bound and keeps its
    // handler.
    if (CWnd* qvga = GetDlgItem(IDC_LQACQ_V300_QVGA); qvga && m_model.sizeBitmaps.empty())
        qvga->ShowWindow(SW_HIDE);
    PlaceControls();
    LoadSliders();
    ShowCaptureSize();
    ShowToggles();
    // The white-balance window is created hidden up front. If creation fails the object is
    // dropped, so the rest of the class can take a non-null m_awb as a window that was created.
    if (m_model.whiteBalance) {
        m_awb = std::make_unique<CLQD300AwbDlg>(this);
        if (m_awb->CreateFor(this)) {
            m_awb->ShowWindow(SW_HIDE);
            PlaceWhiteBalance();
        } else {
            m_awb.reset();
        }
    }
    return TRUE;
}

// Exposure gives null because its limits live in the exposure entry and not in a range property;
// ValueOf and LoadSliders treat it apart.
CLQAcquisitionRangeProperty* CLQD300PropertyWnd::RangeOf(Value value) const
{
    if (!m_pProperty)
        return nullptr;
    CLQAcquisitionDeviceProperty& p = *m_pProperty;
    switch (value) {
    case Value::Exposure:
        return nullptr;
    case Value::Hue:
        return &p.m_Hue;
    case Value::Saturation:
        return &p.m_Saturation;
    case Value::Gamma:
        return &p.m_Gamma;
    case Value::Contrast:
        return &p.m_Contrast;
    case Value::Brightness:
        return &p.m_Brightness;
    case Value::Sharpness:
        return &p.m_Sharpness;
    case Value::Color1:
    case Value::Color2:
    case Value::Color3:
        // The three colour values must be consecutive in the enum: Color2 minus Color1 gives range
        // 1. A camera without extended colour settings yields null.
        if (ILQAcqExtendedColor* colour = LQF_GetAcqExtendedColor(m_pProperty))
            return &colour->ColorRange(static_cast<int>(value) - static_cast<int>(Value::Color1));
        return nullptr;
    }
    return nullptr;
}

// The pointer leads into the device property itself, so writing through it changes the setting.
// Fetch it anew for each use, as OnReload and OnReset may switch m_pProperty to another object.
int* CLQD300PropertyWnd::ValueOf(Value value) const
{
    if (value == Value::Exposure)
        return m_pProperty ? &m_pProperty->m_Exposure[0].m_nExpTime : nullptr;
    CLQAcquisitionRangeProperty* range = RangeOf(value);
    return range ? &range->m_nValue : nullptr;
}

void CLQD300PropertyWnd::ShowLabel(const Slider& slider, int position)
{
    if (!slider.label)
        return;
    CString text;
    switch (slider.format) {
    case Label::Bracket:
        text.Format("[ %d ]", position);
        break;
    case Label::Plain:
        text.Format("%d", position);
        break;
    // Gamma is held in tenths on the V300II, so position 12 reads "1.2"; the stored value stays
    // 12.
    case Label::Tenth:
        text.Format("%.1f", position * 0.1);
        break;
    }
    LQF_SetItemText(this, slider.label, text);
}

// Without a list every slider is loaded; with one, sliders whose value is not in it keep their
// position and label.
void CLQD300PropertyWnd::LoadSliders(const std::vector<Value>* only)
{
    if (!m_pProperty)
        return;
    const CLQExposureProperty& exposure = m_pProperty->m_Exposure[0];
    for (std::size_t i = 0; i < m_sliders.size(); ++i) {
        const Slider& s = m_model.sliders[i];
        if (only && std::find(only->begin(), only->end(), s.value) == only->end())
            continue;
        CLQSkinSlider& slider = *m_sliders[i];
        int* value = ValueOf(s.value);
        // Without the camera's extended colour settings their sliders stay off.
        slider.EnableSlider(value ? TRUE : FALSE);
        if (!value)
            continue;
        const CLQAcquisitionRangeProperty* range = RangeOf(s.value);
        // Exposure has no range property, so its limits are set here and the range branch below
        // passes it by.
        if (s.value == Value::Exposure)
            slider.SetRange(exposure.m_nExpTimeMin, exposure.m_nExpTimeMax);
        // The fixed limits take the place of the camera's own contrast range for models that ask
        // for it.
        if (s.value == Value::Contrast && m_model.contrastFixedRange)
            slider.SetRange(-100, 100);
        else if (range)
            slider.SetRange(range->m_nMin, range->m_nMax);
        // The limits are set before the position, so the value is placed on the new scale and not
        // on the old one.
        slider.SetPos(*value);
        ShowLabel(s, *value);
    }
}

// Returns -1 without a property, which FrameSizeOf and ShowCaptureSize both treat as no known
// size.
int CLQD300PropertyWnd::CaptureIndex() const
{
    return m_pProperty ? m_pProperty->m_Scan[0].m_nCenterCurrent : -1;
}

void CLQD300PropertyWnd::ShowCaptureSize()
{
    const int index = CaptureIndex();
    // The model with four buttons writes the size as text: index 2 gives "[ 640 X 480 ]". An
    // unknown index clears the text.
    if (m_model.sizeBitmaps.empty()) {
        int width = 0, height = 0;
        CString text;
        if (FrameSizeOf(index, width, height))
            text.Format("[ %d X %d ]", width, height);
        LQF_SetItemText(this, IDC_LQACQ_V300_SIZE, text);
        return;
    }
    // A position beyond the model's pictures leaves the previous picture on the button.
    if (index >= 0 && index < static_cast<int>(m_model.sizeBitmaps.size()))
        SetButtonBitmap(IDC_LQACQ_V300_SIZE, m_model.sizeBitmaps[static_cast<std::size_t>(index)]);
}

void CLQD300PropertyWnd::ShowToggles()
{
    if (!m_model.toggles || !m_pProperty)
        return;
    ILQAcqExtendedColor* colour = LQF_GetAcqExtendedColor(m_pProperty);
    // A camera without extended colour counts as gray off, and its gray button is disabled below.
    const int flags[] = {colour ? colour->GrayMode() : 0, m_pProperty->m_Negative.m_nNegative,
                         m_pProperty->m_HorizontalFlip.m_nFlip, m_pProperty->m_VerticalFlip.m_nFlip};
    for (std::size_t i = 0; i < std::size(kToggles); ++i)
        SetButtonBitmap(kToggles[i].id, flags[i] ? kToggles[i].on : kToggles[i].off);
    LQF_EnableItem(this, IDC_LQACQ_V300II_GRAY, colour != nullptr);
}

BOOL CLQD300PropertyWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    auto handled = [result] {
        if (result)
            *result = 0;
        return TRUE;
    };
    if (message == LQWM_SKINSLIDER_MOVING || message == LQWM_SKINSLIDER_MOVED) {
        OnSlider(message, static_cast<UINT>(wParam), static_cast<int>(lParam));
        return handled();
    }
    // A model listens either to the registered message or to the white-balance number.
    // Registration gives 0 on failure, and the middle test keeps that from matching message 0.
    if ((m_model.registeredReload && m_reloadMessage && message == m_reloadMessage) ||
        (!m_model.registeredReload && message == kWhiteBalanced)) {
        OnReload();
        return handled();
    }
    // Other timers go on to the base class.
    if (message == WM_TIMER && wParam == kLQAcqFrameWaitTimer) {
        OnFrameWait();
        return handled();
    }
    return CLQSkinDialog::OnWndMsg(message, wParam, lParam, result);
}

void CLQD300PropertyWnd::OnSlider(UINT message, UINT id, int position)
{
    const Slider* s = Find(id);
    int* value = s ? ValueOf(s->value) : nullptr;
    if (!value)
        return;
    ShowLabel(*s, position);
    // While a slider is dragged its label follows, but just the live slider writes and applies its
    // value. The others store theirs on release.
    if (message == LQWM_SKINSLIDER_MOVING) {
        if (id == m_model.liveSlider) {
            *value = position;
            Apply();
        }
        return;
    }
    CLQSkinSlider* slider = GetSlider(id);
    // The slider takes no input while its value is stored and applied, and is enabled again
    // afterwards.
    if (slider)
        slider->EnableSlider(FALSE);
    *value = position;
    // The live slider is left out because its value was already applied during the drag.
    if (m_model.applyOnRelease && id != m_model.liveSlider)
        Apply();
    if (slider)
        slider->EnableSlider(TRUE);
}

void CLQD300PropertyWnd::OnReload()
{
    // The current property may have become another object, so the pointer is fetched again. If
    // there is none, m_pProperty stays null and the other handlers return without doing anything.
    m_pProperty = Sets().GetCurrentDeviceProperty();
    if (!m_pProperty) {
        CLQMessageBoxEx::Show(UILoadString(IDS_LQACQ_NO_PROPERTY), "", MB_ICONEXCLAMATION);
        return;
    }
    // Just the values the model lists are refreshed; for the V300 these are hue, saturation and
    // gamma.
    LoadSliders(&m_model.reloaded);
}

void CLQD300PropertyWnd::OnCaptureSize(int index)
{
    if (!m_pProperty)
        return;
    // The size buttons are disabled until the change is through, so a second click cannot start
    // another one. There is no return between this loop and the one that enables them again.
    for (UINT i = 0; i < 4; ++i)
        LQF_EnableItem(this, IDC_LQACQ_V300_QVGA + i, false);
    const bool shown = m_awb && m_awb->isVisible();
    // The new size may bring a new frame buffer: the box lets go of the old one first.
    if (shown) {
        // A wait left over from an earlier size change ends here, otherwise it could hand the box
        // a frame in the middle of this one.
        KillTimer(kLQAcqFrameWaitTimer);
        m_awb->SetGrabImage(nullptr, 0, nullptr);
    }
    m_pProperty->m_Scan[0].m_nCenterCurrent = index;
    ShowCaptureSize();
    Apply();
    // Exposure is measured after Apply, so that the new size has been handed over first.
    LQF_GetAcquisitionManager().AutoExposure();
    if (shown) {
        // The frame of the new size may not be there yet, so OnFrameWait checks for it every 50 ms
        // and gives it to the box once its dimensions fit.
        m_nFrameWaits = 0;
        SetTimer(kLQAcqFrameWaitTimer, kFrameWaitMs, nullptr);
    }
    for (UINT i = 0; i < 4; ++i)
        LQF_EnableItem(this, IDC_LQACQ_V300_QVGA + i, true);
}

void CLQD300PropertyWnd::OnFrameWait()
{
    CLQAcquisitionManager& manager = LQF_GetAcquisitionManager();
    int width = 0, height = 0;
    const bool known = FrameSizeOf(CaptureIndex(), width, height);
    bool arrived = !known; // a size of no known frame: nothing to wait for
    if (known) {
        CCriticalSection* lock = manager.GetContinuousGrabImageCS();
        if (lock)
            lock->Lock();
        // The header is read under the grab lock. A DIB stored top-down has a negative height, so
        // for a size of 640 by 480 both 480 and -480 count as arrived.
        if (const BITMAPINFOHEADER* dib = manager.GetGrabImage())
            arrived = dib->biWidth == width && (dib->biHeight == height || dib->biHeight == -height);
        if (lock)
            lock->Unlock();
    }
    if (arrived) {
        // The timer stops before the frame is handed over, so the frame is given once per size
        // change.
        KillTimer(kLQAcqFrameWaitTimer);
        GiveFrame();
    } else if (++m_nFrameWaits >= kMaxFrameWaits) {
        KillTimer(kLQAcqFrameWaitTimer);
    }
}

void CLQD300PropertyWnd::GiveFrame()
{
    if (!m_awb)
        return;
    CLQAcquisitionManager& manager = LQF_GetAcquisitionManager();
    CCriticalSection* lock = manager.GetContinuousGrabImageCS();
    const BITMAPINFOHEADER* dib = manager.GetGrabImage();
    // The client's bitmap holds the pixels its header promises; the box checks that header again at
    // every copy, under the same lock.
    std::size_t bytes = 0;
    if (dib) {
        if (lock)
            lock->Lock();
        // The sizes are widened before the sign is changed and before they are multiplied, since
        // both could overflow in 32 bits.
        const long long width = dib->biWidth;
        const long long height = dib->biHeight < 0 ? -static_cast<long long>(dib->biHeight) : dib->biHeight;
        // Just a plain 40-byte header with 32 bits per pixel and sides within the box's limit is
        // accepted. A 640 by 480 frame gives 40 + 640 * 480 * 4 = 1228840 bytes; anything else
        // leaves bytes at 0.
        if (dib->biSize == sizeof(BITMAPINFOHEADER) && dib->biBitCount == 32 && width > 0 && height > 0 &&
            width <= CAWBBox::kMaxSide && height <= CAWBBox::kMaxSide)
            bytes = sizeof(BITMAPINFOHEADER) + static_cast<std::size_t>(width * height * 4);
        if (lock)
            lock->Unlock();
    }
    // With 0 bytes the box gets null and lets go of the frame it had, so it never keeps an old one
    // in place of a refused one.
    m_awb->SetGrabImage(bytes ? dib : nullptr, bytes, lock);
}

void CLQD300PropertyWnd::OnWhiteBalance()
{
    if (!m_awb)
        return;
    // The frame and the place are set while the window is still hidden, so it appears with a
    // picture and beside its owner.
    GiveFrame();
    PlaceWhiteBalance();
    m_awb->ShowWindow(SW_SHOW);
}

void CLQD300PropertyWnd::OnSizeMenu()
{
    if (!m_pProperty)
        return;
    const CStringArray& names = m_pProperty->m_Scan[0].m_ScanCenterNames;
    QMenu menu(this);
    for (int i = 0; i < names.GetSize(); ++i) {
        QAction* action = menu.addAction(QString::fromUtf8(names[i].GetString()));
        // An entry carries the command base plus its index, which is turned back into the index
        // after the choice.
        action->setData(kLQAcqSizeCommand + static_cast<UINT>(i));
        action->setCheckable(true);
        action->setChecked(i == CaptureIndex());
    }
    QWidget* button = GetDlgItem(IDC_LQACQ_V300_SIZE);
    // The menu opens at the lower left corner of the size button, or at the window's own corner if
    // there is no button.
    const QPoint at = button ? button->mapToGlobal(QPoint(0, button->height())) : mapToGlobal(QPoint(0, 0));
    const UINT command = m_tracker(menu, at);
    // Anything outside the range of the entries is ignored. This covers the 0 of a dismissed menu
    // as long as the command base is above 0.
    if (command < kLQAcqSizeCommand || command >= kLQAcqSizeCommand + static_cast<UINT>(names.GetSize()))
        return;
    // Menu positions count from 0, unlike the 1 to 4 of the size buttons: the first name stores 0,
    // and picture and check mark use the same number.
    m_pProperty->m_Scan[0].m_nCenterCurrent = static_cast<int>(command - kLQAcqSizeCommand);
    ShowCaptureSize();
    // A model that does not apply here keeps the choice in the property until OK.
    if (m_model.applySizeChoice)
        Apply();
}

void CLQD300PropertyWnd::OnToggle(UINT id)
{
    if (!m_pProperty)
        return;
    // Stays null for an unknown button or for gray without extended colour settings; the click
    // then changes nothing.
    int* flag = nullptr;
    switch (id) {
    case IDC_LQACQ_V300II_GRAY:
        if (ILQAcqExtendedColor* colour = LQF_GetAcqExtendedColor(m_pProperty))
            flag = &colour->GrayMode();
        break;
    case IDC_LQACQ_V300II_NEGATIVE:
        flag = &m_pProperty->m_Negative.m_nNegative;
        break;
    case IDC_LQACQ_V300II_FLIP_H:
        flag = &m_pProperty->m_HorizontalFlip.m_nFlip;
        break;
    case IDC_LQACQ_V300II_FLIP_V:
        flag = &m_pProperty->m_VerticalFlip.m_nFlip;
        break;
    default:
        break;
    }
    if (!flag)
        return;
    *flag = *flag ? 0 : 1;
    // The buttons are redrawn from the stored flags, so the picture follows the property and is
    // not toggled on its own.
    ShowToggles();
    Apply();
}

void CLQD300PropertyWnd::OnReset()
{
    if (!m_pProperty)
        return;
    LQF_EnableItem(this, IDC_LQACQ_V300_RESET, false);
    m_pProperty->SetDeviceDefault();
    // The window that applies only with OK keeps the defaults for it too.
    if (m_model.applyOnRelease)
        Apply();
    // The pointer is fetched again before display, so the controls are filled from the object that
    // is current after the reset.
    m_pProperty = Sets().GetCurrentDeviceProperty();
    // Called without a list, as the defaults can touch any of the sliders.
    LoadSliders();
    ShowCaptureSize();
    ShowToggles();
    LQF_EnableItem(this, IDC_LQACQ_V300_RESET, true);
}

void CLQD300PropertyWnd::PlaceControls()
{
    std::span<const Place> places = kV300Places;
    if (m_model.templateId == IDD_LQACQ_V300II)
        places = kV300IIPlaces;
    else if (m_model.templateId == IDD_LQACQ_V300III)
        places = kV300IIIPlaces;
    for (const Place& place : places) {
        // An id the dialog does not have is skipped, so a table may name optional controls.
        QWidget* control = GetDlgItem(place.id);
        if (!control)
            continue;
        control->move(place.x, place.y);
        // A width above 0 marks a text label: it gets its size and the light style, while the rest
        // keep the size of their picture.
        if (place.width > 0) {
            control->resize(place.width, place.height);
            control->setStyleSheet(kLabelStyle);
        }
    }
}

void CLQD300PropertyWnd::PlaceWhiteBalance()
{
    if (!m_awb || !m_awb->GetSafeHwnd())
        return;
    const QRect frame = frameGeometry();
    // QRect::right() is the last column inside the frame, hence the + 1: a frame at 100 with a
    // width of 300 ends at 399 and the white-balance window starts at 400.
    m_awb->setGeometry(frame.right() + 1, frame.top(), kWhiteBalanceWidth, kWhiteBalanceHeight);
}

void CLQD300PropertyWnd::moveEvent(QMoveEvent* e)
{
    CLQSkinDialog::moveEvent(e);
    // Keeps the white-balance window docked while this one is moved. Move events may arrive before
    // m_awb exists, which PlaceWhiteBalance checks.
    PlaceWhiteBalance();
}

void CLQD300PropertyWnd::Apply() { Sets().ApplyCurrentDeviceProperties(); }

void CLQD300PropertyWnd::OnOK()
{
    // Applied for every model: where changes already went out on release this repeats them, and
    // for the V300III it is the step that sends them.
    Apply();
    EndDialog(IDOK);
}

void CLQD300PropertyWnd::OnCancel()
{
    // Only a window that applies on OK has anything to take back.
    if (m_model.restoreOnClose && m_pProperty && m_opened &&
        m_pProperty == Sets().GetCurrentDeviceProperty()) {
        CLQAcquisitionDeviceProperty& p = *m_pProperty;
        // The entries copied are those that the V300III sliders and size menu edit. A new control
        // on a model that restores on close needs its entry added here, or cancelling would keep
        // its change.
        p.m_Exposure[0] = m_opened->m_Exposure[0];
        p.m_Hue = m_opened->m_Hue;
        p.m_Saturation = m_opened->m_Saturation;
        p.m_Gamma = m_opened->m_Gamma;
        p.m_Contrast = m_opened->m_Contrast;
        p.m_Scan[0] = m_opened->m_Scan[0];
    }
    EndDialog(IDCANCEL);
}
