#pragma once
// The foot switch's poll on the simulated device: the time one tick takes (write, read, write and, on
// every tenth tick, a press with its beep and delivery to a callback client). A tick runs on the UI
// thread every 100 ms, so it must take a tiny part of that. Needs the application object (the poll window
// is a widget); prints one line the way the other benchmarks print their figures.

#include <quendalservices/CGVLFootSwitch.h>

#include <lqdelcomlayer/CLQDelcomSimBackend.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace footswitchbench {
inline int& presses()
{
    static int count = 0;
    return count;
}
inline void countPress(int, void*) { ++presses(); }
} // namespace footswitchbench

// `ticks` polls per round, the median of `rounds` rounds. FALSE when a press went missing.
inline bool RunFootSwitchTickLeg(int ticks = 20000, int rounds = 5)
{
    auto sim = std::make_shared<CLQDelcomSimBackend>();
    CGVLFootSwitch footSwitch;
    footSwitch.SetBackend(sim);
    if (!footSwitch.Open()) {
        std::printf("%-36s no simulated device\n", "foot switch tick");
        return false;
    }
    const CLQGUID id(1);
    footSwitch.Register({id, &footswitchbench::countPress, nullptr, 0});
    footSwitch.SetActiveClient(id);

    std::vector<double> perTick;
    bool complete = true;
    for (int round = 0; round < rounds; ++round) {
        footswitchbench::presses() = 0;
        for (int i = 0; i < ticks / 10; ++i)
            sim->Press(9);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < ticks; ++i)
            footSwitch.OnPollTimer();
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        perTick.push_back(took.count() / ticks);
        complete = complete && footswitchbench::presses() == ticks / 10;
    }
    footSwitch.Close();
    std::sort(perTick.begin(), perTick.end());
    std::printf("%-36s %8.3f us per tick (period 100 ms), %s\n", "foot switch tick, simulated",
                perTick[perTick.size() / 2], complete ? "every press delivered once" : "PRESSES LOST");
    return complete;
}
