#pragma once
// The "Display" preference page (template 877): the display settings of an image window (background,
// live-window site, capture behaviour), edited on a working copy of its display property.

#include <lqdisplay/CLQDisplayProperty.h>

#include <lquiex/CLQPreferencePage.h>

class CGVLDisplayPropertyWnd : public CLQPreferencePage
{
public:
    static constexpr UINT IDD = 877;
    static constexpr const char* kPositionName = "DisplayProperty Window";

    // The live property must outlive the page.
    CGVLDisplayPropertyWnd(CLQDisplayProperty& live, CWnd* parent = nullptr);

    CLQDisplayProperty* GetLiveProperty() const { return m_pLive; }
    const CLQDisplayProperty& GetProperty() const { return m_property; }

private:
    CLQDisplayProperty* m_pLive;
    CLQDisplayProperty m_property;
};
