// Reports of one session through the real office: they share one office, a killed one is started afresh
// for the next report, and the session's end ends it.
#include <lqreportmanager/CLQReportManager.h>
#include <lqreportmanager/CLQReportSettingProperty.h>

#include "OfficeTestSupport.h"
#include "ReportExcelSetting.h"

#include <lqexcel/OfficeEngine.h>

#include <QJsonArray>

#include <chrono>
#include <csignal>
#include <thread>

namespace {

// Polls every 20 ms until the pipe has no owner with a positive pid. The owner is looked up before
// the deadline is tested, so a pipe that is already closed gives true even with a wait of zero.
bool PipeClosedWithin(const std::string& pipe, std::chrono::seconds wait)
{
    const auto until = std::chrono::steady_clock::now() + wait;
    while (officetest::PipeOwner(pipe) > 0) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace

class OfficeReportSession : public ReportExcelSetting
{
protected:
    void SetUp() override
    {
        // Prepare runs the SetUp of ReportFolders itself, so no base SetUp is called here.
        Prepare(m_manager);
        m_options = officetest::SharedOffice();
        // The suffix gives this fixture a pipe and a profile apart from the ones SharedOffice
        // names, so killing the office below does not hit whoever uses those.
        m_options.pipe += "-manager";
        m_options.profile += "-manager";
        lqexcel::SetOfficeSessionOptions(m_options);
    }
    void TearDown() override
    {
        // This also runs when an ASSERT stopped the test early, so an office is not left behind;
        // after a full run it is the second call.
        lqexcel::EndOfficeSession();
        lqexcel::SetOfficeSessionOptions({});
        ReportExcelSetting::TearDown();
    }

    // One report of a one-row table; the cell A1 of its "Form" sheet as an outside reader sees it.
    QJsonArray Report(const char* value)
    {
        CLQReportTable table;
        auto* row = new CLQReportTableRow;
        row->Add(CLQReportTableItem(value));
        table.AddRow(row);
        const int sent = m_manager.SendToExcel(table, &m_setting);
        table.RemoveAll();
        EXPECT_EQ(sent, 1) << value;
        // The cell is read from the file on disk at the path the setting holds after sending, not
        // from the office's memory. The array holds the value and its type, such as "first" and
        // "text".
        const QJsonObject book = officetest::ReadBack(m_setting.GetCurrentBookPathName().str());
        return book["cells"].toObject()["Form"].toObject()["A1"].toArray();
    }

    lqexcel::OfficeOptions m_options;
    CLQReportManager m_manager;
};

TEST_F(OfficeReportSession, ReportsShareOneOfficeAKilledOneIsReplacedAndTheEndEndsIt)
{
    EXPECT_EQ(Report("first"), (QJsonArray{"first", "text"}));
    const pid_t office = officetest::PipeOwner(m_options.pipe);
    // This has to stop the test: kill with pid 0 would signal the test's own process group instead
    // of an office.
    ASSERT_GT(office, 0);
    EXPECT_EQ(Report("second"), (QJsonArray{"second", "text"}));
    // The same pid after the second report shows that the running office was used again.
    EXPECT_EQ(officetest::PipeOwner(m_options.pipe), office);

    ::kill(office, SIGKILL);
    // SIGKILL takes effect asynchronously. Without this wait the third report could still meet the
    // dying office on the pipe, and the pid comparison would prove nothing.
    ASSERT_TRUE(PipeClosedWithin(m_options.pipe, std::chrono::seconds(5)));
    EXPECT_EQ(Report("third"), (QJsonArray{"third", "text"}));
    const pid_t restarted = officetest::PipeOwner(m_options.pipe);
    EXPECT_GT(restarted, 0);
    EXPECT_NE(restarted, office);
    EXPECT_EQ(Report("fourth"), (QJsonArray{"fourth", "text"}));
    EXPECT_EQ(officetest::PipeOwner(m_options.pipe), restarted);
    // The replacement has to be silent: no message box message was recorded during the four
    // reports, and the file opener was called once for each book.
    EXPECT_TRUE(reportexcel::Messages().empty());
    EXPECT_EQ(m_opened.size(), 4u);

    lqexcel::EndOfficeSession();
    EXPECT_TRUE(PipeClosedWithin(m_options.pipe, std::chrono::seconds(10)));
}
