#include <lqappinfo/CLQAdminLockProperty.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDataCell.h>
#include <lqdata/LQArchiveValues.h>

namespace {
constexpr char kLockElement[] = "Lock Ver.1";
}

CLQAdminLockProperty& CLQAdminLockProperty::operator=(const CLQAdminLockProperty& other)
{
    m_lockType = other.m_lockType;
    m_use = other.m_use;
    return *this;
}

int CLQAdminLockProperty::operator==(const CLQAdminLockProperty& other) const
{
    return m_lockType == other.m_lockType && m_use == other.m_use ? 1 : 0;
}

int CLQAdminLockProperty::operator!=(const CLQAdminLockProperty& other) const
{
    return *this == other ? 0 : 1;
}

CLQAdminLockProperty* CLQAdminLockProperty::GetClone() const { return new CLQAdminLockProperty(*this); }

int CLQAdminLockProperty::Read(CLQArchiveElement* element)
{
    CLQArchiveElement* lock = element ? element->GetChild(CString(kLockElement)) : nullptr;
    if (lock) {
        LQArchiveValues::ReadInt(lock, "LockType", m_lockType);
        LQArchiveValues::ReadInt(lock, "Use", m_use);
    }
    return 1;
}

int CLQAdminLockProperty::Write(CLQArchiveElement* element) const
{
    if (!element)
        return 1;
    CLQArchiveElement* lock = element->AddChild(CString(kLockElement));
    if (lock) {
        lock->AddAttribute(CLQDataCell(m_lockType), CString("LockType"));
        lock->AddAttribute(CLQDataCell(m_use), CString("Use"));
    }
    return 1;
}
