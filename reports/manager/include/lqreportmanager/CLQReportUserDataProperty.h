#pragma once
// The user data that travels with a report setting: the user-data rows, the template and script paths of
// the basic and the user report, and (at run time only) the user report columns.
// Index arguments of the row and field accessors must lie in 0..count-1, else CInvalidArgException.

#include <lqreportmanager/lqreportmanager_export.h>

#include <lqreportmanager/CLQInfoColumnItem.h>
#include <lqreportmanager/CLQInfoItem.h>
#include <lqreportmanager/LQReportTypes.h>

#include <mfc/CArray.h>
#include <mfc/CString.h>

class CLQArchiveElement;

class LQREPORTMANAGER_EXPORT CLQReportUserDataProperty
{
public:
    CLQReportUserDataProperty() { Initialize(); }
    CLQReportUserDataProperty(const CLQReportUserDataProperty& other) { *this = other; }
    virtual ~CLQReportUserDataProperty() = default;

    // No rows, no columns, report type 1, empty paths.
    virtual void Initialize();
    virtual void RemoveAll();
    // Rows, report type, the four paths and the columns (not the decimal size).
    virtual CLQReportUserDataProperty& operator=(const CLQReportUserDataProperty& other);
    // Rows exactly, the report type, and the four paths ignoring case.
    virtual bool operator==(const CLQReportUserDataProperty& other) const;
    virtual bool operator!=(const CLQReportUserDataProperty& other) const { return !(*this == other); }
    // Owned by the caller.
    virtual CLQReportUserDataProperty* GetClone() const;
    // The "Report Property" child of `parent`. Rows read replace the held ones; a child without rows keeps
    // them. Both return 1 (a read without that child changes nothing); 0 for a null parent.
    virtual int Read(const CLQArchiveElement* parent);
    virtual int Write(CLQArchiveElement* parent) const;

    int GetDecimalSize() const { return m_nDecimalSize; }
    void SetDecimalSize(int size) { m_nDecimalSize = size; }
    CString GetUserTemplatePath() const { return m_strUserTemplatePath; }
    void SetUserTemplatePath(const CString& path) { m_strUserTemplatePath = path; }
    CString GetUserScriptPath() const { return m_strUserScriptPath; }
    void SetUserScriptPath(const CString& path) { m_strUserScriptPath = path; }
    CString GetBasicTemplatePath() const { return m_strBasicTemplatePath; }
    void SetBasicTemplatePath(const CString& path) { m_strBasicTemplatePath = path; }
    CString GetBasicScriptPath() const { return m_strBasicScriptPath; }
    void SetBasicScriptPath(const CString& path) { m_strBasicScriptPath = path; }
    LQReportType GetReportType() const { return m_nReportType; }
    void SetReportType(LQReportType type) { m_nReportType = type; }
    // The basic path for type 0, the user path for type 1; other types: empty, and the setters do nothing.
    CString GetTemplatePath() const;
    CString GetScriptPath() const;
    void SetTemplatePath(const CString& path);
    void SetScriptPath(const CString& path);

    int GetCount() const { return static_cast<int>(m_arrItems.GetSize()); }
    int Add(const CLQInfoItem& item) { return static_cast<int>(m_arrItems.Add(item)); }
    void RemoveAt(int i) { m_arrItems.RemoveAt(i); }
    void SetAt(int i, const CLQInfoItem& item) { m_arrItems.SetAt(i, item); }
    CLQInfoItem& GetAt(int i) { return m_arrItems.GetAt(i); }
    const CLQInfoItem& GetAt(int i) const { return m_arrItems.GetAt(i); }
    void Exchange(int i, int j);
    int GetVisibleItemCount() const;

    CString GetFieldName(int i) const { return GetAt(i).GetName(); }
    void SetFieldName(int i, const CString& name) { GetAt(i).SetName(name); }
    CString GetFieldContents(int i) const { return GetAt(i).GetContents(); }
    void SetFieldContents(int i, const CString& contents) { GetAt(i).SetContents(contents); }
    int IsFieldVisible(int i) const { return GetAt(i).IsVisible(); }
    void SetFieldVisible(int i, int visible) { GetAt(i).SetVisible(visible); }
    LQInfoItemType GetFieldType(int i) const { return GetAt(i).GetType(); }
    void SetFieldType(int i, LQInfoItemType type) { GetAt(i).SetType(type); }

    // Empty text, or 0 from the setters, when i is not a row index.
    CString GetUserDataColumnPos(int i) const;
    CString GetUserDataRowPos(int i) const;
    int SetUserDataColumnPos(int i, const CString& column);
    int SetUserDataRowPos(int i, const CString& row);

    // First row of that type; first row of type 7 with exactly that name; visible flag of the first row of
    // that name. Empty text or 0 when none matches.
    CString GetFieldContentsOfType(LQInfoItemType type) const;
    CString GetUserFieldContents(const CString& name) const;
    int IsFieldVisible(const CString& name) const;

    void AddUserReportColumn(const CLQInfoColumnItem& column) { m_arrColumns.Add(column); }
    int GetUserReportColumnCount() const { return static_cast<int>(m_arrColumns.GetSize()); }
    // Index member of the first match (the name ignoring case), -1 when none matches.
    int FindUserReportColumn(const CString& name) const;
    int FindUserReportIndexColumn() const { return FindColumnOfType(LQINFOCOLUMN_INDEX); }
    int FindUserReportCheckColumn() const { return FindColumnOfType(LQINFOCOLUMN_CHECK); }

private:
    int FindColumnOfType(LQInfoColumnType type) const;

    int m_nDecimalSize = 0;
    CString m_strUserTemplatePath;
    CString m_strUserScriptPath;
    CString m_strBasicTemplatePath;
    CString m_strBasicScriptPath;
    LQReportType m_nReportType = LQREPORTTYPE_USER;
    CArray<CLQInfoItem> m_arrItems;
    CArray<CLQInfoColumnItem> m_arrColumns;
};
