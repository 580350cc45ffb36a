/*
 * Manages the measure-program tools and takes in updates to them, either from an archive element
 * or from a folder of .cfg files. The folder form applies the files one by one through the base
 * manager, removes those that were read and reports the rest.
 */
#include <gaugeengine/CGEMeasureProgramToolManager.h>

#include <gaugeengine/GEBuiltInTools.h>
#include <gaugeengine/GEMessages.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQGUID.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQErrorReceiver.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <vector>

namespace {

constexpr GEToolManagerTraits kTraits{GETOOL_MEASURE_PROGRAM,
                                      "MeasureProgramTool.cfg",
                                      "Measure Program Tool Manager",
                                      GEMSG_MEASUREPROGRAM_TOOLS_CHANGED,
                                      kGEMeasureProgramTools,
                                      std::size(kGEMeasureProgramTools),
                                      "Measure/"};

} // namespace

CGEMeasureProgramToolManager::CGEMeasureProgramToolManager() : CGEPaletteToolManager(kTraits) {}

int CGEMeasureProgramToolManager::Update(CLQArchiveElement* element, CGEToolPtrArray& tools)
{
    // Emptied first, so a missing element or child returns 0 with no stale tools in the list.
    tools.RemoveAll();
    CLQArchiveElement* own = element ? element->GetChild("Measure Program Tool Manager") : nullptr;
    return own ? CGEToolManager::Update(own, tools) : 0;
}

int CGEMeasureProgramToolManager::Update(const CString& given)
{
    namespace fs = std::filesystem;
    const CString folder =
        given.IsEmpty() ? LQF_GetGlobalAppInfo().GetToolPath(1) + "Update/Measure/" : given;
    std::error_code error;
    const fs::path dir(static_cast<LPCSTR>(folder));
    // The folder itself is tested without following a link, so a linked folder is refused too.
    if (!fs::is_directory(fs::symlink_status(dir, error)))
        return 0;
    // Plain files of this folder only: no links are followed, nothing below it is looked at.
    std::vector<fs::path> files;
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        const fs::file_status status = it->symlink_status(error);
        if (!error && fs::is_regular_file(status) && it->path().extension() == ".cfg")
            files.push_back(it->path());
    }
    if (files.empty())
        return 0;
    // Directory order is not defined; sorting applies the files by name, so a later name has the
    // last word on a tool that two files change.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        if (CGEToolManager::Update(CString(file.string().c_str()))) {
            // Removed only after it was read, so the next call does not apply it again.
            fs::remove(file, error);
            continue;
        }
        CString text;
        text.Format("The measure-program update \"%s\" cannot be read; it was left in place.",
                    file.string().c_str());
        LQF_GetErrorReceiver().SendError(LQ_FAILURE, 0, 0, text);
    }
    // The folder goes only when nothing else is left in it.
    if (fs::is_empty(dir, error))
        fs::remove(dir, error);
    // Tells that update files were found, even when some could not be read.
    return 1;
}

int CGEMeasureProgramToolManager::IsBuiltInMeasureProgram(const CLQGUID& id)
{
    // The plane is tested apart from the table, so it counts as built in whether or not the table
    // lists it.
    if (id == CLQGUID(GEID_MEASURE_PLANE))
        return 1;
    return std::any_of(std::begin(kGEMeasureProgramTools), std::end(kGEMeasureProgramTools),
                       [&](const GEBuiltInTool& row) { return CLQGUID(row.kind) == id; })
               ? 1
               : 0;
}

CGEMeasureProgramToolManager& GetGEMeasureProgramToolManager()
{
    static CGEMeasureProgramToolManager manager;
    return manager;
}
