#include <gaugeengine/CGETemplateProgramToolManager.h>

#include <gaugeengine/GEBuiltInTools.h>
#include <gaugeengine/GEMessages.h>

#include <iterator>

namespace {

constexpr GEToolManagerTraits kTraits{GETOOL_TEMPLATE,
                                      "TemplateProgramTool.cfg",
                                      "Template Program Tool Manager",
                                      GEMSG_TEMPLATEPROGRAM_TOOLS_CHANGED,
                                      kGETemplateProgramTools,
                                      std::size(kGETemplateProgramTools),
                                      "Template/"};

} // namespace

CGETemplateProgramToolManager::CGETemplateProgramToolManager() : CGEToolManager(kTraits) {}

void CGETemplateProgramToolManager::Initialize() { InitializeBuiltIn(); }

void CGETemplateProgramToolManager::SetShowTools(CGEToolPtrArray& tools) { SetShowToolsAndTell(tools); }

int CGETemplateProgramToolManager::CheckValid() { return CheckValidBuiltIn(); }

int CGETemplateProgramToolManager::Read(const CString& path) { return ReadFile(path); }

int CGETemplateProgramToolManager::Read(CLQArchiveElement* element) { return ReadOwnElement(element); }

int CGETemplateProgramToolManager::Write(const CString& path) { return WriteFile(path); }

int CGETemplateProgramToolManager::Write(CLQArchiveElement* element) { return WriteOwnElement(element); }

CGETemplateProgramToolManager& GetGETemplateProgramToolManager()
{
    static CGETemplateProgramToolManager manager;
    return manager;
}
