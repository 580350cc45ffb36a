// A module for the version-information tests; its only content is what the build embeds.
extern "C" __attribute__((visibility("default"))) int lqVersionSample() { return 1; }
