/*
 * The dialog shows the caller's images as thumbnails and, on OK, marks the chosen ones through
 * m_bSelected in the caller's own array. Thumbnails are added in array order, so a thumbnail's
 * index is also its image's index. OnInitDialog creates the thumbnail control before filling it,
 * and the other steps check that its window exists.
 */
#include <lquimanager/CLQReportSelectSendImageDlg.h>

#include "common/CLQUIManageState.h"
#include <mfcwnd/DialogPlaceholder.h>
#include "common/UIResources.h"

#include <lqreportmanager/CLQImageItem.h>
#include <lquiex/CLQThumbnailCtrl.h>
#include <lquiex/CLQThumbnailOption.h>

#include <win32/Resource.h>
#include <win32/WindowInput.h>

// The array is kept by pointer and not copied, so it must outlive the dialog. A null array is
// allowed and gives an empty view.
CLQReportSelectSendImageDlg::CLQReportSelectSendImageDlg(CWnd* parent, CArray<CLQImageItem>* images)
    : CLQResizeDialog(IDD_LQREPORT_SELECT_IMAGE, parent), m_pImages(images),
      m_pThumbnail(std::make_unique<CLQThumbnailCtrl>())
{
}

CLQReportSelectSendImageDlg::~CLQReportSelectSendImageDlg()
{
    // The window is destroyed here, while the control object that m_pThumbnail owns is still
    // alive.
    if (m_pThumbnail && m_pThumbnail->m_hWnd)
        m_pThumbnail->DestroyWindow();
}

INT_PTR CLQReportSelectSendImageDlg::DoModal()
{
    CLQUIManageState state;
    return CLQResizeDialog::DoModal();
}

BOOL CLQReportSelectSendImageDlg::OnInitDialog()
{
    CLQResizeDialog::OnInitDialog();
    const QPixmap icon = UILoadImage(IDI_LQREPORT, RT_ICON);
    if (!icon.isNull())
        setWindowIcon(QIcon(icon));
    CRect place;
    LQTakePlaceholder(this, IDC_LQREPORT_SELECT_IMAGE_PLACE, place, LQPlaceholderUse::Keep);
    if (m_pThumbnail->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_HSCROLL | WS_VSCROLL, place, this,
                             IDC_LQREPORT_SELECT_IMAGE_THUMBS)) {
        CLQThumbnailOption option;
        option.SetDefault();
        m_pThumbnail->SetOption(option);
        m_pThumbnail->ApplyInfo();
        SetResize(IDC_LQREPORT_SELECT_IMAGE_THUMBS, 0, 0, 1, 1);
    }
    SetResize(IDOK, 1, 1, 1, 1);
    FillThumbnails();
    return TRUE;
}

void CLQReportSelectSendImageDlg::FillThumbnails()
{
    // The window handle is null if Create failed in OnInitDialog; the dialog then still opens, but
    // without thumbnails.
    if (!m_pImages || !m_pThumbnail->m_hWnd)
        return;
    for (int i = 0; i < m_pImages->GetSize(); ++i) {
        // One thumbnail is added for each image with none skipped, because OnOK uses the thumbnail
        // index directly as an array index.
        const CLQImageItem& item = m_pImages->GetAt(i);
        m_pThumbnail->AddItemThumb(item.m_strName, item.m_Image, item.m_strName, 32, 0, 1, CSize(0, 0),
                                   LQTHUMB_STILL);
    }
    // The first image starts out selected, so pressing OK straight away marks image 0.
    if (m_pThumbnail->GetItemCount() > 0)
        m_pThumbnail->SetSelected(0, 1);
}

void CLQReportSelectSendImageDlg::OnOK()
{
    if (m_pImages && m_pThumbnail->m_hWnd)
        for (int i = m_pThumbnail->GetNextSelected(-1); i >= 0; i = m_pThumbnail->GetNextSelected(i))
            if (i < m_pImages->GetSize())
                m_pImages->ElementAt(i).m_bSelected = 1;
    EndDialog(IDOK);
}

// Escape and the close box leave every flag as it was: the caller then sends nothing.
void CLQReportSelectSendImageDlg::OnCancel() { EndDialog(IDCANCEL); }
