/*
 * Holds one state object for all callers, built on the first call, and finds its own module's
 * folder from the address of a static constant, giving an empty string when that lookup fails.
 */
#include "ReportGeneratorState.h"

#include <win32/ModuleName.h>

#include <filesystem>

namespace reportbook {

ReportGeneratorState& GeneratorState()
{
    static ReportGeneratorState state;
    return state;
}

std::string OwnModuleFolder()
{
    static const int anchor = 0;
    char name[4096] = {};
    if (GetModuleFileNameA(GetModuleHandleFromAddress(&anchor), name, sizeof name) == 0)
        return std::string();
    return std::filesystem::path(name).parent_path().string();
}

} // namespace reportbook
