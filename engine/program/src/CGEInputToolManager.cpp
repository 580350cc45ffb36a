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

CGEInputToolManager::CGEInputToolManager() : CGEToolManager(kTraits) {}

void CGEInputToolManager::Initialize() { InitializeBuiltIn(); }

void CGEInputToolManager::SetShowTools(CGEToolPtrArray& tools) { SetShowToolsAndTell(tools); }

int CGEInputToolManager::CheckValid() { return CheckValidBuiltIn(); }

int CGEInputToolManager::Read(const CString& path) { return ReadFile(path); }

int CGEInputToolManager::Read(CLQArchiveElement* element) { return ReadOwnElement(element); }

int CGEInputToolManager::Write(const CString& path) { return WriteFile(path); }

int CGEInputToolManager::Write(CLQArchiveElement* element) { return WriteOwnElement(element); }

CGEInputToolManager& GetGEInputToolManager()
{
    static CGEInputToolManager manager;
    return manager;
}
