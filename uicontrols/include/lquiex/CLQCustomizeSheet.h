#pragma once
// The customise sheet of the main frame's command bars, with the library's tool bars and commands pages
// in place of the kit's; the caller adds the keyboard and options pages.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQCustomizeCommandsPage.h>
#include <lquiex/CLQCustomizeToolbarsPage.h>

#include <lqui/LQUiCustomizeSheet.h>

class LQUIEX_EXPORT CLQCustomizeSheet : public LQUiCustomizeSheet
{
public:
    explicit CLQCustomizeSheet(LQUiCommandBars* commandBars, UINT selectPage = 0);
    CLQCustomizeToolbarsPage* GetLQToolbarsPage() const;
    CLQCustomizeCommandsPage* GetLQCommandsPage() const;
};
