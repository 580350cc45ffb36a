#pragma once
// Codes, messages, commands and the message callback shared by the hardness testers and their drivers.

#include <lqbase/CLQDeviceMsgTarget.h>
#include <lqbase/LQStatus.h>

#include <win32/Types.h>

#include <cstdint>

// Turret positions: four objectives, then the two indenters.
enum LQTurretPos : std::int32_t
{
    LQTURRET_OA = 0,
    LQTURRET_OB = 1,
    LQTURRET_OC = 2,
    LQTURRET_OD = 3,
    LQTURRET_IA = 4,
    LQTURRET_IB = 5,
};
constexpr int LQTURRET_POS_COUNT = 6;

// The objective slots OA to OD.
enum LQLensType : std::int32_t
{
    LQLENS_OA = 0,
    LQLENS_OB = 1,
    LQLENS_OC = 2,
    LQLENS_OD = 3,
};
constexpr int LQLENS_COUNT = 4;

// The indenter slots IA and IB.
enum LQIndent : std::int32_t
{
    LQINDENT_IA = 0,
    LQINDENT_IB = 1,
};
constexpr int LQINDENT_COUNT = 2;

// Indenter kinds; only Brinell carries ball and diameter data. NONE: no indenter in the slot.
enum LQIndentType : std::int32_t
{
    LQINDENTTYPE_NONE = 0,
    LQINDENTTYPE_VICKERS = 1,
    LQINDENTTYPE_KNOOP = 2,
    LQINDENTTYPE_BRINELL = 3,
};

// Units of test forces; the library keeps forces in gram-force.
enum LQTestForceType : std::int32_t
{
    LQTF_KGF = 0,
    LQTF_N = 1,
    LQTF_GF = 2,
    LQTF_MN = 3,
};

// Table axes, coded as the stage axes; LQHAXIS_ACTIVE stands for the table's active axis.
enum LQHardnessAxisType : std::int32_t
{
    LQHAXIS_X = 0,
    LQHAXIS_Y = 1,
    LQHAXIS_Z = 2,
    LQHAXIS_T = 3,
    LQHAXIS_U = 4,
    LQHAXIS_ACTIVE = 6,
};
constexpr int LQHARDNESS_AXIS_COUNT = 5;

// The indenter in use, kept for the owner.
using TolvanHardnessIndenter = std::int32_t;

// Connection kinds of CLQHardnessConnect.
constexpr std::int32_t LQHCONNECT_SERIAL = 0;
constexpr std::int32_t LQHCONNECT_DEFAULT = 1;

// Part flags (SetAvailDevice).
constexpr std::int32_t LQHARDNESS_PART_TURRET = 1;
constexpr std::int32_t LQHARDNESS_PART_TABLE = 2;

// Sent to the receiver window or callback; lParam 0.
constexpr UINT LQMSG_HARDNESS_POSITION_CHANGED = 17044; // wParam: the axis, or 4
constexpr UINT LQMSG_HARDNESS_ATTACHED = 17045;
constexpr UINT LQMSG_HARDNESS_TURRET_CHANGED = 17046;
constexpr UINT LQMSG_HARDNESS_TESTFORCE_CHANGED = 17047;
// wParam of LQMSG_HARDNESS_POSITION_CHANGED after X, Y and Z were updated together.
constexpr WPARAM LQHARDNESS_XYZ_CHANGED = 4;

// String ids of the message boxes shown through the message receiver.
constexpr UINT IDS_LQHARDNESS_PORT_ERROR = 17025;
constexpr UINT IDS_LQHARDNESS_NO_REPLY = 17026;

// Results of Command: the command was sent; no reply came (or the command is not supported).
constexpr LQStatus LQHARDNESS_SENT = -300;
constexpr LQStatus LQHARDNESS_NO_REPLY = -301;

// Command codes of CLQHardnessBase::Command.
enum LQHardnessCommand : std::int32_t
{
    LQHCMD_RESUME = 0,
    LQHCMD_SUSPEND = 1,
    LQHCMD_GET_UNIT = 6, // lParam points at an int that receives the LQCalibrationUnit
    LQHCMD_REMOTE = 7,
    LQHCMD_LOCAL = 8,
    LQHCMD_START = 9,
    LQHCMD_SET_TIMER = 10, // wParam seconds
    LQHCMD_GET_TIMER = 11,
    LQHCMD_SET_LAMP = 12, // wParam the level
    LQHCMD_GET_FORCE = 14,
    LQHCMD_GET_TABLE = 15,
    LQHCMD_GET_TURRET = 16,
    LQHCMD_TURRET_LEFT = 17,
    LQHCMD_TURRET_RIGHT = 18,
    LQHCMD_TURRET_IA = 19,
    LQHCMD_TURRET_IB = 20,
    LQHCMD_TURRET_OA = 21,
    LQHCMD_TURRET_OB = 22,
    LQHCMD_TURRET_OC = 23,
    LQHCMD_TURRET_OD = 24,
};
