#pragma once
// The byte stream a command-bar control serialises into: little-endian 32-bit integers and floats. A
// read past the end gives 0 and marks the stream failed, so damaged input never reads out of bounds.

#include <lqui/lquilayer_export.h>

#include <win32/Types.h>

#include <cstddef>
#include <vector>

class LQUILAYER_EXPORT LQUiArchive
{
public:
    // For storing.
    LQUiArchive() = default;
    // For loading the bytes.
    explicit LQUiArchive(std::vector<BYTE> bytes) : m_bytes(std::move(bytes)), m_loading(true) {}

    bool IsLoading() const { return m_loading; }
    bool IsStoring() const { return !m_loading; }
    bool Failed() const { return m_failed; }
    const std::vector<BYTE>& Bytes() const { return m_bytes; }

    void WriteInt32(int value);
    void WriteFloat(float value);
    int ReadInt32();
    float ReadFloat();

private:
    DWORD ReadWord32();

    std::vector<BYTE> m_bytes;
    std::size_t m_pos = 0;
    bool m_loading = false;
    bool m_failed = false;
};
