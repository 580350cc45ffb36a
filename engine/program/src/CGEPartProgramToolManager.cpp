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

CGEPartProgramToolManager::CGEPartProgramToolManager() : CGEToolManager(kTraits) {}

void CGEPartProgramToolManager::Initialize() { SetToolType(GETOOL_PART_PROGRAM); }

void CGEPartProgramToolManager::SetShowTools(CGEToolPtrArray& tools) { SetShowToolsAndTell(tools); }

int CGEPartProgramToolManager::Read(const CString& path) { return ReadFile(path); }

int CGEPartProgramToolManager::Read(CLQArchiveElement* element) { return ReadOwnElement(element); }

int CGEPartProgramToolManager::Write(const CString& path) { return WriteFile(path); }

int CGEPartProgramToolManager::Write(CLQArchiveElement* element) { return WriteOwnElement(element); }

CGEPartProgramToolManager& GetGEPartProgramToolManager()
{
    static CGEPartProgramToolManager manager;
    return manager;
}
