#include <lqreportmanager/CLQReportManager.h>

#include <win32/FileReplace.h>
#include <win32/LastError.h>

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include <cctype>
#include <utility>

namespace {

// Sign, digits with at most one point, an optional exponent: what a spreadsheet reads as a number.
bool isNumber(const CString& text)
{
    const char* p = text.GetString();
    if (*p == '+' || *p == '-')
        ++p;
    int digits = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        ++p;
        ++digits;
    }
    if (*p == '.') {
        ++p;
        while (std::isdigit(static_cast<unsigned char>(*p))) {
            ++p;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (*p == 'e' || *p == 'E') {
        ++p;
        if (*p == '+' || *p == '-')
            ++p;
        if (!std::isdigit(static_cast<unsigned char>(*p)))
            return false;
        while (std::isdigit(static_cast<unsigned char>(*p)))
            ++p;
    }
    return *p == '\0';
}

void appendLine(CString& text, const CLQReportTableRow& row, INT_PTR count)
{
    for (INT_PTR i = 0; i < count; ++i) {
        if (i > 0)
            text += ",";
        if (i < row.GetSize())
            text += CLQReportManager::FormatCSVField(row.GetAt(i).GetValue());
    }
    text += "\r\n";
}

void openWithDesktop(const CString& path)
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromUtf8(path.GetString())));
}

} // namespace

CString CLQReportManager::FormatCSVField(const CString& text)
{
    CString field = text;
    if (!field.IsEmpty() && CString("=+-@").Find(field[0]) >= 0 && !isNumber(field))
        field.Insert(0, '\'');
    if (field.FindOneOf(",\"\r\n") < 0)
        return field;
    field.Replace("\"", "\"\"");
    return "\"" + field + "\"";
}

CString CLQReportManager::FormatCSV(const CLQReportTable& table)
{
    CString text;
    appendLine(text, table.GetHeader(), table.GetHeader().GetSize());
    const CSize size = table.GetSize();
    for (int d = 0; d < size.cy; ++d) {
        CLQReportTableRow row;
        table.GetRow(d, &row);
        appendLine(text, row, size.cx);
    }
    return text;
}

int CLQReportManager::SaveAsCSV(const CLQReportTable& table, const CString& path)
{
    if (path.IsEmpty())
        return 0;
    const CString text = FormatCSV(table);
    if (win32::ReplaceFile(path.GetString(), text.str()) != ERROR_SUCCESS)
        return 0;
    if (m_opener)
        m_opener(path);
    else
        openWithDesktop(path);
    return 1;
}

void CLQReportManager::SetFileOpener(FileOpener opener) { m_opener = std::move(opener); }

CLQReportManager& LQF_GetReportManager()
{
    static CLQReportManager manager;
    return manager;
}
