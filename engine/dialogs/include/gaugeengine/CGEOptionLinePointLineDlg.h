#pragma once
// "Setup Construct Line" through a point relative to a line: perpendicular (0x1000) and parallel
// (0x10000). Each tick gives a clone of the record (whose object types name the point and the line), in
// multi mode; kept as "Line Option".

#include <gaugeengine/CGEOptionDisplayDialog.h>

class CGEOptionDataLine;
class CGEOptionDataPtrArray;

class GAUGEENGINE_EXPORT CGEOptionLinePointLineDlg : public CGEOptionDisplayDialog
{
public:
    static constexpr UINT kTemplate = 19310;

    // The record is kept, not copied.
    CGEOptionLinePointLineDlg(CGEMeasurePtrArray* measures, CGEOptionDataLine* record,
                              CWnd* parent = nullptr);
    ~CGEOptionLinePointLineDlg() override;

    // (point, line) or (line, point) in the record's types.
    int QueryCanConstruct() override;
    BOOL OnInitDialog() override;
    void GetOptionDatas(CGEOptionDataPtrArray& records);

protected:
    int CreatePreview();

    CGEOptionDataLine* m_record = nullptr;
};
