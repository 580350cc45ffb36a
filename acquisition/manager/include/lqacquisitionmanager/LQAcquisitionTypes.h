#pragma once
// Shared values of the camera acquisition: live states, hardware types and statuses.

#include <lqbase/LQStatus.h>

// Live state of the acquisition manager.
enum LQAcqMode : int
{
    LQACQ_MODE_NONE = 0,
    LQACQ_MODE_READY = 2, // a plug-in is active and the live thread runs
    LQACQ_MODE_PLAY = 4,
    LQACQ_MODE_STOP = 8,
};

// Which settings window the user interface opens for a camera.
enum LQAcqHWType : int
{
    LQACQ_HW_FRAMEGRABBER = 1,
    LQACQ_HW_VIDEOCAPTURE = 2,
    LQACQ_HW_DIGITALCAMERA = 3,
    LQACQ_HW_EMULATOR = 4,
    LQACQ_HW_NONE = 5, // no camera or no settings
};

// A camera's input channel; the values are the plug-in's own.
enum LQAcqChannel : int
{
};

// Acquisition statuses beside LQ_SUCCESS and LQ_FAILURE.
constexpr LQStatus LQACQ_NO_SERVER_FILE = -1;
constexpr LQStatus LQACQ_INIT_FAILED = -2;
constexpr LQStatus LQACQ_NOT_LOADABLE = -100;
constexpr LQStatus LQACQ_NO_SERVER_LIST = -101;
constexpr LQStatus LQACQ_NO_ACTIVE_SERVER = -102; // also: no bitmap for AcquireFast
