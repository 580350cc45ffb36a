// The hidapi backend: no ids, no device; against a switch made in the kernel's uhid device where this
// machine lets us write it (else skipped).

#include <lqdelcomlayer/CLQDelcomHidBackend.h>

#include <gtest/gtest.h>

#include <linux/uhid.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

namespace {

TEST(DelcomHidBackend, WithoutIdsNoDeviceIsFound)
{
    // Each pair has at least one id of 0, which hidapi would take as a match for any device.
    for (const auto& [vendor, product] : {std::pair<WORD, WORD>{0, 0}, {0x1234, 0}, {0, 0x5678}}) {
        CLQDelcomHidBackend backend(vendor, product);
        EXPECT_EQ(backend.GetNthDevice(DELCOM_FOOTSWITCH, 0), "") << vendor << ":" << product;
        // OpenDevice looks the name up among the devices it lists, and here it lists none, so the
        // path is refused whether or not it exists.
        EXPECT_EQ(backend.OpenDevice("/dev/hidraw0", 0), nullptr) << "only a listed device opens";
    }
}

// A two-port switch in the kernel: 2-byte input reports, 2-byte output reports, no report ids.
class UhidSwitch
{
public:
    static constexpr WORD kVendor = 0xF00D;
    static constexpr WORD kProduct = 0x0F5E;

    // A failure leaves m_bCreated false instead of throwing; the test asks Created() before it
    // goes on.
    UhidSwitch() : m_fd(::open("/dev/uhid", O_RDWR | O_CLOEXEC))
    {
        if (m_fd < 0)
            return;
        static const unsigned char descriptor[] = {
            0x06, 0x00, 0xFF,       // usage page (vendor)
            0x09, 0x01,             // usage 1
            0xA1, 0x01,             // collection (application)
            0x15, 0x00,             // logical minimum 0
            0x26, 0xFF, 0x00,       // logical maximum 255
            0x75, 0x08,             // 8 bits
            0x95, 0x02, 0x09, 0x02, // two of usage 2
            0x81, 0x02,             // input
            0x95, 0x02, 0x09, 0x03, // two of usage 3
            0x91, 0x02,             // output
            0xC0,                   // end
        };
        uhid_event ev{};
        ev.type = UHID_CREATE2;
        // The event starts zeroed and the last byte of the name is left out of the copy, so the
        // name stays terminated.
        std::strncpy(reinterpret_cast<char*>(ev.u.create2.name), "test foot switch",
                     sizeof ev.u.create2.name - 1);
        std::memcpy(ev.u.create2.rd_data, descriptor, sizeof descriptor);
        ev.u.create2.rd_size = sizeof descriptor;
        ev.u.create2.bus = 0x03;
        ev.u.create2.vendor = kVendor;
        ev.u.create2.product = kProduct;
        m_bCreated = Send(ev);
    }
    ~UhidSwitch()
    {
        Destroy();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    UhidSwitch(const UhidSwitch&) = delete;
    UhidSwitch& operator=(const UhidSwitch&) = delete;

    bool Created() const { return m_bCreated; }
    // Queues one input report. The bytes must fit the event's data array.
    bool Input(std::vector<BYTE> bytes)
    {
        uhid_event ev{};
        ev.type = UHID_INPUT2;
        ev.u.input2.size = static_cast<__u16>(bytes.size());
        std::memcpy(ev.u.input2.data, bytes.data(), bytes.size());
        return Send(ev);
    }
    // The bytes of the next output report, empty when none comes in time.
    std::vector<BYTE> Output(int timeoutMs)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end) {
            // Waits in slices of 20 ms so that the deadline is looked at even when no event
            // arrives.
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            uhid_event ev{};
            if (::read(m_fd, &ev, sizeof ev) <= 0)
                return {};
            // The kernel also sends events such as start and open on this descriptor; they are
            // read and passed over until an output report comes.
            if (ev.type == UHID_OUTPUT)
                return std::vector<BYTE>(ev.u.output.data, ev.u.output.data + ev.u.output.size);
        }
        return {};
    }
    void Destroy()
    {
        // Makes a second call harmless: the test destroys the switch itself and the destructor
        // calls this again.
        if (!m_bCreated)
            return;
        uhid_event ev{};
        ev.type = UHID_DESTROY;
        Send(ev);
        m_bCreated = false;
    }

private:
    // One write carries one whole event, so a short count is a failure too.
    bool Send(const uhid_event& ev) { return ::write(m_fd, &ev, sizeof ev) == sizeof ev; }

    int m_fd;
    bool m_bCreated = false;
};

bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // The condition is tried before the clock, so it is tested at least once, and once more after
    // the last sleep.
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST(DelcomHidBackend, DrivesASwitchInTheKernel)
{
    if (::access("/dev/uhid", W_OK) != 0)
        GTEST_SKIP() << "/dev/uhid is not writable here";
    UhidSwitch sw;
    ASSERT_TRUE(sw.Created());
    CLQDelcomHidBackend backend(UhidSwitch::kVendor, UhidSwitch::kProduct);
    std::string name;
    // The hidraw node appears some time after the create event, so the listing is repeated. The
    // condition also stores the name it finds for the open below.
    if (!waitFor([&] { return !(name = backend.GetNthDevice(DELCOM_FOOTSWITCH, 0)).empty(); }, 3000))
        GTEST_SKIP() << "no hidraw node appeared for the uhid device";
    std::unique_ptr<CLQDelcomDevice> device = backend.OpenDevice(name, 0);
    if (!device)
        GTEST_SKIP() << "the hidraw node cannot be opened here";

    // Nothing has been sent yet, so this goes out even though the values equal the ports' initial
    // state.
    EXPECT_EQ(device->WritePorts(0xFF, 0xFF), 0);
    // The leading 0x00 is the report id that WritePorts puts before the two ports.
    EXPECT_EQ(sw.Output(2000), (std::vector<BYTE>{0x00, 0xFF, 0xFF}));
    // Returns success from the comparison with the last sent values, without touching the device.
    EXPECT_EQ(device->WritePorts(0xFF, 0xFF), 0);
    EXPECT_TRUE(sw.Output(200).empty()) << "the same ports are not sent again";

    BYTE p0 = 0;
    BYTE p1 = 0;
    // With no report waiting the read succeeds at once and gives the initial ports; p0 starts at 0
    // so that the check proves it was written.
    ASSERT_EQ(device->ReadPorts(p0, p1), 0);
    EXPECT_EQ(p0, 0xFF) << "all lines high before the first report";
    ASSERT_TRUE(sw.Input({0xFE, 0xFF}));
    // The report travels through the kernel, and reads do not wait for it, so they are repeated
    // until the low line shows.
    EXPECT_TRUE(waitFor([&] { return device->ReadPorts(p0, p1) == 0 && p0 == 0xFE; }, 2000));
    // The single report was used up above, so this value comes from the ports the device object
    // remembers.
    ASSERT_EQ(device->ReadPorts(p0, p1), 0);
    EXPECT_EQ(p0, 0xFE) << "the last report holds until the next";

    sw.Destroy();
    // Repeated because the removal may take a moment to reach the open node; until then reads go
    // on returning the last ports.
    EXPECT_TRUE(waitFor([&] { return device->ReadPorts(p0, p1) != 0; }, 2000)) << "a gone switch fails reads";
}

} // namespace
