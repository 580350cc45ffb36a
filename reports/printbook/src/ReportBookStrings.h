#pragma once
// The report generator's strings in the library's string table (lang/), by the design's string ids.

#include <mfc/CString.h>
#include <win32/Types.h>

#include <QString>

class QDialog;
class QDialogButtonBox;

namespace reportbook {

enum ReportBookString : UINT
{
    IDS_COLUMN_NAME = 2,       // list column "열 이름"
    IDS_RENAME_COLUMN = 3,     // "열 이름 변경"
    IDS_NEW_COLUMN = 4,        // "새로운 열 생성"
    IDS_COLUMN_NAME_LABEL = 5, // "열 이름 : "
    IDS_DELETE_COLUMN = 6,     // "열을 삭제하시겠습니까?"
    IDS_MY_INFORMATION = 8,    // list column "내 정보"
    // Texts of the dialogs' controls and of the messages.
    IDS_SHEET_CAPTION = 200,
    IDS_OK = 201,
    IDS_CANCEL = 202,
    IDS_PAGE_COLUMNS = 203,
    IDS_COLUMNS_HELP = 204,
    IDS_MOVE_UP = 205,
    IDS_MOVE_DOWN = 206,
    IDS_SELECT = 207,
    IDS_ALL = 208,
    IDS_NONE = 209,
    IDS_NEW = 210,
    IDS_RENAME = 211,
    IDS_DELETE_NAME = 212,
    IDS_PAGE_CHART = 213,
    IDS_SAVE = 214,
    IDS_MEASURED_VALUES = 215,
    IDS_COMMENTS = 216,
    IDS_SHEET = 217,
    IDS_STATISTICS = 218,
    IDS_DATA_FIELDS = 219,
    IDS_PAGE_IMAGE_AREA = 220,
    IDS_WHOLE_IMAGE = 221,
    IDS_PAGE_PAPER = 222,
    IDS_PORTRAIT = 223,
    IDS_LANDSCAPE = 224,
    IDS_NO_WORKBOOK_ENGINE = 225,
    IDS_SETTINGS_NOT_SAVED = 226,
    IDS_NO_DOCUMENTS_FOLDER = 227,
};

// The text of a string id in the current resource module; empty for an unknown id.
CString LoadReportBookString(UINT id);
// LoadReportBookString as a QString.
QString ReportText(UINT id);
// "확인" and "취소" of a dialog, ending it with accept and reject.
QDialogButtonBox* OkCancelButtons(QDialog* dialog);
inline QString ToQt(const CString& text) { return QString::fromUtf8(text.GetString(), text.GetLength()); }
inline CString FromQt(const QString& text) { return CString(text.toUtf8().toStdString()); }

} // namespace reportbook
