#pragma once
// The calibration page of "Stage Setup" (dialog 13540): per axis X, Y, Z the travel ("Dimension") and
// the calibration as a physical and a real length. Starts modified so Apply is available at once.

#include <lquimanager/lquimanager_export.h>

#include <lquiex/CLQPreferencePage.h>

constexpr UINT IDD_LQSTAGE_CALIBRATION = 13540;
constexpr UINT IDS_LQSTAGE_CALIBRATION = 13271;
// Per axis X, Y, Z.
constexpr UINT IDC_LQSTAGE_DIMENSION[3] = {13543, 13545, 13547};
constexpr UINT IDC_LQSTAGE_PHYSICAL[3] = {13552, 13555, 13558};
constexpr UINT IDC_LQSTAGE_REAL[3] = {13553, 13556, 13559};

class LQUIMANAGER_EXPORT CLQStagePropertyCalibrationPage : public CLQPreferencePage
{
public:
    CLQStagePropertyCalibrationPage();
    using CLQPreferencePage::Create;
    BOOL Create(CWnd* parent) override;

    BOOL OnInitDialog() override;
    // A field that is not a number keeps its axis value.
    void OnPreferenceApply() override;
};
