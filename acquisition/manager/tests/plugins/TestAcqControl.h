#pragma once
// What the test camera plug-in records and what a test sets in it, reached through its export
// TestAcq_Control(). Counters are atomics: the live thread and the plug-in's own threads touch them.

#include <lqacquisitionmanager/LQAcquisitionPlugin.h>

#include <atomic>
#include <mutex>
#include <string>

struct TestAcqControl
{
    std::atomic<int> initialCalls{0};
    std::atomic<int> releaseCalls{0};
    std::atomic<int> acquireFastCalls{0};
    std::atomic<int> framesWritten{0};
    std::atomic<int> setPropertyCalls{0};
    std::atomic<int> stillCalls{0};
    std::atomic<int> setupCalls{0};
    std::atomic<int> newProperties{0};
    std::atomic<int> deletedProperties{0};
    // Set: ACQ_AcquireFast waits a frame time for a frame that never comes and answers 0.
    std::atomic<int> stalled{0};
    // Set: frames are a fixed pattern (row y, byte i of the row: 31 y + 7 i), padding left alone.
    std::atomic<int> fixedFrames{0};
    std::atomic<int> deviceCount{1};
    std::atomic<int> initialResult{1};
    std::atomic<int> whiteBalanceResult{1};
    std::atomic<int> autoExposureResult{1};
    std::atomic<int> stillResult{1};
    // What ACQ_Setup4WDM saw: whether an ACQ_AcquireFast ran during it.
    std::atomic<int> framesDuringSetup{-1};
    std::atomic<int> lastSetPropertyDevice{-1};
    std::atomic<int> lastSetPropertyHue{0};
    // The extended colour settings of the last ACQ_SetProperty (-1 until a property had them).
    std::atomic<int> lastSetPropertyGray{-1};
    std::atomic<int> lastSetPropertyColor{-1};
    std::atomic<int> whiteBalanceCalls{0};
    std::atomic<int> lastWhiteBalance[4]{}; // left, top, right, bottom
    std::atomic<int> autoExposureCalls{0};
    HINSTANCE instance = nullptr;
    HWND window = nullptr;
    CCriticalSection* grabLock = nullptr;
    std::atomic<LQAcqCallback> notify{nullptr};
    std::atomic<LQAcqCallback> trigger{nullptr};
    std::atomic<LQAcqUpdatePropertyCallback> update{nullptr};
    int notifySetCount = 0;

    std::mutex logLock;
    std::string log; // one letter per call of interest, in order

    void Log(char c)
    {
        std::lock_guard lock(logLock);
        log.push_back(c);
    }
};

using TestAcqControlFn = TestAcqControl* (*)();
// Frame format of the camera: width, height, bits per pixel; fires the notify callback from another thread.
using TestAcqSetFormatFn = int (*)(int, int, int);
// Fires the settings-update callback from another thread with settings whose hue value is `hue`.
using TestAcqFireUpdateFn = int (*)(int);
