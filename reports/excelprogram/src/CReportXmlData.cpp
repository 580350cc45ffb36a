/*
 * Turns a report XML into the member fields and the two item lists. Read and ReadMemory clear the
 * old data, parse, and pass the document to ReadDocument, which takes CONFIG, USER_DATA, RESULT
 * and IMAGE in that order and passes over a section that is absent. User data and result rows
 * share m_cells, so a result row always comes after the user data. Log lines and progress go to
 * the bound output, which has to be set before reading to receive them.
 */
#include "CReportXmlData.h"

#include <lqxml/XmlDocument.h>

#include <mfcwnd/MessageBox.h>

#include <cctype>
#include <limits>

using lqxml::XmlNode;

void CReportXmlData::Clear()
{
    m_strPath.Empty();
    m_strModel.Empty();
    m_strSheet.Empty();
    m_strDataSheet.Empty();
    m_cells.clear();
    m_images.clear();
}

void CReportXmlData::Log(const CString& line)
{
    // Without an output the line is dropped, so data can be read with no dialog.
    if (m_output)
        m_output->Log(line);
}

void CReportXmlData::Step()
{
    if (m_output)
        m_output->StepProgress();
}

std::int32_t CReportXmlData::LeadingNumber(const CString& text)
{
    // "  12abc" skips the blanks, reads 1 and then 12, and stops at "a". In "-5" the sign is no
    // digit, so the result is 0.
    const std::string& s = text.str();
    std::size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
        ++i;
    long long value = 0;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
        value = value * 10 + (s[i] - '0');
        // Clamped after each digit, so value stays small enough for the next multiplication
        // however long the text is; 2147483648 gives 2147483647.
        if (value > std::numeric_limits<std::int32_t>::max())
            value = std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(value);
}

bool CReportXmlData::Read(const CString& path)
{
    Clear();
    lqxml::XmlDocument doc;
    if (!doc.LoadFile(path.str()))
        return false;
    return ReadDocument(&doc);
}

bool CReportXmlData::ReadMemory(const char* data, std::size_t size)
{
    Clear();
    lqxml::XmlDocument doc;
    if (!doc.LoadMemory(data, size))
        return false;
    return ReadDocument(&doc);
}

bool CReportXmlData::ReadDocument(const void* document)
{
    // The untyped pointer keeps lqxml out of the header. The cast is unchecked, so callers must
    // pass an XmlDocument.
    const auto& doc = *static_cast<const lqxml::XmlDocument*>(document);
    const XmlNode root = doc.DocumentElement();
    if (root.IsNull()) {
        AfxMessageBox("Error Loading XML");
        return false;
    }
    // One step for each of the four sections. A section that is absent makes no step, so the bar
    // then ends short of 4.
    if (m_output)
        m_output->SetProgressRange(0, 4);
    if (root.Name() != "REPORT")
        return false;

    Log("----------[Config]----------");
    if (const XmlNode config = root.Child("CONFIG")) {
        if (const XmlNode excel = config.Child("EXCEL")) {
            m_strPath = excel.ChildText("PATH");
            m_strModel = excel.ChildText("MODEL");
            m_strSheet = excel.ChildText("SHEET");
            m_strDataSheet = excel.ChildText("DATASHEET");
            Log("[Path]\t" + m_strPath);
            Log("[Sheet]\t" + m_strSheet);
            Log("[Data Sheet]\t" + m_strDataSheet);
        }
        Step();
    }

    Log("----------[User Data]----------");
    if (const XmlNode userData = root.Child("USER_DATA")) {
        for (XmlNode item = userData.FirstChild(); item; item = item.NextSibling()) {
            ReportCellItem cell{item.ChildText("CELL"), item.ChildText("DATA")};
            // User data needs both a cell and a text; the element's own name is not looked at.
            if (cell.cell.IsEmpty() || cell.data.IsEmpty())
                continue;
            Log("[" + cell.cell + "]\t" + cell.data);
            m_cells.push_back(cell);
        }
        Step();
    }

    Log("----------[Result]----------");
    if (const XmlNode result = root.Child("RESULT")) {
        for (XmlNode item = result.FirstChild(); item; item = item.NextSibling()) {
            // RESULT is two levels deep: its children group the elements that hold the cells.
            for (XmlNode element = item.FirstChild(); element; element = element.NextSibling()) {
                const std::string visible = element.ChildText("VISIBLE");
                // Only these two spellings count, so "True" or a missing VISIBLE leaves the
                // element out.
                if (visible != "TRUE" && visible != "true")
                    continue;
                // Unlike user data, an empty DATA or CELL is kept here and passed on to the fill.
                ReportCellItem cell{element.ChildText("CELL"), element.ChildText("DATA")};
                Log("[" + cell.cell + "]\t" + cell.data);
                m_cells.push_back(cell);
            }
        }
        Step();
    }

    Log("----------[Image]----------");
    if (const XmlNode image = root.Child("IMAGE")) {
        for (XmlNode item = image.FirstChild(); item; item = item.NextSibling()) {
            ReportImageItem record;
            record.type = item.Attribute("TYPE");
            record.path = item.ChildText("PATH");
            record.cell = item.ChildText("CELL");
            // A missing or unreadable size becomes 0.
            record.width = LeadingNumber(item.ChildText("WIDTH"));
            record.height = LeadingNumber(item.ChildText("HEIGHT"));
            record.imageType = item.ChildText("IMAGE_TYPE");
            // Only the path and the cell are required; the other fields may stay empty.
            if (record.path.IsEmpty() || record.cell.IsEmpty())
                continue;
            Log("[Image]\t" + record.type);
            Log("[" + record.cell + "]\t" + record.path);
            m_images.push_back(record);
        }
        Step();
    }
    Log("---------------------- Complete ----------------------");
    return true;
}
