#include <gaugeengine/CGEInputManager.h>

CGEInputManager& GetGEInputManager()
{
    static CGEInputManager manager;
    return manager;
}
