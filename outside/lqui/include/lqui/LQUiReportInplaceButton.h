#pragma once
// A button at the right end of an item being edited (a drop-down or an expand button); pressing it
// calls the item's OnInplaceButtonDown.

#include <lqui/LQUiReportDefs.h>
#include <lqui/lquilayer_export.h>

#include <QToolButton>

class LQUILAYER_EXPORT LQUiReportInplaceButton : public QToolButton
{
public:
    LQUiReportInplaceButton(UINT id, const LQUI_REPORTRECORDITEM_ARGS& args, QWidget* parent);

    UINT GetID() const { return m_nID; }
    const LQUI_REPORTRECORDITEM_ARGS& GetItemArgs() const { return m_args; }
    LQUiReportRecordItem* GetItem() const { return m_args.pItem; }
    // The width every in-place button takes.
    static constexpr int kWidth = 17;

private:
    UINT m_nID;
    LQUI_REPORTRECORDITEM_ARGS m_args;
};
