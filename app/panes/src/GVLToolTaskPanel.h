#pragma once
// The tool panes' task panel: the system's panel whose tooltips a pane can switch off.

#include <lquiex/CLQTaskPanel.h>

class GVLToolTaskPanel : public CLQTaskPanel
{
public:
    explicit GVLToolTaskPanel(bool tooltips) : m_bTooltips(tooltips) {}

    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* info) const override
    {
        return m_bTooltips ? CLQTaskPanel::OnToolHitTest(point, info) : -1;
    }

private:
    bool m_bTooltips;
};
