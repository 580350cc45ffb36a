#pragma once
// "Setup Construct Circle" through points: the least-square (0x1), maximum inscribed (0x10), minimum
// circumscribed (0x100) and minimum zone (0x1000) circles; candidates the points cannot give are
// disabled and leave the choice. One record per tick with its fitting method (0 to 3), kept as
// "Circle Option".

#include <gaugeengine/CGEOptionDisplayDialog.h>

class CGEOptionDataBase;
class CGEOptionDataPtrArray;

class GAUGEENGINE_EXPORT CGEOptionCircleMultiPointsDlg : public CGEOptionDisplayDialog
{
public:
    static constexpr UINT kTemplate = 19370;

    // record: what the selection test filled (its steps), or null.
    CGEOptionCircleMultiPointsDlg(CGEMeasurePtrArray* measures, CWnd* parent = nullptr,
                                  const CGEOptionDataBase* record = nullptr);
    ~CGEOptionCircleMultiPointsDlg() override;

    int QueryCanConstruct() override;
    BOOL OnInitDialog() override;
    void GetOptionDatas(CGEOptionDataPtrArray& records);

protected:
    int CreatePreview();

    const CGEOptionDataBase* m_record = nullptr;
};
