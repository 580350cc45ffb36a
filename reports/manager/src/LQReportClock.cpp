/*
 * Supplies the current time for reports from a replaceable clock and formats it as local time.
 * Setting an empty function returns to the system clock.
 */
#include <lqreportmanager/LQReportClock.h>

#include <utility>

namespace {

std::function<std::time_t()>& clockFunction()
{
    // Being local, it is constructed on first use, even by another file's static initializer.
    static std::function<std::time_t()> clock;
    return clock;
}

} // namespace

std::time_t LQF_ReportNow()
{
    const auto& clock = clockFunction();
    return clock ? clock() : std::time(nullptr);
}

void LQF_SetReportClock(std::function<std::time_t()> clock) { clockFunction() = std::move(clock); }

CString LQF_FormatReportTime(const char* format)
{
    const std::time_t now = LQF_ReportNow();
    std::tm local{};
    if (!format || !localtime_r(&now, &local))
        return CString();
    char text[128] = {};
    // Zero also means that the text did not fit in the 128 bytes.
    if (std::strftime(text, sizeof(text), format, &local) == 0)
        return CString();
    return CString(text);
}
