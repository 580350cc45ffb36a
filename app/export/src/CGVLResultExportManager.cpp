#include <quendalexport/CGVLResultExportManager.h>

#include <quendalresults/CGVLResultColumnManager.h>
#include <quendalresults/CGVLResultBasicWnd.h>
#include <quendalresults/CGVLResultStatisticWnd.h>
#include <quendalresults/CGVLResultUserWnd.h>
#include <quendalresults/CGVLResultWnd.h>

#include <gaugeengine/CGEReportStruct.h>

#include <lqreportmanager/CLQExcelGridManagerProperty.h>
#include <lqreportmanager/CLQExcelReportProperty.h>
#include <lqreportmanager/CLQReportManager.h>
#include <lqreportmanager/CLQReportSettingProperty.h>
#include <lqreportmanager/CLQReportTable.h>
#include <lqreportmanager/CLQReportUserDataProperty.h>

#include <lquiex/CLQReportColumn.h>
#include <lquiex/CLQReportControl.h>

#include <lqui/LQUiReportColumn.h>
#include <lqui/LQUiReportRecord.h>
#include <lqui/LQUiReportRecordItem.h>
#include <lqui/LQUiReportRow.h>

#include <mfcwnd/MessageBox.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <memory>
#include <vector>

namespace {
constexpr UINT IDS_USER_DATA_COMPANY = 760;
constexpr UINT IDS_CSV_FAILED = 565;
constexpr UINT IDS_PROGRAM_NOT_STARTED = 566;
constexpr UINT IDS_REPORT_NOT_WRITTEN = 567;
constexpr UINT IDS_PROGRAM_FAILED = 568;
constexpr int kBuiltinRowTypes = 6;
// The windows' ids are also their pane ids and the string ids of their titles.
constexpr int kResultWindowIds[] = {137, 138, 139, 145};
constexpr int kUserResultWindow = 137;
constexpr int kStatisticResultWindow = 139;

void sayWithPath(UINT id, const CString& path)
{
    CString text;
    text.LoadString(id);
    // Put in as text: a path with "%" in it formats nothing.
    text.Replace("%s", path.GetString());
    AfxMessageBox(text.GetString(), MB_OK | MB_ICONEXCLAMATION);
}

int rowCount(const CGVLResultWnd* pane)
{
    CLQReportControl* report = pane ? pane->GetReportControl() : nullptr;
    return report ? report->GetRows()->GetCount() : 0;
}

// Shown columns in column order.
template <typename Visit> void forShownColumns(CLQReportControl* report, Visit visit)
{
    LQUiReportColumns* columns = report->GetColumns();
    for (int i = 0; i < columns->GetCount(); ++i) {
        LQUiReportColumn* column = columns->GetAt(i);
        if (column && column->IsVisible())
            visit(column);
    }
}

// The default runner: a QProcess that deletes itself once the program has ended.
BOOL runWithQProcess(const CString& program, const CStringArray& arguments, std::function<void(int)> finished)
{
    auto* process = new QProcess(QCoreApplication::instance());
    QStringList args;
    for (INT_PTR i = 0; i < arguments.GetSize(); ++i)
        args << QString::fromUtf8(arguments[i].GetString());
    process->setProgram(QString::fromUtf8(program.GetString()));
    process->setArguments(args);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process,
                     [process, finished](int code, QProcess::ExitStatus status) {
                         if (finished)
                             finished(status == QProcess::NormalExit ? code : -1);
                         process->deleteLater();
                     });
    process->start();
    if (!process->waitForStarted(5000)) {
        delete process;
        return FALSE;
    }
    return TRUE;
}
constexpr UINT IDS_NAME = 431;
constexpr UINT IDS_DIAGRAM = 136;
constexpr const char* kImageItemId = "{DEBB81DC-4034-4A9F-BFCD-3249F4AA7638}";
constexpr const char* kStatisticNameColumnId = "{4C836882-F5C3-47CD-9A1F-38E904E0F156}";

CLQGUID guidOf(const char* text)
{
    CLQGUID id;
    id.FromString(text);
    return id;
}

CLQResultWindowItem makeItem(const CLQGUID& id, int index, const CString& name)
{
    CLQResultWindowItem item;
    item.SetItemID(id);
    item.SetItemIndex(index);
    item.SetItemName(name);
    return item;
}

CLQReportControl* reportWithRows(CGVLResultWnd* pane)
{
    CLQReportControl* report = pane ? pane->GetReportControl() : nullptr;
    return report && report->GetRows()->GetCount() > 0 ? report : nullptr;
}

LQUiReportRecord* recordOfRow(CLQReportControl* report, int r)
{
    LQUiReportRow* row = report->GetRows()->GetAt(r);
    return row ? row->GetRecord() : nullptr;
}

void fillBasicItems(CGVLResultWnd* pane, CLQResultWindowArray& items)
{
    CLQReportControl* report = reportWithRows(pane);
    if (!report)
        return;
    LQUiReportColumns* columns = report->GetColumns();
    std::vector<CLQResultWindowItem> header;
    if (columns->GetCount() > 0) {
        CString name;
        name.LoadString(IDS_NAME);
        header.push_back(makeItem(CLQGUID(), -1, name));
        const CLQGUID icon(kGVLColumnIcon);
        const CLQGUID align(kGVLColumnAlign);
        for (int i = 0; i < columns->GetCount(); ++i) {
            const LQUiReportColumn* column = columns->GetAt(i);
            if (!column || !column->IsVisible())
                continue;
            const CLQGUID id = CGVLResultExportManager::GetColumnID(column);
            if (id == icon || id == align)
                continue;
            header.push_back(makeItem(id, -1, column->GetCaption()));
        }
    }
    for (const CLQResultWindowItem& item : header)
        items.Add(item);
    const int n = static_cast<int>(header.size());
    items.SetColumnCount(n);
    for (int r = 0; r < report->GetRows()->GetCount(); ++r) {
        LQUiReportRecord* record = recordOfRow(report, r);
        if (!record)
            continue;
        for (int k = 0; k < n; ++k) {
            const CLQResultWindowItem& head = header[static_cast<std::size_t>(k)];
            LQUiReportRecordItem* cell =
                CGVLResultExportManager::FindResultCell(report, record, head.GetItemID());
            if (!cell) {
                if (k > 0)
                    items.Add(makeItem(CLQGUID(), r, CString()));
                continue;
            }
            const CString text = cell->GetCaption(nullptr);
            if (k == 1)
                items.Add(makeItem(CLQGUID(), r, text));
            if (text.IsEmpty()) {
                items.Add(makeItem(CLQGUID(), r, CString()));
            } else {
                CString name;
                name.Format("[%s:%d]", head.GetItemName().GetString(), r);
                items.Add(makeItem(head.GetItemID(), r, name));
            }
        }
    }
}

void fillStatisticItems(CGVLResultWnd* pane, CLQResultWindowArray& items)
{
    CLQReportControl* report = reportWithRows(pane);
    if (!report || report->GetColumns()->GetCount() == 0)
        return;
    LQUiReportColumns* columns = report->GetColumns();
    const CLQGUID nameColumn = guidOf(kStatisticNameColumnId);
    std::vector<CLQResultWindowItem> header;
    for (int i = 0; i < columns->GetCount(); ++i) {
        const LQUiReportColumn* column = columns->GetAt(i);
        if (!column || !column->IsVisible())
            continue;
        const CLQGUID id = CGVLResultExportManager::GetColumnID(column);
        if (id != nameColumn)
            header.push_back(makeItem(id, -1, column->GetCaption()));
    }
    for (const CLQResultWindowItem& item : header)
        items.Add(item);
    const int m = static_cast<int>(header.size());
    items.SetColumnCount(m);
    if (m == 0)
        return;
    for (int r = 0; r < report->GetRows()->GetCount(); ++r) {
        LQUiReportRecord* record = recordOfRow(report, r);
        if (!record)
            continue;
        CString rowName;
        if (LQUiReportRecordItem* cell = CGVLResultExportManager::FindResultCell(report, record, nameColumn))
            rowName = cell->GetCaption(nullptr);
        for (int k = 1; k < columns->GetCount(); ++k) {
            const CLQResultWindowItem& head = header[static_cast<std::size_t>((k - 1) % m)];
            if (CGVLResultExportManager::FindResultCell(report, record, head.GetItemID())) {
                CString name;
                name.Format("[%s:%s]", columns->GetAt(k)->GetCaption().GetString(), rowName.GetString());
                items.Add(makeItem(head.GetItemID(), r, name));
            } else {
                items.Add(makeItem(CLQGUID(), -1, CString()));
            }
        }
    }
}

void fillImageItems(CLQResultWindowArray& items, const CStringArray& imageTitles)
{
    const CLQGUID id = guidOf(kImageItemId);
    CString diagram;
    diagram.LoadString(IDS_DIAGRAM);
    CString name;
    name.Format("[%s]", diagram.GetString());
    items.Add(makeItem(id, 1, name));
    for (INT_PTR i = 0; i < imageTitles.GetSize(); ++i) {
        name.Format("[%s]", imageTitles[i].GetString());
        items.Add(makeItem(id, static_cast<int>(i) + 2, name));
    }
}

} // namespace

void CGVLResultExportManager::Initialize()
{
    m_resultWindows.RemoveAll();
    for (int id : kResultWindowIds) {
        CLQResultWndItem item;
        item.m_strName.LoadString(static_cast<UINT>(id));
        item.m_nID = id;
        m_resultWindows.Add(item);
    }
    if (m_pStatistic)
        m_pStatistic->ResetRows();
}

void CGVLResultExportManager::SetResultPanes(CGVLResultWnd* user, CGVLResultWnd* basic,
                                             CGVLResultWnd* statistic)
{
    RegisterResultWnd(kUserSlot, user);
    RegisterResultWnd(kBasicSlot, basic);
    RegisterResultWnd(kStatisticSlot, statistic);
}

int CGVLResultExportManager::GetResultRecordCount() const
{
    const int user = rowCount(m_pUser);
    return user > 0 ? user : rowCount(m_pBasic);
}

CGVLResultWnd* CGVLResultExportManager::PaneOfSetting(const CLQReportSettingProperty* setting) const
{
    const int id = setting ? setting->GetResultWindowID() : 0;
    if (id == kUserResultWindow)
        return m_pUser;
    if (id == kStatisticResultWindow)
        return m_pStatistic;
    return m_pBasic;
}

CLQGUID CGVLResultExportManager::GetColumnID(const LQUiReportColumn* column)
{
    if (!column)
        return CLQGUID();
    // The result windows' columns carry their kind; a plain column is known by its record's Index.
    if (const auto* own = dynamic_cast<const CLQReportColumn*>(column); own && !own->GetID().IsEmpty())
        return own->GetID();
    const CGVLResultColumn* kind = GetGVLResultColumnManager().FindByIndex(column->GetItemIndex());
    return kind ? kind->ID : CLQGUID();
}

LQUiReportRecordItem* CGVLResultExportManager::FindResultCell(CLQReportControl* report,
                                                              LQUiReportRecord* record,
                                                              const CLQGUID& columnId)
{
    if (!report || !record || columnId.IsEmpty())
        return nullptr;
    LQUiReportRecordItem* cell = nullptr;
    forShownColumns(report, [&](LQUiReportColumn* column) {
        if (!cell && GetColumnID(column) == columnId)
            cell = record->GetItem(column->GetItemIndex());
    });
    return cell;
}

void CGVLResultExportManager::BuildTable(CLQReportControl* report, CLQReportTable& table)
{
    table.RemoveAll();
    table.GetHeader().RemoveAll();
    if (!report)
        return;
    std::vector<LQUiReportColumn*> shown;
    forShownColumns(report, [&](LQUiReportColumn* column) { shown.push_back(column); });
    for (LQUiReportColumn* column : shown)
        table.GetHeader().Add(CLQReportTableItem(column->GetCaption()));
    LQUiReportRows* rows = report->GetRows();
    for (int r = 0; r < rows->GetCount(); ++r) {
        LQUiReportRecord* record = rows->GetAt(r) ? rows->GetAt(r)->GetRecord() : nullptr;
        if (!record)
            continue;
        auto row = std::make_unique<CLQReportTableRow>();
        for (LQUiReportColumn* column : shown) {
            LQUiReportRecordItem* cell = record->GetItem(column->GetItemIndex());
            row->Add(CLQReportTableItem(cell ? cell->GetCaption(column) : CString()));
        }
        table.AddRow(row.release());
    }
}

int CGVLResultExportManager::SaveResultsAsText(const CString& path, CLQReportSettingProperty* setting)
{
    CGVLResultWnd* pane = PaneOfSetting(setting);
    CLQReportTable table;
    BuildTable(pane ? pane->GetReportControl() : nullptr, table);
    const int saved = LQF_GetReportManager().SaveAsCSV(table, path);
    table.RemoveAll();
    if (!saved)
        sayWithPath(IDS_CSV_FAILED, path);
    return saved ? 1 : 0;
}

int CGVLResultExportManager::SendToExcelBasic(CLQReportSettingProperty* setting)
{
    if (!setting)
        return 0;
    CGEReportStruct report;
    CGEReportStructConfig* config = report.GetConfig();
    const CString book = setting->GetExcelSaveBookName();
    config->SetExcelPathName(book);
    config->SetExcelModelPathName(setting->GetExcelTemplateFile());
    config->SetExcelSheetName(setting->GetFormSheetName());
    CGVLResultWnd* pane = PaneOfSetting(setting);
    CLQReportTable table;
    BuildTable(pane ? pane->GetReportControl() : nullptr, table);
    AddTableToReport(table, report);
    table.RemoveAll();
    return RunReportProgram(report, book);
}

int CGVLResultExportManager::SendToExcelAdvanced(CGEReportStruct* report,
                                                 const CLQExcelReportProperty& property)
{
    if (!report)
        return 0;
    CString book = property.GetFolder();
    if (!book.IsEmpty() && book.Right(1) != "/" && book.Right(1) != "\\")
        book += "/";
    book += property.GetPrefix() + ".xls";
    CGEReportStructConfig* config = report->GetConfig();
    config->SetExcelPathName(book);
    if (property.IsUseModelFile())
        config->SetExcelModelPathName(property.GetModelFilePath());
    config->SetExcelSheetName(property.GetSheetName());
    return RunReportProgram(*report, book);
}

CString CGVLResultExportManager::GetReportProgramPath() const
{
    if (!m_strReportProgram.IsEmpty())
        return m_strReportProgram;
    return CString((QCoreApplication::applicationDirPath() + "/" + kReportProgram).toUtf8().constData());
}

int CGVLResultExportManager::RunReportProgram(CGEReportStruct& report, const CString& book)
{
    CString folder = m_strReportFolder;
    if (folder.IsEmpty())
        folder = CString((QDir::tempPath() + "/QuendalReports").toUtf8().constData());
    CString xmlPath;
    xmlPath.Format("%s/Report-%lld-%d.xml", folder.GetString(),
                   static_cast<long long>(QCoreApplication::applicationPid()), ++m_nReportCounter);
    if (!report.SaveXML(xmlPath)) {
        sayWithPath(IDS_REPORT_NOT_WRITTEN, xmlPath);
        return 0;
    }
    const CString program = GetReportProgramPath();
    CStringArray arguments;
    arguments.Add(xmlPath);
    auto finished = [book](int exitCode) {
        if (exitCode != 0)
            sayWithPath(IDS_PROGRAM_FAILED, book);
    };
    const BOOL started =
        m_runner ? m_runner(program, arguments, finished) : runWithQProcess(program, arguments, finished);
    if (!started) {
        sayWithPath(IDS_PROGRAM_NOT_STARTED, program);
        return 0;
    }
    return 1;
}

void CGVLResultExportManager::FillExcelGridItems(CLQExcelGridManagerProperty& property,
                                                 const CStringArray& imageTitles) const
{
    fillBasicItems(m_pBasic, *property.GetBasicResultItemArray());
    fillStatisticItems(m_pStatistic, *property.GetStatisticResultItemArray());
    fillImageItems(*property.GetImageResultItemArray(), imageTitles);
}

void CGVLResultExportManager::LocalizeUserData(CLQReportUserDataProperty* userData)
{
    if (!userData)
        return;
    for (int i = 0; i < userData->GetCount(); ++i) {
        CLQInfoItem& row = userData->GetAt(i);
        const int type = row.GetType();
        if (type < 0 || type >= kBuiltinRowTypes)
            continue;
        CString name;
        if (name.LoadString(IDS_USER_DATA_COMPANY + type))
            row.SetName(name);
    }
}

CGVLResultExportManager& GetGVLResultExportManager()
{
    static CGVLResultExportManager manager;
    return manager;
}
