#pragma once
// A named typed value inside an archive element.

#include <lqdata/CLQDataCell.h>
#include <lqdata/lqdata_export.h>

#include <mfc/CString.h>

#include <cstddef>
#include <cstdio>

class LQStream;

class LQDATA_EXPORT CLQArchiveAttribute
{
public:
    CLQArchiveAttribute(); // ownership mark 1
    CLQArchiveAttribute(const CLQArchiveAttribute& other);
    ~CLQArchiveAttribute();
    // Trees hold many nodes: they come from a pool, not one heap block each.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);

    void RemoveAll();
    void Initialize() { RemoveAll(); }
    void SetName(const CString& name) { m_name = name; }
    void SetName(const char* name) { m_name = name; }
    CString GetName() const { return m_name; }
    void SetData(const CLQDataCell& value) { m_value = value; }
    CLQDataCell& GetData() { return m_value; }
    const CLQDataCell& GetData() const { return m_value; }
    // Copies name and value; the ownership mark stays.
    CLQArchiveAttribute& operator=(const CLQArchiveAttribute& other);

    // One attribute record. Path forms: 0 when the file cannot be opened (a write replaces the file
    // atomically). Stream forms: 0 when the record could not be read whole, or a write failed.
    int Read(const char* path);
    int Read(LQProcFileCallback proc, void* user);
    int Read(HANDLE file);
    int Read(std::FILE* fp);
    int Write(const char* path) const;
    int Write(LQProcFileCallback proc, void* user) const;
    int Write(HANDLE file) const;
    int Write(std::FILE* fp) const;

    int GetOwnershipMark() const { return m_owned; }

    int ReadFrom(LQStream& in);
    int WriteTo(LQStream& out) const;

private:
    friend class CLQArchiveManager;
    friend class CLQArchiveElement;
    explicit CLQArchiveAttribute(int mark) : m_owned(mark) {}

    int m_owned = 1;
    CString m_name;
    CLQDataCell m_value;
};
