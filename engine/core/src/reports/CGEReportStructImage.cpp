/*
 * Gives access to the report's images and to a separate list of result image paths, and renders
 * the images as the IMAGE section. The path list does not go into this XML.
 */
#include <gaugeengine/CGEReportStructImage.h>

#include "GEReportLines.h"

CGEReportStructImageItem* CGEReportStructImage::GetResultItemArray(int index)
{
    return index >= 0 && index < m_arrImage.GetSize() ? &m_arrImage[index] : nullptr;
}

int CGEReportStructImage::AddResultImagePath(const CString& path)
{
    m_arrResultImagePath.Add(path);
    return GetResultImageCount();
}

CString CGEReportStructImage::GetResultImagePath(int index) const
{
    return index >= 0 && index < m_arrResultImagePath.GetSize() ? m_arrResultImagePath[index] : CString();
}

CString CGEReportStructImage::GetXMLString() const
{
    // Without images the whole section is left out, unlike RESULT, which is written even when it
    // is empty.
    if (m_arrImage.GetSize() == 0)
        return CString();
    CString text = GEReportTagLine(0, "IMAGE");
    for (INT_PTR i = 0; i < m_arrImage.GetSize(); ++i) {
        const CGEReportStructImageItem& image = m_arrImage[i];
        CString width;
        CString height;
        width.Format("%d", image.m_nWidth);
        height.Format("%d", image.m_nHeight);
        // The type stands in a single-quoted attribute, so it must be escaped: a bare apostrophe
        // would end the value early.
        text += GEReportTabs(1) + "<ITEM TYPE='" + GEReportXMLText(image.m_strType) + "'>\n";
        text += GEReportValueLine(2, "PATH", image.m_strPathName);
        text += GEReportValueLine(2, "CELL", image.m_strCell);
        text += GEReportValueLine(2, "WIDTH", width);
        text += GEReportValueLine(2, "HEIGHT", height);
        text += GEReportValueLine(2, "IMAGE_TYPE", image.m_strImageType);
        text += GEReportEndLine(1, "ITEM");
    }
    return text + GEReportEndLine(0, "IMAGE");
}
