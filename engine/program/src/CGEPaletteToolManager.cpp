/*
 * Gives the palette managers their common behaviour by passing each call straight on to one shared
 * helper, so that a concrete manager needs little more than its traits and an accessor.
 */
#include <gaugeengine/CGEPaletteToolManager.h>

void CGEPaletteToolManager::Initialize() { InitializeBuiltIn(); }

void CGEPaletteToolManager::SetShowTools(CGEToolPtrArray& tools) { SetShowToolsAndTell(tools); }

int CGEPaletteToolManager::CheckValid() { return CheckValidBuiltIn(); }

int CGEPaletteToolManager::Read(const CString& path) { return ReadFile(path); }

int CGEPaletteToolManager::Read(CLQArchiveElement* element) { return ReadOwnElement(element); }

int CGEPaletteToolManager::Write(const CString& path) { return WriteFile(path); }

int CGEPaletteToolManager::Write(CLQArchiveElement* element) { return WriteOwnElement(element); }
