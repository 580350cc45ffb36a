#pragma once
// "Setup Construct Point" from several points (or the vertices of one polyline or polygon): their mean
// (0x1), or the point of the largest (0x10) or smallest (0x100) X (0x10000), Y (0x100000), polar radius
// (0x1000000) or polar angle (0x10000000) in the active coordinate system. Three candidate rows show a
// picture of the points with the candidate marked. Kept as "Point Option".

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEOptionPointList.h>

#include <lquiex/CLQResizeDialog.h>

#include <lqdata/LQPoint3D.h>

#include <QImage>

#include <vector>

class CGEMeasurePtrArray;
class CGEOptionDataBase;

class GAUGEENGINE_EXPORT CGEOptionPointMultiPointsDlg : public CLQResizeDialog
{
public:
    static constexpr UINT kTemplate = 18930;
    static constexpr UINT IDC_LIST = 18933, IDC_X = 18935, IDC_Y = 18936, IDC_RADIAL = 18937,
                          IDC_ANGULAR = 18938;

    CGEOptionPointMultiPointsDlg(CGEMeasurePtrArray* measures, CWnd* parent = nullptr);
    ~CGEOptionPointMultiPointsDlg() override;

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // The selected row decides (none: the mean); then the dialog closes.
    void OnOK() override;
    void GetOptionData(CGEOptionDataBase& record);

    unsigned long GetPointOption() const { return m_option; }
    int GetRadioIndex() const { return m_radio; }
    CGEOptionPointList& GetList() { return m_list; }
    // 1 when the pictures were made (two or more points spread over a nonzero size).
    int IsPictured() const { return m_pictured; }
    // The pictures in candidate order: mean, largest X, Y, radius, angle, smallest X, Y, radius, angle.
    const std::vector<QImage>& GetPictures() const { return m_pictures; }
    // The candidates of the points, in that order.
    static std::vector<LQPoint3D> Candidates(const std::vector<LQPoint3D>& points);

private:
    void ShowMaxMinImages();
    void EnableRadios(bool enable);
    int BuildPictures();
    std::vector<LQPoint3D> Points() const;

    CGEMeasurePtrArray* m_measures = nullptr;
    unsigned long m_option = 0x1;
    int m_radio = 0;
    int m_pictured = 0;
    CGEOptionPointList m_list;
    std::vector<QImage> m_pictures;
};
