#pragma once
// A month calendar popup (dialog 16530): a day picked twice within 500 ms is taken as the date and closes
// the dialog with IDOK; choosing another day in between starts over. Delete tells the owner (else the
// parent) with LQMSG_CALENDAR_DELETE. Time comes from LQF_GetUIClock().

#include <lquimanager/lquimanager_export.h>

#include <mfcwnd/CDateTimeCtrl.h>
#include <mfcwnd/CDialog.h>
#include <mfcwnd/PreTranslate.h>

#include <mfc/COleDateTime.h>

#include <QPointer>

#include <cstdint>

constexpr UINT IDD_LQUI_CALENDAR = 16530;
constexpr UINT IDC_LQUI_CALENDAR = 29615;
constexpr int LQCALENDAR_PLACE_AT_ANCHOR = 2;
constexpr int LQCALENDAR_PICK_MS = 500;

class LQUIMANAGER_EXPORT CLQUICalendarDlg : public CDialog, public PreTranslateTarget
{
public:
    explicit CLQUICalendarDlg(CWnd* parent = nullptr);

    // Mode 2: the dialog's top-right corner goes to the anchor (screen coordinates); otherwise it stays.
    void SetPlacement(int mode, int x, int y);
    void SetDate(const COleDateTime& date) { m_date = date; }
    COleDateTime GetDate() const { return m_date; }
    CMonthCalCtrl& GetCalendar() { return m_wndCalendar; }

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    void OnSelect();

    QPointer<CWnd> m_pOwner;
    int m_nPlacement = 0;
    int m_nAnchorX = 0;
    int m_nAnchorY = 0;
    CMonthCalCtrl m_wndCalendar;
    COleDateTime m_date;
    int m_bArmed = 0;
    std::int64_t m_armedAt = 0;
};
