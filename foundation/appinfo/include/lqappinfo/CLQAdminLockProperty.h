#pragma once
// One feature guarded by the administrator lock: the feature's id and whether its lock is in use.

#include <lqappinfo/lqappinfo_export.h>

class CLQArchiveElement;

class LQAPPINFO_EXPORT CLQAdminLockProperty
{
public:
    CLQAdminLockProperty() = default;
    CLQAdminLockProperty(int lockType, int use) : m_lockType(lockType), m_use(use) {}
    CLQAdminLockProperty(const CLQAdminLockProperty& other) : m_lockType(other.m_lockType), m_use(other.m_use)
    {
    }
    // Virtual so that the manager, which owns and deletes the properties, may hold derived ones.
    virtual ~CLQAdminLockProperty() = default;

    virtual CLQAdminLockProperty& operator=(const CLQAdminLockProperty& other);
    virtual int operator==(const CLQAdminLockProperty& other) const;
    virtual int operator!=(const CLQAdminLockProperty& other) const;
    // A new copy owned by the caller.
    virtual CLQAdminLockProperty* GetClone() const;
    // Reads the child "Lock Ver.1" of `element`; a missing child or attribute leaves the field as it is.
    virtual int Read(CLQArchiveElement* element);
    // Adds the child "Lock Ver.1" with "LockType" and "Use" to `element`.
    virtual int Write(CLQArchiveElement* element) const;

    void Initialize()
    {
        m_lockType = -1;
        m_use = 0;
    }
    void RemoveAll() {}
    void SetLockType(int lockType) { m_lockType = lockType; }
    int GetLockType() const { return m_lockType; }
    void SetUse(int use) { m_use = use; }
    int GetUse() const { return m_use; }

private:
    int m_lockType = -1;
    int m_use = 0;
};
