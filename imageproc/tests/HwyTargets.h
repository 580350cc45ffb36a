#pragma once
// Tests of the vector kernels, run once for every instruction set this build has and this processor runs,
// each forced in turn, so that the paths a machine without AVX2 takes are checked here too.

#include <gtest/gtest.h>
#include <hwy/targets.h>

#include <cstdint>
#include <string>

namespace lqiptest {

class HwyTargetTest : public ::testing::TestWithParam<std::int64_t>
{
protected:
    void SetUp() override { hwy::SetSupportedTargetsForTest(GetParam()); }
    void TearDown() override { hwy::SetSupportedTargetsForTest(0); }
};

inline std::string HwyTargetName(const ::testing::TestParamInfo<std::int64_t>& info)
{
    return hwy::TargetName(info.param);
}

} // namespace lqiptest

// Instantiates a suite derived from HwyTargetTest for every target.
#define LQ_HWY_TARGET_TESTS(Suite)                                                                           \
    INSTANTIATE_TEST_SUITE_P(Targets, Suite, ::testing::ValuesIn(hwy::SupportedAndGeneratedTargets()),       \
                             lqiptest::HwyTargetName)
