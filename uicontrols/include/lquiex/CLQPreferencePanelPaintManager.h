#pragma once
// The preference navigator's look: the kit's explorer theme with its own drawing of a group's items, so
// that a hidden description takes no line and a scrolled group starts with its first shown item, and a
// description wraps within the navigator's width.

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiTaskPanel.h>

class LQUIEX_EXPORT CLQPreferencePanelPaintManager : public LQUiTaskPanelExplorerTheme
{
public:
    // From the offset item to the last, each through its OnDrawItem at its place in the group moved down
    // by the client top less the group's scroll; the description only while the group shows it.
    void DrawGroupClientItems(QPainter& painter, LQUiTaskPanelGroup* group, const QRect& rect) override;
    void DrawItem(QPainter& painter, LQUiTaskPanelItem* item, const QRect& rect) override;
};
