#pragma once
// Bounds on what a settings file or a tester's line may hand the hardness layer.

// Entries of one list in a settings file (forces, scales, diameters).
constexpr int kMaxHardnessListEntries = 4096;
