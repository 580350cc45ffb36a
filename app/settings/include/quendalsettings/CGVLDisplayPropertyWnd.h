#pragma once
// The "Display" preference page (template 877): the display settings of an image window (background,
// live-window site, capture behaviour), edited on a working copy of its display property, and the
// program-wide capture format and live-window synchronisation (registry values).

#include <lqdisplay/CLQDisplayProperty.h>

#include <lquiex/CLQColorPicker.h>
#include <lquiex/CLQPreferencePage.h>
#include <lquiex/CLQResizeGroupBox.h>

#include <functional>

class CGVLDisplayPropertyWnd : public CLQPreferencePage
{
public:
    static constexpr UINT IDD = 877;
    static constexpr const char* kPositionName = "DisplayProperty Window";
    // The window icon when the page runs on its own.
    static constexpr UINT kIconId = 300;
    static constexpr int kFormatCount = 5;

    // The live property must outlive the page.
    CGVLDisplayPropertyWnd(CLQDisplayProperty& live, CWnd* parent = nullptr);

    CLQDisplayProperty* GetLiveProperty() const { return m_pLive; }
    const CLQDisplayProperty& GetProperty() const { return m_property; }
    int GetSyncLive() const { return m_nSyncLive; }

    // Moves the live image window to a docking site (0 docking, 1 floating); the main frame sets it.
    // Without one, applying a new site only stores it.
    static void SetDockingSiteMover(std::function<void(int site)> mover);

    BOOL OnInitDialog() override;
    void OnPreferenceApply() override;
    void OnPreferenceReset() override;

private:
    void Refresh();
    void FillFormats();
    void UpdateModified();
    void OnBackground();
    void OnDockingSite(int site);
    void OnFocusImage();
    void OnAutoSave();

    CLQDisplayProperty* m_pLive;
    CLQDisplayProperty m_property;
    int m_nSyncLive = 1;
    // The stored format, kept when the list shows none (a stored value outside the list).
    int m_nStoredFormat = 1;
    CLQColorPicker m_cpBackground;
    CLQResizeGroupBox m_groups[5];
};
