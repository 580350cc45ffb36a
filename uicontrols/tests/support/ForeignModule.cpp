// Modules that a language file may name but that are no resource modules: one without the resource
// export, one whose table does not parse.
#include <cstddef>

#ifdef LQ_BAD_TABLES
namespace {
// A count of entries far beyond the table's end.
alignas(4) const unsigned char kTables[] = {'L', 'Q', 'R', 'S', 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F};
} // namespace
extern "C" __attribute__((visibility("default"))) const void* LQF_GetResourceTables(std::size_t* size)
{
    *size = sizeof kTables;
    return kTables;
}
#else
extern "C" __attribute__((visibility("default"))) int LQForeignModuleFunction() { return 42; }
#endif
