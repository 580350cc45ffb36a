#pragma once
// Text packets on a buffered runtime stream. A text packet is a little-endian int32 length L, then, only
// when L > 0, the L bytes and one 0 byte; a text list is an int32 count followed by that many packets.

#include <lqbase/lqbase_export.h>

#include <mfc/CArray.h>
#include <mfc/CString.h>

#include <cstdio>

class LQBASE_EXPORT CLQFile
{
public:
    CLQFile& operator=(const CLQFile&) { return *this; }

    // Mode "w"/"r" by the write flag, then "b"/"t" by the binary flag; null when the file cannot be opened.
    static FILE* Open(const char* path, int write, int binary);
    static void Close(FILE* stream);
    static void Seek(FILE* stream, long offset); // from the start
    static void Move(FILE* stream, long offset); // from the current position
    static long Tell(FILE* stream);

    // 1 written, 0 when the stream refused a byte.
    static int PacketWrite(FILE* stream, const CString& text);
    // 1 read; 0 for an empty or negative length, a length beyond what remains, or a short read. The text is
    // changed only on 1.
    static int PacketRead(FILE* stream, CString& text);

    // 1 written, 0 when the stream refused a byte.
    static int PacketWrite(FILE* stream, const CStringArray& texts);
    // Appends the list's texts (empty packets as empty texts) and returns 1; returns 0 and appends nothing
    // when the count or a packet cannot be read or the count exceeds what remains.
    static int PacketRead(FILE* stream, CStringArray& texts);
};
