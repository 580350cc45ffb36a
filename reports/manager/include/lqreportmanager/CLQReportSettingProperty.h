#pragma once
// A report setting: where and how measured results go into an Excel workbook. Each setting is one ".rpt"
// archive file (root "LQReport Property", "File Header" "LQReport Property File", the setting in the child
// "RP Property"). Derived paths use "/"; a stored folder ending in "\" counts as ending in a separator.

#include <lqreportmanager/lqreportmanager_export.h>

#include <lqreportmanager/CLQReportUserDataProperty.h>
#include <lqreportmanager/LQReportTypes.h>

#include <lqdata/CLQGUID.h>

#include <mfc/CString.h>
#include <win32/Types.h>

class CLQArchiveElement;

class LQREPORTMANAGER_EXPORT CLQReportSettingProperty
{
public:
    static constexpr const char* kFileHeader = "LQReport Property File";
    static constexpr const char* kRootName = "LQReport Property";

    CLQReportSettingProperty();
    CLQReportSettingProperty(const CLQReportSettingProperty& other);
    // A copy of everything operator= copies, under a newly created identifier.
    explicit CLQReportSettingProperty(const CLQReportSettingProperty* source);

    // Every stored member and the user data; not the measure-name flag nor the run-time paths.
    virtual CLQReportSettingProperty& operator=(const CLQReportSettingProperty& other);
    virtual bool operator==(const CLQReportSettingProperty& other) const;
    virtual bool operator!=(const CLQReportSettingProperty& other) const { return !(*this == other); }
    // A new setting assigned from this one (same identifier), owned by the caller.
    virtual CLQReportSettingProperty* GetClone() const;
    // The "RP Property" child of `parent`; 0 when there is none. A missing key keeps the member.
    virtual int Read(const CLQArchiveElement* parent);
    // Whole file: 0 when it cannot be read, has no root or another "File Header".
    virtual int Read(const CString& path);
    virtual int Write(CLQArchiveElement* parent) const;
    // Whole file, replaced atomically; 0 when it cannot be written.
    virtual int Write(const CString& path) const;
    virtual ~CLQReportSettingProperty() = default;

    // Workbook-name suffix mode 1.
    void Initialize() { m_nExcelSuffixMode = 1; }

    // Workbook mode 0: folder (a separator added to the stored folder when missing), prefix and by the
    // suffix mode the stamp "%Y%m%d-%H%M%S" (1), the file number (2) or nothing, then ".xls". Mode 1: the
    // existing workbook. Other modes: empty. The result becomes the current workbook path.
    CString GetExcelSaveBookName();
    // The current workbook path, derived first when empty.
    CString GetCurrentBookPathName();
    void SetCurrentBookPathName(const CString& path) { m_strCurrentBookPathName = path; }
    // "ExcelReport.log" beside the current workbook; empty when there is no workbook path.
    CString GetExcelLogFilePath();
    // The last existing "<folder><prefix><n>.xls" for n = 1, 2, ...; empty when n = 1 does not exist.
    CString GetLastNumberMacroPath() const;
    // The new sheet name in sheet mode 0, the existing one in mode 1, else empty.
    CString GetFormSheetName() const;
    // 0 valid; 1 no folder, 2 no prefix (new workbook); 3 no existing workbook; 5 model workbook without
    // path; 6 paging without data-sheet prefix; 4 no new sheet name.
    int ValidCheck() const;
    // 1 when no workbook name can be derived (stores the name as the current workbook path), else 0.
    DWORD CheckValidProperty();

    static CString GetDocTypeString(LQReportDocType type);

    int GetUserDataCount() const { return m_UserData.GetCount(); }
    CLQInfoItem* GetUserDataItem(int i);
    int AddUserDataItem(const CLQInfoItem& item) { return m_UserData.Add(item); }
    void RemoveAllRecordItems() { m_UserData.RemoveAll(); }
    CLQReportUserDataProperty* GetUserDataProperty() { return &m_UserData; }
    const CLQReportUserDataProperty* GetUserDataProperty() const { return &m_UserData; }

    int IsIncludeStatisticResult() const { return m_bIncludeStatistic; }
    void SetIncludeStatisticResult(int flag) { m_bIncludeStatistic = flag; }
    CString GetRowPos2() const { return m_strRowPos2; }
    void SetRowPos2(const CString& row) { m_strRowPos2 = row; }
    CString GetColPos2() const { return m_strColPos2; }
    void SetColPos2(const CString& column) { m_strColPos2 = column; }
    LQReportDocType GetDocType() const { return m_nDocType; }
    void SetDocType(LQReportDocType type) { m_nDocType = type; }
    CString GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    const CLQGUID& GetID() const { return m_ID; }
    void SetID(const CLQGUID& id) { m_ID = id; }
    int IsUse() const { return m_bUse; }
    void SetUse(int use) { m_bUse = use; }
    int GetExcelFileMode() const { return m_nExcelFileMode; }
    void SetExcelFileMode(int mode) { m_nExcelFileMode = mode; }
    CString GetNewExcelFolderName() const { return m_strNewExcelFolderName; }
    void SetNewExcelFolderName(const CString& folder) { m_strNewExcelFolderName = folder; }
    CString GetExistExcelPathName() const { return m_strExistExcelPathName; }
    void SetExistExcelPathName(const CString& path) { m_strExistExcelPathName = path; }
    CString GetExcelTemplateFile() const { return m_strExcelTemplateFile; }
    void SetExcelTemplateFile(const CString& path) { m_strExcelTemplateFile = path; }
    unsigned int GetExcelSuffixMode() const { return m_nExcelSuffixMode; }
    void SetExcelSuffixMode(unsigned int mode) { m_nExcelSuffixMode = mode; }
    CString GetExcelPrefix() const { return m_strExcelPrefix; }
    void SetExcelPrefix(const CString& prefix) { m_strExcelPrefix = prefix; }
    int GetSheetNameMode() const { return m_nSheetNameMode; }
    void SetSheetNameMode(int mode) { m_nSheetNameMode = mode; }
    CString GetSheetNewName() const { return m_strSheetNewName; }
    void SetSheetNewName(const CString& name) { m_strSheetNewName = name; }
    CString GetSheetExistName() const { return m_strSheetExistName; }
    void SetSheetExistName(const CString& name) { m_strSheetExistName = name; }
    int GetPositionMode() const { return m_nPositionMode; }
    void SetPositionMode(int mode) { m_nPositionMode = mode; }
    CString GetRowPos() const { return m_strRowPos; }
    void SetRowPos(const CString& row) { m_strRowPos = row; }
    CString GetColPos() const { return m_strColPos; }
    void SetColPos(const CString& column) { m_strColPos = column; }
    CString GetScriptName() const { return m_strScriptName; }
    void SetScriptName(const CString& name) { m_strScriptName = name; }
    unsigned int GetDataSheetSuffixMode() const { return m_nDataSheetSuffixMode; }
    void SetDataSheetSuffixMode(unsigned int mode) { m_nDataSheetSuffixMode = mode; }
    int IsSendReportInfo() const { return m_bSendReportInfo; }
    void SetSendReportInfo(int flag) { m_bSendReportInfo = flag; }
    int IsSendMeasureData() const { return m_bSendMeasureData; }
    void SetSendMeasureData(int flag) { m_bSendMeasureData = flag; }
    int IsSendImage() const { return m_bSendImage; }
    void SetSendImage(int flag) { m_bSendImage = flag; }
    int IsSendDiagramImage() const { return m_bSendDiagramImage; }
    void SetSendDiagramImage(int flag) { m_bSendDiagramImage = flag; }
    int IsSendHistogram() const { return m_bSendHistogram; }
    void SetSendHistogram(int flag) { m_bSendHistogram = flag; }
    int IsSendSelectOnly() const { return m_bSendSelectOnly; }
    void SetSendSelectOnly(int flag) { m_bSendSelectOnly = flag; }
    int IsAddToDataSheet() const { return m_bAddToDataSheet; }
    void SetAddToDataSheet(int flag) { m_bAddToDataSheet = flag; }
    int IsSendNewItemOnly() const { return m_bSendNewItemOnly; }
    void SetSendNewItemOnly(int flag) { m_bSendNewItemOnly = flag; }
    int IsSendResultColumnHeader() const { return m_bSendResultColumnHeader; }
    void SetSendResultColumnHeader(int flag) { m_bSendResultColumnHeader = flag; }
    int IsSendResultMeasureName() const { return m_bSendResultMeasureName; }
    void SetSendResultMeasureName(int flag) { m_bSendResultMeasureName = flag; }
    int GetOutDirection() const { return m_nOutDirection; }
    void SetOutDirection(int direction) { m_nOutDirection = direction; }
    int GetResultWindowID() const { return m_nResultWindowID; }
    void SetResultWindowID(int id) { m_nResultWindowID = id; }
    int IsUseExcelTemplateFile() const { return m_bUseExcelTemplateFile; }
    void SetUseExcelTemplateFile(int flag) { m_bUseExcelTemplateFile = flag; }
    CString GetDataSheetPrefix() const { return m_strDataSheetPrefix; }
    void SetDataSheetPrefix(const CString& prefix) { m_strDataSheetPrefix = prefix; }
    CString GetHistogramPathName() const { return m_strHistogramPathName; }
    void SetHistogramPathName(const CString& path) { m_strHistogramPathName = path; }
    CString GetImagePos() const { return m_strImagePos; }
    void SetImagePos(const CString& cell) { m_strImagePos = cell; }
    CString GetDiagramPos() const { return m_strDiagramPos; }
    void SetDiagramPos(const CString& cell) { m_strDiagramPos = cell; }
    CString GetHistogramPos() const { return m_strHistogramPos; }
    void SetHistogramPos(const CString& cell) { m_strHistogramPos = cell; }
    CString GetXSLFileName() const { return m_strXSLFileName; }
    void SetXSLFileName(const CString& name) { m_strXSLFileName = name; }
    int GetFileNumberIndex() const { return m_nFileNumberIndex; }
    void SetFileNumberIndex(int index) { m_nFileNumberIndex = index; }
    int GetCurrentDataSheetIndex() const { return m_nCurrentDataSheetIndex; }
    void SetCurrentDataSheetIndex(int index) { m_nCurrentDataSheetIndex = index; }
    int GetDataSheetMaxCount() const { return m_nDataSheetMaxCount; }
    void SetDataSheetMaxCount(int count) { m_nDataSheetMaxCount = count; }
    int GetDefaultProperty() const { return m_bDefaultProperty; }
    void SetDefaultProperty(int flag) { m_bDefaultProperty = flag; }

protected:
    // A default setting's model workbook moves into the document folder's report folder.
    void UpdateDefaultProperty();
    // Reads the whole file into this object through the virtual element read.
    int ReadFile(const CString& path);

private:
    template <class Field, class UserData, class... Self>
    static void VisitKeys(Field field, UserData userData, Self&... s);

    int m_bIncludeStatistic = 1;
    CString m_strRowPos2 = "1";
    CString m_strColPos2 = "A";
    LQReportDocType m_nDocType = LQREPORTDOC_EXCEL;
    CString m_strName;
    CLQGUID m_ID;
    int m_bUse = 1;
    int m_nExcelFileMode = 0;
    CString m_strNewExcelFolderName;
    CString m_strExistExcelPathName;
    CString m_strExcelTemplateFile;
    unsigned int m_nExcelSuffixMode = 1;
    CString m_strExcelPrefix = "Report";
    int m_nSheetNameMode = 0;
    CString m_strSheetNewName;
    CString m_strSheetExistName;
    int m_nPositionMode = 0;
    CString m_strRowPos;
    CString m_strColPos;
    CString m_strScriptName;
    unsigned int m_nDataSheetSuffixMode = 0;
    int m_bSendReportInfo = 1;
    int m_bSendMeasureData = 1;
    int m_bSendImage = 0;
    int m_bSendDiagramImage = 0;
    int m_bSendHistogram = 0;
    int m_bSendSelectOnly = 0;
    int m_bAddToDataSheet = 0;
    int m_bSendNewItemOnly = 0;
    int m_bSendResultColumnHeader = 1;
    int m_bSendResultMeasureName = 0;
    int m_nOutDirection = 0;
    int m_nResultWindowID = 0;
    int m_bUseExcelTemplateFile = 0;
    CString m_strCurrentBookPathName;
    CString m_strDataSheetPrefix = "Data";
    CString m_strHistogramPathName;
    CString m_strImagePos = "A1";
    CString m_strDiagramPos = "A2";
    CString m_strHistogramPos = "A1";
    CString m_strXSLFileName;
    int m_nFileNumberIndex = 1;
    int m_nCurrentDataSheetIndex = 1;
    int m_nDataSheetMaxCount = 1;
    int m_bDefaultProperty = 0;
    CLQReportUserDataProperty m_UserData;
};
