#pragma once
// The preference navigator: a task panel with one group per page, where the selected group is the only
// expanded (and special) one and shows its description. Enter and Escape send IDOK and IDCANCEL to the
// parent.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQPreferencePanelGroup.h>
#include <lquiex/CLQTaskPanel.h>

class LQUIEX_EXPORT CLQPreferencePanel : public CLQTaskPanel
{
    DECLARE_DYNAMIC(CLQPreferencePanel)

public:
    CLQPreferencePanel() = default;
    using LQUiTaskPanel::ExpandGroup;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) override;
    // -1: none chosen (the navigator's own look).
    void SetPreferenceTheme(int theme) { m_theme = theme; }
    int GetPreferenceTheme() const { return m_theme; }
    // Caption and tooltip from the string id ("caption\ntooltip"); the tooltip becomes the description.
    CLQPreferencePanelGroup* AddGroup(UINT id, int image);

    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* info) const override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    // Only an expansion does anything: every other group collapses and loses the special mark.
    virtual void ExpandGroup(CLQPreferencePanelGroup* group, BOOL expand);

private:
    int m_theme = -1;
};
