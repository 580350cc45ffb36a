#pragma once
// The image kit's processors by number, labelling, grey conversion, mean and threshold.

#include <wzkit/wzkit_export.h>

#include <opencv2/core.hpp>
