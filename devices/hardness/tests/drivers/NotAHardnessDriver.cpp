// A library in the driver folder that is no hardness driver: it lacks the factory export.
extern "C" __attribute__((visibility("default"))) int NotAHardnessDriver() { return 1; }
