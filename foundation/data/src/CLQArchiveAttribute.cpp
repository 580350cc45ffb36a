#include <lqdata/CLQArchiveAttribute.h>

#include "LQNodePool.h"
#include "LQStream.h"

CLQArchiveAttribute::CLQArchiveAttribute() = default;

CLQArchiveAttribute::CLQArchiveAttribute(const CLQArchiveAttribute& other)
    : m_owned(other.m_owned), m_name(other.m_name), m_value(other.m_value)
{
}

CLQArchiveAttribute::~CLQArchiveAttribute() = default;

void CLQArchiveAttribute::RemoveAll()
{
    m_name.Empty();
    m_value.Empty();
}

CLQArchiveAttribute& CLQArchiveAttribute::operator=(const CLQArchiveAttribute& other)
{
    if (this != &other) {
        m_name = other.m_name;
        m_value = other.m_value;
    }
    return *this;
}

int CLQArchiveAttribute::WriteTo(LQStream& out) const
{
    out.WritePacket(m_name);
    return m_value.WriteTo(out) && !out.Failed() ? 1 : 0;
}

int CLQArchiveAttribute::ReadFrom(LQStream& in)
{
    RemoveAll();
    // A fresh value: no tag or name left over from before. A new attribute (the usual case in a read of
    // a whole tree) has none to clear.
    if (m_value.GetDataType() != LQDT_EMPTY || m_value.GetDataSize() != 0 || !m_value.GetName().IsEmpty())
        m_value = CLQDataCell();
    in.ReadPacket(m_name);
    return m_value.ReadFrom(in);
}

LQ_DEFINE_RECORD_TRANSPORTS(CLQArchiveAttribute)
LQ_DEFINE_POOLED_NEW(CLQArchiveAttribute)

int CLQArchiveAttribute::Read(const char* path) { return LQReadFileWith(*this, path) ? 1 : 0; }
