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

CGEAlignToolManager::CGEAlignToolManager() : CGEToolManager(kTraits) {}

void CGEAlignToolManager::Initialize() { InitializeBuiltIn(); }

void CGEAlignToolManager::SetShowTools(CGEToolPtrArray& tools) { SetShowToolsAndTell(tools); }

int CGEAlignToolManager::CheckValid() { return CheckValidBuiltIn(); }

int CGEAlignToolManager::Read(const CString& path) { return ReadFile(path); }

int CGEAlignToolManager::Read(CLQArchiveElement* element) { return ReadOwnElement(element); }

int CGEAlignToolManager::Write(const CString& path) { return WriteFile(path); }

int CGEAlignToolManager::Write(CLQArchiveElement* element) { return WriteOwnElement(element); }

CGEAlignToolManager& GetGEAlignToolManager()
{
    static CGEAlignToolManager manager;
    return manager;
}
