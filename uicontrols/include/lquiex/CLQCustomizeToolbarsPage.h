#pragma once
// The customise sheet's tool bars page: lists the bars that appear in the tool-bar context menu (never the
// menu bar), checked when shown, keeping the selection and the scroll position across refills.

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiCustomizePage.h>

class LQUIEX_EXPORT CLQCustomizeToolbarsPage : public LQUiCustomizeToolbarsPage
{
public:
    explicit CLQCustomizeToolbarsPage(LQUiCustomizeSheet* sheet);
    void RefreshToolbarsList() override;
};
