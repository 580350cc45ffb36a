#pragma once
// The report generator's strings in the library's string table (lang/), by the design's string ids.

#include <mfc/CString.h>
#include <win32/Types.h>

#include <QString>

namespace reportbook {

enum ReportBookString : UINT
{
    IDS_COLUMN_NAME = 2,       // list column "열 이름"
    IDS_RENAME_COLUMN = 3,     // "열 이름 변경"
    IDS_NEW_COLUMN = 4,        // "새로운 열 생성"
    IDS_COLUMN_NAME_LABEL = 5, // "열 이름 : "
    IDS_DELETE_COLUMN = 6,     // "열을 삭제하시겠습니까?"
    IDS_MY_INFORMATION = 8,    // list column "내 정보"
};

// The text of a string id in the current resource module; empty for an unknown id.
CString LoadReportBookString(UINT id);
inline QString ToQt(const CString& text) { return QString::fromUtf8(text.GetString(), text.GetLength()); }
inline CString FromQt(const QString& text) { return CString(text.toUtf8().toStdString()); }

} // namespace reportbook
