#pragma once
// Page "용지 방향" of the report manager: the paper orientation, remembered only.

#include <QWidget>

class QRadioButton;

class CPageOptionPage : public QWidget
{
public:
    static constexpr int kTemplateId = 5006;

    explicit CPageOptionPage(QWidget* parent = nullptr);

    void OnInitDialog();
    void OnOK();

    int m_nLandscape = 0;
    QRadioButton* PortraitRadio() const { return m_portrait; }
    QRadioButton* LandscapeRadio() const { return m_landscape; }

private:
    QRadioButton* m_portrait;
    QRadioButton* m_landscape;
};
