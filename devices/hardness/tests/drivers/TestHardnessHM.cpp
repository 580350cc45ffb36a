// A hardness driver library: the HM tester under a name of its own.
#include <lqhardnessmanager/CLQSerialHardnessMitutoyoHM.h>

extern "C" __attribute__((visibility("default"))) CLQHardnessBase* GetHardnessDriver()
{
    static CLQHardnessBase* device = [] {
        auto* hm = new CLQSerialHardnessMitutoyoHM;
        hm->SetName("Test HM");
        return hm;
    }();
    return device;
}
