/*
 * Packs 32-bit integers and floats into m_bytes as four bytes each, lowest byte first, and unpacks
 * them from m_pos onwards, so values must be read back in the order they were written.
 */
#include <lqui/LQUiArchive.h>

#include <cstring>

void LQUiArchive::WriteInt32(int value)
{
    const auto v = static_cast<DWORD>(value);
    for (int i = 0; i < 4; ++i)
        m_bytes.push_back(static_cast<BYTE>(v >> (8 * i)));
}

void LQUiArchive::WriteFloat(float value)
{
    DWORD v = 0;
    std::memcpy(&v, &value, sizeof v);
    WriteInt32(static_cast<int>(v));
}

DWORD LQUiArchive::ReadWord32()
{
    // Once a read comes up short, m_failed makes the reads after it return 0 too, with m_pos left
    // where it was.
    if (m_failed || m_bytes.size() - m_pos < 4 || m_pos > m_bytes.size()) {
        m_failed = true;
        return 0;
    }
    DWORD v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<DWORD>(m_bytes[m_pos + static_cast<std::size_t>(i)]) << (8 * i);
    m_pos += 4;
    return v;
}

int LQUiArchive::ReadInt32() { return static_cast<int>(ReadWord32()); }

float LQUiArchive::ReadFloat()
{
    const DWORD v = ReadWord32();
    float f = 0;
    std::memcpy(&f, &v, sizeof f);
    return f;
}
