#include <lqreportmanager/CLQReportPropertyManager.h>

CLQReportPropertyManager& LQF_GetReportPropertyManager()
{
    static CLQReportPropertyManager manager;
    return manager;
}
