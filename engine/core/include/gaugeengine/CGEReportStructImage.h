#pragma once
// The images of a report, and the histogram and result image paths kept beside them (not in the XML).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEReportStructImageItem.h>

#include <mfc/CArray.h>
#include <mfc/CString.h>

using CGEReportStructImageItemArray = CArray<CGEReportStructImageItem, const CGEReportStructImageItem&>;

class GAUGEENGINE_EXPORT CGEReportStructImage
{
public:
    // Appends a copy; its index.
    INT_PTR AddItemArray(const CGEReportStructImageItem& item) { return m_arrImage.Add(item); }
    CGEReportStructImageItemArray* GetResultArray() { return &m_arrImage; }
    const CGEReportStructImageItemArray* GetResultArray() const { return &m_arrImage; }
    // Null for an index outside the list.
    CGEReportStructImageItem* GetResultItemArray(int index);

    void SetHistogramPathName(const CString& path) { m_strHistogramPathName = path; }
    CString GetHistogramPathName() const { return m_strHistogramPathName; }
    // The new count.
    int AddResultImagePath(const CString& path);
    // Empty for an index outside the list.
    CString GetResultImagePath(int index) const;
    int GetResultImageCount() const { return static_cast<int>(m_arrResultImagePath.GetSize()); }

    // The IMAGE element, at the left margin; empty without images.
    CString GetXMLString() const;

private:
    CGEReportStructImageItemArray m_arrImage;
    CString m_strHistogramPathName;
    CArray<CString, const CString&> m_arrResultImagePath;
};
