#pragma once
// Ordered rows of a report, held by value.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEReportStructItem.h>

#include <mfc/CArray.h>

class GAUGEENGINE_EXPORT CGEReportStructItemArray
    : public CArray<CGEReportStructItem, const CGEReportStructItem&>
{
public:
    using CArray::Add;
    // Appends a row made from the two texts; its index.
    INT_PTR Add(const CString& name, const CString& data) { return Add(CGEReportStructItem(name, data)); }
};
