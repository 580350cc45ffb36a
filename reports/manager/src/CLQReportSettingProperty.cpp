/*
 * Holds one report's output settings, stores them in an archive and turns them into workbook and
 * sheet names. VisitKeys is the single table of keys and members; copying, comparing, reading and
 * writing run through it, so they cover the same fields in the same order. Loading from a path
 * passes a header check, then the element Read, which re-bases the template path of a default
 * setting. GetExcelSaveBookName builds the workbook path from mode, folder, prefix and suffix and
 * keeps it in m_strCurrentBookPathName, from which the log path is derived.
 */
#include <lqreportmanager/CLQReportSettingProperty.h>

#include <lqreportmanager/LQReportClock.h>

#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQFileOperation.h>
#include "LQReportArchive.h"

#include <lqdata/CLQArchiveManager.h>
#include <lqdata/LQArchiveFields.h>

#include <climits>

namespace {

bool endsWithSeparator(const CString& path)
{
    return !path.IsEmpty() && (path.Right(1) == "/" || path.Right(1) == "\\");
}

// Gives -1 when the path has neither separator, so callers add 1 and land on 0, the start of a
// bare file name. Taking the larger position copes with mixed paths: "a\b/c.xls" gives 3.
int lastSeparator(const CString& path) { return std::max(path.ReverseFind('/'), path.ReverseFind('\\')); }

} // namespace

// The stored keys in file order; `userData` runs where the "RP User Data" child goes. `field` gets the key
// and the matching member of every setting given.
template <class Field, class UserData, class... Self>
void CLQReportSettingProperty::VisitKeys(Field field, UserData userData, Self&... s)
{
    // Each pack expands to one argument per setting given: one for Read and Write, two for copy
    // and compare. A member added here joins all four operations at once; m_strCurrentBookPathName
    // is not listed, so it is neither copied, compared nor stored.
    field("RP Doc Type", s.m_nDocType...);
    field("RP Name", s.m_strName...);
    field("RP Property ID", s.m_ID...);
    field("RP Use", s.m_bUse...);
    userData(s.m_UserData...);
    field("RP File Mode", s.m_nExcelFileMode...);
    field("RP New Excel Folder Name", s.m_strNewExcelFolderName...);
    field("RP Exist Excel Path Name", s.m_strExistExcelPathName...);
    field("RP Copy Base Excel", s.m_bUseExcelTemplateFile...);
    field("RP Copy Base Excel Name", s.m_strExcelTemplateFile...);
    field("RP Excel Suffix Mode", s.m_nExcelSuffixMode...);
    // Keys must keep their exact spelling, because Read and Write both use it and a changed key
    // would no longer match settings already saved.
    field("PR Excel Prefix", s.m_strExcelPrefix...);
    field("RP Sheet Mode", s.m_nSheetNameMode...);
    field("RP Sheet New Name", s.m_strSheetNewName...);
    field("RP Sheet Exist Name", s.m_strSheetExistName...);
    field("RP Data Sheet Prefix", s.m_strDataSheetPrefix...);
    field("RP Data Sheet Suffix Mode", s.m_nDataSheetSuffixMode...);
    field("RP Positin Mode", s.m_nPositionMode...);
    field("RP Row Pos", s.m_strRowPos...);
    field("RP Col Pos", s.m_strColPos...);
    field("RP Out Direction", s.m_nOutDirection...);
    field("RP Script Name", s.m_strScriptName...);
    field("RP Send Report Info", s.m_bSendReportInfo...);
    field("RP Send Measure Data", s.m_bSendMeasureData...);
    field("RP Send Select Only", s.m_bSendSelectOnly...);
    field("RP Send Image", s.m_bSendImage...);
    field("RP Image Position", s.m_strImagePos...);
    field("RP Send Diagram Image", s.m_bSendDiagramImage...);
    field("RP Diagram Position", s.m_strDiagramPos...);
    field("RP Send Histogram", s.m_bSendHistogram...);
    field("RP Histogram Position", s.m_strHistogramPos...);
    field("RP Result ID", s.m_nResultWindowID...);
    field("RP Add To Data Sheet", s.m_bAddToDataSheet...);
    field("RP Send New Item Only", s.m_bSendNewItemOnly...);
    field("RP Send Result Column Header", s.m_bSendResultColumnHeader...);
    field("Default Property", s.m_bDefaultProperty...);
    field("RP XSL File Name", s.m_strXSLFileName...);
    field("RP File Name Index", s.m_nFileNumberIndex...);
    field("RP Data Sheet Index", s.m_nCurrentDataSheetIndex...);
    field("RP Data Sheet Max", s.m_nDataSheetMaxCount...);
    field("RP Row Pos Statistic", s.m_strRowPos2...);
    field("RP Col Pos Statistic", s.m_strColPos2...);
    field("RP Include Statistic", s.m_bIncludeStatistic...);
}

CLQReportSettingProperty::CLQReportSettingProperty() { m_ID.Create(); }

// Goes through operator=, so the copy carries the same m_ID as its source.
CLQReportSettingProperty::CLQReportSettingProperty(const CLQReportSettingProperty& other) { *this = other; }

// Takes the values of the source but an identity of its own; a null source leaves the defaults.
CLQReportSettingProperty::CLQReportSettingProperty(const CLQReportSettingProperty* source)
{
    if (source)
        *this = *source;
    // Has to follow the assignment, which would otherwise overwrite the new ID with that of the
    // source.
    m_ID.Create();
}

CLQReportSettingProperty& CLQReportSettingProperty::operator=(const CLQReportSettingProperty& other)
{
    if (this == &other)
        return *this;
    // The argument order decides the direction: *this comes first and is the target, other comes
    // second and is only read.
    VisitKeys([](const char*, auto& to, const auto& from) { to = from; },
              [](CLQReportUserDataProperty& to, const CLQReportUserDataProperty& from) { to = from; }, *this,
              other);
    return *this;
}

// m_ID is among the visited members, so two settings with equal contents but different IDs compare
// as different.
bool CLQReportSettingProperty::operator==(const CLQReportSettingProperty& other) const
{
    bool equal = true;
    VisitKeys([&](const char*, const auto& a, const auto& b) { equal = equal && a == b; },
              [&](const CLQReportUserDataProperty& a, const CLQReportUserDataProperty& b) {
                  equal = equal && !(a != b);
              },
              *this, other);
    return equal;
}

CLQReportSettingProperty* CLQReportSettingProperty::GetClone() const
{
    // The caller owns the clone. The ID created by the constructor is replaced by the one copied
    // from this setting.
    auto* clone = new CLQReportSettingProperty;
    *clone = *this;
    return clone;
}

// Returns 0 and changes nothing when parent is null or has no "RP Property" child. A missing "RP
// User Data" child is passed on as null, which the user data's Read turns away without touching
// its contents.
int CLQReportSettingProperty::Read(const CLQArchiveElement* parent)
{
    const CLQArchiveElement* element = parent ? parent->GetChild("RP Property") : nullptr;
    if (!element)
        return 0;
    VisitKeys([&](const char* key, auto& member) { LQArchiveFields::Read(element, key, member); },
              [&](CLQReportUserDataProperty& userData) { userData.Read(element->GetChild("RP User Data")); },
              *this);
    // Runs after the visit because both the flag and the template path it adjusts are filled
    // there.
    if (m_bDefaultProperty)
        UpdateDefaultProperty();
    return 1;
}

int CLQReportSettingProperty::Write(CLQArchiveElement* parent) const
{
    if (!parent)
        return 0;
    CLQArchiveElement* element = parent->AddChild("RP Property");
    VisitKeys(
        [&](const char* key, const auto& member) { LQArchiveFields::Write(element, key, member); },
        [&](const CLQReportUserDataProperty& userData) { userData.Write(element->AddChild("RP User Data")); },
        *this);
    return 1;
}

int CLQReportSettingProperty::ReadFile(const CString& path)
{
    CLQArchiveManager archive;
    // The archive must outlive the Read below, since root points into it.
    const CLQArchiveElement* root = LQReportArchive::ReadHeadedFile(archive, path, kFileHeader);
    return root && Read(root) ? 1 : 0;
}

int CLQReportSettingProperty::Read(const CString& path) { return ReadFile(path); }

int CLQReportSettingProperty::Write(const CString& path) const
{
    // The whole tree is built in memory first, and the file is written only by the last call.
    CLQArchiveManager archive;
    CLQArchiveElement* root = LQReportArchive::AddHeadedRoot(archive, kRootName, kFileHeader);
    if (!Write(root))
        return 0;
    return archive.Write(path.GetString()) ? 1 : 0;
}

// Keeps just the file name of the template and puts the current report folder before it, so
// "old/Base.xls" becomes GetReportPath(1) followed by "Base.xls". No separator is added between
// the two, so the folder has to end with one.
void CLQReportSettingProperty::UpdateDefaultProperty()
{
    if (m_strExcelTemplateFile.IsEmpty())
        return;
    const CString name = m_strExcelTemplateFile.Mid(lastSeparator(m_strExcelTemplateFile) + 1);
    m_strExcelTemplateFile = LQF_GetGlobalAppInfo().GetReportPath(1) + name;
}

// More than a getter: it may add a separator to the stored folder, and it replaces the cached book
// path. With suffix mode 1, calls in different seconds give different names, so use
// GetCurrentBookPathName to reach the same book again.
CString CLQReportSettingProperty::GetExcelSaveBookName()
{
    // An empty folder stays empty: a separator would put the workbook at the file system's root.
    if (!m_strNewExcelFolderName.IsEmpty() && !endsWithSeparator(m_strNewExcelFolderName))
        m_strNewExcelFolderName += "/";
    CString name;
    if (m_nExcelFileMode == 0) {
        // With folder "out/", prefix "Day" and index 7, suffix mode 2 gives "out/Day7.xls". Mode 1
        // puts the local time after the prefix, and other values give "out/Day.xls".
        if (m_nExcelSuffixMode == 1) {
            CString stamp = LQF_FormatReportTime("%Y%m%d-%H%M%S");
            stamp.Replace(':', '-');
            name = m_strNewExcelFolderName + m_strExcelPrefix + stamp + ".xls";
        } else if (m_nExcelSuffixMode == 2) {
            name.Format("%s%s%d.xls", m_strNewExcelFolderName.GetString(), m_strExcelPrefix.GetString(),
                        m_nFileNumberIndex);
        } else {
            name = m_strNewExcelFolderName + m_strExcelPrefix + ".xls";
        }
    } else if (m_nExcelFileMode == 1) {
        name = m_strExistExcelPathName;
    }
    // Also stored when empty, as happens for a file mode other than 0 or 1.
    m_strCurrentBookPathName = name;
    return name;
}

CString CLQReportSettingProperty::GetCurrentBookPathName()
{
    // Computes the name once and then repeats it, which keeps a time-stamped name stable. An empty
    // result is not remembered as final: the next call tries again.
    if (m_strCurrentBookPathName.IsEmpty())
        GetExcelSaveBookName();
    return m_strCurrentBookPathName;
}

CString CLQReportSettingProperty::GetExcelLogFilePath()
{
    const CString book = GetCurrentBookPathName();
    if (book.IsEmpty())
        return CString();
    // The log sits beside the workbook: "out/Day7.xls" gives "out/ExcelReport.log". A book path
    // without a separator gives the bare log name.
    return book.Left(lastSeparator(book) + 1) + "ExcelReport.log";
}

// Finds the end of the unbroken run of numbered workbooks starting at 1: if 1, 2 and 4 exist, the
// path of 2 is returned, and if 1 is missing, an empty string. The folder is used as it stands, so
// its closing separator must already be there, as it is after GetExcelSaveBookName.
CString CLQReportSettingProperty::GetLastNumberMacroPath() const
{
    CString last;
    for (int n = 1; n < INT_MAX; ++n) {
        CString name;
        name.Format("%s%s%d.xls", m_strNewExcelFolderName.GetString(), m_strExcelPrefix.GetString(), n);
        if (CLQFileOperation::Existence(name) == 0)
            break;
        last = name;
    }
    return last;
}

CString CLQReportSettingProperty::GetFormSheetName() const
{
    if (m_nSheetNameMode == 0)
        return m_strSheetNewName;
    if (m_nSheetNameMode == 1)
        return m_strSheetExistName;
    return CString();
}

// Returns 0 when valid, otherwise the code of the first check that fails, so a setting with
// several gaps reports just one. The codes are not in test order: 4 comes last, after 5 and 6.
int CLQReportSettingProperty::ValidCheck() const
{
    if (m_nExcelFileMode == 0) {
        if (m_strNewExcelFolderName.IsEmpty())
            return 1;
        if (m_strExcelPrefix.IsEmpty())
            return 2;
    } else if (m_nExcelFileMode == 1 && m_strExistExcelPathName.IsEmpty()) {
        return 3;
    }
    if (m_bUseExcelTemplateFile && m_strExcelTemplateFile.IsEmpty())
        return 5;
    if (m_bAddToDataSheet && m_strDataSheetPrefix.IsEmpty())
        return 6;
    if (m_nSheetNameMode == 0 && m_strSheetNewName.IsEmpty())
        return 4;
    return 0;
}

// Shares the side effects of GetExcelSaveBookName. File mode 0 yields at least ".xls" and so
// passes here; ValidCheck is the one that looks at the single fields.
DWORD CLQReportSettingProperty::CheckValidProperty() { return GetExcelSaveBookName().IsEmpty() ? 1 : 0; }

CString CLQReportSettingProperty::GetDocTypeString(LQReportDocType type)
{
    return type == LQREPORTDOC_EXCEL ? CString("EXCEL") : CString();
}

CLQInfoItem* CLQReportSettingProperty::GetUserDataItem(int i)
{
    // Points into the item array, so the pointer should not be kept across adding or removing
    // items.
    return i >= 0 && i < m_UserData.GetCount() ? &m_UserData.GetAt(i) : nullptr;
}
