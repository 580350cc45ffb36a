#pragma once
// A run-time module loaded as the program loads it, with its exports looked up by name. Header-only.

#include <dlfcn.h>

#include <string>

namespace lqtest {

class PluginModule
{
public:
    explicit PluginModule(const std::string& path) : m_handle(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {}
    ~PluginModule()
    {
        if (m_handle)
            dlclose(m_handle);
    }
    PluginModule(const PluginModule&) = delete;
    PluginModule& operator=(const PluginModule&) = delete;

    bool IsLoaded() const { return m_handle != nullptr; }
    static std::string Error()
    {
        const char* e = dlerror();
        return e ? e : "";
    }
    // The export as a function of type F, null when missing.
    template <class F> F Get(const char* name) const
    {
        return m_handle ? reinterpret_cast<F>(dlsym(m_handle, name)) : nullptr;
    }

private:
    void* m_handle;
};

} // namespace lqtest
