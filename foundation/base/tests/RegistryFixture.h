#pragma once
// Points the registry store at a file in a fresh temporary folder for the length of one test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

class TempRegistry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("lqbase-reg-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        m_file = (m_dir / "registry").string();
        ::setenv("LQ_REGISTRY_FILE", m_file.c_str(), 1);
    }
    void TearDown() override
    {
        ::unsetenv("LQ_REGISTRY_FILE");
        std::filesystem::remove_all(m_dir);
    }

    std::filesystem::path m_dir;
    std::string m_file;
};
