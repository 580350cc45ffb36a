#include <lqdata/CLQArchiveAttribute.h>

#include "LQStream.h"

CLQArchiveAttribute::CLQArchiveAttribute() = default;

CLQArchiveAttribute::CLQArchiveAttribute(const CLQArchiveAttribute& other)
    : m_owned(other.m_owned), m_name(other.m_name), m_value(other.m_value)
{
}

CLQArchiveAttribute::~CLQArchiveAttribute() { RemoveAll(); }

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
    m_value = CLQDataCell(); // a fresh value: no tag left over from before
    in.ReadPacket(m_name);
    return m_value.ReadFrom(in);
}

int CLQArchiveAttribute::Read(LQProcFileCallback proc, void* user)
{
    LQProcStream in(proc, user);
    return ReadFrom(in);
}

int CLQArchiveAttribute::Read(std::FILE* fp)
{
    LQFileStream in(fp, true);
    return ReadFrom(in);
}

int CLQArchiveAttribute::Write(LQProcFileCallback proc, void* user) const
{
    LQProcStream out(proc, user);
    return WriteTo(out);
}

int CLQArchiveAttribute::Write(std::FILE* fp) const
{
    LQFileStream out(fp, false);
    return WriteTo(out);
}

int CLQArchiveAttribute::Read(const char* path)
{
    int ignored = 0;
    return LQReadFileWith(*this, path, ignored) ? 1 : 0;
}

int CLQArchiveAttribute::Write(const char* path) const { return LQWriteFileWith(*this, path); }

int CLQArchiveAttribute::Read(HANDLE file)
{
    LQHandleStream in(file, true);
    return ReadFrom(in);
}

int CLQArchiveAttribute::Write(HANDLE file) const
{
    LQHandleStream out(file, false);
    return WriteTo(out);
}
