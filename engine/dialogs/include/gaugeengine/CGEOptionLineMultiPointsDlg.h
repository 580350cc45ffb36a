#pragma once
// "Setup Construct Line" through points: the least-square line (0x1) and the major component line
// (0x10). One line record per tick with its fitting method (0, 1), kept as "Line Option".

#include <gaugeengine/CGEOptionDisplayDialog.h>

class CGEOptionDataLine;
class CGEOptionDataPtrArray;

class GAUGEENGINE_EXPORT CGEOptionLineMultiPointsDlg : public CGEOptionDisplayDialog
{
public:
    static constexpr UINT kTemplate = 19380;

    // record: what the selection test filled (its steps), or null.
    CGEOptionLineMultiPointsDlg(CGEMeasurePtrArray* measures, CWnd* parent = nullptr,
                                const CGEOptionDataLine* record = nullptr);
    ~CGEOptionLineMultiPointsDlg() override;

    int QueryCanConstruct() override;
    BOOL OnInitDialog() override;
    void GetOptionDatas(CGEOptionDataPtrArray& records);

protected:
    int CreatePreview();

    const CGEOptionDataLine* m_record = nullptr;
};
