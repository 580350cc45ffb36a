#pragma once
// "Image Select" (dialog 12670): the images offered to a report as thumbnails. OK sets the send flag of
// every selected entry of the caller's list (never clears one); Escape and the close box mark nothing.

#include <lquimanager/lquimanager_export.h>

#include <lquiex/CLQResizeDialog.h>

#include <mfc/CArray.h>

#include <memory>

class CLQImageItem;
class CLQThumbnailCtrl;

constexpr UINT IDD_LQREPORT_SELECT_IMAGE = 12670;
constexpr UINT IDC_LQREPORT_SELECT_IMAGE_PLACE = 12672;
constexpr UINT IDC_LQREPORT_SELECT_IMAGE_THUMBS = 100;
constexpr UINT IDI_LQREPORT = 12150;

class LQUIMANAGER_EXPORT CLQReportSelectSendImageDlg : public CLQResizeDialog
{
public:
    CLQReportSelectSendImageDlg(CWnd* parent, CArray<CLQImageItem>* images);
    ~CLQReportSelectSendImageDlg() override;

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    CLQThumbnailCtrl* GetThumbnailCtrl() const { return m_pThumbnail.get(); }

protected:
    virtual void FillThumbnails();

private:
    CArray<CLQImageItem>* m_pImages;
    std::unique_ptr<CLQThumbnailCtrl> m_pThumbnail;
};
