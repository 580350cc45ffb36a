/*
 * Keeps the default programs of the measure, part and template palettes: a program object for each
 * palette tool whose program can be read or made, stored in a file named after the tool's
 * identifier. Load empties the manager, connects the tool manager of the derived class and walks
 * its shown and hidden tools; Save writes back the programs marked as modified. The two image
 * lists follow the order of m_programs, so a program's index also serves for its icon. The derived
 * classes add a folder, a change message and a tool manager, and are reached as shared instances
 * through the accessor functions at the end.
 */
#include <gaugeengine/CGEProgramManager.h>

#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGEPartProgram.h>
#include <gaugeengine/CGEPartProgramToolManager.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGETemplateProgramToolManager.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/CGEToolPtrArray.h>
#include <gaugeengine/GEMessages.h>

#include "GEProgramSupport.h"

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>

#include <win32/Message.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

// 24-bit colour with mask, as the tool pictures.
constexpr UINT kColor24Mask = 0x0018 | ILC_MASK;

void freeProgram(CGEProgramBase* program)
{
    program->RemoveAll();
    delete program;
}

// The error_code overload does not throw; a path that cannot be queried counts as not existing.
bool exists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// Puts a line break before each name, so the result can follow a heading directly: the names A and
// B give "\nA\nB", and an empty array gives an empty text.
CString listed(const CLQStringArray& names)
{
    CString text;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        text += CString("\n") + names[i];
    return text;
}

} // namespace

CGEProgramManager::CGEProgramManager(const char* folder, UINT changeMessage)
    : m_folder(folder), m_message(changeMessage)
{
}

CGEProgramManager::~CGEProgramManager() = default;

CString CGEProgramManager::DefaultPath() const { return LQF_GetGlobalAppInfo().GetToolPath(1) + m_folder; }

// Clears m_toolManager as well, so it has to be connected again before the tools can be walked.
// The image lists stay away until GetImageList or CreateImageList builds them.
void CGEProgramManager::RemoveAll()
{
    m_programs.DeleteAll();
    m_small.DeleteImageList();
    m_large.DeleteImageList();
    m_toolManager = nullptr;
}

// The window is remembered as well as passed on, because programs loaded or added later take it
// from m_receiver.
void CGEProgramManager::SetMSGReceiveHWND(HWND wnd)
{
    m_receiver = wnd;
    for (INT_PTR i = 0; i < m_programs.GetSize(); ++i)
        m_programs[i]->SetMSGReceiveHWND(wnd);
}

CGEProgramBase* CGEProgramManager::GetDefaultProgram(int index) const
{
    return index >= 0 && index < m_programs.GetSize() ? m_programs[index] : nullptr;
}

CGEProgramBase* CGEProgramManager::GetDefaultProgram(const CLQGUID& programId) const
{
    const int index = GetIconIndex(programId);
    return index >= 0 ? m_programs[index] : nullptr;
}

// Returns -1 when no program matches; with duplicates the first one wins. The position is also the
// image index, since CreateImageList adds the pictures in array order.
int CGEProgramManager::GetIconIndex(const CLQGUID& programId) const
{
    for (INT_PTR i = 0; i < m_programs.GetSize(); ++i)
        if (m_programs[i]->GetProgramID() == programId)
            return static_cast<int>(i);
    return -1;
}

// Hands the caller a separate copy that is not entered in m_programs, or null when no default
// program has this identifier.
CGEProgramBase* CGEProgramManager::CreateProgram(const CLQGUID& programId)
{
    CGEProgramBase* found = GetDefaultProgram(programId);
    if (!found)
        return nullptr;
    CGEProgramBase* program = found->GetClone();
    // The copy gets an identifier of its own, so it can be told from the default program it came
    // from. UpdateObjectsID follows once the new one is in place.
    program->SetID(CLQGUID(1));
    program->UpdateObjectsID();
    return program;
}

// Enters the object itself, not a copy, so the caller must not delete it afterwards. Null is
// ignored.
void CGEProgramManager::AddNewProgram(CGEProgramBase* program)
{
    if (!program)
        return;
    program->SetMSGReceiveHWND(m_receiver);
    m_programs.Add(program);
    program->CollectMeasures();
    // Rebuilt before the message goes out: SendMessage returns after the receiver has handled it,
    // and a receiver that asks for icons meanwhile must find the new one.
    CreateImageList();
    if (m_receiver)
        ::SendMessage(m_receiver, m_message, 0, 0);
}

// Looks for the object's own identifier, not the program identifier that GetIconIndex compares. An
// unknown one changes nothing.
void CGEProgramManager::DeleteProgram(const CLQGUID& id)
{
    for (INT_PTR i = 0; i < m_programs.GetSize(); ++i)
        if (m_programs[i]->GetID() == id) {
            CGEProgramBase* program = m_programs[i];
            // Taken out of the array first, so that no dangling pointer stays in it once the
            // program is freed.
            m_programs.RemoveAt(i);
            freeProgram(program);
            return;
        }
}

// Carries the content of a program over to the default program with the same program identifier.
// Returns 0 for null or when there is no such default program.
int CGEProgramManager::UpdateDefaultProgramInfo(CGEProgramBase* program)
{
    if (!program)
        return 0;
    CGEProgramBase* found = GetDefaultProgram(program->GetProgramID());
    if (!found)
        return 0;
    // The argument may be the default object itself; then there is nothing to copy and it is just
    // marked.
    if (found != program) {
        // Kept across the assignment, so the default object can still be found under its own
        // identifier by DeleteProgram.
        const CLQGUID own = found->GetID();
        *found = *program;
        found->SetID(own);
        found->SetMSGReceiveHWND(m_receiver);
    }
    // Save skips programs without this mark.
    found->SetModified(1);
    return 1;
}

// Fills both lists in one pass over m_programs, so the same index selects the large and the small
// picture of a program.
int CGEProgramManager::CreateImageList()
{
    m_small.DeleteImageList();
    m_large.DeleteImageList();
    m_small.Create(16, 16, kColor24Mask, 0, 1);
    m_large.Create(32, 32, kColor24Mask, 0, 1);
    for (INT_PTR i = 0; i < m_programs.GetSize(); ++i) {
        m_programs[i]->GetProgramTool().AddToImageList(m_large, 1);
        m_programs[i]->GetProgramTool().AddToImageList(m_small, 0);
    }
    return 1;
}

CImageList& CGEProgramManager::GetImageList(int large)
{
    int cx = 0;
    int cy = 0;
    // GetIconSize fails on a list that has not been created, as after RemoveAll or Load, so the
    // icons are built at the first request. The sizes themselves are not used.
    if (!m_small.GetIconSize(&cx, &cy) || !m_large.GetIconSize(&cx, &cy))
        CreateImageList();
    return large ? m_large : m_small;
}

int CGEProgramManager::Load(CString path)
{
    if (path.IsEmpty())
        path = DefaultPath();
    RemoveAll();
    // Has to come after RemoveAll, which resets the pointer to null.
    ConnectToolManager();
    m_unread.RemoveAll();
    if (!m_toolManager)
        return 1;
    CLQStringArray damaged, missing;
    std::vector<CLQGUID> hide;
    Load(m_toolManager->GetShowTools(), path, &damaged, &missing, &hide);
    // Without a list for missing files, a hidden tool that lacks its file is neither reported nor
    // moved, though its path still goes into m_unread if the tool is not built in.
    Load(m_toolManager->GetHideTools(), path, &damaged, nullptr, nullptr);
    // Done after both passes: the lists do not change while they are walked, and a tool just
    // hidden is not tried a second time among the hidden ones.
    HideTools(hide);
    CString text;
    if (damaged.GetSize() > 0)
        text += CString("These program files could not be read and were left as they are:") + listed(damaged);
    if (missing.GetSize() > 0) {
        if (!text.IsEmpty())
            text += "\n\n";
        text +=
            CString("These program tools have no program file and cannot run; they were moved to the hidden "
                    "tools until their files are back:") +
            listed(missing);
    }
    if (!text.IsEmpty())
        geprogram::ShowText(text);
    return 1;
}

// Passes no lists, so unreadable files show up in m_unread alone and no tool is hidden. The
// programs are added to those already held.
int CGEProgramManager::Load(CGEToolPtrArray& tools, CString path)
{
    return Load(tools, path, nullptr, nullptr, nullptr);
}

int CGEProgramManager::Load(CGEToolPtrArray& tools, CString path, CLQStringArray* damaged,
                            CLQStringArray* missing, std::vector<CLQGUID>* hide)
{
    const bool part = m_toolManager && m_toolManager->GetToolType() == GETOOL_PART_PROGRAM;
    for (INT_PTR i = 0; i < tools.GetSize(); ++i) {
        CGETool* tool = tools[i];
        if (!tool)
            continue;
        const CLQGUID id = tool->GetToolID();
        // The identifier is appended directly, so path must end in a separator. Read gets the name
        // without an extension; the .dat form below serves the checks and messages.
        const CString base = path + id.ToString();
        CGEProgramBase* program = part ? new CGEPartProgram : new CGEProgramBase;
        if (!program->Read(base)) {
            const std::string file = std::string(base) + ".dat";
            const bool builtIn = CGEMeasureProgramToolManager::IsBuiltInMeasureProgram(id);
            const bool present = exists(file);
            // A built-in program without a file (every first start) is simply made anew. A shown tool
            // without its file is reported once and hidden, so the next start does not report it again.
            if (present || !builtIn) {
                m_unread.Add(CString(file.c_str()));
                if (present && damaged)
                    damaged->Add(CString(file.c_str()));
                if (!present && missing)
                    missing->Add(tool->GetName() + " (" + file.c_str() + ")");
                if (!present && hide)
                    hide->push_back(id);
            }
            if (!builtIn) {
                // Its file stays untouched and the tool in its palette's lists.
                freeProgram(program);
                continue;
            }
            // Moves the unreadable file of a built-in tool aside, from X.dat to X.dat.damaged, so
            // that saving the new default program does not write over it. A failing rename is
            // ignored.
            if (exists(file)) {
                std::error_code error;
                std::filesystem::rename(file, file + ".damaged", error);
            }
            program->CreateDefaultProgram(id);
        }
        program->SetMSGReceiveHWND(m_receiver);
        m_programs.Add(program);
    }
    return 1;
}

void CGEProgramManager::HideTools(const std::vector<CLQGUID>& ids)
{
    if (ids.empty() || !m_toolManager)
        return;
    CGEToolPtrArray shown, hidden;
    m_toolManager->GetShowTools(shown);
    m_toolManager->GetHideTools(hidden);
    // Runs backwards because RemoveAt shifts the later entries down. The tools therefore arrive in
    // reverse: if A and C of A, B, C are to be hidden, the hidden list gains C and then A.
    for (INT_PTR i = shown.GetSize() - 1; i >= 0; --i) {
        CGETool* tool = shown.GetAt(i);
        if (!tool || std::find(ids.begin(), ids.end(), tool->GetToolID()) == ids.end())
            continue;
        shown.RemoveAt(i);
        // Indexes are unique across both lists, so the tool keeps its own.
        hidden.InsertTool(static_cast<int>(hidden.GetSize()), tool);
    }
    m_toolManager->SetShowTools(shown);
    m_toolManager->SetHideTools(hidden);
}

// Returns 1 when no write failed, which includes having nothing to write, and 0 after showing the
// list of failed files. One failure does not stop the remaining programs from being written.
int CGEProgramManager::Save(CString path)
{
    // The folder is created for the default path alone; a path given by the caller is taken as it
    // is.
    if (path.IsEmpty()) {
        path = DefaultPath();
        std::error_code error;
        std::filesystem::create_directories(std::string(path), error);
    }
    m_unsaved.RemoveAll();
    for (INT_PTR i = 0; i < m_programs.GetSize(); ++i) {
        CGEProgramBase* program = m_programs[i];
        if (!program->IsModified())
            continue;
        const CString base = path + program->GetProgramID().ToString();
        if (!program->Write(base))
            m_unsaved.Add(base + ".dat");
    }
    if (m_unsaved.GetSize() == 0)
        return 1;
    geprogram::ShowText(CString("These programs could not be saved; their files were left as they were:") +
                        listed(m_unsaved));
    return 0;
}

CGEMeasureProgramManager::CGEMeasureProgramManager()
    : CGEProgramManager("Measure/", GEMSG_MEASUREPROGRAMS_CHANGED)
{
    CGEMeasureProgramManager::RemoveAll();
}
// The programs and image lists are released here, since the base destructor is defaulted and does
// not call RemoveAll.
CGEMeasureProgramManager::~CGEMeasureProgramManager() { CGEProgramManager::RemoveAll(); }
void CGEMeasureProgramManager::ConnectToolManager() { m_toolManager = &GetGEMeasureProgramToolManager(); }

CGEPartProgramManager::CGEPartProgramManager() : CGEProgramManager("Part/", GEMSG_PARTPROGRAMS_CHANGED)
{
    CGEPartProgramManager::RemoveAll();
}
CGEPartProgramManager::~CGEPartProgramManager() { CGEProgramManager::RemoveAll(); }
void CGEPartProgramManager::ConnectToolManager() { m_toolManager = &GetGEPartProgramToolManager(); }

CGETemplateProgramManager::CGETemplateProgramManager()
    : CGEProgramManager("Template/", GEMSG_TEMPLATEPROGRAMS_CHANGED)
{
    CGETemplateProgramManager::RemoveAll();
}
CGETemplateProgramManager::~CGETemplateProgramManager() { CGEProgramManager::RemoveAll(); }
void CGETemplateProgramManager::ConnectToolManager() { m_toolManager = &GetGETemplateProgramToolManager(); }

CGEMeasureProgramManager& GetGEMeasureProgramManager()
{
    // Built at the first call and shared from then on; the language runs this initialisation once
    // even when several threads arrive together.
    static CGEMeasureProgramManager manager;
    return manager;
}

CGEPartProgramManager& GetGEPartProgramManager()
{
    static CGEPartProgramManager manager;
    return manager;
}

CGETemplateProgramManager& GetGETemplateProgramManager()
{
    static CGETemplateProgramManager manager;
    return manager;
}
