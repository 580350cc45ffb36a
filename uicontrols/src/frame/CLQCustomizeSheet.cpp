/*
 * Builds a customize sheet whose toolbars and commands pages are replaced by the CLQ versions.
 */
#include <lquiex/CLQCustomizeSheet.h>

#include <memory>

CLQCustomizeSheet::CLQCustomizeSheet(LQUiCommandBars* commandBars, UINT selectPage)
    : LQUiCustomizeSheet(commandBars, selectPage)
{
    // The base pages are removed while the getters still return them.
    RemovePage(GetToolbarsPage());
    RemovePage(GetCommandsPage());
    auto toolbars = std::make_unique<CLQCustomizeToolbarsPage>(this);
    auto commands = std::make_unique<CLQCustomizeCommandsPage>(this);
    // The raw pointers are registered before the moves, which leave both unique_ptrs empty.
    SetToolbarsPage(toolbars.get());
    SetCommandsPage(commands.get());
    AdoptPage(std::move(toolbars));
    AdoptPage(std::move(commands));
}

CLQCustomizeToolbarsPage* CLQCustomizeSheet::GetLQToolbarsPage() const
{
    // Gives null if the registered page is of another type.
    return dynamic_cast<CLQCustomizeToolbarsPage*>(GetToolbarsPage());
}

CLQCustomizeCommandsPage* CLQCustomizeSheet::GetLQCommandsPage() const
{
    return dynamic_cast<CLQCustomizeCommandsPage*>(GetCommandsPage());
}
