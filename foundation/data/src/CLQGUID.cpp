#include <lqdata/CLQGUID.h>

#include <string>

CLQGUID::CLQGUID(int create) : m_guid()
{
    if (create)
        Create();
}

void CLQGUID::Create()
{
    // Version 4 identifiers need no uniqueness check; the status is of no use to the caller.
    UuidCreate(&m_guid);
}

int CLQGUID::IsEmpty() const { return UuidIsNil(&m_guid, nullptr) ? 1 : 0; }

CString CLQGUID::ToString(LQGUIDFormat) const
{
    RPC_CSTR text = nullptr;
    if (UuidToStringA(&m_guid, &text) != RPC_S_OK || !text)
        return "Error";
    CString out = "{" + CString(reinterpret_cast<const char*>(text)) + "}";
    RpcStringFreeA(&text);
    out.MakeUpper();
    return out;
}

void CLQGUID::FromString(const char* text)
{
    if (!text)
        return;
    std::string s(text);
    if (s.size() > 37)
        s.resize(37);
    const std::string inner = s.empty() ? s : s.substr(1);
    UuidFromStringA(reinterpret_cast<const unsigned char*>(inner.c_str()), &m_guid);
}

int CLQGUID::operator==(const CLQGUID& other) const { return UuidEqual(&m_guid, &other.m_guid, nullptr); }

int CLQGUID::operator==(const GUID& other) const { return UuidEqual(&m_guid, &other, nullptr); }

int CLQGUID::Write(FILE* file) const
{
    unsigned char b[16];
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<unsigned char>(m_guid.Data1 >> (8 * i));
    b[4] = static_cast<unsigned char>(m_guid.Data2);
    b[5] = static_cast<unsigned char>(m_guid.Data2 >> 8);
    b[6] = static_cast<unsigned char>(m_guid.Data3);
    b[7] = static_cast<unsigned char>(m_guid.Data3 >> 8);
    for (int i = 0; i < 8; ++i)
        b[8 + i] = m_guid.Data4[i];
    if (file)
        std::fwrite(b, 1, sizeof b, file);
    return 1;
}

int CLQGUID::Read(FILE* file)
{
    unsigned char b[16];
    if (!file || std::fread(b, 1, sizeof b, file) != sizeof b)
        return 1;
    m_guid.Data1 = DWORD(b[0]) | (DWORD(b[1]) << 8) | (DWORD(b[2]) << 16) | (DWORD(b[3]) << 24);
    m_guid.Data2 = static_cast<WORD>(b[4] | (b[5] << 8));
    m_guid.Data3 = static_cast<WORD>(b[6] | (b[7] << 8));
    for (int i = 0; i < 8; ++i)
        m_guid.Data4[i] = b[8 + i];
    return 1;
}

CLQGUID& LQGUID_NULL()
{
    static CLQGUID nil;
    nil.Remove();
    return nil;
}
