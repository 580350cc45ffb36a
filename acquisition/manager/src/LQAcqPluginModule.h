#pragma once
// The loaded camera plug-in of the process: its library and the exports the manager resolves by name.
// Shared by the manager and the settings sets; changed only on the UI thread with the live thread stopped.

#include <lqacquisitionmanager/LQAcquisitionPlugin.h>

#include <lqbase/LQDriverLoader.h>

#include <mfc/CCriticalSection.h>

class CLQAcquisitionDeviceProperty;

struct LQAcqPluginModule
{
    void* module = nullptr;

    template <class Fn> Fn Find(const char* name) const
    {
        return reinterpret_cast<Fn>(LQF_FindDriverExport(module, name));
    }
    bool IsLoaded() const { return module != nullptr; }

    // A new settings object of the plug-in with a new ID; null without plug-in.
    CLQAcquisitionDeviceProperty* NewProperty() const;
    // Hands an object back to the plug-in (its virtual destructor when the plug-in has no export).
    void DeleteProperty(CLQAcquisitionDeviceProperty* property) const;
    // ACQ_GetDeviceCount; 0 without plug-in.
    int DeviceCount() const;
};

LQAcqPluginModule& LQF_AcqPlugin();

// Holds a lock for a scope.
class LQAcqLock
{
public:
    explicit LQAcqLock(CCriticalSection& cs) : m_cs(cs) { m_cs.Lock(); }
    ~LQAcqLock() { m_cs.Unlock(); }
    LQAcqLock(const LQAcqLock&) = delete;
    LQAcqLock& operator=(const LQAcqLock&) = delete;

private:
    CCriticalSection& m_cs;
};
