#pragma once
// A stage that reports nothing and moves nowhere; its one configuration, active, has the given output
// unit and decimals.

#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/CLQStageConfig.h>

namespace lqtest {

class ConfiguredStage : public CLQStageBase
{
public:
    ConfiguredStage(LQCalibrationUnit unit, int decimals)
    {
        CLQStageConfig config;
        config.SetOutputFormat(unit);
        config.SetOutputDecimalSize(decimals);
        SetActiveConfig(AddConfig(config));
    }
    int SetPos(double, LQSAxisType) override { return 1; }
    int CheckPos(LQSAxisType) override { return 1; }
};

} // namespace lqtest
