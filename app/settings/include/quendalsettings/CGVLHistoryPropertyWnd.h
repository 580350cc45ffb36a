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

    // The live settings may be null: the page then applies nothing.
    CGVLHistoryPropertyWnd(CGVLHistoryProperty* live, CWnd* parent = nullptr);

    CGVLHistoryProperty* GetLiveProperty() const { return m_pLive; }
    const CGVLHistoryProperty& GetProperty() const { return m_property; }

private:
    CGVLHistoryProperty* m_pLive;
    CGVLHistoryProperty m_property;
};
