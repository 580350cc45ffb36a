// A hardness driver library: the MVK tester under a name of its own.
#include <lqhardnessmanager/CLQSerialHardnessMitutoyoMVK.h>

extern "C" __attribute__((visibility("default"))) CLQHardnessBase* GetHardnessDriver()
{
    static CLQHardnessBase* device = [] {
        auto* mvk = new CLQSerialHardnessMitutoyoMVK;
        mvk->SetName("Test MVK");
        return mvk;
    }();
    return device;
}
