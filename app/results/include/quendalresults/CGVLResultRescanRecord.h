#pragma once
// A row of the rescan list (the stage navigator's samples): one result element with texts taken when the
// row is made, in six cells: 0 a green colour cell, 1 the caption, 2 the measure name (empty with
// hideMeasure), 3 the element name, 4 the measured value, 5 the nominal (also the use-cell index, which
// has no check box here).

#include <quendalresults/CGVLResultRecord.h>

#include <mfc/CString.h>

class CGEResultElement;

class CGVLResultRescanRecord : public CGVLResultRecord
{
    DECLARE_DYNAMIC(CGVLResultRescanRecord)

public:
    enum : int
    {
        kItemColor = 0,
        kItemCaption,
        kItemMeasureName,
        kItemElementName,
        kItemMeasure,
        kItemNominal,
        kItemCount
    };

    CGVLResultRescanRecord(CString text, CGEMeasureBase* measure, CGEResultElement* element, int hideMeasure,
                           CGVLResultRecord* parent);
    ~CGVLResultRescanRecord() override;

    const CLQGUID& GetResultID() const { return m_resultId; }

private:
    CLQGUID m_resultId;
};
