#pragma once
// The kit's list control, without behaviour of its own.

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiListCtrl.h>

class LQUIEX_EXPORT CLQListCtrl : public LQUiListCtrl
{
public:
    CLQListCtrl();
    ~CLQListCtrl() override;
};
