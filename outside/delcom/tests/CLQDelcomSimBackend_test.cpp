// The simulated switch: scripted reads, injected failures, a missing device.

#include <lqdelcomlayer/CLQDelcomSimBackend.h>

#include <gtest/gtest.h>

namespace {

// The order of the calls matters throughout, since script, failure counters and call counts all
// sit in the one simulated state.
TEST(DelcomSimBackend, ReadsFollowTheScriptAndFailuresAreCountedDown)
{
    CLQDelcomSimBackend sim;
    const std::string name = sim.GetNthDevice(DELCOM_FOOTSWITCH, 0);
    EXPECT_EQ(sim.GetNthDevice(DELCOM_FOOTSWITCH, 1), "");
    EXPECT_EQ(sim.GetNthDevice(2, 0), "") << "another device type";
    EXPECT_EQ(sim.OpenDevice("elsewhere", 0), nullptr);
    std::unique_ptr<CLQDelcomDevice> device = sim.OpenDevice(name, 0);
    ASSERT_NE(device, nullptr);

    sim.Script({{0xFE, 0x01}});
    // One failure each: the first write and the first read below fail and use up their counter, so
    // the second ones succeed.
    sim.GetState().failReads = 1;
    sim.GetState().failWrites = 1;
    BYTE p0 = 0;
    BYTE p1 = 0;
    EXPECT_NE(device->WritePorts(0xFF, 0xFF), 0);
    EXPECT_EQ(device->WritePorts(0xFF, 0xFF), 0);
    // The failed read uses up no step of the script: the next one still delivers 0xFE and 0x01.
    EXPECT_NE(device->ReadPorts(p0, p1), 0);
    EXPECT_EQ(p0, 0) << "a failed read leaves the ports";
    EXPECT_EQ(device->ReadPorts(p0, p1), 0);
    EXPECT_EQ(p0, 0xFE);
    EXPECT_EQ(p1, 0x01);
    EXPECT_EQ(device->ReadPorts(p0, p1), 0);
    EXPECT_EQ(p0, 0xFF) << "after the script the resting ports";
    // Failed calls are counted too.
    EXPECT_EQ(sim.GetState().writes, 2);
    EXPECT_EQ(sim.GetState().reads, 3);
    device.reset();
    EXPECT_EQ(sim.GetState().closes, 1);

    // openFails refuses a device that is still listed, while present at FALSE takes it off the
    // list.
    sim.GetState().openFails = TRUE;
    EXPECT_EQ(sim.OpenDevice(name, 0), nullptr);
    sim.GetState().present = FALSE;
    EXPECT_EQ(sim.GetNthDevice(DELCOM_FOOTSWITCH, 0), "");
}

} // namespace
