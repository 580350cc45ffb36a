#include "ReportBookStrings.h"

namespace reportbook {

CString LoadReportBookString(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

} // namespace reportbook
