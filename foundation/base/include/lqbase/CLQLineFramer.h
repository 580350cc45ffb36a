#pragma once
// Cuts the bytes of a device's serial line into what the driver reads: text lines ended by CR (the byte
// after it, such as the LF of CR LF, begins the next line; bytes that are neither printable nor white
// space become '.'), or binary packets ended by 0xFE (handed on as two upper-case hexadecimal digits per
// byte). A packet longer than the buffer is dropped whole and framing resumes after the next 0xFE; a text
// line keeps its first kMaxLine bytes and drops the rest up to the next CR.

#include <lqbase/LQTextFunctions.h>

#include <mfc/CString.h>

#include <cstddef>
#include <string>

class CLQLineFramer
{
public:
    static constexpr std::size_t kPacketSize = 16;
    static constexpr std::size_t kMaxLine = 4096;
    static constexpr unsigned char kPacketEnd = 0xFE;

    template <class Sink> void Feed(const unsigned char* data, std::size_t size, bool binary, Sink&& sink)
    {
        for (std::size_t i = 0; i < size; ++i) {
            const unsigned char byte = data[i];
            if (binary)
                feedPacket(byte, sink);
            else
                feedText(byte, sink);
        }
    }

    void Reset()
    {
        m_line.clear();
        m_lineOverflow = false;
        m_count = 0;
        m_packetOverflow = false;
    }

private:
    template <class Sink> void feedPacket(unsigned char byte, Sink& sink)
    {
        if (byte != kPacketEnd) {
            if (m_count < kPacketSize)
                m_packet[m_count++] = byte;
            else
                m_packetOverflow = true;
            return;
        }
        const bool whole = !m_packetOverflow;
        const CString text = whole ? MakeUnPack(m_packet, static_cast<int>(m_count), 1) : CString();
        m_count = 0;
        m_packetOverflow = false;
        if (whole)
            sink(text);
    }

    template <class Sink> void feedText(unsigned char byte, Sink& sink)
    {
        if (byte == '\r') {
            const CString line(m_line.data(), static_cast<int>(m_line.size()));
            m_line.clear();
            m_lineOverflow = false;
            sink(line);
            return;
        }
        const bool printable = byte >= 0x20 && byte <= 0x7E;
        const bool space = byte == ' ' || (byte >= '\t' && byte <= '\r');
        if (m_line.size() < kMaxLine)
            m_line.push_back(printable || space ? static_cast<char>(byte) : '.');
        else
            m_lineOverflow = true;
    }

    std::string m_line;
    bool m_lineOverflow = false;
    unsigned char m_packet[kPacketSize] = {};
    std::size_t m_count = 0;
    bool m_packetOverflow = false;
};
