#include <lqdelcomlayer/CLQDelcomHidBackend.h>

#include <lqdelcomlayer/DelcomReport.h>

#include <win32/RawInput.h>

#include <hidapi.h>

#include <array>

namespace {

// More reports than this in one read means the device floods us; the rest wait for the next tick.
constexpr int kReportsPerRead = 32;

class HidDevice : public CLQDelcomDevice
{
public:
    explicit HidDevice(hid_device* device) : m_device(device) {}
    ~HidDevice() override { hid_close(m_device); }
    HidDevice(const HidDevice&) = delete;
    HidDevice& operator=(const HidDevice&) = delete;

    int WritePorts(BYTE port0, BYTE port1) override
    {
        if (m_bSent && !m_bResend && port0 == m_sent0 && port1 == m_sent1)
            return 0;
        const std::array<unsigned char, 3> report{0, port0, port1};
        if (hid_write(m_device, report.data(), report.size()) < 0) {
            m_bResend = true;
            return 1;
        }
        m_bSent = true;
        m_bResend = false;
        m_sent0 = port0;
        m_sent1 = port1;
        return 0;
    }

    int ReadPorts(BYTE& port0, BYTE& port1) override
    {
        // Room for more than the switch sends: a longer report is still one report, and a wrong one.
        std::array<unsigned char, 64> buffer{};
        BYTE p0 = m_port0;
        BYTE p1 = m_port1;
        for (int i = 0; i < kReportsPerRead; ++i) {
            const int length = hid_read_timeout(m_device, buffer.data(), buffer.size(), 0);
            if (length == 0)
                break;
            if (length < 0 ||
                !DelcomMapInputReport(buffer.data(), static_cast<std::size_t>(length), p0, p1)) {
                // A device that comes back gets its ports written again.
                m_bResend = true;
                return 1;
            }
        }
        m_port0 = port0 = p0;
        m_port1 = port1 = p1;
        return 0;
    }

private:
    hid_device* m_device;
    BYTE m_port0 = 0xFF;
    BYTE m_port1 = 0xFF;
    bool m_bSent = false;
    bool m_bResend = false;
    BYTE m_sent0 = 0;
    BYTE m_sent1 = 0;
};

} // namespace

CLQDelcomHidBackend::CLQDelcomHidBackend(WORD vendorId, WORD productId)
    : m_vendorId(vendorId), m_productId(productId)
{
}

std::string CLQDelcomHidBackend::GetNthDevice(DWORD type, DWORD nth)
{
    // hid_enumerate takes 0 as "any": without both ids it would list every device.
    if (type != DELCOM_FOOTSWITCH || m_vendorId == 0 || m_productId == 0 || !win32::StartHidLayer())
        return {};
    std::string name;
    hid_device_info* all = hid_enumerate(m_vendorId, m_productId);
    DWORD index = 0;
    for (hid_device_info* info = all; info && name.empty(); info = info->next)
        if (info->path && index++ == nth)
            name = info->path;
    hid_free_enumeration(all);
    return name;
}

std::unique_ptr<CLQDelcomDevice> CLQDelcomHidBackend::OpenDevice(const std::string& name, DWORD)
{
    if (name.empty() || !win32::StartHidLayer())
        return nullptr;
    // Only a device this backend would list: a name from elsewhere opens nothing.
    bool listed = false;
    for (DWORD i = 0; !listed; ++i) {
        const std::string path = GetNthDevice(DELCOM_FOOTSWITCH, i);
        if (path.empty())
            break;
        listed = path == name;
    }
    if (!listed)
        return nullptr;
    hid_device* device = hid_open_path(name.c_str());
    if (!device)
        return nullptr;
    if (hid_set_nonblocking(device, 1) != 0) {
        hid_close(device);
        return nullptr;
    }
    return std::make_unique<HidDevice>(device);
}
