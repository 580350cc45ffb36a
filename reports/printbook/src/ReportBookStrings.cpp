#include "ReportBookStrings.h"

namespace reportbook {

CString LoadReportBookString(UINT id)
{
    switch (id) {
    case IDS_COLUMN_NAME:
        return "열 이름";
    case IDS_RENAME_COLUMN:
        return "열 이름 변경";
    case IDS_NEW_COLUMN:
        return "새로운 열 생성";
    case IDS_COLUMN_NAME_LABEL:
        return "열 이름 : ";
    case IDS_DELETE_COLUMN:
        return "열을 삭제하시겠습니까?";
    case IDS_REGISTRY_KEY:
        return "보고서 생생기";
    case IDS_MY_INFORMATION:
        return "내 정보";
    default:
        return CString();
    }
}

} // namespace reportbook
