#pragma once
// Text packets through a caller's transfer callback; the same bytes and results as CLQFile.

#include <lqbase/lqbase_export.h>

#include <mfc/CArray.h>
#include <mfc/CString.h>

// Moves `count` bytes between `buffer` and the caller's store (out of the buffer when writing, into it
// when reading) and returns the number of bytes moved. A result below `count` is a failure. A packet may be
// moved in several calls.
using LQProcFileCallback = int (*)(void* user, void* buffer, int count);

class LQBASE_EXPORT CLQProcFile
{
public:
    CLQProcFile& operator=(const CLQProcFile&) { return *this; }

    static int PacketWrite(LQProcFileCallback proc, void* user, const CString& text);
    static int PacketRead(LQProcFileCallback proc, void* user, CString& text);
    static int PacketRead(LQProcFileCallback proc, void* user, CStringArray& texts);
};
