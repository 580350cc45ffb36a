#pragma once
// The image scene for measuring: four decimals, the engine's result names, and a calibration of 0.01 mm per
// pixel (with the stage's default millimetres the cross-hair pixel is the origin); measures, calibrations and
// result names go again afterwards.

#include "ImageTestScene.h"

#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEResultStringManager.h>

#include <lqcalibrationmanager/CLQCalibration.h>
#include <lqcalibrationmanager/CLQCalibrationGroup.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lqappinfo/CLQProductManager.h>

#include <lqbase/CLQRegistry.h>

#include <gtest/gtest.h>

class MeasuringImageScene : public ImageTestScene
{
protected:
    void SetUp() override
    {
        ImageTestScene::SetUp();
        m_decimals = CGEConfig::ResultProperty.GetDecimalSize();
        CGEConfig::ResultProperty.SetDecimalSize(4, 3);
        GetGEResultStringManager().RemoveAll();
        GetGEResultStringManager().Initialize();
        CLQCalibration calibration;
        calibration.SetUPP(LQCU_MM, CLQUPP(0.01, 0.01));
        CLQCalibrationGroup group;
        group.Add(calibration, 1);
        LQF_GetCalibrationManager().RemoveAll();
        LQF_GetCalibrationManager().AddGroup(group, 1);
    }
    void TearDown() override
    {
        CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
        measures.UnSelectObjects();
        measures.DeleteAllObjects();
        LQF_GetCalibrationManager().RemoveAll();
        GetGEResultStringManager().RemoveAll();
        CGEConfig::ResultProperty.SetDecimalSize(m_decimals, 3);
        ImageTestScene::TearDown();
    }

    // "ObjectSyncLive" in the program's registry root: whether linked live copies follow their measure.
    static void SetSync(int value)
    {
        CLQRegistry registry;
        ASSERT_TRUE(registry.CreateKey(CLQRegistry::HKeyCurrentUser,
                                       LQF_GetGlobalAppInfo().GetRegistryTotalRootKey().GetString()));
        ASSERT_TRUE(registry.SetValue("ObjectSyncLive", value));
    }

    int m_decimals = 3;
};
