/*
 * Holds the program's settings as static records and moves them between memory and one archive
 * file. The file-scope object at the end of the definitions fills in the defaults while the
 * program loads; Read then lays the stored values over them, and Write puts the records back into
 * a new archive. The Excel report list is the exception: it is read and written by its own calls,
 * and only its selected index goes through the archive. InitReportProperties builds the default
 * report setting and uses it to seed the report manager when that has nothing visible to offer.
 */
#include <quendalsettings/CGVLConfig.h>

#include <quendalexport/CGVLResultExportManager.h>

#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQMessageBoxEx.h>
#include <lqdata/CLQArchiveManager.h>
#include <lqdata/LQArchiveFields.h>
#include <lqdata/LQArchiveValues.h>
#include <lqdisplay/CLQChartObjectManager.h>
#include <lqdisplay/CLQChartObjectPropertyManager.h>
#include <lqreportmanager/CLQInfoItem.h>
#include <lqreportmanager/CLQReportPropertyManager.h>
#include <lqreportmanager/LQInfoItemType.h>

#include <mfcwnd/MessageBox.h>

#include <cstdlib>
#include <ctime>

namespace {

constexpr char kFileName[] = "gvlConfig.pff";
constexpr char kRootName[] = "Gavrel";
constexpr char kFileHeader[] = "Gavrel Configuration File";
constexpr int kFileVersion = 1;
constexpr UINT IDS_NO_CONFIGURATION_FILE = 536;
constexpr UINT IDS_USER_DATA_COMPANY = 760;
constexpr UINT IDS_REPORT_SHEET_NAME = 766;
constexpr UINT IDS_REPORT_PROPERTY = 767;
constexpr UINT IDS_REPORT_PREFIX = 768;
// The basic result window.
constexpr int kBasicResultWindow = 138;

// The function-local static is built on first use, so a probe can be set from any static
// initializer without depending on the order of translation units. The reference lets
// SetVersionProbe replace the stored function.
std::function<CString()>& versionProbe()
{
    static std::function<CString()> probe;
    return probe;
}

CString loadString(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

CString today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the caller's own structure instead of the shared buffer that localtime uses.
    localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y.%m.%d", &local);
    return text;
}

} // namespace

float CGVLConfig::ExcelVersion = 0.0f;
int CGVLConfig::ExcelReportIndex = -1;
CGVLMainUIOption CGVLConfig::MainUIOption;
CLQDisplayProperty CGVLConfig::DisplayProperty;
CGVLAOIProperty CGVLConfig::AOIProperty;
CGVLMultiViewProperty CGVLConfig::MultiViewProperty;
CGVLDiagramProperty CGVLConfig::DiagramProperty;
CLQZoomProperty CGVLConfig::ZoomProperty;
CLQNavigatorProperty CGVLConfig::NavigatorProperty;
CLQReportSettingProperty CGVLConfig::ReportSettingProperty;
CLQExcelReportPropertyArray CGVLConfig::ExcelReportProperties;
CGVLHistoryProperty CGVLConfig::HistoryProperty;
CGVLToolStateProperty CGVLConfig::ToolStateProperty;
CGVLAnnotationPropertyManager CGVLConfig::AnnotationProperty;

namespace {
// The program's one object, after the records it sets.
const CGVLConfig theConfig;
} // namespace

CGVLConfig::CGVLConfig()
{
    // Only the first object constructed sets the defaults. A later CGVLConfig would otherwise wipe
    // settings that Read has already loaded into the shared records.
    static bool done = false;
    if (!done) {
        done = true;
        SetDefaults();
    }
}

void CGVLConfig::SetDefaults()
{
    ExcelVersion = 0.0f;
    ExcelReportIndex = -1;
    MainUIOption.Initialize();
    DisplayProperty.Initialize();
    DisplayProperty.SetZoomMax(10.0f);
    DisplayProperty.SetZoomMin(0.1f);
    DisplayProperty.SetBKOutsideColor(kGVLGray50);
    AOIProperty.Initialize();
    MultiViewProperty.m_size = CSize(1, 1);
    DiagramProperty.Initialize();
    ZoomProperty.Initialize();
    NavigatorProperty.Initialize();
    // Assigning a fresh object first drops whatever the old setting held, including user data
    // rows, before Initialize runs on it.
    ReportSettingProperty = CLQReportSettingProperty();
    ReportSettingProperty.Initialize();
    ExcelReportProperties.RemoveAll();
    HistoryProperty.Initialize();
    ToolStateProperty.Initialize();
    AnnotationProperty.RemoveAll();
    AnnotationProperty.Initialize();
    AnnotationProperty.SetUseSelectionPen(0);
    LQF_GetChartObjectPropertyManager()->Initialize();
}

CString CGVLConfig::GetFilePath() { return LQF_GetGlobalAppInfo().GetConfigPath(1) + kFileName; }

void CGVLConfig::SetVersionProbe(std::function<CString()> probe) { versionProbe() = std::move(probe); }

void CGVLConfig::DetectExcelVersion()
{
    // An unset probe gives an empty text and so version 0, which ReadFile treats as not yet known.
    const CString text = versionProbe() ? versionProbe()() : CString();
    // atof takes the leading number, so "16.0" becomes 16. Text that does not start with a number
    // gives 0, the same as no Excel found.
    ExcelVersion = text.IsEmpty() ? 0.0f : static_cast<float>(std::atof(text.GetString()));
}

void CGVLConfig::Read()
{
    // The list gets its folder before it reads. It is loaded ahead of ReadFile because that
    // selects the stored index in it.
    ExcelReportProperties.SetFolder(LQF_GetGlobalAppInfo().GetReportPath(1));
    ExcelReportProperties.Read();
    ReadFile(GetFilePath());
}

void CGVLConfig::ReadFile(const CString& path)
{
    CLQArchiveManager archive;
    // A file that cannot be read, or has nothing in it, leaves the current values standing and
    // shows no message.
    if (archive.ReadWhole(path.GetString()) <= 0)
        return;
    const CLQArchiveElement* root = archive.GetRootElement("");
    CString header;
    if (!root || !LQArchiveValues::ReadText(root, "File Header", header) || header != kFileHeader) {
        // Another program's file of that name: kept, since the exit writes over it.
        CLQArchiveManager::KeepDamagedCopy(path.GetString());
        CLQMessageBoxEx::Show(loadString(IDS_NO_CONFIGURATION_FILE).GetString(), nullptr, MB_OK);
        return;
    }
    // A file without a version counts as version 1 and is read in full. A stored version of 0 or
    // less stops below, after the Excel version and report index have been taken but before any
    // record is read.
    int version = 1;
    LQArchiveValues::ReadInt(root, "File Version", version);
    LQArchiveValues::ReadFloat(root, "Excel Version", ExcelVersion);
    LQArchiveValues::ReadInt(root, "Excel Report Index", ExcelReportIndex);
    ExcelReportProperties.SetSelectIndex(ExcelReportIndex);
    if (version < 1)
        return;
    // Also a stored NaN asks again.
    if (!(ExcelVersion > 0.0f))
        DetectExcelVersion();

    // The root is held as const here, while the annotation child below is taken as a mutable
    // element.
    CLQArchiveElement* r = const_cast<CLQArchiveElement*>(root);
    MainUIOption.Read(r);
    DisplayProperty.Read(r);
    AOIProperty.Read(r);
    MultiViewProperty.Read(r);
    DiagramProperty.Read(r);
    ZoomProperty.Read(r);
    NavigatorProperty.Read(r);
    ReportSettingProperty.Read(r);
    HistoryProperty.Read(r);
    ToolStateProperty.Read(r);
    if (CLQArchiveElement* annotation = r->GetChild("Annotation"))
        AnnotationProperty.Read(annotation);
    LQF_GetChartObjectPropertyManager()->Read(r);
}

// Builds the whole archive in memory and touches the file only in the last call. The element names
// must match those in ReadFile, or a value silently keeps its default at the next start.
void CGVLConfig::Write()
{
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement(kRootName);
    LQArchiveFields::Write(root, "File Header", CString(kFileHeader));
    LQArchiveValues::WriteInt(root, "File Version", kFileVersion);
    LQArchiveValues::WriteFloat(root, "Excel Version", ExcelVersion);
    LQArchiveValues::WriteInt(root, "Excel Report Index", ExcelReportIndex);

    MainUIOption.Write(root);
    DisplayProperty.Write(root);
    AOIProperty.Write(root);
    MultiViewProperty.Write(root);
    DiagramProperty.Write(root);
    ZoomProperty.Write(root);
    NavigatorProperty.Write(root);
    ReportSettingProperty.Write(root);
    // Takes no root: the report list saves itself apart from this archive.
    ExcelReportProperties.Write();
    HistoryProperty.Write(root);
    ToolStateProperty.Write(root);
    if (CLQArchiveElement* annotation = root->AddChild("Annotation"))
        AnnotationProperty.Write(annotation);
    CLQChartObjectPropertyManager& charts = *LQF_GetChartObjectPropertyManager();
    charts.Write(root);
    // The chart properties are emptied once they are in the archive, so Write belongs at the end
    // of the run. A second call would store the emptied manager.
    charts.RemoveAll();

    archive.Write(GetFilePath().GetString());
}

void CGVLConfig::SetDefaultReportSetting()
{
    CLQReportSettingProperty& s = ReportSettingProperty;
    s.SetName(loadString(IDS_REPORT_PROPERTY));
    s.SetSheetNewName(loadString(IDS_REPORT_SHEET_NAME));
    s.SetColPos("A");
    // Together with column A this starts the results at A7, directly below the six user data rows
    // that the loop places in A1 to A6.
    s.SetRowPos("7");
    s.SetExcelPrefix(loadString(IDS_REPORT_PREFIX));
    s.SetNewExcelFolderName(LQF_GetGlobalAppInfo().GetReportPath(1));
    s.SetResultWindowID(kBasicResultWindow);
    s.SetSendImage(0);
    s.SetSendReportInfo(0);
    s.SetAddToDataSheet(0);
    s.SetSendNewItemOnly(0);
    // Rows 1 to 6 of column A; only the date row starts filled.
    for (int type = 0; type < 6; ++type) {
        CLQInfoItem row;
        row.SetType(static_cast<LQInfoItemType>(type));
        // The captions have consecutive string IDs in the order of LQInfoItemType. Type 2, for
        // example, takes string 762 and goes to row "3". Reordering either side would put captions
        // on the wrong items.
        row.SetName(loadString(IDS_USER_DATA_COMPANY + type));
        row.SetRowPos(CString(std::to_string(type + 1).c_str()));
        row.SetColumnPos("A");
        row.SetVisible(1);
        if (type == LQINFOITEM_DATE)
            row.SetContents(today());
        s.AddUserDataItem(row);
    }
}

void CGVLConfig::InitReportProperties()
{
    // Must come first, since the copy added below is made from this setting.
    SetDefaultReportSetting();
    CLQReportPropertyManager& manager = LQF_GetReportPropertyManager();
    manager.Initialize(CLQReportPropertyManager::LQREPORT_NORMAL);
    // Only visible properties count here, so a manager holding nothing but hidden ones also
    // receives the default. The new object is handed to the manager and not deleted here, and it
    // is written out at once.
    if (manager.GetVisiblePropertyCount() == 0) {
        manager.AddProperty(new CLQReportSettingProperty(ReportSettingProperty));
        manager.Write();
    }
    // Runs over hidden properties too, and after the write above, so the localized user data is
    // not part of what that write stored. Empty slots are skipped.
    for (int i = 0; i < manager.GetPropertyCount(); ++i)
        if (CLQReportSettingProperty* setting = manager.GetReportProperty(i))
            CGVLResultExportManager::LocalizeUserData(setting->GetUserDataProperty());
}
