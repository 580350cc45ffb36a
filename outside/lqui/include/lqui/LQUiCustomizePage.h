#pragma once
// The pages of the customise sheet: tool bars (shown or hidden, by check box), commands (by category,
// dragged onto a bar), keyboard (shortcuts of commands) and options (tips).

#include <lqui/lquilayer_export.h>

#include <mfc/CString.h>

#include <mfcwnd/Accelerator.h>

#include <win32/Types.h>

#include <QWidget>

#include <vector>

class CMenu;
class LQUiCustomizeSheet;
class QCheckBox;
class QKeySequenceEdit;
class QListWidget;
class QMimeData;
class QPushButton;

class LQUILAYER_EXPORT LQUiCustomizePage : public QWidget
{
public:
    LQUiCustomizePage(LQUiCustomizeSheet* sheet, const CString& caption);
    LQUiCustomizeSheet* GetSheet() const { return m_pSheet; }
    CString GetCaption() const { return m_strCaption; }

private:
    LQUiCustomizeSheet* m_pSheet;
    CString m_strCaption;
};

class LQUILAYER_EXPORT LQUiCustomizeToolbarsPage : public LQUiCustomizePage
{
public:
    explicit LQUiCustomizeToolbarsPage(LQUiCustomizeSheet* sheet);
    // Lists every bar of the sheet's command bars, checked when shown, with the bar's index as data.
    virtual void RefreshToolbarsList();
    // Enables the page's buttons for the selection.
    void UpdateButtons();
    QListWidget* GetToolbarList() const { return m_list; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void OnItemChanged(int row);

    QListWidget* m_list;
    QPushButton* m_reset;
    bool m_filling = false;
};

// One command of a category: its id and the text shown for it.
struct LQUiCustomizeCommand
{
    UINT id = 0;
    CString caption;
};

struct LQUiCustomizeCategory
{
    CString name;
    std::vector<LQUiCustomizeCommand> commands;
};

// The categories of the commands and keyboard pages.
class LQUILAYER_EXPORT LQUiCustomizeCategoryPage : public LQUiCustomizePage
{
public:
    LQUiCustomizeCategoryPage(LQUiCustomizeSheet* sheet, const CString& caption);
    // The menu's commands (with listSubItems those of its popups too, else a popup stands for nothing).
    // FALSE, adding nothing, for a null menu, an empty name or a name already present.
    BOOL AddCategory(const CString& name, const CMenu* menu, BOOL listSubItems = FALSE);
    // "All Commands": every command of the categories so far, each once, by caption.
    BOOL AddAllCommandsCategory();
    int GetCategoryCount() const { return static_cast<int>(m_categories.size()); }
    const LQUiCustomizeCategory* GetCategory(int index) const;
    void SelectCategory(int index);
    QListWidget* GetCategoryList() const { return m_categoryList; }
    QListWidget* GetCommandList() const { return m_commandList; }

protected:
    // The command of the command list's current row, null for none.
    const LQUiCustomizeCommand* CurrentCommand() const;
    virtual void OnCommandChanged() {}
    QListWidget* m_categoryList;
    QListWidget* m_commandList;

private:
    std::vector<LQUiCustomizeCategory> m_categories;
};

class LQUILAYER_EXPORT LQUiCustomizeCommandsPage : public LQUiCustomizeCategoryPage
{
public:
    explicit LQUiCustomizeCommandsPage(LQUiCustomizeSheet* sheet);
    // "New Menu": a command standing for an empty popup of the user's own.
    BOOL InsertNewMenuCategory(UINT id);
    // What a drag of the command at the row carries (LQUiToolBar's command format); null for none.
    QMimeData* CreateDragData(int row) const;
};

class LQUILAYER_EXPORT LQUiCustomizeKeyboardPage : public LQUiCustomizeCategoryPage
{
public:
    explicit LQUiCustomizeKeyboardPage(LQUiCustomizeSheet* sheet);
    // Gives the current command the key; a key another command had moves to this one. FALSE without a
    // current command or with an empty key.
    BOOL AssignShortcut(const ACCEL& key);
    // Removes the current command's shortcuts.
    BOOL RemoveShortcuts();
    // "Ctrl+O" and the others of the current command.
    std::vector<CString> GetCurrentShortcuts() const;

protected:
    void OnCommandChanged() override;

private:
    QListWidget* m_keys;
    QKeySequenceEdit* m_keyEdit;
};

class LQUILAYER_EXPORT LQUiCustomizeOptionsPage : public LQUiCustomizePage
{
public:
    explicit LQUiCustomizeOptionsPage(LQUiCustomizeSheet* sheet);
    QCheckBox* GetScreenTipsBox() const { return m_tips; }
    QCheckBox* GetShortcutTipsBox() const { return m_shortcutTips; }

private:
    QCheckBox* m_tips;
    QCheckBox* m_shortcutTips;
};
