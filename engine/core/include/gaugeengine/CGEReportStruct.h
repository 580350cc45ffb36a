#pragma once
// A report in memory, filled by its callers through the part accessors, and its report XML file for the
// report program.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEReportStructConfig.h>
#include <gaugeengine/CGEReportStructHeader.h>
#include <gaugeengine/CGEReportStructImage.h>
#include <gaugeengine/CGEReportStructResult.h>
#include <gaugeengine/CGEReportStructUserData.h>

#include <mfc/CString.h>

class GAUGEENGINE_EXPORT CGEReportStruct
{
public:
    CGEReportStructHeader* GetHeader() { return &m_header; }
    CGEReportStructUserData* GetUserData() { return &m_userData; }
    CGEReportStructConfig* GetConfig() { return &m_config; }
    CGEReportStructResult* GetResult() { return &m_result; }
    CGEReportStructImage* GetImage() { return &m_image; }

    // The stylesheet the file refers to, without ".xsl".
    void SetXSLName(const CString& name) { m_strXSLName = name; }
    CString GetXSLName() const { return m_strXSLName; }

    // The whole file as text, lines ended by line feeds.
    CString GetXMLString() const;
    // Writes the file (UTF-8, lines ended by CR LF), creating its folder: the text goes to a temporary
    // file beside it that replaces the old file only when complete. 1 when written; 0 when the folder
    // cannot be made or the file cannot be written, the old file then unchanged.
    int SaveXML(CString path) const;

private:
    CGEReportStructHeader m_header;
    CGEReportStructUserData m_userData;
    CGEReportStructConfig m_config;
    CGEReportStructResult m_result;
    CGEReportStructImage m_image;
    CString m_strXSLName;
};
