#pragma once
// The process-wide set of report settings, one ".rpt" file each in the document folder's "Report/"
// folder (the program folder's is read when that one holds none), the current setting, remembered in
// "ActiveProperty.cfg", and the setting used last, remembered in the registry.
//
// File names: the first setting (in order) whose name is a plain file name not yet taken, ignoring case,
// writes "<name>.rpt"; any other writes "<identifier>.rpt" and keeps its name inside the file. A ".rpt"
// file that does not read as a setting is left out, left in place and never removed by a save.

#include <lqreportmanager/lqreportmanager_export.h>

#include <lqreportmanager/CLQReportSettingProperty.h>

#include <lqdata/CLQGUID.h>

#include <mfc/CString.h>

#include <map>
#include <string>
#include <vector>

class LQREPORTMANAGER_EXPORT CLQReportPropertyManager
{
public:
    enum LQReportType : int
    {
        LQREPORT_NORMAL = 0,
        LQREPORT_HARDNESS = 1
    };

    static constexpr const char* kActiveFileName = "ActiveProperty.cfg";
    static constexpr int kMaxNameBytes = 200;

    CLQReportPropertyManager();
    CLQReportPropertyManager(const CLQReportPropertyManager&) = delete;
    CLQReportPropertyManager& operator=(const CLQReportPropertyManager&) = delete;
    // When it has read a folder: marks the files, writes every setting (DeleteAllPropertyFiles, Write),
    // then frees the settings.
    ~CLQReportPropertyManager();

    // Sets the report type and reads the document folder's settings.
    void Initialize(LQReportType type);
    // Appends the settings of the document (nonzero) or program (0) report folder; a document folder
    // without settings reads the program folder's. Takes the folder's current identifier when its
    // "ActiveProperty.cfg" holds one. Returns the number of settings held.
    int Read(int documentFolder);
    // Writes every setting into the document folder's report folder and the current identifier, when not
    // null, into "ActiveProperty.cfg". Only when every write succeeded are the marked files and the
    // settings' earlier files that nothing was written to removed; 0 when any write failed (nothing
    // removed then, the marks stay for the next save).
    int Write();
    // Marks every ".rpt" file of the document folder's report folder that reads as a setting for removal
    // by the next successful Write; returns how many are marked.
    int DeleteAllPropertyFiles();

    int GetPropertyCount() const { return static_cast<int>(m_settings.size()); }
    int GetVisiblePropertyCount() const;
    CLQReportSettingProperty* GetReportProperty(int i) const;
    CLQReportSettingProperty* GetReportProperty(const CLQGUID& id) const;
    void SetCurrentProperty(const CLQGUID& id) { m_currentID = id; }
    void SetCurrentProperty(const CLQReportSettingProperty* setting);
    CLQReportSettingProperty* GetCurrentProperty() const { return GetReportProperty(m_currentID); }
    const CLQGUID& GetCurrentPropertyID() const { return m_currentID; }
    void SetReportType(LQReportType type) { m_reportType = type; }
    LQReportType GetReportType() const { return m_reportType; }

    // Takes ownership; a null pointer is not added. Returns the new index (the count for null).
    int AddProperty(CLQReportSettingProperty* setting);
    // Trashes the setting's file, frees it and returns the new count; 0 for an index out of range, the
    // unchanged count for a null entry or a pointer not held.
    int DeleteProperty(int i);
    int DeleteProperty(CLQReportSettingProperty* setting);
    // Moves the setting's own file in the document folder's report folder to the desktop trash; 0 when
    // the setting has no file there or the move failed.
    int DeletePropertyFile(const CLQReportSettingProperty* setting);

    // "Last Report Property File" below "<root>\ReportProperty Window\ReportSetting".
    int SaveLastPropertyName(const CLQReportSettingProperty* setting);
    // The null identifier when the key or value is missing or holds no identifier.
    CLQGUID GetLastPropertySelectedProperty() const;

    // The identifier in a current-setting file: at most 64 bytes are read and the first line must be a
    // braced identifier text. 0 (id unchanged) otherwise.
    static int ReadActivePropertyFile(const CString& path, CLQGUID& id);
    // Not empty, at most kMaxNameBytes bytes, no separator or control character, not "." or "..".
    static bool IsPlainFileName(const CString& name);
    // The file a held setting read or last wrote; empty when it has none.
    CString GetPropertyFilePath(const CLQReportSettingProperty* setting) const;

protected:
    // A new default setting of the report type, owned by the caller; null for another type.
    CLQReportSettingProperty* CreateNewReportProperty() const;

private:
    std::vector<CLQReportSettingProperty*> m_settings;
    CLQGUID m_currentID;
    LQReportType m_reportType = LQREPORT_NORMAL;
    std::map<const CLQReportSettingProperty*, std::string> m_files;
    std::vector<std::string> m_marked;
    bool m_hasRead = false;
};

LQREPORTMANAGER_EXPORT CLQReportPropertyManager& LQF_GetReportPropertyManager();
