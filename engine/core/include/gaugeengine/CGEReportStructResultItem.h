#pragma once
// The element rows of one measure in a report.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEReportStructItemArray.h>

class GAUGEENGINE_EXPORT CGEReportStructResultItem : public CGEReportStructItemArray
{
public:
    // The ITEM element of the result, one tab in.
    CString GetXMLString() const;
};
