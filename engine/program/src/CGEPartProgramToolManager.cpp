/*
 * Defines the shared manager of the part-program tools. Its traits carry no built-in table, hence
 * the null pointer and zero count, and name "Part/" in the last field. The accessor builds the
 * instance at its first call.
 */
#include <gaugeengine/CGEPartProgramToolManager.h>

#include <gaugeengine/GEMessages.h>

#include <iterator>

namespace {

constexpr GEToolManagerTraits kTraits{GETOOL_PART_PROGRAM,
                                      "PartProgramTool.cfg",
                                      "Part Program Tool Manager",
                                      GEMSG_PARTPROGRAM_TOOLS_CHANGED,
                                      nullptr,
                                      0,
                                      "Part/"};

} // namespace

CGEPartProgramToolManager::CGEPartProgramToolManager() : CGEPaletteToolManager(kTraits) {}

CGEPartProgramToolManager& GetGEPartProgramToolManager()
{
    static CGEPartProgramToolManager manager;
    return manager;
}
