/*
 * Checks that CLQProcessInfo reads version information from a module named by file or by loaded
 * handle. The first test uses a sample library with a full record. The second covers modules with
 * no record, a damaged one and a missing one, for which the numbers must read as 0 and the strings
 * as empty.
 */
#include <lqbase/CLQProcessInfo.h>

#include <testsupport/TempDir.h>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(CLQProcessInfo, ReadsTheVersionInformationOfAModule)
{
    CLQProcessInfo info(LQ_VERSION_SAMPLE);
    EXPECT_EQ(info.GetProductVersion(3), 3);
    EXPECT_EQ(info.GetProductVersion(2), 0);
    EXPECT_EQ(info.GetProductVersion(1), 312);
    EXPECT_EQ(info.GetProductVersion(0), 545);
    EXPECT_EQ(info.GetProductVersion(4), 0);
    EXPECT_EQ(info.GetFileVersion(1), 312);
    EXPECT_EQ(info.GetFileType(), VFT_DLL);
    EXPECT_EQ(info.GetFileFlagsMask(), 0x3Fu);
    EXPECT_EQ(info.GetFileDate(), CTime(0)); // no date recorded: before 1900
    EXPECT_EQ(info.GetFileDescription(), CString("Version sample"));
    EXPECT_EQ(info.GetFileVersion(), CString("3.0.312.545"));
    EXPECT_EQ(info.GetProductVersion(), CString("3.0.312.545"));
    EXPECT_EQ(info.GetInternalName(), CString("lqVersionSample"));
    EXPECT_EQ(info.GetOriginalFileName(),
              CString(std::filesystem::path(LQ_VERSION_SAMPLE).filename().string()));
    EXPECT_EQ(info.GetProductName(), CString("Quendal"));
    EXPECT_FALSE(info.GetCompanyName().IsEmpty());
    EXPECT_TRUE(info.GetComments().IsEmpty());
    EXPECT_TRUE(info.GetSpecialBuild().IsEmpty());

    // The same through a loaded module's handle; a copy keeps everything.
    void* handle = ::dlopen(LQ_VERSION_SAMPLE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(handle);
    // The handle from dlopen serves directly as the HMODULE. The queries that take it have to run
    // before dlclose.
    const auto module = static_cast<HMODULE>(handle);
    CLQProcessInfo byHandle(module);
    const CLQProcessInfo copy = byHandle;
    EXPECT_EQ(copy.GetProductVersion(1), 312);
    EXPECT_EQ(copy.GetInternalName(), CString("lqVersionSample"));
    EXPECT_EQ(CLQProcessInfo::GetName(module), info.GetOriginalFileName());
    // GetPath keeps its final slash, so path and name join without adding a separator.
    EXPECT_EQ(CLQProcessInfo::GetPath(module) + CLQProcessInfo::GetName(module),
              CLQProcessInfo::GetPathName(module));
    EXPECT_EQ(CLQProcessInfo::GetPath(module).Right(1), CString("/"));
    ::dlclose(handle);
}

TEST(CLQProcessInfo, ModulesWithoutVersionInformationGiveNothing)
{
    lqtest::TempDir dir;
    const auto damaged = dir.Path() / "damaged.so";
    {
        // The inner block closes both streams, so the damaged file is completely written before
        // SetModule opens it.
        std::ifstream in(LQ_VERSION_SAMPLE, std::ios::binary);
        std::ofstream out(damaged, std::ios::binary);
        // Only the first 512 bytes are copied, so the file begins like a library but lacks most of
        // what its header refers to.
        char head[512];
        in.read(head, sizeof head);
        out.write(head, in.gcount());
    }
    // Starts out filled from the good sample, so the empty results below also prove that a failed
    // SetModule clears the earlier values.
    CLQProcessInfo info(LQ_VERSION_SAMPLE);
    for (const std::string& file :
         {std::string(LQ_NO_VERSION_SAMPLE), damaged.string(), std::string("/nonexistent/module.so")}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(info.SetModule(file.c_str()), 0);
        EXPECT_EQ(info.GetProductVersion(3), 0);
        EXPECT_EQ(info.GetFileType(), 0u);
        EXPECT_TRUE(info.GetFileVersion().IsEmpty());
        EXPECT_TRUE(info.GetProductName().IsEmpty());
    }
    // The test program itself carries no record.
    EXPECT_EQ(info.SetModule(static_cast<HMODULE>(nullptr)), 0);
    // Null stands for the running program, whose name is available even without a version record.
    EXPECT_FALSE(CLQProcessInfo::GetName(nullptr).IsEmpty());
}

} // namespace
