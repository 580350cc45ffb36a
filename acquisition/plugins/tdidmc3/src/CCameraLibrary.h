#pragma once
// One of the two camera libraries, loaded from the plug-in's own folder by absolute path (never by bare
// name) and with its entry points looked up by name at each call: a library that is not loaded or lacks
// the entry point answers 0 (a null pointer for pointer results).

#include <mfc/CString.h>

#include <type_traits>

class CCameraLibrary
{
public:
    CCameraLibrary() = default;
    CCameraLibrary(const CCameraLibrary&) = delete;
    CCameraLibrary& operator=(const CCameraLibrary&) = delete;
    ~CCameraLibrary() { Free(); }

    // Loads `fileName` from `folder` (a library there that anyone but its owner may write to is refused).
    bool Load(const CString& folder, const char* fileName);
    void Free();
    bool IsLoaded() const { return m_module != nullptr; }

    template <class Fn, class... Args> auto Call(const char* name, Args... args) const
    {
        using Result = std::invoke_result_t<Fn, Args...>;
        const auto fn = reinterpret_cast<Fn>(Find(name));
        if (!fn)
            return Result{};
        return fn(args...);
    }

private:
    void* Find(const char* name) const;

    void* m_module = nullptr;
};

// The folder of the plug-in's own module file, with a closing "/".
CString LQF_TdiPluginFolder();
