#pragma once
// The default programs of one kind of program tool (measure, part or template programs), one file each:
// "<program folder>{PROGRAM-ID}.dat" below the tools folder, an archive with the root "Root" (see
// CGEProgramBase). Loaded at start-up, cloned when a tool starts, replaced by edited programs, saved when
// modified (atomically: a failed write leaves the old file whole).
// A file that cannot be read is reported by name and nothing is deleted: the tool stays in its palette,
// without default program; a shown tool whose file is missing is reported once and moved to the hidden
// tools (it cannot run); a built-in measure program is rebuilt in memory and its damaged file kept
// beside as "<file>.damaged". A save that fails is reported by name and the program stays modified.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEProgramBasePtrArray.h>
#include <gaugeengine/GEToolType.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/CLQStringArray.h>

#include <mfc/CImageList.h>
#include <mfc/CString.h>
#include <win32/Types.h>

#include <vector>

class CGEProgramBase;
class CGEToolManager;
class CGEToolPtrArray;

class GAUGEENGINE_EXPORT CGEProgramManager
{
public:
    CGEProgramManager(const char* folder, UINT changeMessage);
    CGEProgramManager(const CGEProgramManager&) = delete;
    virtual ~CGEProgramManager();

    // Stores this manager's tool manager.
    virtual void ConnectToolManager() = 0;
    // Frees the default programs and the image lists; disconnects the tool manager.
    virtual void RemoveAll();
    virtual int CreateImageList();
    // Empty path: the tools folder and the program folder. The shown, then the hidden tools. 1.
    virtual int Load(CString path);
    virtual int Load(CGEToolPtrArray& tools, CString path);
    // Writes the modified programs (the folder is made first for an empty path): 1, or 0 when a write
    // failed (reported).
    virtual int Save(CString path);

    void SetMSGReceiveHWND(HWND wnd);
    HWND GetMSGReceiveHWND() const { return m_receiver; }
    CGEToolManager* GetToolManager() const { return m_toolManager; }
    int GetDefaultProgramCount() const { return static_cast<int>(m_programs.GetSize()); }
    CGEProgramBase* GetDefaultProgram(int index) const;
    CGEProgramBase* GetDefaultProgram(const CLQGUID& programId) const;
    // The program's index, also its icon's index in both image lists; -1 when there is none.
    int GetIconIndex(const CLQGUID& programId) const;
    // A clone of the default program with a new own id and new object ids (the caller owns it); null
    // when there is no default program.
    CGEProgramBase* CreateProgram(const CLQGUID& programId);
    // Takes ownership; the change message follows.
    void AddNewProgram(CGEProgramBase* program);
    // By the program's own id.
    void DeleteProgram(const CLQGUID& id);
    // The default program of the same program id takes the edited program over, keeping its own id, and
    // is modified: 1, or 0 when there is none.
    int UpdateDefaultProgramInfo(CGEProgramBase* program);
    CImageList& GetImageList(int large);
    CString GetFolder() const { return m_folder; }
    UINT GetChangeMessage() const { return m_message; }
    // The file names that the last Load could not read, and that the last Save could not write.
    const CLQStringArray& GetUnreadFiles() const { return m_unread; }
    const CLQStringArray& GetUnsavedFiles() const { return m_unsaved; }

protected:
    CGEToolManager* m_toolManager = nullptr;
    CGEProgramBasePtrArray m_programs;
    CImageList m_small;
    CImageList m_large;
    CString m_folder;
    UINT m_message;
    HWND m_receiver = nullptr;

private:
    CString DefaultPath() const;
    // Reads the tools' programs; files that are damaged or missing are added to the lists given, and the
    // ids of missing ones to `hide`.
    int Load(CGEToolPtrArray& tools, CString path, CLQStringArray* damaged, CLQStringArray* missing,
             std::vector<CLQGUID>* hide);
    void HideTools(const std::vector<CLQGUID>& ids);
    CLQStringArray m_unread;
    CLQStringArray m_unsaved;
};

class GAUGEENGINE_EXPORT CGEMeasureProgramManager : public CGEProgramManager
{
public:
    CGEMeasureProgramManager();
    ~CGEMeasureProgramManager() override;
    void ConnectToolManager() override;
};

class GAUGEENGINE_EXPORT CGEPartProgramManager : public CGEProgramManager
{
public:
    CGEPartProgramManager();
    ~CGEPartProgramManager() override;
    void ConnectToolManager() override;
};

class GAUGEENGINE_EXPORT CGETemplateProgramManager : public CGEProgramManager
{
public:
    CGETemplateProgramManager();
    ~CGETemplateProgramManager() override;
    void ConnectToolManager() override;
};

// The process-wide managers; callers never free them.
GAUGEENGINE_EXPORT CGEMeasureProgramManager& GetGEMeasureProgramManager();
GAUGEENGINE_EXPORT CGEPartProgramManager& GetGEPartProgramManager();
GAUGEENGINE_EXPORT CGETemplateProgramManager& GetGETemplateProgramManager();
