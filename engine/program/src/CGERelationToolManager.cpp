#include <gaugeengine/CGERelationToolManager.h>

#include <gaugeengine/GEBuiltInTools.h>
#include <gaugeengine/GEMessages.h>

#include <iterator>

namespace {

constexpr GEToolManagerTraits kTraits{GETOOL_RELATION,
                                      "RelationTool.cfg",
                                      "Relation Tool Manager",
                                      GEMSG_RELATION_TOOLS_CHANGED,
                                      kGERelationTools,
                                      std::size(kGERelationTools),
                                      nullptr};

} // namespace

CGERelationToolManager::CGERelationToolManager() : CGEToolManager(kTraits) {}

void CGERelationToolManager::Initialize() { InitializeBuiltIn(); }

void CGERelationToolManager::SetShowTools(CGEToolPtrArray& tools) { SetShowToolsAndTell(tools); }

int CGERelationToolManager::CheckValid() { return CheckValidBuiltIn(); }

int CGERelationToolManager::Read(const CString& path) { return ReadFile(path); }

int CGERelationToolManager::Read(CLQArchiveElement* element) { return ReadOwnElement(element); }

int CGERelationToolManager::Write(const CString& path) { return WriteFile(path); }

int CGERelationToolManager::Write(CLQArchiveElement* element) { return WriteOwnElement(element); }

CGERelationToolManager& GetGERelationToolManager()
{
    static CGERelationToolManager manager;
    return manager;
}
