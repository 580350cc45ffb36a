/*
 * A tool button beside an edited report cell, which passes each press to the cell's item.
 */
#include <lqui/LQUiReportInplaceButton.h>

#include <lqui/LQUiReportRecordItem.h>

LQUiReportInplaceButton::LQUiReportInplaceButton(UINT id, const LQUI_REPORTRECORDITEM_ARGS& args,
                                                 QWidget* parent)
    : QToolButton(parent), m_nID(id), m_args(args)
{
    setText(id == LQUI_REPORT_COMBOBUTTON ? QStringLiteral("\u25BE") : QStringLiteral("..."));
    // Taking focus would pull it out of the open editor and so end the edit.
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QToolButton::pressed, this, [this] {
        if (m_args.pItem)
            m_args.pItem->OnInplaceButtonDown(this);
    });
}
