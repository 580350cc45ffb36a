/*
 * Supplies the settings of the template program tool palette to CGEPaletteToolManager and gives
 * access to its shared manager, which is built at the first call.
 */
#include <gaugeengine/CGETemplateProgramToolManager.h>

#include <gaugeengine/GEBuiltInTools.h>
#include <gaugeengine/GEMessages.h>

#include <iterator>

namespace {

// The last entry is the same folder text that CGETemplateProgramManager passes to its base class.
constexpr GEToolManagerTraits kTraits{GETOOL_TEMPLATE,
                                      "TemplateProgramTool.cfg",
                                      "Template Program Tool Manager",
                                      GEMSG_TEMPLATEPROGRAM_TOOLS_CHANGED,
                                      kGETemplateProgramTools,
                                      std::size(kGETemplateProgramTools),
                                      "Template/"};

} // namespace

CGETemplateProgramToolManager::CGETemplateProgramToolManager() : CGEPaletteToolManager(kTraits) {}

CGETemplateProgramToolManager& GetGETemplateProgramToolManager()
{
    static CGETemplateProgramToolManager manager;
    return manager;
}
