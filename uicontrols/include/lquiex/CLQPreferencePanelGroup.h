#pragma once
// A page group of the preference navigator. Its description is an item with id 0xFFFFFFFF whose caption is
// the description text; hidden, it takes no space, is not drawn and cannot be clicked.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQTaskPanelGroup.h>

class CLQPreferencePanel;

constexpr UINT LQ_DESCRIPTION_ITEM_ID = 0xFFFFFFFF;

class LQUIEX_EXPORT CLQPreferencePanelGroup : public CLQTaskPanelGroup
{
public:
    explicit CLQPreferencePanelGroup(CLQPreferencePanel* panel = nullptr);

    // Goes through the panel's one-expanded-group rule.
    void SetExpanded(bool expanded) override;
    bool IsItemVisible(const LQUiTaskPanelItem* item) const override;

    // Appends a description item (no check for an existing one); the others use the first.
    LQUiTaskPanelItem* AddDescription(const CString& text);
    BOOL RemoveDescription();
    // The item's caption and the group's tooltip; FALSE without a description item.
    BOOL SetDescription(const CString& text);
    BOOL SetDescription(UINT stringId);
    BOOL GetDescription(CString& text) const;
    void SetShowDescription(BOOL show);
    // FALSE without a description item.
    BOOL IsShowDescription() const;

private:
    LQUiTaskPanelItem* Description() const { return FindItem(LQ_DESCRIPTION_ITEM_ID); }

    BOOL m_bShowDescription = TRUE;
};
