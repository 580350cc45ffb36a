#pragma once
// What the seven palettes share beyond the base: the tool type, built-in table, file, element and change
// message of their traits. RemoveAll does nothing, SetShowTools tells the receiver, CheckValid puts back
// missing built-in tools, the file forms take the palette's file in the tools folder for an empty path
// and the element forms step into (or add) the palette's own element.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEToolManager.h>

class GAUGEENGINE_EXPORT CGEPaletteToolManager : public CGEToolManager
{
public:
    void Initialize() override;
    void RemoveAll() override {}
    void SetShowTools(CGEToolPtrArray& tools) override;
    int CheckValid() override;
    int Read(const CString& path) override;
    int Read(CLQArchiveElement* element) override;
    int Write(const CString& path) override;
    int Write(CLQArchiveElement* element) override;

protected:
    explicit CGEPaletteToolManager(const GEToolManagerTraits& traits) : CGEToolManager(traits) {}
};
