/*
 * Turns the controls of the settings dialog into changes on the running camera. OnInitDialog fills
 * m_record from the INI files and copies it to m_backup; slider, automatic and preset handlers
 * then edit m_record and send the whole of it through CGVCamFHDSystem::ApplyAdjustments. OnOK
 * writes the record to the user's file, while OnCancel sends the backup. The frame size takes
 * another path: its buttons are read only on OK and compared with m_sizeChoice, whereas picking a
 * preset requests size 1 at once. WindowProc catches slider and preset messages before the base
 * class sees them.
 */
#include "CFilterPropDlg.h"

#include "CGVCamFHDSystem.h"

#include <capturecore/CaptureSettings.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CSliderCtrl.h>
#include <mfcwnd/WindowFunctions.h>
#include <win32/WindowInput.h>

#include <QMenu>
#include <QPainter>
#include <QPainterPath>

namespace {

// The preset menu has a command range of its own, 5000 to 5100, which holds 101 entries; a control
// ID inside it would be taken for a preset by WindowProc.
enum : UINT
{
    IDC_AUTO_EXPOSURE = 10002,
    IDC_AUTO_WHITE_BALANCE = 10013,
    IDC_PRESET = 10014,
    IDC_SIZE_1 = 10015,
    IDC_SIZE_2 = 10016,
    IDC_SIZE_3 = 10017,
    IDC_SIZE_4 = 10018,
    ID_PRESET_FIRST = 5000,
    ID_PRESET_LAST = 5100,
};

// Ties a slider and its value text to the record field behind them; the member pointer lets one
// loop serve all adjustments.
struct SliderRow
{
    UINT slider;
    UINT text;
    int minimum;
    int maximum;
    int CameraSettingsRecord::*field;
};

// The record's defaults lie inside these limits, for example exposure -6 in -11 to -2 and gamma
// 115 in 90 to 150. A changed default or limit should keep that true.
constexpr SliderRow kSliders[] = {
    {10000, 10003, -11, -2, &CameraSettingsRecord::exposure},
    {10001, 10004, 0, 255, &CameraSettingsRecord::brightness},
    {10005, 10006, 0, 255, &CameraSettingsRecord::contrast},
    {10007, 10008, 0, 255, &CameraSettingsRecord::saturation},
    {10009, 10010, 0, 255, &CameraSettingsRecord::sharpness},
    {10011, 10012, 2800, 6500, &CameraSettingsRecord::whiteBalance},
    {10019, 10020, -180, 180, &CameraSettingsRecord::hue},
    {10021, 10022, 90, 150, &CameraSettingsRecord::gamma},
    {10023, 10024, 0, 255, &CameraSettingsRecord::gain},
};

const QColor kBackground(237, 237, 237);
// Must differ from every colour drawn on the panel, because each pixel of exactly this colour is
// cut out of the window.
const QColor kTransparent(205, 135, 135);

// Our skin: a rounded panel on the transparent colour, and buttons of four slices.
QPixmap backgroundBitmap()
{
    // In Resize mode this becomes the size of the dialog, so controls have to fit in it: the
    // Cancel button ends at x 484 + 64 = 548 and y 436 + 22 = 458.
    QPixmap pixmap(560, 470);
    // Filled first, so that the corners outside the rounded panel keep this colour and disappear
    // with the mask.
    pixmap.fill(kTransparent);
    QPainter painter(&pixmap);
    QPainterPath panel;
    panel.addRoundedRect(QRectF(0, 0, 560, 470), 18, 18);
    painter.fillPath(panel, kBackground);
    painter.setPen(QColor(120, 120, 120));
    painter.drawPath(panel);
    return pixmap;
}

// Draws the states side by side in the order in which CHoverButton::CurrentSlice numbers them:
// normal, pointer over, pressed, disabled. A button of 64 by 22 gets a pixmap of 256 by 22.
QPixmap buttonBitmap(const char* caption, int width, int height)
{
    QPixmap pixmap(width * 4, height);
    QPainter painter(&pixmap);
    const QColor faces[] = {QColor(90, 110, 150), QColor(120, 145, 190), QColor(60, 75, 105),
                            QColor(170, 170, 170)};
    for (int slice = 0; slice < 4; ++slice) {
        const QRect r(slice * width, 0, width, height);
        painter.fillRect(r, faces[slice]);
        painter.setPen(Qt::white);
        painter.drawText(r, Qt::AlignCenter, caption);
    }
    return pixmap;
}

} // namespace

CFilterPropDlg::CFilterPropDlg(CGVCamFHDSystem& system) : CSkinDialog(9349u), m_system(system)
{
    OnCommand(IDC_AUTO_EXPOSURE, BN_CLICKED, [this] { OnAutomatic(IDC_AUTO_EXPOSURE); });
    OnCommand(IDC_AUTO_WHITE_BALANCE, BN_CLICKED, [this] { OnAutomatic(IDC_AUTO_WHITE_BALANCE); });
    OnCommand(IDC_PRESET, BN_CLICKED, [this] { OnPresetButton(); });
}

// The menu is also a Qt child of the dialog; deleting it here takes it off the parent's list, so
// it is not destroyed twice. Before the first press of the preset button the pointer is null,
// which delete accepts.
CFilterPropDlg::~CFilterPropDlg() { delete m_menu; }

BOOL CFilterPropDlg::OnInitDialog()
{
    CSkinDialog::OnInitDialog();
    SetWindowTextA(m_hWnd, "GVCam-FHD Rev.2 Properties");
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kBackground);
    setPalette(colours);
    setAutoFillBackground(true);

    EnableEasyMove(true);
    // The mask needs both the bitmap and the colour, so it is made by the second of these two
    // calls.
    SetBitmap(backgroundBitmap(), Resize);
    SetTransparentColor(kTransparent);
    const struct
    {
        gvcamfhd::CHoverButton& button;
        UINT id;
        const char* caption;
        int x, width;
    } buttons[] = {{m_cancel, IDCANCEL, "Cancel", 484, 64},
                   {m_ok, IDOK, "OK", 411, 64},
                   {m_presetButton, IDC_PRESET, "Preset", 288, 96}};
    for (const auto& b : buttons)
        if (b.button.SubclassDlgItem(b.id, this)) {
            b.button.SetBitmap(buttonBitmap(b.caption, b.width, 22));
            b.button.MoveWindow(b.x, 436, b.width, 22);
        }

    // The names are set once for the life of the dialog: OnOK writes through m_user, and the
    // preset handlers read through m_presets.
    m_user.SetFileName(m_system.UserFile());
    m_presets.SetFileName(m_system.PresetsFile());
    m_system.LoadAdjustments(m_record);
    // The ranges come before ShowRecord sets the positions; a white balance of 4150 fits only once
    // the slider runs from 2800 to 6500.
    for (const SliderRow& row : kSliders)
        if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(row.slider)))
            slider->SetRange(row.minimum, row.maximum, TRUE);
    ShowRecord();
    m_backup = m_record;
    return TRUE;
}

// Ticks the two boxes from the record and greys out what an automatic mode controls. With the
// defaults, exposure stays usable (0) while the white balance slider and its text are disabled
// (1).
void CFilterPropDlg::EnableAutomatic()
{
    const struct
    {
        UINT box, slider, text;
        int value;
    } groups[] = {{IDC_AUTO_EXPOSURE, 10000, 10003, m_record.autoExposure},
                  {IDC_AUTO_WHITE_BALANCE, 10011, 10012, m_record.autoWhiteBalance}};
    for (const auto& g : groups) {
        if (auto* box = dynamic_cast<CButton*>(GetDlgItem(g.box)))
            box->SetCheck(g.value ? BST_CHECKED : BST_UNCHECKED);
        for (UINT id : {g.slider, g.text})
            if (CWnd* item = GetDlgItem(id))
                item->setEnabled(!g.value);
    }
}

void CFilterPropDlg::ShowRecord()
{
    for (const SliderRow& row : kSliders) {
        if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(row.slider)))
            slider->SetPos(m_record.*row.field);
        if (CWnd* text = GetDlgItem(row.text))
            SetWindowTextA(text->GetSafeHwnd(), CString(std::to_string(m_record.*row.field)));
    }
    EnableAutomatic();

    int width = 0, height = 0;
    UINT selected = IDC_SIZE_1;
    // Size 1 stands when no dimension is stored or its width is not in the table, which is why
    // 1920 is not listed. Only the width decides: a stored 800 selects IDC_SIZE_3 and choice 3.
    m_sizeChoice = 1;
    if (capturecore::ReadDimension(m_system.RegistryKey(), width, height)) {
        const struct
        {
            int width;
            UINT button;
            int choice;
        } sizes[] = {{640, IDC_SIZE_4, 4}, {800, IDC_SIZE_3, 3}, {1280, IDC_SIZE_2, 2}};
        for (const auto& s : sizes)
            if (width == s.width) {
                selected = s.button;
                m_sizeChoice = s.choice;
            }
    }
    for (UINT id : {IDC_SIZE_1, IDC_SIZE_2, IDC_SIZE_3, IDC_SIZE_4})
        if (auto* button = dynamic_cast<CButton*>(GetDlgItem(id)))
            button->SetCheck(id == selected ? BST_CHECKED : BST_UNCHECKED);
}

// The message carries only the slider's window handle, so its control ID finds the row; a scroll
// from any other control changes nothing.
void CFilterPropDlg::OnSlider(HWND handle)
{
    const int id = ::GetDlgCtrlID(handle);
    for (const SliderRow& row : kSliders) {
        if (static_cast<UINT>(id) != row.slider)
            continue;
        auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(row.slider));
        if (!slider)
            return;
        m_record.*row.field = slider->GetPos();
        if (CWnd* text = GetDlgItem(row.text))
            SetWindowTextA(text->GetSafeHwnd(), CString(std::to_string(m_record.*row.field)));
        m_system.ApplyAdjustments(m_record);
        return;
    }
}

void CFilterPropDlg::OnAutomatic(UINT id)
{
    auto* box = dynamic_cast<CButton*>(GetDlgItem(id));
    // A missing box counts as not ticked.
    const int ticked = box && box->GetCheck() == BST_CHECKED ? 1 : 0;
    (id == IDC_AUTO_EXPOSURE ? m_record.autoExposure : m_record.autoWhiteBalance) = ticked;
    EnableAutomatic();
    m_system.ApplyAdjustments(m_record);
}

void CFilterPropDlg::OnPresetButton()
{
    // The names are kept in a member because the menu sends back only an index, which OnPreset
    // looks up in this same list.
    m_presets.GetSectionNames(m_presetNames);
    // The old menu is replaced only at the next press, so PresetMenu stays valid after an item has
    // been picked.
    delete m_menu;
    m_menu = new QMenu(this);
    for (INT_PTR i = 0; i < m_presetNames.GetSize() && i <= ID_PRESET_LAST - ID_PRESET_FIRST; ++i) {
        // The third name, at index 2, gets command 5002, and WindowProc subtracts 5000 again.
        const auto command = static_cast<WPARAM>(ID_PRESET_FIRST + i);
        m_menu->addAction(QString::fromUtf8(m_presetNames[i].GetString()),
                          [this, command] { SendMessage(WM_COMMAND, command, 0); });
    }
    // At the button's right edge and top; a click of either mouse button picks an item.
    const QPoint at = m_presetButton.mapToGlobal(QPoint(m_presetButton.width(), 0));
    // popup returns at once and the choice arrives later, so the menu has to live in a member, not
    // on the stack.
    m_menu->popup(at);
}

void CFilterPropDlg::OnPreset(int index)
{
    // The command range can be wider than the list: with three presets, command 5050 gives index
    // 50 and is ignored.
    if (index < 0 || index >= m_presetNames.GetSize())
        return;
    // The size change comes first, because rebuilding the graph loads the adjustments from the INI
    // files and applies them; done after the preset, it would overwrite the preset's values on the
    // camera.
    m_system.FrameSizeChange(1);
    // Starts from the defaults, so a key missing in the preset does not keep the value of the
    // previous one.
    m_record = CameraSettingsRecord{};
    m_record.Read(m_presets, m_presetNames[index]);
    m_system.ApplyAdjustments(m_record);
    // Besides the sliders this reads the stored dimension again, so m_sizeChoice follows the size
    // change above.
    ShowRecord();
}

int CFilterPropDlg::CheckedSize() const
{
    const UINT ids[] = {IDC_SIZE_1, IDC_SIZE_2, IDC_SIZE_3};
    for (int i = 0; i < 3; ++i)
        if (auto* button = dynamic_cast<CButton*>(GetDlgItem(ids[i]));
            button && button->GetCheck() == BST_CHECKED)
            return i + 1;
    // Size 4 is not tested: it is the answer when none of the first three buttons is ticked.
    return 4;
}

LRESULT CFilterPropDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // For WM_HSCROLL a non-zero lParam is the handle of the scrolling control; zero means the
    // window's own scroll bar, which is left to the base class.
    if (message == WM_HSCROLL && lParam) {
        OnSlider(reinterpret_cast<HWND>(lParam));
        return 0;
    }
    if (message == WM_COMMAND && LOWORD(wParam) >= ID_PRESET_FIRST && LOWORD(wParam) <= ID_PRESET_LAST) {
        OnPreset(LOWORD(wParam) - ID_PRESET_FIRST);
        return 0;
    }
    return CSkinDialog::WindowProc(message, wParam, lParam);
}

void CFilterPropDlg::OnOK()
{
    const int choice = CheckedSize();
    // An unchanged choice skips the size change, which would take the graph down and build it
    // again.
    if (choice != m_sizeChoice)
        m_system.FrameSizeChange(choice);
    m_record.Write(m_user, kFHDUserSection);
    // Needed after a size change, since the rebuild has applied the values that were in the files
    // before this Write.
    m_system.ApplyAdjustments(m_record);
    CSkinDialog::OnOK();
}

void CFilterPropDlg::OnCancel()
{
    // Slider moves have already reached the camera, so closing the dialog would not undo them; the
    // saved record has to be sent again.
    m_record = m_backup;
    m_system.ApplyAdjustments(m_record);
    CSkinDialog::OnCancel();
}
