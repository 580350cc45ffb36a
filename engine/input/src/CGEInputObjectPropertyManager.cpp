/*
 * Holds one default property record per kind of input object and moves the whole set to and from a
 * configuration file. Entries is the hub: it lists name, kind and record address in a fixed order,
 * and copying, lookup, initial setup, reading and writing all walk that list. Load and Save wrap
 * Read and Write with the archive file and its root element. GetGEInputObjectPropertyManager gives
 * access to one shared instance.
 */
#include <gaugeengine/CGEInputObjectPropertyManager.h>

#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEPropertyTypes.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQFileOperation.h>
#include <lqdata/CLQArchiveManager.h>

#include <initializer_list>

namespace {

constexpr const char* kRoot = "LQ Input Object Property Manager";

// Builds a complete execution property and stores it in the record. Automatic execution is always
// switched on; the manual flag and both step lists come from the caller.
void SetExecution(CGEInputObjectBaseProperty& record, int manual,
                  std::initializer_list<GEExecution> manualSteps,
                  std::initializer_list<GEExecution> autoSteps)
{
    CGEExecutionProperty execution;
    execution.SetManualExecution(manual);
    execution.SetAutoExecution(1);
    CGEExecutionArray steps;
    for (GEExecution step : manualSteps)
        steps.Add(step);
    execution.SetManualExecutions(steps);
    // The same array serves both lists, so without this the manual steps would also appear in the
    // automatic list.
    steps.RemoveAll();
    for (GEExecution step : autoSteps)
        steps.Add(step);
    execution.SetAutoExecutions(steps);
    record.SetExecutionProperty(execution);
}

} // namespace

CGEInputObjectPropertyManager::CGEInputObjectPropertyManager() { Initialize(); }

CGEInputObjectPropertyManager::CGEInputObjectPropertyManager(CGEInputObjectPropertyManager& other)
{
    *this = other;
}

CGEInputObjectPropertyManager& CGEInputObjectPropertyManager::operator=(CGEInputObjectPropertyManager& other)
{
    if (this == &other)
        return *this;
    // Both tables are built in the same order, so equal indexes pair records of the same kind.
    Entry mine[kRecordCount], theirs[kRecordCount];
    Entries(mine);
    other.Entries(theirs);
    for (int i = 0; i < kRecordCount; ++i)
        *mine[i].record = *theirs[i].record;
    return *this;
}

// Fills the caller's array with pointers to this object's own records, so the entries are valid as
// long as the manager lives. The order matters: Initialize chooses the execution steps by index.
// The names are the element names in the archive, so renaming one makes Read pass over what was
// stored under the old name.
void CGEInputObjectPropertyManager::Entries(Entry (&entries)[kRecordCount])
{
    const Entry table[kRecordCount] = {
        {"CrossHair Point Property", GEID_INPUT_CROSSHAIR_POINT, &m_crossHairPoint},
        {"CrossHair Line Point Property", GEID_INPUT_CROSSHAIR_LINE_POINT, &m_crossHairLinePoint},
        {"CrossHair Circle Point Property", GEID_INPUT_CROSSHAIR_CIRCLE_POINT, &m_crossHairCirclePoint},
        {"CrossHair Intersect Point Property", GEID_INPUT_CROSSHAIR_INTERSECT_POINT,
         &m_crossHairIntersectPoint},
        {"CrossHair Rectangle Point Property", GEID_INPUT_CROSSHAIR_RECTANGLE_POINT,
         &m_crossHairRectanglePoint},
        {"Click Point Property", GEID_INPUT_CLICK_POINT, &m_clickPoint},
        {"Key Property", GEID_INPUT_KEY, &m_key},
        {"CrossHair Edge Point Property", GEID_INPUT_CROSSHAIR_EDGE_POINT, &m_crossHairEdgePoint},
        {"Click Edge Point Property", GEID_INPUT_CLICK_EDGE_POINT, &m_clickEdgePoint},
        {"Line Edge Point Property", GEID_INPUT_LINE_EDGE_POINT, &m_lineEdgePoint},
        {"Min Edge Point Property", GEID_INPUT_MIN_EDGE_POINT, &m_minEdgePoint},
        {"Max Edge Point Property", GEID_INPUT_MAX_EDGE_POINT, &m_maxEdgePoint},
        {"Mean Edge Point Property", GEID_INPUT_MEAN_EDGE_POINT, &m_meanEdgePoint},
        {"Box Profile Property", GEID_INPUT_BOX_PROFILE, &m_boxProfile},
        {"Circle Profile Property", GEID_INPUT_CIRCLE_PROFILE, &m_circleProfile},
        {"Arc Profile Property", GEID_INPUT_ARC_PROFILE, &m_arcProfile},
    };
    for (int i = 0; i < kRecordCount; ++i)
        entries[i] = table[i];
}

// Returns the manager's own record, not a copy, so changes made through the pointer alter the
// default. An unknown kind gives nullptr.
CGEInputObjectBaseProperty* CGEInputObjectPropertyManager::GetDefaultProperty(const CLQGUID& kind)
{
    Entry entries[kRecordCount];
    Entries(entries);
    for (const Entry& e : entries)
        if (kind == e.kind)
            return e.record;
    return nullptr;
}

void CGEInputObjectPropertyManager::Initialize()
{
    Entry entries[kRecordCount];
    Entries(entries);
    for (int i = 0; i < kRecordCount; ++i) {
        CGEInputObjectBaseProperty& record = *entries[i].record;
        // Indexes 0 to 8, crosshair point to click edge point, start with manual execution on.
        // Indexes 9 to 12, the line, min, max and mean edge points, start with it off and have a
        // GEEXECUTION_NONE step first. The profiles from 13 up are also non-manual but lack that
        // step. A new table row moves these limits.
        if (i < 9)
            SetExecution(record, 1, {GEEXECUTION_GET_POINT, GEEXECUTION_FINISH}, {GEEXECUTION_GET_POINT});
        else if (i < 13)
            SetExecution(record, 0, {GEEXECUTION_NONE, GEEXECUTION_GET_POINT, GEEXECUTION_FINISH},
                         {GEEXECUTION_NONE, GEEXECUTION_GET_POINT});
        else
            SetExecution(record, 0, {GEEXECUTION_GET_POINT, GEEXECUTION_FINISH}, {GEEXECUTION_GET_POINT});
    }
}

int CGEInputObjectPropertyManager::Read(CLQArchiveElement* root)
{
    if (!root)
        return 0;
    Entry entries[kRecordCount];
    Entries(entries);
    // A record without an element in the archive keeps its current values, and the result is still
    // 1.
    for (const Entry& e : entries)
        if (CLQArchiveElement* child = root->GetChild(e.name))
            e.record->Read(child);
    return 1;
}

int CGEInputObjectPropertyManager::Write(CLQArchiveElement* root)
{
    if (!root)
        return 0;
    Entry entries[kRecordCount];
    Entries(entries);
    for (const Entry& e : entries)
        if (CLQArchiveElement* child = root->AddChild(e.name))
            e.record->Write(child);
    return 1;
}

CString CGEInputObjectPropertyManager::GetDefaultFolder()
{
    return LQF_GetGlobalAppInfo().GetToolPath(1) + "Input/";
}

int CGEInputObjectPropertyManager::Load(CString path)
{
    // The argument is a full file path here, whereas Save takes a folder. With both left empty,
    // they use the same file.
    if (path.IsEmpty())
        path = GetDefaultFolder() + "Property.cfg";
    CLQArchiveManager archive;
    if (archive.ReadWhole(path) <= 0)
        return 0;
    CLQArchiveElement* root = archive.GetRootElement(kRoot);
    return root ? Read(root) : 0;
}

int CGEInputObjectPropertyManager::Save(CString folder)
{
    // The default folder is created on demand, but a folder passed in is not. It merely gets its
    // closing slash if needed: "data/cfg" leads to "data/cfg/Property.cfg".
    if (folder.IsEmpty()) {
        folder = GetDefaultFolder();
        if (CLQFileOperation::Existence(folder) != 1)
            CLQFileOperation::Create(folder);
    } else if (folder.Right(1) != "/") {
        folder += "/";
    }
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement(kRoot);
    if (!root || !Write(root))
        return 0;
    return archive.Write(folder + "Property.cfg");
}

CGEInputObjectPropertyManager& GetGEInputObjectPropertyManager()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static CGEInputObjectPropertyManager manager;
    return manager;
}
