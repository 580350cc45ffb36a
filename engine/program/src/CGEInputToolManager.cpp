/*
 * Defines the shared manager of the input tools. The constant traits give the palette manager its
 * tool type, file name, title, change message and built-in tool table, and the accessor builds the
 * one instance at its first call.
 */
#include <gaugeengine/CGEInputToolManager.h>

#include <gaugeengine/GEBuiltInTools.h>
#include <gaugeengine/GEMessages.h>

#include <iterator>

namespace {

constexpr GEToolManagerTraits kTraits{GETOOL_INPUT,
                                      "InputTool.cfg",
                                      "Input Tool Manager",
                                      GEMSG_INPUT_TOOLS_CHANGED,
                                      kGEInputTools,
                                      std::size(kGEInputTools),
                                      nullptr};

} // namespace

CGEInputToolManager::CGEInputToolManager() : CGEPaletteToolManager(kTraits) {}

CGEInputToolManager& GetGEInputToolManager()
{
    static CGEInputToolManager manager;
    return manager;
}
