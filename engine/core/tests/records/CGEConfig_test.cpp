/*
 * Tests how the engine's configuration is written to and read from its file, for intact, unusual
 * and damaged files and for writes that fail. The records are static members shared by the whole
 * process, and constructing a CGEConfig sets them back to their defaults; the tests use this as
 * their reset. A typical test changes the records, writes, resets and reads, then compares with
 * copies taken earlier. The fixture resets before and after each test, so no setting leaks into
 * the next one.
 */
#include <gaugeengine/CGEConfig.h>

#include "../support/EngineTestFolders.h"

#include <gaugeengine/GEArchive.h>

#include <lqbase/CLQErrorReceiver.h>
#include <lqdata/CLQArchiveManager.h>

#include <testsupport/DamagedArchives.h>
#include <testsupport/FileSizeLimit.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

class ConfigFile : public EngineFolders
{
protected:
    void SetUp() override
    {
        EngineFolders::SetUp();
        CGEConfig config; // every record back to its defaults
    }
    void TearDown() override
    {
        CGEConfig config;
        EngineFolders::TearDown();
    }

    // Changes the DRO, result and angle records, so that a later reset can be told from a restored
    // value.
    static void ChangeEveryRecord()
    {
        CGEConfig::DROProperty.SetDecimalSize(5, 1);
        CGEConfig::DROProperty.SetUsePCS(1);
        CGEConfig::ResultProperty.SetDecimalSize(2, 4);
        CGEConfig::AngleProperty.SetAngleOutput(GEANGLE_OUTPUT_DECIMAL);
        CGEConfig::AngleProperty.SetAngleCalculate(GEANGLE_CALCULATE_POLAR180);
    }

    // A file that cannot be opened gives an empty string, so a caller must make sure the text is
    // not empty before relying on a comparison.
    static std::string Bytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // A file as Write makes it, with the root's name and header chosen.
    std::string WriteFile(const char* rootName, const char* header, bool version, bool angle)
    {
        CLQArchiveManager archive;
        CLQArchiveElement* root = archive.AddRootElement(rootName);
        WriteArchiveAttribute(root, "File Header", CString(header));
        if (version)
            WriteArchiveAttribute(root, "File Version", 1);
        CGEDROProperty dro;
        // Six decimals differ from the default 3, which tells whether the file was read.
        dro.SetDecimalSize(6, 2);
        WriteArchiveChild(root, "DRO Property", dro);
        CGEAngleProperty angleRecord;
        // Only the direction is changed; the output stays at its default DMS, which the checks on
        // a read file count on.
        angleRecord.SetAngleDirection(GEANGLE_DIRECTION_CW);
        if (angle)
            WriteArchiveChild(root, "Angle Property", angleRecord);
        // Written to the configuration's real path, replacing what is there, so the next Read
        // picks it up.
        const std::string path = CGEConfig::GetFilePath().GetString();
        EXPECT_EQ(archive.Write(path.c_str()), 1);
        return path;
    }
};

TEST_F(ConfigFile, RoundTripRestoresEveryRecord)
{
    ChangeEveryRecord();
    CLQCrossHairProperty crossHair = CGEConfig::CrossHairProperty;
    const CGEDROProperty dro = CGEConfig::DROProperty;
    const CGEResultProperty result = CGEConfig::ResultProperty;
    const CGEAngleProperty angle = CGEConfig::AngleProperty;
    ASSERT_EQ(CGEConfig::Write(), 1);
    EXPECT_EQ(CGEConfig::GetFilePath(), CString((Folder("Config") + "geConfig.pff").c_str()));

    // Built only for its effect on the static records. Without this reset the comparisons after
    // Read would hold even if nothing had been read.
    CGEConfig reset;
    EXPECT_TRUE(CGEConfig::DROProperty != dro);
    CGEConfig::Read();
    EXPECT_TRUE(CGEConfig::DROProperty == dro);
    EXPECT_TRUE(CGEConfig::ResultProperty == result);
    EXPECT_TRUE(CGEConfig::AngleProperty == angle);
    EXPECT_TRUE(CGEConfig::CrossHairProperty == crossHair);

    // The layout: header, version, the four records in order, the marker child once, at the end.
    CLQArchiveManager archive;
    ASSERT_EQ(archive.Read(CGEConfig::GetFilePath()), 1);
    CLQArchiveElement* root = archive.GetRootElement("GaugeEngine");
    ASSERT_NE(root, nullptr);
    CString header;
    int version = 0;
    EXPECT_EQ(ReadArchiveAttribute(root, "File Header", header), 1);
    EXPECT_EQ(header, "GaugeEngine Configuration File");
    EXPECT_EQ(ReadArchiveAttribute(root, "File Version", version), 1);
    EXPECT_EQ(version, 1);
    const char* children[] = {"DRO Property", "Result Property", "Angle Property", "CrossHair Property"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(root->GetChild(i)->GetName(), children[i]);
    const int last = root->GetChildCount() - 1;
    EXPECT_EQ(root->GetChild(last)->GetName(), "MeasureObject Properties V.2");
    int markers = 0;
    for (int i = 0; i < root->GetChildCount(); ++i)
        markers += root->GetChild(i)->GetName() == "MeasureObject Properties V.2";
    EXPECT_EQ(markers, 1);
}

// A cut configuration once gave the records before the cut, which the next write made permanent.
TEST_F(ConfigFile, DamagedFileIsRefusedWholeKeptAsideAndReported)
{
    ChangeEveryRecord();
    ASSERT_EQ(CGEConfig::Write(), 1);
    const CGEDROProperty written = CGEConfig::DROProperty;
    const std::string path = CGEConfig::GetFilePath().GetString();
    CGEConfig reset;
    // Taken after the reset: a refused file must leave exactly these values.
    const CGEDROProperty before = CGEConfig::DROProperty;
    // Static, because a lambda without captures can reach it and still be passed as a plain
    // function pointer.
    static int reports = 0;
    LQF_GetErrorReceiver().SetCallback(nullptr, [](void*, LQStatus, UINT, LONG, LPCSTR) -> LQStatus {
        ++reports;
        return LQ_SUCCESS;
    });
    int expected = 0;
    // The first function reads the file and tells whether the written values arrived; the second
    // checks the state after a refusal.
    lqtest::ExpectDamagedRefused(
        path, Bytes(path),
        [&] {
            CGEConfig::Read();
            return CGEConfig::DROProperty == written;
        },
        [&] {
            EXPECT_TRUE(CGEConfig::DROProperty == before);
            // The expected number grows by one with each check, so every refusal must report
            // exactly once, neither silently nor twice.
            EXPECT_EQ(reports, ++expected);
        });
    // Removed so that errors in later tests do not go to this callback.
    LQF_GetErrorReceiver().SetCallback(nullptr, nullptr);
}

TEST_F(ConfigFile, WhichFilesAreRead)
{
    struct Case
    {
        const char* what;
        const char* root;
        const char* header;
        bool version;
        bool angle;
        bool read;
    };
    const Case cases[] = {
        {"as written", "GaugeEngine", "GaugeEngine Configuration File", true, true, true},
        {"another root name", "Engine", "GaugeEngine Configuration File", true, true, true},
        {"a shorter header", "GaugeEngine", "GaugeEngine Configuration", true, true, false},
        {"no version: version 1", "GaugeEngine", "GaugeEngine Configuration File", false, true, true},
        {"no angle record", "GaugeEngine", "GaugeEngine Configuration File", true, false, true},
    };
    for (const Case& c : cases) {
        CGEConfig reset;
        // Set after the reset to tell two cases apart: an angle record in the file replaces it
        // with DMS, while a refused file or a missing record leaves it decimal.
        CGEConfig::AngleProperty.SetAngleOutput(GEANGLE_OUTPUT_DECIMAL); // a value of this session
        WriteFile(c.root, c.header, c.version, c.angle);
        CGEConfig::Read();
        // 6 is the value in the file, 3 the default that stays when the file is refused.
        EXPECT_EQ(CGEConfig::DROProperty.GetDecimalSize(), c.read ? 6 : 3) << c.what;
        if (c.read && c.angle) {
            EXPECT_EQ(CGEConfig::AngleProperty.GetAngleDirection(), GEANGLE_DIRECTION_CW) << c.what;
            EXPECT_EQ(CGEConfig::AngleProperty.GetAngleOutput(), GEANGLE_OUTPUT_DMS) << c.what;
        } else {
            EXPECT_EQ(CGEConfig::AngleProperty.GetAngleDirection(), GEANGLE_DIRECTION_CCW) << c.what;
            EXPECT_EQ(CGEConfig::AngleProperty.GetAngleOutput(), GEANGLE_OUTPUT_DECIMAL) << c.what;
        }
    }

    // Version 0 and a file that is no archive are ignored.
    CGEConfig reset;
    const std::string path = WriteFile("GaugeEngine", "GaugeEngine Configuration File", false, true);
    CLQArchiveManager zero;
    CLQArchiveElement* root = zero.AddRootElement("GaugeEngine");
    WriteArchiveAttribute(root, "File Header", CString("GaugeEngine Configuration File"));
    // The header is right and the version is present, so the 0 alone is the reason to ignore the
    // file. Leaving the version out would count as version 1.
    WriteArchiveAttribute(root, "File Version", 0);
    CGEDROProperty dro;
    dro.SetDecimalSize(6, 2);
    WriteArchiveChild(root, "DRO Property", dro);
    ASSERT_EQ(zero.Write(path.c_str()), 1);
    CGEConfig::Read();
    EXPECT_EQ(CGEConfig::DROProperty.GetDecimalSize(), 3);
    // The temporary stream closes at the end of this statement, so the text is on disk before Read
    // opens the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "not an archive";
    CGEConfig::Read();
    EXPECT_EQ(CGEConfig::DROProperty.GetDecimalSize(), 3);
}

TEST_F(ConfigFile, FailedWriteIsReportedAndKeepsThePreviousFile)
{
    ASSERT_EQ(CGEConfig::Write(), 1);
    const std::string path = CGEConfig::GetFilePath().GetString();
    const std::string before = Bytes(path);
    ASSERT_FALSE(before.empty());

    ChangeEveryRecord();
    // The file system refuses all but a few bytes: the new file cannot be completed.
    int written = 1;
    {
        // The limit ends with the block, so it does not affect the files handled afterwards.
        const lqtest::FileSizeLimit limit(16);
        ASSERT_TRUE(limit.IsActive());
        written = CGEConfig::Write();
    }
    EXPECT_EQ(written, 0);
    // Byte for byte the old file: a failed write must not cut or replace it, although the records
    // in memory have changed.
    EXPECT_EQ(Bytes(path), before);

    // A configuration folder that cannot exist (a file is in its place).
    CLQAppInfo info = LQF_GetGlobalAppInfo();
    // Folder gives a path with a trailing separator; dropping that last character makes it usable
    // as a file name. A file of that name prevents a folder from being created there.
    std::ofstream(Folder("blocked").substr(0, Folder("blocked").size() - 1)) << "x";
    info.SetDocumentPath(CString(Folder("blocked").c_str()));
    LQF_GetProductManager().SetAppInfo(info);
    // A folder that cannot be made is answered with 0, like the failed write above.
    EXPECT_EQ(CGEConfig::Write(), 0);
}

} // namespace
