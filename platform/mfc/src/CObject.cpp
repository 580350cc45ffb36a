/*
 * Provides run-time class information: a chain of base-class records to walk, and a mutex-guarded
 * map to find a record by name.
 */
#include <mfc/CObject.h>

#include <cstring>
#include <map>
#include <mutex>
#include <string>

CObject::~CObject() = default;

const CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), 0xFFFF, nullptr, nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

// A class counts as derived from itself; a null base gives false.
bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
        if (c == base)
            return true;
    return false;
}

namespace {
struct Registry
{
    std::mutex mutex;
    std::map<std::string, const CRuntimeClass*> byName;
};
Registry& registry()
{
    // Built on first use, so registration also works during static initialisation of other files.
    static Registry r;
    return r;
}
} // namespace

void CRuntimeClass::Register(const CRuntimeClass* cls)
{
    std::lock_guard lock(registry().mutex);
    // Stores the pointer, so the record must outlive the registry; a repeated name replaces the
    // earlier entry.
    registry().byName[cls->m_lpszClassName] = cls;
}

const CRuntimeClass* CRuntimeClass::FromName(const char* className)
{
    if (!className)
        return nullptr;
    std::lock_guard lock(registry().mutex);
    auto it = registry().byName.find(className);
    return it == registry().byName.end() ? nullptr : it->second;
}
