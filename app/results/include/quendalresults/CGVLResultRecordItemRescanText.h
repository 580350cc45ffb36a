#pragma once
// A sample's measure name or element name, as it was when the cell was made.

#include <quendalresults/CGVLResultRecordItemLink.h>

#include <lquiex/CLQReportRecordItemText.h>

class CGVLResultRecordItemRescanText : public CLQReportRecordItemText, public CGVLResultRecordItemLink
{
    DECLARE_DYNAMIC(CGVLResultRecordItemRescanText)

public:
    // The measure's name; read-only and empty without measure.
    explicit CGVLResultRecordItemRescanText(CGEMeasureBase* measure);
    // The element's name; empty without element.
    explicit CGVLResultRecordItemRescanText(CGEResultElement* element);

    CString GetCaption(LQUiReportColumn*) override { return m_strText; }
    bool IsElementCell() const override { return m_bElement; }

private:
    CString m_strText;
    bool m_bElement = false;
};
