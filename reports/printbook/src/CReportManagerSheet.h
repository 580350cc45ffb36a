#pragma once
// The report generator's modal dialog "보고서 관리자": up to four pages (information rows, chart options
// with the data columns, image area, paper orientation). It reads the settings file when it opens and
// writes it when it is confirmed.

#include <gdi/GdiObject.h>
#include <mfc/CRect.h>
#include <win32/Types.h>

#include <QDialog>

#include <functional>

class CColumnPage;
class COptionPage;
class CImageCropPage;
class CPageOptionPage;
class QTabWidget;

class CReportManagerSheet : public QDialog
{
public:
    static constexpr UINT kTemplateId = 5001;

    explicit CReportManagerSheet(QWidget* parent = nullptr);
    ~CReportManagerSheet() override;

    // 3: no image area, page orientation or column filtering; 6: chart options locked; 7: no chart options.
    void SetMode(int mode) { m_nMode = mode; }
    int GetMode() const { return m_nMode; }
    // The image of the image-area page; the caller's, not freed here.
    void SetImage(HBITMAP image) { m_hImage = image; }

    // IDOK or IDCANCEL. Tests set a runner in place of the modal loop; null brings the loop back.
    int DoModal();
    using Runner = std::function<int(CReportManagerSheet& sheet)>;
    static void SetRunner(Runner runner);

    // Reads the settings file and builds the pages (DoModal does this first).
    void OnInitDialog();
    // Applies every page, stores the settings and closes with IDOK.
    void OnOK();
    void OnCancel();

    // The image area chosen, in image pixels from the top-left corner; empty without the image page.
    CRect GetImageAreaRect() const;

    QTabWidget* Sheet() const { return m_sheet; }
    CColumnPage* ColumnPage() const { return m_columnPage; }
    COptionPage* OptionPage() const { return m_optionPage; }
    CImageCropPage* ImageCropPage() const { return m_imageCropPage; }
    CPageOptionPage* PageOptionPage() const { return m_pageOptionPage; }

protected:
    void reject() override;
    void accept() override;

private:
    void OnPageChanged(int index);

    QTabWidget* m_sheet = nullptr;
    CColumnPage* m_columnPage = nullptr;
    COptionPage* m_optionPage = nullptr;
    CImageCropPage* m_imageCropPage = nullptr;
    CPageOptionPage* m_pageOptionPage = nullptr;
    int m_nMode = 0;
    HBITMAP m_hImage = nullptr;
    QWidget* m_activePage = nullptr;
    bool m_initialised = false;
};
