/*
 * Offers portrait and landscape as two radio buttons and keeps the choice in m_nLandscape.
 * OnInitDialog shows the member and OnOK reads it back; no printer is touched here.
 */
#include "CPageOptionPage.h"

#include "ReportBookStrings.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

CPageOptionPage::CPageOptionPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::number(kTemplateId));
    setWindowTitle(reportbook::ReportText(reportbook::IDS_PAGE_PAPER));
    auto* group = new QGroupBox(reportbook::ReportText(reportbook::IDS_PAGE_PAPER), this);
    // Both buttons share the group box as parent, which makes them exclusive.
    m_portrait = new QRadioButton(reportbook::ReportText(reportbook::IDS_PORTRAIT), group);
    m_portrait->setObjectName("5027");
    m_landscape = new QRadioButton(reportbook::ReportText(reportbook::IDS_LANDSCAPE), group);
    m_landscape->setObjectName("5028");
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_portrait);
    groupLayout->addWidget(m_landscape);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch();
}

void CPageOptionPage::OnInitDialog()
{
    m_landscape->setChecked(m_nLandscape != 0);
    // Qt refuses to uncheck the checked button of an exclusive group, so returning to portrait
    // takes effect here, by checking the other one.
    m_portrait->setChecked(m_nLandscape == 0);
}

void CPageOptionPage::OnOK() { m_nLandscape = m_landscape->isChecked() ? 1 : 0; }
