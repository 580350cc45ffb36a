#pragma once
// The customise sheet of a frame's command bars: a modal dialog of pages. It starts with its tool bars
// page and its commands page; callers add the keyboard and options pages. While it runs, the bars are in
// customise mode (commands dragged from the commands page drop onto them).

#include <lqui/lquilayer_export.h>

#include <mfc/CString.h>

#include <win32/Types.h>

#include <QDialog>

#include <memory>
#include <vector>

class LQUiCommandBars;
class LQUiCustomizePage;
class LQUiCustomizeToolbarsPage;
class LQUiCustomizeCommandsPage;
class QTabWidget;

class LQUILAYER_EXPORT LQUiCustomizeSheet : public QDialog
{
public:
    // selectPage: the page shown first (an index, kept when it is out of range).
    explicit LQUiCustomizeSheet(LQUiCommandBars* commandBars, UINT selectPage = 0);
    ~LQUiCustomizeSheet() override;

    LQUiCommandBars* GetCommandBars() const { return m_pCommandBars; }
    // The sheet shows the page; the caller keeps it (it must outlive the sheet or be removed first).
    void AddPage(LQUiCustomizePage* page);
    // Adds the page and owns it.
    void AdoptPage(std::unique_ptr<LQUiCustomizePage> page);
    // Takes the page off the sheet; a page the sheet owns is deleted.
    void RemovePage(LQUiCustomizePage* page);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    LQUiCustomizePage* GetPage(int index) const;
    LQUiCustomizeToolbarsPage* GetToolbarsPage() const { return m_pToolbarsPage; }
    LQUiCustomizeCommandsPage* GetCommandsPage() const { return m_pCommandsPage; }
    // Replaces the pages the sheet reports as its tool bars and commands pages.
    void SetToolbarsPage(LQUiCustomizeToolbarsPage* page) { m_pToolbarsPage = page; }
    void SetCommandsPage(LQUiCustomizeCommandsPage* page) { m_pCommandsPage = page; }

    // Runs the sheet with the bars in customise mode; IDOK or IDCANCEL (the bars keep what was done).
    INT_PTR DoModal();

private:
    LQUiCommandBars* m_pCommandBars;
    QTabWidget* m_tabs;
    std::vector<LQUiCustomizePage*> m_pages;
    std::vector<std::unique_ptr<LQUiCustomizePage>> m_ownPages;
    LQUiCustomizeToolbarsPage* m_pToolbarsPage = nullptr;
    LQUiCustomizeCommandsPage* m_pCommandsPage = nullptr;
    UINT m_nSelectPage;
};
