#pragma once
// Resources of modules: string tables, dialog templates, bitmaps, icons and animations by id. A module's
// resources are one compiled table (built from its lang/ folder by lq_add_resources): the built-in
// resources of a library register themselves when it loads; a language module exports
// LQF_GetResourceTables and is joined with RegisterModuleResourcesFromExport. A table is copied when it
// is registered, so found resources stay valid until the module's resources are removed.
//
// Table layout (little-endian): "LQRS", u32 version 1, u32 entry count, then per entry u16 type,
// u16 0, u32 id, u32 size, the bytes, zero padding to a multiple of 4.

#include <win32/win32layer_export.h>

#include <win32/Types.h>

#include <cstddef>
#include <vector>

constexpr WORD RT_BITMAP = 2;
constexpr WORD RT_ICON = 3;
constexpr WORD RT_MENU = 4;
constexpr WORD RT_DIALOG = 5;
constexpr WORD RT_STRING = 6;
constexpr WORD RT_ACCELERATOR = 9;
// Animation clips, our own type number.
constexpr WORD RT_ANIMATION = 0x100;

struct ResourceEntry__;
using HRSRC = const ResourceEntry__*;

// Integer resource names: ids below 0x10000 passed as pointers.
inline LPCSTR MAKEINTRESOURCE(UINT id)
{
    return reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(id & 0xFFFF));
}
inline bool IS_INTRESOURCE(LPCSTR name) { return (reinterpret_cast<std::uintptr_t>(name) >> 16) == 0; }

struct ResourceItem
{
    WORD type = 0;
    UINT id = 0;
    std::vector<BYTE> bytes;
};

// The compiled table of the items (in their order).
WIN32LAYER_EXPORT std::vector<BYTE> BuildResourceTables(const std::vector<ResourceItem>& items);
// The items of a compiled table; false for a table that does not parse (bad magic or version, a count or
// size beyond the table's end), leaving `items` empty.
WIN32LAYER_EXPORT bool ParseResourceTables(const void* data, std::size_t size,
                                           std::vector<ResourceItem>* items);

// Registers the resources of a module (null: the program), replacing earlier ones; FALSE when the table
// does not parse (nothing changes then).
WIN32LAYER_EXPORT BOOL RegisterModuleResources(HMODULE module, const void* data, std::size_t size);
// Registers the resources of the module that holds `anchor`; its handle is resolved on first lookup, so a
// library can call this from its static initialisers.
WIN32LAYER_EXPORT void RegisterBuiltinResources(const void* anchor, const void* data, std::size_t size);
// Joins the table that the module's LQF_GetResourceTables export returns; FALSE (nothing registered)
// without the export or when its table does not parse.
WIN32LAYER_EXPORT BOOL RegisterModuleResourcesFromExport(HMODULE module);
WIN32LAYER_EXPORT void UnregisterModuleResources(HMODULE module);
// Adds or replaces one resource of a module (dialogs built in code, tests).
WIN32LAYER_EXPORT void AddModuleResource(HMODULE module, WORD type, UINT id, const void* data,
                                         std::size_t size);

// The export of a language module.
using ResourceTablesExport = const void* (*)(std::size_t* size);
constexpr const char kResourceTablesExport[] = "LQF_GetResourceTables";

// Only integer names are kept; type is MAKEINTRESOURCE of an RT_ value. Null when the module has none.
WIN32LAYER_EXPORT HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
inline HRSRC FindResource(HMODULE module, LPCSTR name, LPCSTR type)
{
    return FindResourceA(module, name, type);
}
WIN32LAYER_EXPORT DWORD SizeofResource(HMODULE module, HRSRC resource);
// The resource's bytes (valid while the module's resources stay registered); null for a null resource.
WIN32LAYER_EXPORT const void* LockResource(HRSRC resource);
// Copies string `id` of the module (UTF-8) into the buffer, cut at a character boundary to fit; the
// length copied, 0 when the module has no such string.
WIN32LAYER_EXPORT int LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int bufferMax);

// The module whose resources a name should come from. The framework installs its search order (resource
// module, extension libraries, program); without one it is the program.
using ResourceModuleSearch = HINSTANCE (*)(LPCSTR name, LPCSTR type);
WIN32LAYER_EXPORT void SetResourceModuleSearch(ResourceModuleSearch search);
WIN32LAYER_EXPORT HINSTANCE FindResourceModule(LPCSTR name, LPCSTR type);
