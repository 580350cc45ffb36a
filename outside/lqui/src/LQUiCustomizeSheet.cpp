/*
 * Runs the modal customize dialog: a tab widget with two built-in pages plus whatever pages
 * callers add. m_pages lists the tabs in order, while m_ownPages holds just the pages the sheet
 * must delete, so removal has to update both. DoModal puts the command bars into customize mode
 * while the dialog is open, then takes them out again and lays the frame out afresh.
 */
#include <lqui/LQUiCustomizeSheet.h>

#include <lqui/LQUiCommandBars.h>
#include <lqui/LQUiCustomizePage.h>

#include <mfcwnd/DialogMessages.h>

#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

LQUiCustomizeSheet::LQUiCustomizeSheet(LQUiCommandBars* commandBars, UINT selectPage)
    : m_pCommandBars(commandBars), m_tabs(new QTabWidget(this)), m_nSelectPage(selectPage)
{
    setWindowTitle("Customize");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so its signal is wired to accept and DoModal returns
    // IDOK; Escape still rejects and gives IDCANCEL.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    layout->addWidget(buttons);
    auto toolbars = std::make_unique<LQUiCustomizeToolbarsPage>(this);
    auto commands = std::make_unique<LQUiCustomizeCommandsPage>(this);
    m_pToolbarsPage = toolbars.get();
    m_pCommandsPage = commands.get();
    AdoptPage(std::move(toolbars));
    AdoptPage(std::move(commands));
}

LQUiCustomizeSheet::~LQUiCustomizeSheet()
{
    // Pages belong to their creators, not to the tab widget.
    for (LQUiCustomizePage* page : m_pages)
        page->setParent(nullptr);
    if (m_pCommandBars)
        m_pCommandBars->SetCustomizeMode(FALSE);
}

void LQUiCustomizeSheet::AddPage(LQUiCustomizePage* page)
{
    // Null and already added pages are ignored, so a page has one tab at most.
    if (!page || std::find(m_pages.begin(), m_pages.end(), page) != m_pages.end())
        return;
    m_pages.push_back(page);
    m_tabs->addTab(page, QString::fromUtf8(page->GetCaption().GetString()));
}

void LQUiCustomizeSheet::RemovePage(LQUiCustomizePage* page)
{
    const auto it = std::find(m_pages.begin(), m_pages.end(), page);
    if (it == m_pages.end())
        return;
    m_tabs->removeTab(m_tabs->indexOf(page));
    // removeTab does not delete the page or give up its parent, so the page is released here; one
    // that came through AddPage stays its creator's to delete.
    page->setParent(nullptr);
    m_pages.erase(it);
    if (m_pToolbarsPage == page)
        m_pToolbarsPage = nullptr;
    if (m_pCommandsPage == page)
        m_pCommandsPage = nullptr;
    // Destroys the page if the sheet owns it, so page must not be used after this point.
    m_ownPages.erase(std::remove_if(m_ownPages.begin(), m_ownPages.end(),
                                    [page](const auto& owned) { return owned.get() == page; }),
                     m_ownPages.end());
}

void LQUiCustomizeSheet::AdoptPage(std::unique_ptr<LQUiCustomizePage> page)
{
    if (!page)
        return;
    AddPage(page.get());
    m_ownPages.push_back(std::move(page));
}

LQUiCustomizePage* LQUiCustomizeSheet::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<std::size_t>(index)] : nullptr;
}

INT_PTR LQUiCustomizeSheet::DoModal()
{
    if (static_cast<int>(m_nSelectPage) < m_tabs->count())
        m_tabs->setCurrentIndex(static_cast<int>(m_nSelectPage));
    if (m_pCommandBars)
        m_pCommandBars->SetCustomizeMode(TRUE);
    const int result = exec();
    if (m_pCommandBars) {
        m_pCommandBars->SetCustomizeMode(FALSE);
        m_pCommandBars->RecalcFrameLayout();
    }
    return result == QDialog::Accepted ? IDOK : IDCANCEL;
}
