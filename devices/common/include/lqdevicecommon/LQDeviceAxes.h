#pragma once
// The axis steps of the stage and hardness-tester devices on the configuration that holds their axes (the
// stage's active configuration, the tester's table; null when the device has none). The caller holds the
// device's configuration lock.

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lqdata/LQPoint3D.h>

namespace LQDeviceAxes {

// Replaces the active-axis code by the configuration's active axis (false without a configuration);
// true for an axis 0..4 afterwards.
template <class Config> bool Resolve(const Config* config, typename Config::AxisType& type)
{
    if (type == Config::kActiveAxis) {
        if (!config)
            return false;
        type = config->GetActiveAxisType();
    }
    return type >= 0 && type < Config::kAxisCount;
}

// The axis record (the code resolved), or null.
template <class Config> typename Config::AxisRecord* Axis(Config* config, typename Config::AxisType& type)
{
    return config && Resolve(config, type) ? config->GetAxis(type) : nullptr;
}

template <class Config> int SetActive(Config* config, typename Config::AxisType type)
{
    if (!config || type < 0 || type >= Config::kAxisCount)
        return 0;
    config->SetActiveAxis(type);
    return 1;
}

template <class Config> int SetAlive(Config* config, typename Config::AxisType type, int alive)
{
    auto* record = Axis(config, type);
    if (!record)
        return 0;
    record->SetAlive(alive);
    return 1;
}

template <class Config> int SetAlive(Config* config, int x, int y, int z, int t)
{
    if (!config)
        return 0;
    config->SetAliveAxis(x, y, z, t);
    return 1;
}

template <class Config> int CheckAlive(Config* config, typename Config::AxisType type)
{
    const auto* record = Axis(config, type);
    return record ? record->CheckAlive() : 0;
}

// Stores X, Y and Z as the current positions; false without a configuration.
template <class Config> bool StoreXYZ(Config* config, double x, double y, double z)
{
    if (!config)
        return false;
    const double xyz[3] = {x, y, z};
    for (int i = 0; i < 3; ++i)
        config->GetAxis(static_cast<typename Config::AxisType>(i))->SetCurPos(xyz[i]);
    return true;
}

// Stores the axis' current position (the code resolved); the record, or null without that axis.
template <class Config>
typename Config::AxisRecord* StorePos(Config* config, typename Config::AxisType& type, double pos)
{
    auto* record = Axis(config, type);
    if (record)
        record->SetCurPos(pos);
    return record;
}

// The current X, Y and Z; with convert, from the input to the output unit (unrounded). Zero without a
// configuration.
template <class Config> LQPoint3D XYZ(const Config* config, int convert)
{
    if (!config)
        return LQPoint3D();
    double xyz[3];
    for (int i = 0; i < 3; ++i) {
        xyz[i] = config->GetAxis(static_cast<typename Config::AxisType>(i))->GetCurPos();
        if (convert)
            CLQCalibrationManager::ChangeUnit(xyz[i], config->GetInputFormat(), config->GetOutputFormat());
    }
    return LQPoint3D(xyz[0], xyz[1], xyz[2]);
}

} // namespace LQDeviceAxes
