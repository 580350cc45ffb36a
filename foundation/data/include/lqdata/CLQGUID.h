#pragma once
// A 16-byte globally unique identifier. Text form: the 36-character hyphenated form in upper case
// between braces ("{00000000-0000-0000-0000-000000000000}" for the nil identifier). Stream form: the
// 16 bytes with Data1, Data2, Data3 little-endian.

#include <lqdata/lqdata_export.h>

#include <mfc/CString.h>
#include <win32/Uuid.h>

#include <cstdio>

class LQDATA_EXPORT CLQGUID
{
public:
    // The selector does not change the text; kept for callers that name a form.
    enum LQGUIDFormat
    {
        LQGUID_FORMAT_DEFAULT = 0
    };

    CLQGUID() : m_guid() {}
    CLQGUID(const CLQGUID& other) = default;
    CLQGUID(const GUID& guid) : m_guid(guid) {}
    // Nonzero: a newly generated identifier; 0: nil.
    explicit CLQGUID(int create);

    void Create();
    void Remove() { m_guid = GUID(); }
    int IsEmpty() const;

    // "Error" when the platform cannot make the text.
    CString ToString(LQGUIDFormat format = LQGUID_FORMAT_DEFAULT) const;
    // Parses the braced form (the first character is skipped, anything after the 37th dropped). A text
    // that is not an identifier leaves the value unchanged.
    void FromString(const char* text);

    CLQGUID& operator=(const CLQGUID& other) = default;
    CLQGUID& operator=(const GUID& guid)
    {
        m_guid = guid;
        return *this;
    }
    // Inline: lists of objects are searched by id all the time.
    int operator==(const CLQGUID& other) const { return IsEqualGUID(m_guid, other.m_guid) ? 1 : 0; }
    int operator==(const GUID& other) const { return IsEqualGUID(m_guid, other) ? 1 : 0; }
    int operator!=(const CLQGUID& other) const { return !(*this == other); }
    int operator!=(const GUID& other) const { return !(*this == other); }

    const GUID& GetGUID() const { return m_guid; }
    operator const GUID&() const { return m_guid; }

    // Always 1. A short read leaves the value unchanged.
    int Write(FILE* file) const;
    int Read(FILE* file);

private:
    GUID m_guid;
};

static_assert(sizeof(CLQGUID) == 16);

// One process-wide nil identifier, set back to nil on every call (UI thread).
LQDATA_EXPORT CLQGUID& LQGUID_NULL();
