/*
 * Holds the shared input manager and its static device position.
 */
#include <gaugeengine/CGEInputManager.h>

LQPoint3D CGEInputManager::m_ptDevicePosition;

CGEInputManager& GetGEInputManager()
{
    static CGEInputManager manager;
    return manager;
}
