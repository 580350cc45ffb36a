#pragma once
// The user-data rows of a report (TYPE keyword, name, data, visible, cell).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEReportStructItemArray.h>

class GAUGEENGINE_EXPORT CGEReportStructUserData
{
public:
    void AddItem(const CGEReportStructItem& item) { m_arrItem.Add(item); }
    CGEReportStructItemArray* GetItemArray() { return &m_arrItem; }
    const CGEReportStructItemArray* GetItemArray() const { return &m_arrItem; }

    // The USER_DATA element, one tab in; empty rows give just its two lines.
    CString GetXMLString() const;

private:
    CGEReportStructItemArray m_arrItem;
};
