#pragma once
// A test fixture whose test runs with a registry store file (and HOME) of its own in a fresh temporary
// folder.

#include <testsupport/TempHome.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace lqtest {

class TempRegistry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_home = std::make_unique<TempHome>();
        m_file = m_home->RegistryFile();
    }
    void TearDown() override { m_home.reset(); }

    std::unique_ptr<TempHome> m_home;
    std::string m_file;
};

} // namespace lqtest
