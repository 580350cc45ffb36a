#include "ReportBookStrings.h"

namespace reportbook {

CString LoadReportBookString(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

QString ReportText(UINT id) { return ToQt(LoadReportBookString(id)); }

} // namespace reportbook
