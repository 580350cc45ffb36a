// Arbitrary report bytes and lengths through the port mapping: each input is split into reports by a
// length byte before each; a report maps only at its two known lengths, only to its own first bytes.

#include <lqdelcomlayer/DelcomReport.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::size_t at = 0;
    while (at < size) {
        const std::size_t wanted = data[at++];
        const std::size_t length = wanted < size - at ? wanted : size - at;
        // A copy of exactly the report's length, so reading past it is caught.
        std::vector<BYTE> report(data + at, data + at + length);
        BYTE port0 = 0x5A;
        BYTE port1 = 0xA5;
        const int mapped =
            DelcomMapInputReport(report.empty() ? nullptr : report.data(), length, port0, port1);
        const bool known = length == DELCOM_REPORT_SHORT || length == DELCOM_REPORT_PADDED;
        if (mapped != (known ? 1 : 0))
            std::abort();
        if (mapped ? (port0 != report[0] || port1 != report[1]) : (port0 != 0x5A || port1 != 0xA5))
            std::abort();
        at += length;
    }
    return 0;
}
