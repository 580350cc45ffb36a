/*
 * Hands out one shared provider, built at the first call.
 */
#include <gaugeengine/CGEEngineDialogsProvider.h>

CGEEngineDialogsProvider& GetGEEngineDialogsProvider()
{
    static CGEEngineDialogsProvider provider;
    return provider;
}
