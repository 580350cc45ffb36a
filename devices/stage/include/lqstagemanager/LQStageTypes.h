#pragma once
// Axis codes, messages, commands and the message callback shared by the stage devices and their drivers.

#include <lqbase/CLQDeviceMsgTarget.h>

#include <win32/Types.h>

#include <cstdint>

// The axes of a stage; LQSAXIS_ACTIVE stands for the active axis of the active configuration.
enum LQSAxisType : std::int32_t
{
    LQSAXIS_X = 0,
    LQSAXIS_Y = 1,
    LQSAXIS_Z = 2,
    LQSAXIS_T = 3,
    LQSAXIS_U = 4,
    LQSAXIS_ACTIVE = 6,
};

// Every configuration holds the axes 0 to 4.
constexpr int LQSTAGE_AXIS_COUNT = 5;

// Connection kinds of CLQStageConnect.
constexpr std::int32_t LQSCONNECT_SERIAL = 0;
constexpr std::int32_t LQSCONNECT_PCI = 1;
constexpr std::int32_t LQSCONNECT_DEFAULT = 2;

// Sent to the receiver window or callback. wParam: the axis, or 4 after an X/Y/Z update.
constexpr UINT LQMSG_STAGE_POSITION_CHANGED = 16034;
// Sent when a receiver window or callback is attached; wParam and lParam 0.
constexpr UINT LQMSG_STAGE_ATTACHED = 16035;
// wParam of LQMSG_STAGE_POSITION_CHANGED after X, Y and Z were updated together.
constexpr WPARAM LQSTAGE_XYZ_CHANGED = 4;

// String id of the serial port error text shown through the message receiver.
constexpr UINT IDS_LQSTAGE_PORT_ERROR = 16025;

// Command codes of CLQStageBase::Command.
enum LQStageCommand : std::int32_t
{
    // lParam points at an int that receives the LQCalibrationUnit the device reports in.
    LQSCMD_GET_UNIT = 5,
};
