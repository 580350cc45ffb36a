/*
 * Runs the tabbed settings dialog over the shared GeneratorState: the constructor builds hidden
 * pages and resets the chart options, OnInitDialog loads the settings file and adds the tabs the
 * mode allows, and OnOK collects the pages and stores the result. SetMode and SetImage have to
 * come before DoModal, because OnInitDialog does its work just once. Tab changes go through
 * OnPageChanged, which sets up a page on its first visit, and OnOK applies just the pages that
 * were visited.
 */
#include "CReportManagerSheet.h"

#include "CColumnPage.h"
#include "CImageCropPage.h"
#include "COptionPage.h"
#include "CPageOptionPage.h"
#include "ReportBookProfile.h"
#include "ReportBookStrings.h"
#include "ReportGeneratorFiles.h"
#include "ReportGeneratorState.h"

#include <mfcwnd/MessageBox.h>

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using reportbook::GeneratorState;

namespace {

// 250 x 196 dialog units in the dialog font; the pages share one client size.
constexpr int kPageWidth = 360;
constexpr int kPageHeight = 250;

CReportManagerSheet::Runner& TheRunner()
{
    static CReportManagerSheet::Runner runner;
    return runner;
}

} // namespace

CReportManagerSheet::CReportManagerSheet(QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::number(kTemplateId));
    setWindowTitle(reportbook::ReportText(reportbook::IDS_SHEET_CAPTION));
    // The options are shared state, so a new sheet starts from the defaults and not from what an
    // earlier sheet left there; infoRows is not reset here.
    GeneratorState().options = reportbook::ChartOptions{};
    m_sheet = new QTabWidget(this);
    m_columnPage = new CColumnPage(this);
    m_optionPage = new COptionPage(this);
    m_imageCropPage = new CImageCropPage(this);
    m_pageOptionPage = new CPageOptionPage(this);
    for (QWidget* page :
         std::initializer_list<QWidget*>{m_columnPage, m_optionPage, m_imageCropPage, m_pageOptionPage}) {
        page->setFixedSize(kPageWidth, kPageHeight);
        page->hide();
    }
    QDialogButtonBox* buttons = reportbook::OkCancelButtons(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(m_sheet);
    layout->addWidget(buttons);
    connect(m_sheet, &QTabWidget::currentChanged, this, [this](int index) { OnPageChanged(index); });
}

CReportManagerSheet::~CReportManagerSheet() = default;

void CReportManagerSheet::SetRunner(Runner runner) { TheRunner() = std::move(runner); }

int CReportManagerSheet::DoModal()
{
    OnInitDialog();
    if (TheRunner())
        return TheRunner()(*this);
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CReportManagerSheet::OnInitDialog()
{
    if (m_initialised)
        return;
    m_initialised = true;
    reportbook::ReportGeneratorState& state = GeneratorState();
    reportbook::ReadSettingsFile(reportbook::SettingsFileToRead(state.moduleFolder), state.infoRows,
                                 state.options);

    // Tab positions depend on the mode: 3 gives columns and options; 7 gives columns, image area
    // and orientation; other modes give columns, options, image area and orientation.
    std::vector<QWidget*> pages{m_columnPage};
    if (m_nMode != 7)
        pages.push_back(m_optionPage);
    if (m_nMode != 3) {
        pages.push_back(m_imageCropPage);
        pages.push_back(m_pageOptionPage);
    }
    m_optionPage->m_nMode = m_nMode;
    if (m_nMode != 7) {
        m_optionPage->m_nSaveMeasuredValues = state.options.saveMeasuredValues;
        m_optionPage->m_nSaveComments = state.options.saveComments;
        m_optionPage->m_nSheetMeasuredValues = state.options.sheetMeasuredValues;
        m_optionPage->m_nSheetStatistics = state.options.sheetStatistics;
    }
    m_pageOptionPage->m_nLandscape = reportbook::GetProfileInt("PAGE", "Orientation", 0);
    m_imageCropPage->SetImage(m_hImage);

    {
        // The first addTab makes its tab current and would signal it, opening the column page
        // before the other tabs exist.
        const QSignalBlocker block(m_sheet);
        for (QWidget* page : pages)
            m_sheet->addTab(page, page->windowTitle());
    }
    if (m_nMode == 3 || m_nMode == 7) {
        m_optionPage->m_nShowDataFields = 0;
    } else {
        // The image page works out its frame and selection even when the user never opens it.
        m_sheet->setCurrentIndex(2);
    }
    // Each index change opens the page it lands on. Mode 0 visits 2, 1 and 0, which opens image
    // area, options and columns; in mode 7 the image page is at index 1 and is opened by this
    // step. The orientation page waits until the user selects it.
    m_sheet->setCurrentIndex(1);
    m_sheet->setCurrentIndex(0);
    OnPageChanged(0);
}

void CReportManagerSheet::OnPageChanged(int index)
{
    QWidget* page = m_sheet->widget(index);
    if (page == m_activePage || !page)
        return;
    if (m_activePage == m_imageCropPage)
        m_imageCropPage->OnKillActive();
    m_activePage = page;
    // A page without the property reads as false, so its OnInitDialog runs once, on the first
    // visit.
    if (!page->property("opened").toBool()) {
        page->setProperty("opened", true);
        if (page == m_columnPage)
            m_columnPage->OnInitDialog();
        else if (page == m_optionPage)
            m_optionPage->OnInitDialog();
        else if (page == m_imageCropPage)
            m_imageCropPage->OnInitDialog();
        else if (page == m_pageOptionPage)
            m_pageOptionPage->OnInitDialog();
    }
    if (page == m_imageCropPage)
        m_imageCropPage->OnSetActive();
}

void CReportManagerSheet::OnOK()
{
    reportbook::ReportGeneratorState& state = GeneratorState();
    const auto opened = [](QWidget* page) { return page->property("opened").toBool(); };
    if (opened(m_columnPage))
        m_columnPage->Synchronise();
    if (opened(m_optionPage))
        m_optionPage->OnOK();
    if (opened(m_imageCropPage))
        m_imageCropPage->OnOK();
    if (opened(m_pageOptionPage))
        m_pageOptionPage->OnOK();
    // In mode 7 the options page was not filled from the state, so copying it back would overwrite
    // the values read from the file.
    if (m_nMode != 7) {
        state.options.saveMeasuredValues = m_optionPage->m_nSaveMeasuredValues;
        state.options.saveComments = m_optionPage->m_nSaveComments;
        state.options.sheetMeasuredValues = m_optionPage->m_nSheetMeasuredValues;
        state.options.sheetStatistics = m_optionPage->m_nSheetStatistics;
    }
    // OnInitDialog loaded this value from the profile, so an orientation page that was not opened
    // writes the old value back.
    reportbook::WriteProfileInt("PAGE", "Orientation", m_pageOptionPage->m_nLandscape);
    const std::string path = reportbook::SettingsFileToWrite();
    // A failed save is reported but does not keep the dialog open: the options stay in the shared
    // state and the dialog is still accepted.
    if (reportbook::StoreSettingsFile(path, state.infoRows, state.options))
        state.settingsPath = path;
    else
        AfxMessageBox(reportbook::LoadReportBookString(reportbook::IDS_SETTINGS_NOT_SAVED) + path.c_str(),
                      MB_OK | MB_ICONEXCLAMATION);
    QDialog::accept();
}

void CReportManagerSheet::OnCancel() { QDialog::reject(); }

// Qt's own ways of confirming a dialog arrive here and so run OnOK, which calls QDialog::accept by
// its qualified name to avoid coming back in.
void CReportManagerSheet::accept() { OnOK(); }

void CReportManagerSheet::reject() { OnCancel(); }

CRect CReportManagerSheet::GetImageAreaRect() const
{
    if (m_nMode == 3 || m_sheet->indexOf(m_imageCropPage) < 0)
        return CRect();
    return m_imageCropPage->GetImageAreaRect();
}
