/*
 * Saves and loads the measure data of a cell: one identifier, then a counted list of values, each
 * with its own identifier, two reals, an integer and a counted list of numbers. Both methods must
 * keep the same order of fields. Loading checks each count against the bytes left before it loops.
 */
#include <lquiex/CLQGridMeasureCellBase.h>

#include "GridStream.h"

#include <cstdint>

IMPLEMENT_DYNAMIC(CLQGridMeasureCellBase, CObject)

CLQGridMeasureCellBase::~CLQGridMeasureCellBase() = default;

namespace {

// Identifier, two reals, the integer and the count: the least a stored measure value takes.
constexpr long long kMinEntryBytes = 16 + 8 + 8 + 4 + 4;

} // namespace

// The version is not consulted: the integer is always written, which is the layout LoadConfig
// expects for versions above 1.3.
int CLQGridMeasureCellBase::SaveConfig(FILE* stream, float)
{
    if (!stream || !m_guidMeasure.Write(stream))
        return 0;
    if (!lqgrid::WriteInt32(stream, static_cast<std::int32_t>(m_arMeasureValues.size())))
        return 0;
    for (const CLQMeasureValueInfo& v : m_arMeasureValues) {
        if (!v.m_guid.Write(stream) || !lqgrid::WriteDouble(stream, v.m_dValue1) ||
            !lqgrid::WriteDouble(stream, v.m_dValue2) || !lqgrid::WriteInt32(stream, v.m_nValue) ||
            !lqgrid::WriteInt32(stream, static_cast<std::int32_t>(v.m_arValues.size())))
            return 0;
        for (UINT u : v.m_arValues)
            if (!lqgrid::WriteUInt32(stream, u))
                return 0;
    }
    return std::ferror(stream) ? 0 : 1;
}

namespace {

int readGuid(FILE* stream, CLQGUID& id)
{
    // The identifier's reader does not report a short read: check the bytes first.
    const long long left = lqgrid::BytesLeft(stream);
    // A negative number of bytes left does not stop the read; the end-of-file test after it then
    // catches a short stream.
    if (!stream || (left >= 0 && left < 16))
        return 0;
    CLQGUID read;
    read.Read(stream);
    if (std::feof(stream) || std::ferror(stream))
        return 0;
    // Assigned only after a complete read, so a failure leaves the caller's identifier unchanged.
    id = read;
    return 1;
}

} // namespace

int CLQGridMeasureCellBase::LoadConfig(FILE* stream, float version)
{
    if (!readGuid(stream, m_guidMeasure))
        return 0;
    std::int32_t count = 0;
    // Versions up to and including 1.3 have no integer in the entry, so the least size is 36 bytes
    // instead of 40.
    const long long entryBytes = version > 1.3f ? kMinEntryBytes : kMinEntryBytes - 4;
    if (!lqgrid::ReadInt32(stream, count) || !lqgrid::CountFits(stream, count, entryBytes))
        return 0;
    for (std::int32_t i = 0; i < count; ++i) {
        CLQMeasureValueInfo v;
        std::int32_t values = 0;
        if (!readGuid(stream, v.m_guid) || !lqgrid::ReadDouble(stream, v.m_dValue1) ||
            !lqgrid::ReadDouble(stream, v.m_dValue2))
            return 0;
        if (version > 1.3f) {
            std::int32_t n = 0;
            if (!lqgrid::ReadInt32(stream, n))
                return 0;
            v.m_nValue = n;
        }
        // Each number takes four bytes, so a damaged count is refused before the loop starts.
        if (!lqgrid::ReadInt32(stream, values) || !lqgrid::CountFits(stream, values, 4))
            return 0;
        for (std::int32_t k = 0; k < values; ++k) {
            std::uint32_t u = 0;
            if (!lqgrid::ReadUInt32(stream, u))
                return 0;
            v.m_arValues.push_back(u);
        }
        m_arMeasureValues.push_back(std::move(v));
    }
    return 1;
}
