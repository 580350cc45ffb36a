#pragma once
// The full-HD camera's settings dialog: sliders and automatic modes acting on the running camera at
// once, the four frame sizes, a menu of the presets of "DefaultSet.ini"; OK stores the adjustments in
// "Config.ini", Cancel puts back what the dialog started with.

#include "CSkinDialog.h"
#include "CameraSettingsRecord.h"

#include <mfc/CArray.h>
#include <mfc/CString.h>

class CGVCamFHDSystem;
class QMenu;

class CFilterPropDlg : public gvcamfhd::CSkinDialog
{
public:
    explicit CFilterPropDlg(CGVCamFHDSystem& system);
    ~CFilterPropDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    const CameraSettingsRecord& Record() const { return m_record; }
    // The frame size shown at initialisation, 1 to 4.
    int SizeChoice() const { return m_sizeChoice; }
    // The preset menu last shown (its actions send commands 5000 + i), null before.
    QMenu* PresetMenu() const { return m_menu; }

private:
    void ShowRecord();
    void OnSlider(HWND slider);
    void OnAutomatic(UINT box);
    void OnPresetButton();
    void OnPreset(int index);
    void EnableAutomatic();
    int CheckedSize() const;

    CGVCamFHDSystem& m_system;
    CameraSettingsRecord m_record;
    CameraSettingsRecord m_backup;
    int m_sizeChoice = 1;
    CIniFile m_presets;
    CIniFile m_user;
    CStringArray m_presetNames;
    gvcamfhd::CHoverButton m_ok;
    gvcamfhd::CHoverButton m_cancel;
    gvcamfhd::CHoverButton m_presetButton;
    QMenu* m_menu = nullptr;
};
