#include <gaugeengine/CGEReportStruct.h>

#include "GEReportLines.h"

#include <win32/FileReplace.h>
#include <win32/LastError.h>

#include <filesystem>
#include <string>

CString CGEReportStruct::GetXMLString() const
{
    // The text is UTF-8 whatever the display language, so the declaration names UTF-8.
    CString text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    text += "<?xml-stylesheet type=\"text/xsl\" href=\"" + GEReportXMLText(m_strXSLName) + ".xsl\"?>\n";
    text += GEReportTagLine(0, "REPORT");
    text += m_header.GetXMLString();
    text += m_config.GetXMLString();
    text += m_userData.GetXMLString();
    text += m_result.GetXMLString();
    text += m_image.GetXMLString();
    return text + GEReportEndLine(0, "REPORT");
}

int CGEReportStruct::SaveXML(CString path) const
{
    try {
        if (path.IsEmpty())
            return 0;
        const std::filesystem::path file(path.str());
        const std::filesystem::path folder = file.parent_path();
        std::error_code error;
        if (!folder.empty()) {
            std::filesystem::create_directories(folder, error);
            if (error || !std::filesystem::is_directory(folder, error))
                return 0;
        }
        const CString xml = GetXMLString();
        const std::string& lines = xml.str();
        std::string bytes;
        bytes.reserve(lines.size() + lines.size() / 16);
        for (char c : lines) {
            if (c == '\n')
                bytes += '\r';
            bytes += c;
        }
        return win32::ReplaceFile(path.str(), bytes) == ERROR_SUCCESS ? 1 : 0;
    } catch (...) {
        // Out of memory or a path the file system rejects: the old file stays, the caller learns of it.
        return 0;
    }
}
