/*
 * Lets code ask an object for its class, test descent and create objects by class name. The
 * DECLARE_ macros go in the class body and the matching IMPLEMENT_ macros in one source file,
 * where they define a static record that points to the base class's record, forming a chain up the
 * hierarchy. The DYNCREATE pair also supplies a factory and registers the record for lookup by
 * name.
 */
#pragma once
// Run-time class records: class name, base class and, for dynamically creatable classes, a factory.

#include <mfc/mfclayer_export.h>

#include <win32/Types.h>

class CObject;

struct MFCLAYER_EXPORT CRuntimeClass
{
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    // Null when the class is not dynamically creatable.
    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
    bool IsDerivedFrom(const CRuntimeClass* base) const;
    // Creatable classes register by name when their library loads.
    static const CRuntimeClass* FromName(const char* className);
    static void Register(const CRuntimeClass* cls);
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

// Leaves the class body in public access, so private members declared after it need their own
// access label.
#define DECLARE_DYNAMIC(class_name)                                                                          \
public:                                                                                                      \
    static const CRuntimeClass class##class_name;                                                            \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                                                        \
    DECLARE_DYNAMIC(class_name)                                                                              \
    static CObject* CreateObject();

// Stores only the address of the base record, so it does not matter which source file's records
// are initialised first. The null factory makes CreateObject return null.
#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                                       \
    const CRuntimeClass class_name::class##class_name = {#class_name, sizeof(class_name), 0xFFFF, nullptr,   \
                                                         RUNTIME_CLASS(base_class_name)};                    \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

// Needs a default constructor. The namespace-scope bool exists for its initialiser: the comma
// expression calls Register, then yields true.
#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                                     \
    CObject* class_name::CreateObject() { return new class_name; }                                           \
    const CRuntimeClass class_name::class##class_name = {                                                    \
        #class_name, sizeof(class_name), 0xFFFF, class_name::CreateObject, RUNTIME_CLASS(base_class_name)};  \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }           \
    static const bool s_registered##class_name = (CRuntimeClass::Register(RUNTIME_CLASS(class_name)), true);
