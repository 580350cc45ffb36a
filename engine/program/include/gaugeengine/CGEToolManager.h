#pragma once
// The tools of one palette: the shown tools (offered, in palette order) and the hidden ones (known, not
// offered), all of the manager's tool type, with the command-identifier range that turns a tool's index
// into its window command identifier. The manager owns the tools of both lists. Tool file: root "Tool
// Manager", a child named after the manager with "Tool Type" (int), "Show Tools" and "Hide Tools" (tool
// lists); the range is not stored.
//
// While a range is set (anything but 0 to 0) no tool gets an index at or past its size: such a tool is
// left out and reported through the error receiver, so every tool's command identifier lies in the range.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEToolPtrArray.h>
#include <gaugeengine/GEToolType.h>
#include <gaugeengine/LQRange.h>

#include <mfc/CString.h>
#include <win32/Types.h>
#include <win32/Uuid.h>

#include <cstddef>

class CGETool;
class CLQArchiveElement;
class CLQGUID;

// One row of a built-in tool table.
struct GEBuiltInTool
{
    unsigned int index;
    GUID kind;
    bool shown;
    UINT stringId;
    UINT bitmapId;
};

// What a concrete manager adds to the base: its names, message and built-in table.
struct GEToolManagerTraits
{
    GEToolType type;
    const char* fileName;
    const char* elementName;
    UINT changeMessage;
    const GEBuiltInTool* rows;
    std::size_t rowCount;
    // The program folder below the tools folder that writing the default file makes sure of, or null.
    const char* programFolder;
};

class GAUGEENGINE_EXPORT CGEToolManager
{
public:
    explicit CGEToolManager(GEToolType type = GETOOL_NONE);
    CGEToolManager(const CGEToolManager&) = delete;
    CGEToolManager& operator=(const CGEToolManager&) = delete;
    virtual ~CGEToolManager();

    // The base clears the receiver and the tool type and owns both lists again; concrete managers add
    // their built-in tools.
    virtual void Initialize();
    // Deletes the tools of both lists (the concrete managers' form does nothing).
    virtual void RemoveAll();
    // Replaces the shown, respectively the hidden, tools by clones of the list's (the caller keeps it);
    // the manager's own lists change nothing.
    virtual void SetShowTools(CGEToolPtrArray& tools);
    virtual void SetHideTools(CGEToolPtrArray& tools);
    // The base answers the next free index (one more than the largest of both lists, 0 when empty);
    // concrete managers with a built-in table add the rows neither list holds and answer 1.
    virtual int CheckValid();
    // A tool file: 1 on success, 0 on failure with both lists as they were.
    virtual int Read(const CString& path);
    // The manager's element: "Tool Type" and the two lists, then CheckValid.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(const CString& path);
    virtual int Write(CLQArchiveElement* element);
    // Merges the shown tools of another tool file whose ids neither list holds: 1, or 0 when it cannot.
    virtual int Update(const CString& path);
    // Reads the "Show Tools" of the element into `tools`: 1, 0 when absent.
    virtual int Update(CLQArchiveElement* element, CGEToolPtrArray& tools);

    void SetCmdIDRange(LQRange<unsigned int> range) { m_range = range; }
    LQRange<unsigned int> GetCmdIDRange() const { return m_range; }
    bool IsCmdIDInRange(unsigned int id) const { return m_range.Contains(id); }
    bool HasCmdIDRange() const { return m_range.first != 0 || m_range.last != 0; }
    // Whether a tool of this index has a command identifier in the range (always without a range).
    bool FitsRange(unsigned int index) const;

    void SetMSGReceiveHWND(HWND receiver) { m_receiver = receiver; }
    HWND GetMSGReceiveHWND() const { return m_receiver; }
    GEToolType GetToolType() const { return m_toolType; }
    void SetToolType(GEToolType type) { m_toolType = type; }

    CGEToolPtrArray& GetShowTools() { return m_showTools; }
    CGEToolPtrArray& GetHideTools() { return m_hideTools; }
    int GetShowToolCount() const { return static_cast<int>(m_showTools.GetSize()); }
    int GetHideToolCount() const { return static_cast<int>(m_hideTools.GetSize()); }
    // Clones the caller owns, in list order (shown then hidden for all), this manager named as owner.
    void GetShowTools(CGEToolPtrArray& tools);
    void GetHideTools(CGEToolPtrArray& tools);
    void GetAllTools(CGEToolPtrArray& tools);

    // The first tool among the shown tools, else among the hidden ones, else null; the manager keeps it.
    CGETool* FindTool(const CLQGUID& toolId) const;
    CGETool* FindTool(unsigned int cmdId) const;

    // The tool of a kind id from the manager its kind belongs to; null for input tools and unknown ids.
    static CGETool* GetTool(const CLQGUID& toolId);
    // Tells the error receiver that a tool was left out because its index lies past the range.
    static void ReportSkippedTool(const CGETool& tool);

protected:
    CGEToolManager(const GEToolManagerTraits& traits);

    // The concrete managers' overrides, driven by their traits.
    void InitializeBuiltIn();
    int CheckValidBuiltIn();
    void SetShowToolsAndTell(CGEToolPtrArray& tools);
    int ReadFile(const CString& path);
    int ReadOwnElement(CLQArchiveElement* parent);
    int WriteFile(const CString& path);
    int WriteOwnElement(CLQArchiveElement* parent);
    CString DefaultPath() const;

private:
    // Clones of `from` into `to` (emptied first); clones past the range are left out and reported.
    void CloneInto(CGEToolPtrArray& to, const CGEToolPtrArray& from);
    void AppendClones(CGEToolPtrArray& tools, const CGEToolPtrArray& from, bool empty);
    void ReplaceList(CGEToolPtrArray& list, CGEToolPtrArray& with);
    unsigned int LowestIndexOfBoth() const;

    HWND m_receiver = nullptr;
    LQRange<unsigned int> m_range;
    GEToolType m_toolType;
    CGEToolPtrArray m_showTools;
    CGEToolPtrArray m_hideTools;
    const GEToolManagerTraits* m_traits = nullptr;
};
