/*
 * Defines the shared manager of the construct tools, built from constant traits at the first call
 * of its accessor. Lookup differs from the plain palette manager in one id.
 */
#include <gaugeengine/CGEConstructToolManager.h>

#include <gaugeengine/GEBuiltInTools.h>
#include <gaugeengine/GEMessages.h>

#include <iterator>

namespace {

constexpr GEToolManagerTraits kTraits{GETOOL_CONSTRUCT,
                                      "ConstructTool.cfg",
                                      "Construct Tool Manager",
                                      GEMSG_CONSTRUCT_TOOLS_CHANGED,
                                      kGEConstructTools,
                                      std::size(kGEConstructTools),
                                      nullptr};

} // namespace

CGEConstructToolManager::CGEConstructToolManager() : CGEPaletteToolManager(kTraits) {}

CGETool* CGEConstructToolManager::FindTool(const CLQGUID& toolId) const
{
    // Both distance ids lead to one tool, so a caller holding the EX id gets the tool registered
    // under GEID_CONSTRUCT_DISTANCE.
    if (toolId == CLQGUID(GEID_CONSTRUCT_DISTANCE_EX))
        return CGEToolManager::FindTool(CLQGUID(GEID_CONSTRUCT_DISTANCE));
    return CGEToolManager::FindTool(toolId);
}

CGEConstructToolManager& GetGEConstructToolManager()
{
    static CGEConstructToolManager manager;
    return manager;
}
