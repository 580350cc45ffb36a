#pragma once
// Text packets on a Win32 file handle; the same bytes and results as CLQFile.

#include <lqbase/lqbase_export.h>

#include <mfc/CArray.h>
#include <mfc/CString.h>
#include <win32/Types.h>

class LQBASE_EXPORT CLQHandleFile
{
public:
    CLQHandleFile& operator=(const CLQHandleFile&) { return *this; }

    // Reading opens an existing file shared for reading; writing creates or replaces the file. Handles are
    // always binary, so the third argument is ignored. INVALID_HANDLE_VALUE when the file cannot be opened.
    static HANDLE Open(const char* path, int write, int binary);
    static void Close(HANDLE file);
    static void Seek(HANDLE file, long offset); // from the start
    static void Move(HANDLE file, long offset); // from the current position
    // The file pointer, -1 when it cannot be queried.
    static long Tell(HANDLE file);

    static int PacketWrite(HANDLE file, const CString& text);
    static int PacketRead(HANDLE file, CString& text);
    static int PacketWrite(HANDLE file, const CStringArray& texts);
    static int PacketRead(HANDLE file, CStringArray& texts);
};
