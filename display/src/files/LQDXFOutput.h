#pragma once
// One DXF drawing as the overlay managers write it: a LAYER table with one entry per layer ("Layer%d"
// from the first index given), empty BLOCKS and ENTITIES sections the objects fill, written as ASCII.

#include <functional>

class dimeBlocksSection;
class dimeLayer;
class dimeModel;

// Builds the model with `count` layers named from `first` on, calls `fill` once per layer with the
// model, its BLOCKS section and that layer, and writes it to a temporary file beside `path` that then
// replaces it. 1, or 0 (the old file left as it was) when the file cannot be made or written.
int LQF_WriteDXFLayers(const char* path, int first, int count,
                       const std::function<void(dimeModel&, dimeBlocksSection&, dimeLayer&, int)>& fill);
