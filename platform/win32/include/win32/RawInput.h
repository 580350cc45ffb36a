#pragma once
// Raw keyboard input of one USB keyboard device, read through hidapi (hidraw). Only the keyboard
// interface (usage page 1, usage 6) of the device with the given vendor and product is opened; other
// keyboards are never read. A reader thread turns its boot-protocol input reports (8 bytes: modifiers,
// reserved, six key usages) into key-down records with the make code and virtual key the desktop's
// raw input would give, and hands them to a callback on that thread.

#include <win32/win32layer_export.h>

#include <win32/Types.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <thread>

#ifndef WM_INPUT
#define WM_INPUT 0x00FFu
#endif

namespace win32 {

// One key going down on the device.
struct RawKeyDown
{
    WORD makeCode = 0;
    WORD virtualKey = 0;
};

// Where the reader takes its reports from: the device or a test's stand-in.
class WIN32LAYER_EXPORT HidReportSource
{
public:
    virtual ~HidReportSource() = default;
    // Reads one report of at most `size` bytes, waiting at most `timeoutMs`: its length, 0 when none came,
    // -1 when the device is gone.
    virtual int Read(BYTE* buffer, std::size_t size, int timeoutMs) = 0;
};

// Starts the HID layer (once per process); FALSE when it cannot start.
WIN32LAYER_EXPORT BOOL StartHidLayer();
// The keyboard interface of the first device with that vendor and product; null when there is none or it
// cannot be opened (for example without read permission on its hidraw node).
WIN32LAYER_EXPORT std::unique_ptr<HidReportSource> OpenHidKeyboard(WORD vendorId, WORD productId);

// The make code and virtual key of a keyboard usage (letters, digits, Enter, Escape, space); FALSE for
// a usage without one.
WIN32LAYER_EXPORT BOOL KeyFromUsage(BYTE usage, RawKeyDown& key);

class WIN32LAYER_EXPORT RawKeyboardReader
{
public:
    static constexpr std::size_t kReportLength = 8;
    using KeyDownHandler = std::function<void(const RawKeyDown&)>;

    // Starts reading at once; the handler runs on the reader thread.
    RawKeyboardReader(std::unique_ptr<HidReportSource> source, KeyDownHandler onKeyDown);
    // Stops the thread (within one read timeout).
    ~RawKeyboardReader();
    RawKeyboardReader(const RawKeyboardReader&) = delete;
    RawKeyboardReader& operator=(const RawKeyboardReader&) = delete;

    // Takes one report: every usage present now and not in the previous report goes down. A report of
    // another length changes nothing.
    void TakeReport(const BYTE* report, std::size_t length);
    // FALSE once the source reported the device gone.
    BOOL IsRunning() const { return m_running.load(); }

private:
    void Run();

    std::unique_ptr<HidReportSource> m_source;
    KeyDownHandler m_onKeyDown;
    BYTE m_previous[kReportLength] = {};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_running{true};
    std::thread m_thread;
};

} // namespace win32
