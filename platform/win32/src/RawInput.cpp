#include <win32/RawInput.h>

#include <hidapi.h>

#include <algorithm>
#include <mutex>

namespace win32 {

namespace {

constexpr unsigned short kGenericDesktopPage = 1;
constexpr unsigned short kKeyboardUsage = 6;
constexpr int kReadTimeoutMs = 100;
// Usages 0 to 3 are "no event" and error codes, never keys.
constexpr BYTE kFirstKeyUsage = 4;

class HidapiSource : public HidReportSource
{
public:
    explicit HidapiSource(hid_device* device) : m_device(device) {}
    ~HidapiSource() override { hid_close(m_device); }
    int Read(BYTE* buffer, std::size_t size, int timeoutMs) override
    {
        return hid_read_timeout(m_device, buffer, size, timeoutMs);
    }

private:
    hid_device* m_device;
};

struct UsageKey
{
    BYTE usage;
    WORD makeCode;
    WORD virtualKey;
};

// Set-1 make codes and virtual keys of the US layout.
constexpr UsageKey kLetters[] = {
    {0x04, 0x1E, 'A'}, {0x05, 0x30, 'B'},  {0x06, 0x2E, 'C'},  {0x07, 0x20, 'D'},  {0x08, 0x12, 'E'},
    {0x09, 0x21, 'F'}, {0x0A, 0x22, 'G'},  {0x0B, 0x23, 'H'},  {0x0C, 0x17, 'I'},  {0x0D, 0x24, 'J'},
    {0x0E, 0x25, 'K'}, {0x0F, 0x26, 'L'},  {0x10, 0x32, 'M'},  {0x11, 0x31, 'N'},  {0x12, 0x18, 'O'},
    {0x13, 0x19, 'P'}, {0x14, 0x10, 'Q'},  {0x15, 0x13, 'R'},  {0x16, 0x1F, 'S'},  {0x17, 0x14, 'T'},
    {0x18, 0x16, 'U'}, {0x19, 0x2F, 'V'},  {0x1A, 0x11, 'W'},  {0x1B, 0x2D, 'X'},  {0x1C, 0x15, 'Y'},
    {0x1D, 0x2C, 'Z'}, {0x1E, 0x02, '1'},  {0x1F, 0x03, '2'},  {0x20, 0x04, '3'},  {0x21, 0x05, '4'},
    {0x22, 0x06, '5'}, {0x23, 0x07, '6'},  {0x24, 0x08, '7'},  {0x25, 0x09, '8'},  {0x26, 0x0A, '9'},
    {0x27, 0x0B, '0'}, {0x28, 0x1C, 0x0D}, {0x29, 0x01, 0x1B}, {0x2C, 0x39, 0x20},
};

} // namespace

BOOL StartHidLayer()
{
    static std::once_flag once;
    static bool started = false;
    std::call_once(once, [] { started = hid_init() == 0; });
    return started ? TRUE : FALSE;
}

std::unique_ptr<HidReportSource> OpenHidKeyboard(WORD vendorId, WORD productId)
{
    if (!StartHidLayer())
        return nullptr;
    hid_device_info* all = hid_enumerate(vendorId, productId);
    std::unique_ptr<HidReportSource> source;
    for (hid_device_info* info = all; info && !source; info = info->next) {
        // Only the keyboard interface: the device's other interfaces stay unread.
        if (info->vendor_id != vendorId || info->product_id != productId ||
            info->usage_page != kGenericDesktopPage || info->usage != kKeyboardUsage || !info->path)
            continue;
        if (hid_device* device = hid_open_path(info->path))
            source = std::make_unique<HidapiSource>(device);
    }
    hid_free_enumeration(all);
    return source;
}

BOOL KeyFromUsage(BYTE usage, RawKeyDown& key)
{
    for (const UsageKey& entry : kLetters) {
        if (entry.usage == usage) {
            key.makeCode = entry.makeCode;
            key.virtualKey = entry.virtualKey;
            return TRUE;
        }
    }
    return FALSE;
}

RawKeyboardReader::RawKeyboardReader(std::unique_ptr<HidReportSource> source, KeyDownHandler onKeyDown)
    : m_source(std::move(source)), m_onKeyDown(std::move(onKeyDown))
{
    if (m_source)
        m_thread = std::thread([this] { Run(); });
    else
        m_running = false;
}

RawKeyboardReader::~RawKeyboardReader()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void RawKeyboardReader::TakeReport(const BYTE* report, std::size_t length)
{
    if (!report || length != kReportLength)
        return;
    const BYTE* previousKeys = m_previous + 2;
    const BYTE* previousEnd = m_previous + kReportLength;
    for (std::size_t i = 2; i < kReportLength; ++i) {
        const BYTE usage = report[i];
        if (usage < kFirstKeyUsage || std::find(previousKeys, previousEnd, usage) != previousEnd)
            continue;
        RawKeyDown key;
        if (KeyFromUsage(usage, key) && m_onKeyDown)
            m_onKeyDown(key);
    }
    // A roll-over report (every slot an error code) says nothing about which keys are down.
    if (report[2] != 0x01)
        std::copy(report, report + kReportLength, m_previous);
}

void RawKeyboardReader::Run()
{
    // One byte more than a report: a longer report shows as too long rather than cut to size.
    BYTE buffer[kReportLength + 1];
    while (!m_stop) {
        const int read = m_source->Read(buffer, sizeof buffer, kReadTimeoutMs);
        if (read < 0)
            break;
        if (read > 0)
            TakeReport(buffer, static_cast<std::size_t>(read));
    }
    m_running = false;
}

} // namespace win32
