#pragma once
// The report title and its approval lines (the lines are not in the XML).

#include <gaugeengine/gaugeengine_export.h>

#include <mfc/CArray.h>
#include <mfc/CString.h>

class GAUGEENGINE_EXPORT CGEReportStructHeader
{
public:
    CGEReportStructHeader() = default;
    // Takes the title only.
    CGEReportStructHeader(const CString& title, const CArray<CString, const CString&>& approval)
        : m_strTitle(title)
    {
        (void)approval;
    }

    void SetTitle(const CString& title) { m_strTitle = title; }
    CString GetTitle() const { return m_strTitle; }
    CArray<CString, const CString&>* GetApproval() { return &m_arrApproval; }

    // The HEADER element, one tab in.
    CString GetXMLString() const;

private:
    CString m_strTitle;
    CArray<CString, const CString&> m_arrApproval;
};
