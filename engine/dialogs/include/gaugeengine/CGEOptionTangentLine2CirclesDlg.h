#pragma once
// "Setup Construct Tangent Line" of two circles or arcs: the internal (0x1100) and the exterior
// (0x110000) tangent lines, each box standing for the pair of its family; a family the preview does not
// find is disabled and leaves the choice. Kept as "TangentLine Option".

#include <gaugeengine/CGEOptionDisplayDialog.h>

class CGEOptionDataPtrArray;
class CGEOptionDataTangentLine;

class GAUGEENGINE_EXPORT CGEOptionTangentLine2CirclesDlg : public CGEOptionDisplayDialog
{
public:
    static constexpr UINT kTemplate = 19300;
    static constexpr unsigned long kInternal = 0x1100, kExterior = 0x110000;

    // The record is kept, not copied.
    CGEOptionTangentLine2CirclesDlg(CGEMeasurePtrArray* measures, CGEOptionDataTangentLine* record,
                                    CWnd* parent = nullptr);
    ~CGEOptionTangentLine2CirclesDlg() override;

    int QueryCanConstruct() override;
    BOOL OnInitDialog() override;
    // One clone of the record per tangent: 0x100 (index 0), 0x1000 (index 1, when two internal lines
    // were found), 0x10000 (index 0), 0x100000 (index 1).
    void GetOptionDatas(CGEOptionDataPtrArray& records);

protected:
    int CreatePreview();
    void OnCheckChanged() override;

    CGEOptionDataTangentLine* m_record = nullptr;
    int m_internalFound = 0;
    int m_exteriorFound = 0;
};
