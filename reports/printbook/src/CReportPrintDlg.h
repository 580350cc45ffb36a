#pragma once
// The print dialog: the page window with its preview, the thumbnails of the items to drag onto it, the
// printer buttons, the caption switches, the table picker and the four margins. Its settings are kept
// in the library's registry section when it is closed with Exit, Esc or the close box.

#include "CKpGraphicWnd.h"
#include "CTableGridPicker.h"
#include "CThumbnailListCtrl.h"

#include <reportbook/ReportBook.h>

#include <mfcwnd/CDialog.h>

#include <QPixmap>
#include <QPointer>

#include <vector>

class CReportPrintDlg : public CDialog
{
public:
    static constexpr UINT IDD = 5004;
    enum : UINT
    {
        IDC_EXIT = 5008,
        IDC_PRINT = 5009,
        IDC_PAGE = 5010,
        IDC_PROPERTIES = 5011,
        IDC_TABLE = 5012,
        IDC_THUMBNAILS = 5013,
        IDC_SHOW_NAME = 5014,
        IDC_SHOW_SIZE = 5015,
        IDC_MARGIN_TOP = 5016,
        IDC_MARGIN_LEFT = 5017,
        IDC_MARGIN_RIGHT = 5018,
        IDC_MARGIN_BOTTOM = 5019,
        IDC_SPIN_TOP = 5020,
        IDC_SPIN_LEFT = 5021,
        IDC_SPIN_RIGHT = 5022,
        IDC_SPIN_BOTTOM = 5023,
        IDC_OVERLAY = 5024,
    };

    explicit CReportPrintDlg(CWnd* parent = nullptr);
    // String `id` of the library's table, `fallback` when it has none.
    static CString LoadText(UINT id, const char* fallback);
    // Icon `id` of the library's resources; null when it has none.
    static QPixmap LoadIcon(UINT id);
    ~CReportPrintDlg() override;

    BOOL OnInitDialog() override;
    void OnCancel() override;

    // Places a copy of print item `index` into the page's cell under `client` (a point of the page).
    void AddPrintItem(int index, QPoint client);
    // Opens the table picker under its button, or closes it when open.
    void ToggleTablePicker();

    CKpGraphicWnd& Page() { return m_page; }
    CThumbnailListCtrl& Thumbnails() { return m_thumbnails; }
    CTableGridPicker* Picker() const { return m_picker; }

    int m_marginTop = 10;
    int m_marginLeft = 10;
    int m_marginRight = 10;
    int m_marginBottom = 10;
    std::vector<LQPrintItem> m_items;
    int m_showName = 1;
    int m_showSize = 1;
    int m_paperDirection = 1;

private:
    void ApplyMargins();
    void OnMarginSpin(NMHDR* header, LRESULT* result, int* margin);
    void OnShowName();
    void OnShowSize();
    void OnOverlay();
    void OnPrint();
    void OnProperties();
    void SaveSettings() const;
    void UpdateOverlayBox();

    CThumbnailListCtrl m_thumbnails;
    CKpGraphicWnd m_page;
    QPointer<CTableGridPicker> m_picker;
};
