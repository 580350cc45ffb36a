/*
 * Shows an angle as a report cell, with drawing and editing passed to the shared
 * CLQReportRecordItem helpers.
 */
#include <lquiex/CLQReportRecordItemDMS.h>

#include <lquiex/CLQReportRecordItem.h>

IMPLEMENT_DYNAMIC(CLQReportRecordItemDMS, LQUiReportRecordItem)

int CLQReportRecordItemDMS::Draw(LQUI_REPORTRECORDITEM_DRAWARGS* args)
{
    return CLQReportRecordItem::DrawItem(args, this);
}

void CLQReportRecordItemDMS::OnBeginEdit(LQUI_REPORTRECORDITEM_ARGS* args)
{
    CLQReportRecordItem::BeginEdit(args, this);
}

CString CLQReportRecordItemDMS::GetCaption(LQUiReportColumn*)
{
    // A caption set on the item takes precedence over the formatted angle.
    return m_strCaption.IsEmpty() ? m_angle.GetDMS(0) : m_strCaption;
}

int CLQReportRecordItemDMS::Compare(LQUiReportColumn*, LQUiReportRecordItem* other)
{
    // Sorts by the angle and not by the shown text; an item of another type compares as equal.
    auto* angle = dynamic_cast<CLQReportRecordItemDMS*>(other);
    if (!angle)
        return 0;
    return m_angle < angle->m_angle ? -1 : m_angle > angle->m_angle ? 1 : 0;
}

void CLQReportRecordItemDMS::OnEditChanged(LQUI_REPORTRECORDITEM_ARGS*, const char* text)
{
    if (text)
        m_angle.SetDMS(text);
}
