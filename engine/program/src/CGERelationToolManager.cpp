/*
 * Supplies the settings of the relation tool palette to CGEPaletteToolManager and gives access to
 * its shared manager, which is built at the first call.
 */
#include <gaugeengine/CGERelationToolManager.h>

#include <gaugeengine/GEBuiltInTools.h>
#include <gaugeengine/GEMessages.h>

#include <iterator>

namespace {

// The count comes from std::size, so it follows the table when tools are added.
constexpr GEToolManagerTraits kTraits{GETOOL_RELATION,
                                      "RelationTool.cfg",
                                      "Relation Tool Manager",
                                      GEMSG_RELATION_TOOLS_CHANGED,
                                      kGERelationTools,
                                      std::size(kGERelationTools),
                                      nullptr};

} // namespace

CGERelationToolManager::CGERelationToolManager() : CGEPaletteToolManager(kTraits) {}

CGERelationToolManager& GetGERelationToolManager()
{
    static CGERelationToolManager manager;
    return manager;
}
