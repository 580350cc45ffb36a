#pragma once
// "Setup Construct Offset": the offset of every selected measure, entered as Cartesian X, Y, Z or as
// spherical radial, azimuth and colatitude (degrees); the two forms follow each other, so the offset
// returned is the one shown in either group. It starts at (1, 1, 0) every time and is not kept; "Offset
// Option" (0 Cartesian, 1 spherical) chooses the group shown first and is written back unchanged.

#include <gaugeengine/gaugeengine_export.h>

#include <lquiex/CLQDMSEdit.h>
#include <lquiex/CLQDialog.h>
#include <lquiex/CLQGroupRadioBox.h>
#include <lquiex/CLQNumericEdit.h>
#include <lquiex/CLQNumericSpin.h>

#include <lqdata/LQPoint3D.h>

class CGEMeasurePtrArray;
class CGEOptionDataPtrArray;

class GAUGEENGINE_EXPORT CGEOptionOffsetDlg : public CLQDialog
{
public:
    static constexpr UINT kTemplate = 19320;
    enum : UINT
    {
        IDC_CARTESIAN = 19323,
        IDC_X = 19325,
        IDC_Y = 19328,
        IDC_Z = 19331,
        IDC_SPHERICAL = 19333,
        IDC_RADIAL = 19335,
        IDC_AZIMUTH_DMS = 19338,
        IDC_AZIMUTH = 19339,
        IDC_COLATITUDE_DMS = 19342,
        IDC_COLATITUDE = 19343,
    };

    CGEOptionOffsetDlg(CGEMeasurePtrArray* measures, CWnd* parent = nullptr);
    ~CGEOptionOffsetDlg() override;

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // One new base record per selected measure, each with the offset.
    void GetOptionDatas(CGEOptionDataPtrArray& records);
    LQPoint3D GetOffset() const { return m_offset; }
    int GetOffsetOption() const { return m_option; }
    // The edit of a field (X, Y, Z, radial, azimuth, colatitude by its id).
    CLQNumericEdit& GetEdit(UINT id);

private:
    void OnCartesianChanged();
    void OnSphericalChanged();
    void ShowCartesian();
    void ShowSpherical();
    double ReadAngle(int field) const;

    CGEMeasurePtrArray* m_measures = nullptr;
    LQPoint3D m_offset = LQPoint3D(1.0, 1.0, 0.0);
    int m_option = 0;
    int m_initialised = 0;
    int m_updating = 0;
    int m_dms = 0;
    CLQGroupRadioBox m_cartesian;
    CLQGroupRadioBox m_spherical;
    // X, Y, Z, radial, azimuth, colatitude
    CLQNumericEdit m_edits[6];
    CLQNumericSpin m_spins[6];
    CLQDMSEdit m_dmsEdits[2];
};
