/*
 * Defines the two interfaces' virtual destructors, out of line in this library.
 */
#include <lqdelcomlayer/CLQDelcomBackend.h>

CLQDelcomDevice::~CLQDelcomDevice() = default;
CLQDelcomBackend::~CLQDelcomBackend() = default;
