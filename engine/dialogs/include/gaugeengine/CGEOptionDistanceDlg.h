#pragma once
// "Setup Construct Distance" between two elements: average (0x1), maximum (0x100) and minimum (0x10)
// distance, previewed by the preview of the pair's kinds (the record's object types). Each tick gives a
// clone of the record; kept as "Distance Option".

#include <gaugeengine/CGEOptionDisplayDialog.h>

class CGEOptionDataDistance;
class CGEOptionDataPtrArray;

class GAUGEENGINE_EXPORT CGEOptionDistanceDlg : public CGEOptionDisplayDialog
{
public:
    static constexpr UINT kTemplate = 19105;

    // The record is kept, not copied.
    CGEOptionDistanceDlg(CGEMeasurePtrArray* measures, CGEOptionDataDistance* record, CWnd* parent = nullptr);
    ~CGEOptionDistanceDlg() override;

    int QueryCanConstruct() override;
    BOOL OnInitDialog() override;
    // Records 0x1, 0x100, 0x10 in this order.
    void GetOptionDatas(CGEOptionDataPtrArray& records);

protected:
    int CreatePreview();

    CGEOptionDataDistance* m_record = nullptr;
};
