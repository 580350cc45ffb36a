#pragma once
// An angle item: shown as "d.m.s" ("-" in front of negative angles), sorted by the angle, edited as
// degrees, degrees.minutes or degrees.minutes.seconds.

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiReportRecordItem.h>

#include <lqdata/CLQDMS.h>

class LQUIEX_EXPORT CLQReportRecordItemDMS : public LQUiReportRecordItem
{
    DECLARE_DYNAMIC(CLQReportRecordItemDMS)

public:
    explicit CLQReportRecordItemDMS(const CLQDMS& angle) : m_angle(angle) {}

    int Draw(LQUI_REPORTRECORDITEM_DRAWARGS* args) override;
    CString GetCaption(LQUiReportColumn* column) override;
    // 0 against another kind; else -1, 0, 1 by the angles.
    int Compare(LQUiReportColumn* column, LQUiReportRecordItem* other) override;
    void OnBeginEdit(LQUI_REPORTRECORDITEM_ARGS* args) override;
    void OnEditChanged(LQUI_REPORTRECORDITEM_ARGS* args, const char* text) override;

    const CLQDMS& GetAngle() const { return m_angle; }
    void SetAngle(const CLQDMS& angle) { m_angle = angle; }

private:
    CLQDMS m_angle;
};
