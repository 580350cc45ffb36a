/*
 * Takes the ports from a report's first two bytes once its length is accepted.
 */
#include <lqdelcomlayer/DelcomReport.h>

int DelcomMapInputReport(const BYTE* data, std::size_t size, BYTE& port0, BYTE& port1)
{
    if (!data || (size != DELCOM_REPORT_SHORT && size != DELCOM_REPORT_PADDED))
        return 0;
    port0 = data[0];
    port1 = data[1];
    return 1;
}
