#pragma once
// The "History" preference page (template 900): which tool groups the history pane lists and whether
// diagram and result window follow each other, edited on a working copy of the history settings.

#include <quendalsettings/CGVLHistoryProperty.h>

#include <lquiex/CLQPreferencePage.h>

class CGVLHistoryPropertyWnd : public CLQPreferencePage
{
public:
    static constexpr UINT IDD = 900;
    static constexpr const char* kPositionName = "HistoryProperty Window";
    // The window icon when the page runs on its own.
    static constexpr UINT kIconId = 301;

    // The live settings may be null: the page then applies nothing.
    CGVLHistoryPropertyWnd(CGVLHistoryProperty* live, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    // Copies all seven fields into the live settings when they differ.
    void OnPreferenceApply() override;
    // The working copy again from the live settings.
    void OnPreferenceReset() override;

    CGVLHistoryProperty* GetLiveProperty() const { return m_pLive; }
    const CGVLHistoryProperty& GetProperty() const { return m_property; }

private:
    void ShowChecks();
    void OnCheckClicked(UINT id);

    CGVLHistoryProperty* m_pLive;
    CGVLHistoryProperty m_property;
};
