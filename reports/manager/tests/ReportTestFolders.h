/*
 * Points the process-wide application information at a temporary folder for the length of one test
 * and puts it back afterwards. SetUp fixes time zone and clock, saves the current information,
 * writes the program path to the registry and loads a new CLQAppInfo from it before making that
 * one global. A derived fixture that overrides SetUp or TearDown has to call these, as the saved
 * copy is restored only here.
 */
#pragma once
// A fixture whose tests see a fresh program folder and document folder in the global application
// information, and a report clock fixed at 2024-03-05 14:07:09 UTC.

#include <testsupport/TempDir.h>

#include <lqreportmanager/LQReportClock.h>

#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQRegistry.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

class ReportFolders : public ::testing::Test
{
protected:
    static constexpr std::time_t kNow = 1709647629;

    void SetUp() override
    {
        // The C library reads TZ again at tzset, so local times formed from kNow are the UTC ones
        // on any machine.
        setenv("TZ", "UTC", 1);
        tzset();
        LQF_SetReportClock([] { return kNow; });
        // The copy is taken before anything is replaced, since TearDown hands it back to the
        // product manager.
        m_saved = LQF_GetGlobalAppInfo();
        std::filesystem::create_directories(m_dir.Path() / "app");
        std::filesystem::create_directories(m_dir.Path() / "doc");
        {
            CLQRegistry registry;
            ASSERT_TRUE(registry.CreateKey(CLQRegistry::HKeyCurrentUser, "SOFTWARE\\ReportTest"));
            // The value names a program inside "app", not the folder itself. It must be stored
            // before Initialize below looks it up under the same key and value name.
            ASSERT_TRUE(registry.SetValue("Program", (m_dir.Path() / "app" / "Quendal").string().c_str()));
        }
        CLQAppInfo info;
        info.LoadDefaultInfo(LQPRODUCT_QUENDAL);
        ASSERT_TRUE(info.Initialize("SOFTWARE\\ReportTest", "Program"));
        info.SetDocumentPath(CString((m_dir.Path() / "doc").string() + "/"));
        // The information is stored first and then selected as the global one by its product.
        LQF_GetProductManager().SetAppInfo(info);
        LQF_GetProductManager().SetGlobalAppInfo(LQPRODUCT_QUENDAL);
    }
    void TearDown() override
    {
        LQF_GetProductManager().SetAppInfo(m_saved);
        LQF_SetReportClock(nullptr);
    }

    // The report folders, ending in "/".
    std::string DocReport() const { return (m_dir.Path() / "doc" / "Report").string() + "/"; }
    std::string AppReport() const { return (m_dir.Path() / "app" / "Report").string() + "/"; }
    std::string Folder() const { return m_dir.Path().string(); }

    // GoogleTest builds a new fixture object for each test, so each test gets its own folder.
    lqtest::TempDir m_dir;
    CLQAppInfo m_saved;
};
