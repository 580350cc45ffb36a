#pragma once
// The text log of an interface-card camera: lines of a time stamp, a category and a text, appended to the
// file under a lock of its own. A line that cannot be written is dropped.

#include <mfc/CCriticalSection.h>
#include <mfc/CString.h>

class CCameraLog
{
public:
    // Splits the path into folder ("./" when none) and file name (".txt" added when it has no extension),
    // creates the folder when missing and the file anew with an opening line. Mode 0 keeps the log off.
    void Open(const char* path, int mode, int level);
    // Nothing (0) when the log is off, the level is above the threshold or there is no file name; else 1
    // when the line was written.
    int Write(const char* category, int level, const char* format, ...) __attribute__((format(printf, 4, 5)));

    void SetDateTime(bool on) { m_stamp = on; }
    void SetMilliseconds(bool on) { m_milliseconds = on; }
    void SetCategory(bool on) { m_category = on; }
    CString GetPath() const { return m_folder + m_file; }

private:
    CString Stamp() const;
    int Append(const CString& line);

    CString m_folder;
    CString m_file;
    int m_mode = 0;
    int m_level = 0;
    bool m_stamp = true;
    bool m_milliseconds = false;
    bool m_category = true;
    CCriticalSection m_lock;
};
