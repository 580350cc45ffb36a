#pragma once
// The result decimals and the process-wide result names as the tests of results need them: the built-in
// names, and the decimals a test asks for; both are put back afterwards.

#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEResultStringManager.h>

#include <gtest/gtest.h>

class EngineResults : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_decimals = CGEConfig::ResultProperty.GetDecimalSize();
        m_places = CGEConfig::ResultProperty.GetMinIntegerPlaces();
        GetGEResultStringManager().RemoveAll();
        GetGEResultStringManager().Initialize();
    }
    void TearDown() override
    {
        CGEConfig::ResultProperty.SetDecimalSize(m_decimals, m_places);
        GetGEResultStringManager().RemoveAll();
    }
    static void SetDecimals(int decimals) { CGEConfig::ResultProperty.SetDecimalSize(decimals, 3); }

private:
    int m_decimals = 3;
    int m_places = 3;
};
