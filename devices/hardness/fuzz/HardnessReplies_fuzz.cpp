// Feeds arbitrary bytes, cut into lines at CR as the serial line cuts them, to the reply parsers of the
// HM and MVK testers (no port is opened) and checks what the replies may change: the turret position is
// one of the six, the active test force an entry of the list.

#include <lqhardnessmanager/CLQSerialHardnessMitutoyoHM.h>
#include <lqhardnessmanager/CLQSerialHardnessMitutoyoMVK.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

template <class Tester> void feed(Tester& tester, const std::uint8_t* data, std::size_t size)
{
    for (double gf : {-5.0, 0.0, 10.0, 100.0, 500.0})
        tester.AddTestForceValue(gf);
    std::string line;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] != '\r') {
            line.push_back(static_cast<char>(data[i]));
            continue;
        }
        tester.ProcessLine(CString(line.data(), static_cast<int>(line.size())));
        line.clear();
    }
    tester.ProcessLine(CString(line.data(), static_cast<int>(line.size())));
    const CLQTurretConfig* turret = tester.GetTurretConfig();
    if (!turret || turret->GetActiveTurretPos() < LQTURRET_OA || turret->GetActiveTurretPos() > LQTURRET_IB)
        std::abort();
    if (turret->GetActiveTestForce() < 0 || turret->GetActiveTestForce() >= turret->GetTestForceCount())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CLQSerialHardnessMitutoyoHM hm;
    feed(hm, data, size);
    hm.GetPos(LQHAXIS_ACTIVE);
    CLQSerialHardnessMitutoyoMVK mvk;
    feed(mvk, data, size);
    return 0;
}
