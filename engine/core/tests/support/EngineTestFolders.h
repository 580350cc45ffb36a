#pragma once
// Makes a temporary folder the document and application folder of the global application information for
// the fixture's lifetime, so the engine's files land there.

#include <testsupport/TempDir.h>

#include <lqappinfo/CLQProductManager.h>

#include <gtest/gtest.h>

class EngineFolders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_saved = LQF_GetGlobalAppInfo();
        CLQAppInfo info;
        info.LoadDefaultInfo(LQPRODUCT_QUENDAL);
        info.SetDocumentPath(CString((m_dir.Path().string() + "/").c_str()));
        LQF_GetProductManager().SetAppInfo(info);
        LQF_GetProductManager().SetGlobalAppInfo(LQPRODUCT_QUENDAL);
    }
    void TearDown() override { LQF_GetProductManager().SetAppInfo(m_saved); }

    std::string Folder(const char* sub) const { return m_dir.Path().string() + "/" + sub + "/"; }

    lqtest::TempDir m_dir;
    CLQAppInfo m_saved;
};
