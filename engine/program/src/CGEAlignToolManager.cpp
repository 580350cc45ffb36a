/*
 * Defines the shared manager of the align tools. Its constant traits bundle the tool type, file
 * name, title, change message and built-in tool table, and the instance is built from them at the
 * first call of the accessor.
 */
#include <gaugeengine/CGEAlignToolManager.h>

#include <gaugeengine/GEBuiltInTools.h>
#include <gaugeengine/GEMessages.h>

#include <iterator>

namespace {

constexpr GEToolManagerTraits kTraits{GETOOL_ALIGN,
                                      "AlignTool.cfg",
                                      "Align Tool Manager",
                                      GEMSG_ALIGN_TOOLS_CHANGED,
                                      kGEAlignTools,
                                      std::size(kGEAlignTools),
                                      nullptr};

} // namespace

CGEAlignToolManager::CGEAlignToolManager() : CGEPaletteToolManager(kTraits) {}

CGEAlignToolManager& GetGEAlignToolManager()
{
    static CGEAlignToolManager manager;
    return manager;
}
