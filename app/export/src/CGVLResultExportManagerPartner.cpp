// The partner program's export: its data file (one section a row, one key a column) as a report for the
// report program, with the setting the user selected.
#include <quendalexport/CGVLResultExportManager.h>

#include <quendalservices/CGVLIniFile.h>

#include <gaugeengine/CGEReportStruct.h>

#include <lqreportmanager/CLQReportSettingProperty.h>
#include <lqreportmanager/CLQReportTable.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>

#include <mfcwnd/MessageBox.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Same number as IDS_NO_RESULTS_TO_SEND of the basic report, so an empty table shows the same text
// in both exports.
constexpr UINT IDS_NO_RESULT_ITEMS = 544;
constexpr UINT kKoreanLanguage = 18;
// 1 << 20 is 1048576 bytes; CheckPartnerPath accepts a file of exactly this size and refuses one
// byte more.
constexpr long long kMaxDataFileBytes = 1 << 20;

// The captions of the partner's usual keys in Korean, tried in this order.
constexpr const char* kKoreanCaptions[][2] = {
    {"User", "사용자"},
    {"AddTime", "저장시간"},
    {"Tool", "도구"},
    {"Primitive", "원형"},
    {"Position", "위치도"},
    {"Polar Radius", "방위거리"},
    {"Polar Azimuth", "방위각"},
    {"Distance", "거리"},
    {"Distance Difference X", "거리차 X"},
    {"Distance Difference Y", "거리차 Y"},
    {"Distance Difference Z", "거리차 Z"},
    {"Angle", "각도"},
    {"Straightness", "진직도"},
    {"Profile +", "윤곽도 +"},
    {"Profile -", "윤곽도 -"},
    {"Radius", "반지름"},
    {"Diameter", "지름"},
    {"Area", "면적"},
    {"Circumference", "원주"},
    {"Circularity", "진원도"},
    {"Focus 1 X", "초점 1 X"},
    {"Focus 1 Y", "초점 1 Y"},
    {"Focus 2 X", "초점 2 X"},
    {"Focus 2 Y", "초점 2 Y"},
    {"Focus Distance", "초점 거리"},
    {"Major Radius", "장축 반지름"},
    {"Minor Radius", "단축 반지름"},
    {"Major Diameter", "장축 지름"},
    {"Minor Diameter", "단축 지름"},
    {"Width", "너비"},
    {"Height", "높이"},
    {"Start Angle", "시작 각도"},
    {"End Angle", "끝 각도"},
    {"Sweep Angle", "진행 각도"},
    {"Length", "길이"},
    {"Angularity", "경사도"},
    {"Parallelism", "평행도"},
    {"Perpendicularity", "직각도"},
    {"Concentricity", "동심도"},
    {"Result", "결과"},
    {"Measure", "측정값"},
    {"Judgment", "판정"},
    {"Nominal", "기준값"},
    {"Upper Tolerance", "상한공차"},
    {"Lower Tolerance", "하한공차"},
    {"Deviation", "편차"},
    {"PASS/FAIL", "양불판정"},
};
// Adding or dropping a caption pair stops the build until this count is changed with it.
static_assert(std::size(kKoreanCaptions) == 47);

CString loaded(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

} // namespace

// Searches the pair table from top to bottom: with language 18, "Angle" becomes "각도". A key
// outside the table, or any key in another language, comes back unchanged and serves as its own
// heading.
CString CGVLResultExportManager::PartnerCaption(const CString& key, UINT language)
{
    if (language == kKoreanLanguage)
        for (const auto& [name, caption] : kKoreanCaptions)
            if (key == name)
                return CString(caption);
    return key;
}

BOOL CGVLResultExportManager::CheckPartnerPath(const CString& path, CString& canonical)
{
    // Emptied before the first test, so a refusal leaves no old path with the caller.
    canonical.Empty();
    if (path.IsEmpty() || path[0] != '/')
        return FALSE;
    // realpath may write up to PATH_MAX bytes into a buffer the caller supplies.
    char resolved[PATH_MAX];
    if (!::realpath(path.GetString(), resolved))
        return FALSE;
    // Judged on the opened file, so what is checked is what the link chain points at now.
    const int fd = ::open(resolved, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // O_NOFOLLOW makes the open fail if the resolved name has become a link meanwhile; O_NONBLOCK
    // keeps a FIFO from blocking here before the type test below refuses it.
    if (fd < 0)
        return FALSE;
    struct stat st
    {
    };
    // The fields of st mean something only once fstat has succeeded, hence its place at the front
    // of the chain.
    const bool sound = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid() &&
                       st.st_size <= kMaxDataFileBytes;
    ::close(fd);
    if (!sound)
        return FALSE;
    canonical = resolved;
    return TRUE;
}

// Works in two passes, because a section may lack keys that others have: first the columns are
// collected in order of first appearance, then each section becomes a row over all of them.
// Sections with User, Angle and with Angle, Radius give the columns User, Angle, Radius, and the
// second row starts with an empty cell.
void CGVLResultExportManager::ReadPartnerTable(const CString& path, UINT language, CLQReportTable& table)
{
    table.RemoveAll();
    table.GetHeader().RemoveAll();
    CGVLIniFile ini;
    ini.SetPathName(path.GetString());
    CStringArray sections;
    ini.GetSectionNames(&sections);
    CStringArray columns;
    // Kept for the second pass, which tests against these lists whether a section has the key.
    std::vector<CStringArray> keysOfSection(static_cast<std::size_t>(sections.GetSize()));
    for (INT_PTR s = 0; s < sections.GetSize(); ++s) {
        ini.GetKeyNames(&keysOfSection[static_cast<std::size_t>(s)], sections[s].GetString());
        for (INT_PTR k = 0; k < keysOfSection[static_cast<std::size_t>(s)].GetSize(); ++k) {
            bool known = false;
            for (INT_PTR c = 0; c < columns.GetSize() && !known; ++c)
                known = columns[c] == keysOfSection[static_cast<std::size_t>(s)][k];
            if (!known)
                columns.Add(keysOfSection[static_cast<std::size_t>(s)][k]);
        }
    }
    // Only the heading is translated; columns keeps the raw keys, which the look-ups below need.
    for (INT_PTR c = 0; c < columns.GetSize(); ++c)
        table.GetHeader().Add(CLQReportTableItem(PartnerCaption(columns[c], language)));
    for (INT_PTR s = 0; s < sections.GetSize(); ++s) {
        auto row = std::make_unique<CLQReportTableRow>();
        for (INT_PTR c = 0; c < columns.GetSize(); ++c) {
            bool present = false;
            for (INT_PTR k = 0; k < keysOfSection[static_cast<std::size_t>(s)].GetSize() && !present; ++k)
                present = keysOfSection[static_cast<std::size_t>(s)][k] == columns[c];
            // A key the section lacks is an empty cell, whatever default the reader would give.
            row->Add(CLQReportTableItem(
                present ? ini.GetStringText(sections[s].GetString(), columns[c].GetString(), "")
                        : CString()));
        }
        // The table takes the row over here; its RemoveAll frees it.
        table.AddRow(row.release());
    }
}

GVLPartner::Status CGVLResultExportManager::SendToPartner(CLQReportSettingProperty* setting,
                                                          const CString& path)
{
    if (!setting)
        return GVLPartner::kNoSetting;
    CString dataFile;
    if (!CheckPartnerPath(path, dataFile))
        return GVLPartner::kBadPath;
    CLQReportTable table;
    // The table leaves its rows behind unless told to free them.
    struct Freed
    {
        CLQReportTable& table;
        ~Freed() { table.RemoveAll(); }
    } freed{table};
    // From here on each return runs Freed's destructor first, as it is declared after the table,
    // so the rows go while the table still exists.
    ReadPartnerTable(dataFile, LQF_GetGlobalAppInfo().GetCurrentLanguage(), table);

    CGEReportStruct report;
    // Comes before PlaceResultTable, which puts the returned sheet name in front of its cells.
    const CString sheet = FillReportSettings(report, *setting);
    if (setting->IsSendMeasureData()) {
        const CSize size = table.GetSize();
        // Zero both for a file without sections and for one whose sections hold no keys.
        if (size.cx * size.cy == 0) {
            AfxMessageBox(loaded(IDS_NO_RESULT_ITEMS).GetString(), MB_OK | MB_ICONEXCLAMATION);
            return GVLPartner::kEmptyTable;
        }
        PlaceResultTable(report, table, *setting, sheet);
    }
    // The stamp names the XML file, so it is renewed before SendReportXML.
    NewTimeStamp();
    return SendReportXML(report, *setting) ? GVLPartner::kDone : GVLPartner::kFailed;
}
