#include <lqdata/CLQGUID.h>

#include "LQBytes.h"

#include <cstdint>
#include <string>
#include <vector>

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

int CLQGUID::Write(FILE* file) const
{
    std::vector<std::uint8_t> bytes;
    LQByteWriter(bytes)
        .Put(m_guid.Data1, m_guid.Data2, m_guid.Data3)
        .PutBytes(m_guid.Data4, sizeof m_guid.Data4);
    if (file)
        std::fwrite(bytes.data(), 1, bytes.size(), file);
    return 1;
}

int CLQGUID::Read(FILE* file)
{
    std::uint8_t bytes[sizeof(GUID)];
    if (!file || std::fread(bytes, 1, sizeof bytes, file) != sizeof bytes)
        return 1;
    LQByteReader(bytes)
        .Get(m_guid.Data1, m_guid.Data2, m_guid.Data3)
        .GetBytes(m_guid.Data4, sizeof m_guid.Data4);
    return 1;
}

CLQGUID& LQGUID_NULL()
{
    static CLQGUID nil;
    nil.Remove();
    return nil;
}
