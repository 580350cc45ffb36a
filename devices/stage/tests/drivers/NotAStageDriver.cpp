// A library in the driver folder that is no stage driver: it lacks the factory export.
extern "C" __attribute__((visibility("default"))) int NotAStageDriver() { return 1; }
