/*
 * Keeps one palette's tools in two owning lists, shown and hidden, and moves them between memory,
 * archive elements and files. Tools enter as clones, from the built-in table in the traits, or
 * from an archive, and a tool that cannot be placed is reported and dropped. The traits are
 * optional: without them there is no default path, no element of its own and no built-in row.
 * Functions that return int give 0 when they could not do their work, except CheckValid, whose
 * result is an index. The last function picks, among the palettes' managers, the one that can hold
 * a given tool.
 */
#include <gaugeengine/CGEToolManager.h>

#include <gaugeengine/CGEAlignToolManager.h>
#include <gaugeengine/CGEConstructToolManager.h>
#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGEPartProgramToolManager.h>
#include <gaugeengine/CGERelationToolManager.h>
#include <gaugeengine/CGETemplateProgramToolManager.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEArchive.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQErrorReceiver.h>
#include <lqdata/CLQArchiveManager.h>

#include <win32/Message.h>

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace {

constexpr const char* kRoot = "Tool Manager";

// Moves the tools of `from` into `to`, deleting what `to` held.
void takeTools(CGEToolPtrArray& to, CGEToolPtrArray& from)
{
    to.RemoveAll();
    for (CGETool* tool : from)
        to.Add(tool);
    // The base class's RemoveAll just drops the pointers. The list's own RemoveAll would delete
    // the tools that `to` has owned since the loop above.
    from.CArray<CGETool*, CGETool*>::RemoveAll();
}

void report(const CString& text) { LQF_GetErrorReceiver().SendError(LQ_FAILURE, 0, 0, text); }

} // namespace

CGEToolManager::CGEToolManager(GEToolType type) : m_toolType(type)
{
    m_showTools.SetToolManager(this);
    m_hideTools.SetToolManager(this);
}

CGEToolManager::CGEToolManager(const GEToolManagerTraits& traits) : CGEToolManager(traits.type)
{
    m_traits = &traits;
}

CGEToolManager::~CGEToolManager()
{
    m_showTools.RemoveAll();
    m_hideTools.RemoveAll();
}

// Resets the receiver and the type but leaves the tools and the traits as they are; RemoveAll is
// the call that empties the lists.
void CGEToolManager::Initialize()
{
    m_receiver = nullptr;
    m_toolType = GETOOL_NONE;
    m_showTools.SetToolManager(this);
    m_hideTools.SetToolManager(this);
}

void CGEToolManager::RemoveAll()
{
    m_showTools.RemoveAll();
    m_hideTools.RemoveAll();
}

// Tests an index, not a command identifier. With a range of 50 commands the indexes 0 to 49 fit
// and 50 does not; without a range every index fits.
bool CGEToolManager::FitsRange(unsigned int index) const
{
    return !HasCmdIDRange() || index < m_range.Size();
}

void CGEToolManager::ReportSkippedTool(const CGETool& tool)
{
    CString text;
    text.Format("The tool \"%s\" (index %u) lies past its palette's command range and was left out.",
                static_cast<LPCSTR>(tool.GetName()), tool.GetID());
    report(text);
}

// Builds the complete copy in a temporary list and swaps it in at the end, so `to` keeps its old
// tools until all clones exist. Null entries are left out, which closes the gap they had in the
// order.
void CGEToolManager::CloneInto(CGEToolPtrArray& to, const CGEToolPtrArray& from)
{
    CGEToolPtrArray clones;
    // AddTool asks the list's manager about the range when a clone has no index yet, so the
    // manager must be set before the first add.
    clones.SetToolManager(this);
    for (const CGETool* tool : from) {
        if (!tool)
            continue;
        // The clone stays owned here until the list accepts it. On a refusal it is reported first
        // and then deleted at the end of the pass.
        std::unique_ptr<CGETool> clone(tool->GetClone());
        clone->SetToolManager(this);
        if (clones.AddTool(clone.get()) >= 0)
            clone.release();
        else
            ReportSkippedTool(*clone);
    }
    takeTools(to, clones);
}

// The caller keeps its tools, as the manager stores clones. Passing one of the manager's own lists
// changes nothing; copying the hidden list here would put the same tools in both.
void CGEToolManager::SetShowTools(CGEToolPtrArray& tools)
{
    if (&tools == &m_showTools || &tools == &m_hideTools)
        return;
    CloneInto(m_showTools, tools);
}

void CGEToolManager::SetHideTools(CGEToolPtrArray& tools)
{
    if (&tools == &m_showTools || &tools == &m_hideTools)
        return;
    CloneInto(m_hideTools, tools);
}

// SendMessage returns after the receiver has handled the message, so the new list must be in place
// before the call. The qualified SetShowTools runs this class's version whatever a derived class
// declares. No message goes out when the argument is one of the manager's own lists.
void CGEToolManager::SetShowToolsAndTell(CGEToolPtrArray& tools)
{
    if (&tools == &m_showTools || &tools == &m_hideTools)
        return;
    CGEToolManager::SetShowTools(tools);
    if (m_traits && m_receiver)
        ::SendMessage(m_receiver, m_traits->changeMessage, 0, 0);
}

// Adds with the plain Add, so the clones keep their indexes and are not held to the command range.
// The target list owns them and deletes them with itself.
void CGEToolManager::AppendClones(CGEToolPtrArray& tools, const CGEToolPtrArray& from, bool empty)
{
    // Never into the manager's own lists: emptying one would delete the tools being copied.
    if (&tools == &m_showTools || &tools == &m_hideTools)
        return;
    // With `empty` false the tools already there stay, which lets GetAllTools fill one list in two
    // calls.
    if (empty) {
        tools.RemoveAll();
        tools.SetToolManager(this);
    }
    for (const CGETool* tool : from)
        tools.Add(tool->GetClone());
}

void CGEToolManager::GetShowTools(CGEToolPtrArray& tools) { AppendClones(tools, m_showTools, true); }

void CGEToolManager::GetHideTools(CGEToolPtrArray& tools) { AppendClones(tools, m_hideTools, true); }

void CGEToolManager::GetAllTools(CGEToolPtrArray& tools)
{
    AppendClones(tools, m_showTools, true);
    // Must come second and without emptying, or the shown tools copied just before would be
    // deleted.
    AppendClones(tools, m_hideTools, false);
}

CGETool* CGEToolManager::FindTool(const CLQGUID& toolId) const
{
    if (CGETool* tool = m_showTools.FindTool(toolId))
        return tool;
    return m_hideTools.FindTool(toolId);
}

// Takes a command identifier, which the lists turn into an index by subtracting the start of the
// range. If a shown and a hidden tool have the same index, the shown one is found.
CGETool* CGEToolManager::FindTool(unsigned int cmdId) const
{
    if (CGETool* tool = m_showTools.FindTool(cmdId))
        return tool;
    return m_hideTools.FindTool(cmdId);
}

// Returns one more than the highest index in either list, or 0 when no tool has an index. Shown
// tools 0 and 3 with hidden tool 5 give 6. Tools still without an index are passed over.
int CGEToolManager::CheckValid()
{
    unsigned int next = 0;
    for (const CGEToolPtrArray* list : {&m_showTools, &m_hideTools})
        for (const CGETool* tool : *list)
            if (tool && tool->GetID() != CGETool::kNoIndex && tool->GetID() + 1 > next)
                next = tool->GetID() + 1;
    return static_cast<int>(next);
}

// Fills gaps, unlike CheckValid: for shown tools 0 and 3 and hidden tool 5 it answers 1, not 6.
unsigned int CGEToolManager::LowestIndexOfBoth() const { return m_showTools.GetFreeIndex(&m_hideTools); }

void CGEToolManager::InitializeBuiltIn()
{
    if (!m_traits)
        return;
    m_toolType = m_traits->type;
    for (std::size_t i = 0; i < m_traits->rowCount; ++i) {
        const GEBuiltInTool& row = m_traits->rows[i];
        // A second start keeps the tools it finds: each kind is listed once.
        if (m_showTools.FindTool(CLQGUID(row.kind)) || m_hideTools.FindTool(CLQGUID(row.kind)))
            continue;
        auto tool = std::make_unique<CGETool>(row.index, CLQGUID(row.kind), this, m_toolType);
        // The range is tested here because AddTool tests it just for tools without an index, and
        // this one already has the index of its row.
        if (FitsRange(row.index) && (row.shown ? m_showTools : m_hideTools).AddTool(tool.get()) >= 0)
            tool.release();
        else
            ReportSkippedTool(*tool);
    }
}

// Adds the built-in kinds that neither list has, for example after reading a file that lacks some
// of them. With a table the result is 1; without one it is the next index from the base form.
int CGEToolManager::CheckValidBuiltIn()
{
    // Without a table (part programs) the base form.
    if (!m_traits || m_traits->rowCount == 0)
        return CGEToolManager::CheckValid();
    // New tools are numbered after the highest index in use, so they cannot take the command of a
    // tool already listed. If the highest is 7, the first missing kind gets 8 and the second 9.
    auto next = static_cast<unsigned int>(CGEToolManager::CheckValid());
    for (std::size_t i = 0; i < m_traits->rowCount; ++i) {
        const GEBuiltInTool& row = m_traits->rows[i];
        const CLQGUID kind(row.kind);
        if (m_showTools.FindTool(kind) || m_hideTools.FindTool(kind))
            continue;
        auto tool = std::make_unique<CGETool>(next, kind, this, m_traits->type);
        if (FitsRange(next) && (row.shown ? m_showTools : m_hideTools).AddTool(tool.get()) >= 0) {
            tool.release();
            // Advances after a successful add alone. Once the range is used up, `next` stays past
            // its end and each further missing kind is reported as well.
            ++next;
        } else {
            ReportSkippedTool(*tool);
        }
    }
    return 1;
}

// --- files ---------------------------------------------------------------------------------------------

CString CGEToolManager::DefaultPath() const
{
    // The empty string stands for no default file; the functions that take a path return 0 for it.
    return m_traits ? LQF_GetGlobalAppInfo().GetToolPath(1) + m_traits->fileName : CString();
}

void CGEToolManager::ReplaceList(CGEToolPtrArray& list, CGEToolPtrArray& with) { takeTools(list, with); }

// A null element returns 0 with the tools untouched. From then on the old tools are gone, whatever
// the element contains. The type is read through an int because Write stores it as one, and it
// keeps its value when the attribute is absent.
int CGEToolManager::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    RemoveAll();
    int type = m_toolType;
    if (ReadArchiveAttribute(element, "Tool Type", type))
        m_toolType = static_cast<GEToolType>(type);
    // Into temporaries, so a list element that is absent leaves that list as it was.
    for (auto [name, list] : {std::pair{"Show Tools", &m_showTools}, std::pair{"Hide Tools", &m_hideTools}}) {
        CGEToolPtrArray read;
        read.SetToolManager(this);
        // ReplaceList takes the pointers out of `read`, so the temporary deletes nothing when it
        // goes out of scope.
        if (ReadArchiveChild(element, name, read))
            ReplaceList(*list, read);
    }
    CheckValid();
    return 1;
}

int CGEToolManager::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    WriteArchiveAttribute(element, "Tool Type", static_cast<int>(m_toolType));
    WriteArchiveChild(element, "Show Tools", m_showTools);
    WriteArchiveChild(element, "Hide Tools", m_hideTools);
    return 1;
}

// Reads from the child named in the traits rather than from the parent itself. It returns 0, with
// the tools kept, when the parent, the traits or that child is missing.
int CGEToolManager::ReadOwnElement(CLQArchiveElement* parent)
{
    CLQArchiveElement* own = parent && m_traits ? parent->GetChild(m_traits->elementName) : nullptr;
    return own ? CGEToolManager::Read(own) : 0;
}

int CGEToolManager::WriteOwnElement(CLQArchiveElement* parent)
{
    CLQArchiveElement* own = parent && m_traits ? parent->AddChild(m_traits->elementName) : nullptr;
    return own ? CGEToolManager::Write(own) : 0;
}

int CGEToolManager::Read(const CString& path)
{
    if (path.IsEmpty())
        return 0;
    CLQArchiveManager archive;
    if (!archive.ReadWhole(path))
        return 0;
    // The element belongs to the local archive, so it must be read before this function returns. A
    // null root gives 0 before any tool is removed.
    return Read(archive.GetRootElement(kRoot));
}

// An empty name selects the default file. That choice also decides what happens on failure: a file
// the caller named is left alone, while an unreadable default file is renamed.
int CGEToolManager::ReadFile(const CString& given)
{
    const bool useDefault = given.IsEmpty();
    const CString path = useDefault ? DefaultPath() : given;
    if (path.IsEmpty())
        return 0;
    CLQArchiveManager archive;
    int read = 0;
    if (archive.ReadWhole(path)) {
        CLQArchiveElement* root = archive.GetRootElement(kRoot);
        // The child is looked up first because reading may begin by emptying the lists. A file
        // without it counts as not read.
        read = root && root->GetChild(m_traits->elementName) ? Read(root) : 0;
    }
    std::error_code error;
    const std::filesystem::path file(static_cast<LPCSTR>(path));
    // symlink_status does not follow links, so a symbolic link is not renamed, and a file that
    // does not exist brings no message. The error_code forms report failure without throwing.
    if (!read && useDefault &&
        std::filesystem::is_regular_file(std::filesystem::symlink_status(file, error))) {
        // The user's palette: kept aside before the caller falls back to the built-in tools, so the
        // write at shutdown does not silently replace it.
        std::filesystem::path damaged = file;
        // += joins the text to the file name, so "a.xml" becomes "a.xml.damaged" in the same
        // folder; /= would name an entry below it.
        damaged += ".damaged";
        std::filesystem::rename(file, damaged, error);
        CString text;
        text.Format("The tool file \"%s\" cannot be read; it was kept as \"%s\".", static_cast<LPCSTR>(path),
                    damaged.string().c_str());
        report(text);
    }
    return read;
}

int CGEToolManager::Write(const CString& path)
{
    if (path.IsEmpty())
        return 0;
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement(kRoot);
    // The whole tree is built in memory first. If that fails, the function leaves before the file
    // on disk is touched.
    if (!root || !Write(root))
        return 0;
    return archive.Write(path);
}

int CGEToolManager::WriteFile(const CString& given)
{
    if (!given.IsEmpty())
        return CGEToolManager::Write(given);
    // The default file may lie in a program folder that does not exist yet, so the folder is made
    // before writing. create_directories accepts a folder that is already there.
    if (m_traits && m_traits->programFolder) {
        std::error_code error;
        std::filesystem::create_directories(
            std::string(LQF_GetGlobalAppInfo().GetToolPath(1)) + m_traits->programFolder, error);
    }
    return CGEToolManager::Write(DefaultPath());
}

// Reads just the shown tools; a hidden list in the element plays no part in a merge.
int CGEToolManager::Update(CLQArchiveElement* element, CGEToolPtrArray& tools)
{
    tools.RemoveAll();
    return ReadArchiveChild(element, "Show Tools", tools);
}

// Merges the file's shown tools into this palette. A tool whose kind is already shown or hidden is
// passed over, so the user's own copy and its place stay. The result is 1 once the file was read,
// even when no tool was added.
int CGEToolManager::Update(const CString& path)
{
    if (path.IsEmpty())
        return 0;
    CLQArchiveManager archive;
    if (!archive.ReadWhole(path))
        return 0;
    CLQArchiveElement* root = archive.GetRootElement(kRoot);
    if (!root)
        return 0;
    CGEToolPtrArray merged;
    if (!Update(root, merged))
        return 0;
    for (const CGETool* tool : merged) {
        if (!tool || FindTool(tool->GetToolID()))
            continue;
        // The next index free in both lists, so a merged tool never shares a hidden tool's identifier.
        std::unique_ptr<CGETool> clone(tool->GetClone());
        clone->SetToolManager(this);
        // The index from the file is replaced, as it may be taken here. Because the clone then has
        // an index, AddTool no longer checks the range, and the test below does so. Each accepted
        // tool is seen by FindTool in the next pass, so a kind repeated in the file is added once.
        clone->SetID(LowestIndexOfBoth());
        if (FitsRange(clone->GetID()) && m_showTools.AddTool(clone.get()) >= 0)
            clone.release();
        else
            ReportSkippedTool(*clone);
    }
    return 1;
}

// --- the tool of any kind ------------------------------------------------------------------------------

CGETool* CGEToolManager::GetTool(const CLQGUID& toolId)
{
    if (CGEHelper::IsAlignToolCommand(toolId))
        return GetGEAlignToolManager().FindTool(toolId);
    if (CGEHelper::IsConstructToolCommand(toolId))
        return GetGEConstructToolManager().FindTool(toolId);
    if (CGEHelper::IsRelationToolCommand(toolId))
        return GetGERelationToolManager().FindTool(toolId);
    if (CGEHelper::IsTemplateToolCommand(toolId))
        return GetGETemplateProgramToolManager().FindTool(toolId);
    // Program tools have no test of their kind here, so both managers are searched in turn and a
    // measure program is preferred to a part program. Null means that neither knows the
    // identifier.
    if (CGETool* tool = GetGEMeasureProgramToolManager().FindTool(toolId))
        return tool;
    return GetGEPartProgramToolManager().FindTool(toolId);
}
