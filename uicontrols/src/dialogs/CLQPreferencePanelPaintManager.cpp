/*
 * Draws the items of a preference group, leaving out the description when the group does not show
 * it. Descriptions are painted as wrapped text in the panel's font and text colour, while other
 * items are left to the explorer theme.
 */
#include <lquiex/CLQPreferencePanelPaintManager.h>

#include <lquiex/CLQPreferencePanelGroup.h>

#include <QPainter>

void CLQPreferencePanelPaintManager::DrawGroupClientItems(QPainter& painter, LQUiTaskPanelGroup* group,
                                                          const QRect& rect)
{
    const auto* page = dynamic_cast<CLQPreferencePanelGroup*>(group);
    const bool showDescription = page && page->IsShowDescription();
    // Item rectangles are relative to the group: with the client at 100 and a scroll offset of 30,
    // an item at 40 is drawn at 110.
    const int top = rect.top() - group->GetScrollOffset();
    for (int i = group->GetOffsetItem(); i < group->GetItemCount(); ++i) {
        LQUiTaskPanelItem* item = group->GetItem(i);
        if (item->GetID() == LQ_DESCRIPTION_ITEM_ID && !showDescription)
            continue;
        item->OnDrawItem(painter, item->GetItemRectInGroup().translated(0, top));
    }
}

void CLQPreferencePanelPaintManager::DrawItem(QPainter& painter, LQUiTaskPanelItem* item, const QRect& rect)
{
    if (item->GetID() != LQ_DESCRIPTION_ITEM_ID) {
        LQUiTaskPanelExplorerTheme::DrawItem(painter, item, rect);
        return;
    }
    const LQUiTaskPanel* panel = item->GetTaskPanel();
    painter.setFont(panel->font());
    painter.setPen(panel->palette().color(QPalette::Text));
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                     QString::fromUtf8(item->GetCaption().GetString()));
}
